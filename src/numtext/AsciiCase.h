#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Names typed by users (columns, media, series) compare without regard to case; only ASCII
// letters have a case here, so that no locale can change what matches.
constexpr char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

// The position of text among names, case ignored; none where it is none of them.
template <std::size_t N>
constexpr std::optional<int> IndexIgnoringCase(const std::array<std::string_view, N>& names, std::string_view text)
{
    for (std::size_t i = 0; i < N; ++i)
        if (EqualsIgnoringCase(names[i], text))
            return static_cast<int>(i);
    return std::nullopt;
}
