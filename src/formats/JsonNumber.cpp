#include "formats/JsonNumber.h"

#include "numtext/CharConversion.h"
#include "numtext/ExactPowersOfTen.h"
#include "numtext/ShortestText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace
{
// dump writes the digits of its Grisu2 conversion, which finds the shortest digits between
// bounds it computes to within 2^-61 of the value, relative, and among several picks the one
// nearest its own estimate of the value. Where the library's shortest digits lie farther than
// kBoundMargin from both bounds of the values that read back as the double, and nearer to the
// value than any other digits of their length by more than kBoundMargin, dump finds them too.
constexpr double kBoundMargin = 0x1p-59;
// The relative error of the few roundings in measuring the digits' distance from the value.
constexpr double kArithmeticMargin = 0x1p-50;
// Half a unit of the digits' last place: past it, other digits of their length lie as near.
constexpr double kHalfUnit = 0.5;

// dump writes a number that is not finite as null.
constexpr std::string_view kNotFinite = "null";

// Fixed form from dump's lowest exponent to below its highest, else "d.ddde+xx".
constexpr int kLowestFixedExponent = -4;
constexpr int kHighestFixedPosition = std::numeric_limits<double>::digits10;
constexpr int kExponentDigits = 2;

// Below this a whole number, zero too, is written with all its digits and ".0": no shorter digits
// read back as it, so they are dump's digits, and dump writes them in fixed form.
constexpr double kWholeFixedLimit = 1e15;

// Up to here every whole number is a double.
constexpr std::uint64_t kLargestExactWhole = std::uint64_t{1} << std::numeric_limits<double>::digits;

// The stored bits of a double's significand, below its exponent.
constexpr std::uint64_t kSignificandBits = (std::uint64_t{1} << (std::numeric_limits<double>::digits - 1)) - 1;

// "d.dddddddddddddddde-308" and its end.
constexpr std::size_t kShortestTextSize = 32;

// digits × 10^exponent, the digits without leading or trailing zeros.
struct JsonDigits
{
    std::array<char, std::numeric_limits<double>::max_digits10> text{};
    int count = 0;
    std::uint64_t value = 0;
    int exponent = 0;
};

// The shortest digits as "d.ddde±xx", or "de±xx" for a single digit: the C++ library's where it
// has them; Emscripten's libc++ has none, and the C library's way gives the same text.
char* WriteShortestScientific(char* text, double magnitude)
{
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    return std::to_chars(text, text + kShortestTextSize, magnitude, std::chars_format::scientific).ptr;
#else
    const int precision = static_cast<int>(ShortestDigitsOfC(magnitude).digits.size()) - 1;
    return WriteScientificC(text, text + kShortestTextSize, magnitude, precision);
#endif
}

// Not numtext's ShortestDigitsOf: its digits are a std::string, which needs an allocation for
// 16 and 17 digits, most numbers.
JsonDigits ShortestOf(double magnitude)
{
    char text[kShortestTextSize];
    const char* end = WriteShortestScientific(text, magnitude);
    JsonDigits digits;
    digits.text[0] = text[0];
    digits.value = static_cast<std::uint64_t>(text[0] - '0');
    digits.count = 1;
    const char* p = text + 1;
    if (*p == '.')
    {
        for (++p; *p != 'e'; ++p)
        {
            digits.text[static_cast<std::size_t>(digits.count++)] = *p;
            digits.value = digits.value * 10 + static_cast<std::uint64_t>(*p - '0');
        }
    }
    const bool negative = p[1] == '-';
    int leadExponent = 0;
    for (p += 2; p != end; ++p)
        leadExponent = leadExponent * 10 + (*p - '0');
    digits.exponent = (negative ? -leadExponent : leadExponent) - digits.count + 1;
    return digits;
}

// The digits minus the exact value, in units of the digits' last place; none where the
// powers of ten involved are not exact doubles.
std::optional<double> DistanceFromValue(const JsonDigits& digits, double magnitude)
{
    if (digits.exponent >= 0)
    {
        if (digits.exponent > kMaxExactPowerOfTen || digits.value > kLargestExactWhole)
            return std::nullopt;
        const double scale = kExactPowersOfTen[static_cast<std::size_t>(digits.exponent)];
        const double high = static_cast<double>(digits.value) * scale;
        const double low = std::fma(static_cast<double>(digits.value), scale, -high);
        return ((high - magnitude) + low) / scale;
    }
    if (-digits.exponent > kMaxExactPowerOfTen)
        return std::nullopt;
    // The value in units of the last place, exactly high + low, close to the digits' whole number.
    const double scale = kExactPowersOfTen[static_cast<std::size_t>(-digits.exponent)];
    const double high = magnitude * scale;
    const double low = std::fma(magnitude, scale, -high);
    const double whole = std::floor(high);
    const auto difference = static_cast<double>(static_cast<std::int64_t>(digits.value) - static_cast<std::int64_t>(whole));
    return (difference - (high - whole)) - low;
}

// Half the gap to the neighbouring doubles, the smaller one below a power of two, in units of
// the digits' last place. The next double up has the next bit pattern.
double HalfGapInDigitUnits(const JsonDigits& digits, double magnitude)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    double next = 0.0;
    const std::uint64_t nextBits = bits + 1;
    std::memcpy(&next, &nextBits, sizeof next);
    const double gap = next - magnitude;
    const bool powerOfTwo = (bits & kSignificandBits) == 0;
    const double halfGap = powerOfTwo ? gap / 4 : gap / 2;
    return digits.exponent >= 0 ? halfGap / kExactPowersOfTen[static_cast<std::size_t>(digits.exponent)]
                                : halfGap * kExactPowersOfTen[static_cast<std::size_t>(-digits.exponent)];
}

