#include "cli/ShortestText.h"

#include <array>
#include <charconv>

namespace
{
// Enough for the longest fixed form of a double: 309 integer digits, or 324 decimals after "0.".
constexpr std::size_t kLongestFixedText = 400;
} // namespace

std::string ShortestText(double value)
{
    std::array<char, kLongestFixedText> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return ec == std::errc{} ? std::string(buffer.data(), end) : std::string();
}
