#pragma once

#include <string>
#include <string_view>

// The maker's web address, which the banner opens; a placeholder until there is a real site.
inline constexpr std::string_view kMakerWebAddress = "https://www.example.com/";

// The banner pictures "IDB_1" to "IDB_5", shown in turn: one more with every calculation.
inline constexpr int kBannerCount = 5;

inline std::string BannerName(int nBanner)
{
    return "IDB_" + std::to_string(nBanner);
}