// The library's shortest digits where dump is sure to choose the same.
std::optional<JsonDigits> DigitsAsDumpWrites(double magnitude)
{
    if (!std::isnormal(magnitude) || magnitude > std::numeric_limits<double>::max() / kExactPowersOfTen.back())
        return std::nullopt;
    const JsonDigits digits = ShortestOf(magnitude);
    const std::optional<double> distance = DistanceFromValue(digits, magnitude);
    if (!distance)
        return std::nullopt;
    const double reach = std::fabs(*distance) * (1 + kArithmeticMargin) + static_cast<double>(digits.value) * kBoundMargin;
    const double halfGap = HalfGapInDigitUnits(digits, magnitude) * (1 - kArithmeticMargin);
    if (reach >= halfGap || reach >= kHalfUnit)
        return std::nullopt;
    return digits;
}

// The longest layout: 17 digits, a point and "e-308".
constexpr std::size_t kLaidOutSize = 32;

char* WriteExponent(char* p, int exponent)
{
    *p++ = 'e';
    *p++ = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    char digits[std::numeric_limits<int>::digits10 + 1];
    const char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    for (auto length = end - digits; length < kExponentDigits; ++length)
        *p++ = '0';
    return std::copy(static_cast<const char*>(digits), end, p);
}

// The layout of dump: digits[000].0, dig.its, 0.[000]digits, d.igitse+xx.
char* WriteLaidOut(char* p, const JsonDigits& digits)
{
    const char* first = digits.text.data();
    const char* last = first + digits.count;
    // Where the point goes, counted from the first digit.
    const int point = digits.count + digits.exponent;
    if (digits.count <= point && point <= kHighestFixedPosition)
    {
        p = std::copy(first, last, p);
        p = std::fill_n(p, digits.exponent, '0');
        *p++ = '.';
        *p++ = '0';
        return p;
    }
    if (0 < point && point <= kHighestFixedPosition)
    {
        p = std::copy(first, first + point, p);
        *p++ = '.';
        return std::copy(first + point, last, p);
    }
    if (kLowestFixedExponent < point && point <= 0)
    {
        *p++ = '0';
        *p++ = '.';
        p = std::fill_n(p, -point, '0');
        return std::copy(first, last, p);
    }
    *p++ = *first;
    if (digits.count > 1)
    {
        *p++ = '.';
        p = std::copy(first + 1, last, p);
    }
    return WriteExponent(p, point - 1);
}
} // namespace

void AppendJsonNumber(std::string& out, double value)
{
    if (!std::isfinite(value))
    {
        out += kNotFinite;
        return;
    }
    const double magnitude = std::fabs(value);
    char text[kLaidOutSize];
    char* p = text;
    if (std::signbit(value))
        *p++ = '-';
    if (magnitude < kWholeFixedLimit && magnitude == std::floor(magnitude))
    {
        p = std::to_chars(p, text + kLaidOutSize, static_cast<std::uint64_t>(magnitude)).ptr;
        *p++ = '.';
        *p++ = '0';
        out.append(text, p);
        return;
    }
    if (const std::optional<JsonDigits> digits = DigitsAsDumpWrites(magnitude))
    {
        out.append(text, WriteLaidOut(p, *digits));
        return;
    }
    out += nlohmann::json(value).dump();
}
