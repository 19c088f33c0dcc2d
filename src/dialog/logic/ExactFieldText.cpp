#include "dialog/logic/ExactFieldText.h"

#include <array>
#include <charconv>

namespace
{
// Enough for the shortest form of any double: sign, 17 digits, point, exponent.
constexpr std::size_t kLongestShortestForm = 32;
} // namespace

std::string ExactFieldText(double dValue)
{
    // The shortest form that converts back to the same double; the field reading converts
    // with correct rounding and takes the exponent it may carry.
    std::array<char, kLongestShortestForm> buffer{};
    const std::to_chars_result result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), dValue);
    return std::string(buffer.data(), result.ptr);
}
