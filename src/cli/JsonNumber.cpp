#include "cli/JsonNumber.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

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

// Fixed form from dump's lowest exponent to below its highest, else "d.ddde+xx".
constexpr int kLowestFixedExponent = -4;
constexpr int kHighestFixedPosition = std::numeric_limits<double>::digits10;
constexpr int kExponentDigits = 2;

// The powers of ten that a double holds exactly.
constexpr int kMaxExactPowerOfTen = 22;
constexpr std::array<double, kMaxExactPowerOfTen + 1> kPowersOfTen = [] {
    std::array<double, kMaxExactPowerOfTen + 1> powers{};
    double power = 1.0;
    for (double& entry : powers)
    {
        entry = power;
        power *= 10.0;
    }
    return powers;
}();

// "d.dddddddddddddddde-308" and its end.
constexpr std::size_t kShortestTextSize = 32;

// digits × 10^exponent, the digits without leading or trailing zeros.
struct ShortestDigits
{
    std::array<char, std::numeric_limits<double>::max_digits10> text{};
    int count = 0;
    std::uint64_t value = 0;
    int exponent = 0;
};

ShortestDigits ShortestOf(double magnitude)
{
    char text[kShortestTextSize];
    const char* end = std::to_chars(text, text + kShortestTextSize, magnitude, std::chars_format::scientific).ptr;
    ShortestDigits digits;
    const char* p = text;
    for (; p != end && *p != 'e'; ++p)
    {
        if (*p == '.')
            continue;
        digits.text[static_cast<std::size_t>(digits.count++)] = *p;
        digits.value = digits.value * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    ++p;
    if (*p == '+')
        ++p;
    int leadExponent = 0;
    std::from_chars(p, end, leadExponent);
    digits.exponent = leadExponent - digits.count + 1;
    return digits;
}

// The digits minus the exact value, in units of the digits' last place; none where the
// powers of ten involved are not exact doubles.
std::optional<double> DistanceFromValue(const ShortestDigits& digits, double magnitude)
{
    if (digits.exponent >= 0)
    {
        if (digits.exponent > kMaxExactPowerOfTen || digits.value > (std::uint64_t{1} << 53))
            return std::nullopt;
        const double scale = kPowersOfTen[static_cast<std::size_t>(digits.exponent)];
        const double high = static_cast<double>(digits.value) * scale;
        const double low = std::fma(static_cast<double>(digits.value), scale, -high);
        return ((high - magnitude) + low) / scale;
    }
    if (-digits.exponent > kMaxExactPowerOfTen)
        return std::nullopt;
    // The value in units of the last place, exactly high + low, close to the digits' whole number.
    const double scale = kPowersOfTen[static_cast<std::size_t>(-digits.exponent)];
    const double high = magnitude * scale;
    const double low = std::fma(magnitude, scale, -high);
    const double whole = std::floor(high);
    const auto difference = static_cast<double>(static_cast<std::int64_t>(digits.value) - static_cast<std::int64_t>(whole));
    return (difference - (high - whole)) - low;
}

// Half the gap to the neighbouring doubles, the smaller one below a power of two, in units of
// the digits' last place.
double HalfGapInDigitUnits(const ShortestDigits& digits, double magnitude)
{
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    const double gap = std::ldexp(1.0, binaryExponent - std::numeric_limits<double>::digits);
    const double halfGap = fraction == 0.5 ? gap / 4 : gap / 2;
    return digits.exponent >= 0 ? halfGap / kPowersOfTen[static_cast<std::size_t>(digits.exponent)]
                                : halfGap * kPowersOfTen[static_cast<std::size_t>(-digits.exponent)];
}

// The library's shortest digits where dump is sure to choose the same.
std::optional<ShortestDigits> DigitsAsDumpWrites(double magnitude)
{
    if (!std::isnormal(magnitude) || magnitude > std::numeric_limits<double>::max() / kPowersOfTen.back())
        return std::nullopt;
    const ShortestDigits digits = ShortestOf(magnitude);
    const std::optional<double> distance = DistanceFromValue(digits, magnitude);
    if (!distance)
        return std::nullopt;
    const double reach = std::fabs(*distance) * (1 + kArithmeticMargin) + static_cast<double>(digits.value) * kBoundMargin;
    const double halfGap = HalfGapInDigitUnits(digits, magnitude) * (1 - kArithmeticMargin);
    // Past half a unit of the last place, other digits of the same length lie as near.
    if (reach >= halfGap || reach >= 0.5)
        return std::nullopt;
    return digits;
}

void AppendExponent(std::string& out, int exponent)
{
    out += exponent < 0 ? "e-" : "e+";
    std::array<char, std::numeric_limits<int>::digits10 + 1> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), std::abs(exponent)).ptr;
    const auto length = static_cast<std::size_t>(end - text.data());
    if (length < kExponentDigits)
        out.append(kExponentDigits - length, '0');
    out.append(text.data(), length);
}

// The layout of dump: digits[000].0, dig.its, 0.[000]digits, d.igitse+xx.
void AppendLaidOut(std::string& out, const ShortestDigits& digits)
{
    const auto count = static_cast<std::size_t>(digits.count);
    const std::string_view text(digits.text.data(), count);
    // Where the point goes, counted from the first digit.
    const int point = digits.count + digits.exponent;
    if (digits.count <= point && point <= kHighestFixedPosition)
    {
        out += text;
        out.append(static_cast<std::size_t>(digits.exponent), '0');
        out += ".0";
    }
    else if (0 < point && point <= kHighestFixedPosition)
    {
        const auto wholeDigits = static_cast<std::size_t>(point);
        out += text.substr(0, wholeDigits);
        out += '.';
        out += text.substr(wholeDigits);
    }
    else if (kLowestFixedExponent < point && point <= 0)
    {
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out += text;
    }
    else
    {
        out += text.front();
        if (count > 1)
        {
            out += '.';
            out += text.substr(1);
        }
        AppendExponent(out, point - 1);
    }
}
} // namespace

void AppendJsonNumber(std::string& out, double value)
{
    if (std::isfinite(value) && value != 0.0)
    {
        if (const std::optional<ShortestDigits> digits = DigitsAsDumpWrites(std::fabs(value)))
        {
            if (value < 0.0)
                out += '-';
            AppendLaidOut(out, *digits);
            return;
        }
    }
    out += nlohmann::json(value).dump();
}
