#include "numtext/ShortestText.h"

#include "numtext/CharConversion.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace
{
// Enough for the longest fixed form of a double: 309 integer digits, or 324 decimals after "0.".
constexpr std::size_t kLongestFixedText = 400;

// Seventeen significant digits tell every double from its neighbours.
constexpr int kMostSignificantDigits = 17;

// Room for "d.dddddddddddddddde-308" and its end.
constexpr std::size_t kScientificText = 32;

// A decimal of few significant digits: digits[0].digits[1]... × 10^nExponent.
struct Decimal
{
    std::string digits;
    int nExponent = 0;
};

Decimal RoundedTo(double dMagnitude, int nDigits)
{
    std::array<char, kScientificText> buffer{};
    const char* const pEnd = WriteScientificC(buffer.data(), buffer.data() + buffer.size(), dMagnitude, nDigits - 1);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(pEnd - buffer.data()));
    const std::size_t nExponentMark = text.find('e');
    Decimal decimal;
    for (const char c : text.substr(0, nExponentMark))
        if (c != '.')
            decimal.digits += c;
    decimal.nExponent = std::atoi(text.data() + nExponentMark + 1);
    return decimal;
}

bool ReadsBackAs(const Decimal& decimal, double dMagnitude)
{
    const std::string text = decimal.digits.substr(0, 1) + "." + decimal.digits.substr(1) + "e" +
                             std::to_string(decimal.nExponent);
    return ReadNumberC(text.c_str()) == dMagnitude;
}

// The next decimal of as many digits above; 99 goes to 100, written 10 one place higher.
Decimal NextUp(Decimal decimal)
{
    std::size_t i = decimal.digits.size();
    while (i > 0 && decimal.digits[i - 1] == '9')
        decimal.digits[--i] = '0';
    if (i == 0)
    {
        decimal.digits.insert(decimal.digits.begin(), '1');
        decimal.digits.pop_back();
        ++decimal.nExponent;
    }
    else
    {
        ++decimal.digits[i - 1];
    }
    return decimal;
}

// The next decimal of as many digits below; below 100 that is 99.9, on the finer grid of one place lower.
Decimal NextDown(Decimal decimal)
{
    if (decimal.digits.find_first_not_of('0', 1) == std::string::npos && decimal.digits.front() == '1')
        return {std::string(decimal.digits.size(), '9'), decimal.nExponent - 1};
    std::size_t i = decimal.digits.size();
    while (decimal.digits[i - 1] == '0')
        decimal.digits[--i] = '9';
    --decimal.digits[i - 1];
    return decimal;
}

// The fewest significant digits that read back as the value, the nearest of them to it. The
// correctly rounded decimal is the nearest; where it misses, its neighbour on the wider side of
// the value's rounding interval may not, which happens next to a power of two.
Decimal ShortestDecimal(double dMagnitude)
{
    for (int nDigits = 1; nDigits < kMostSignificantDigits; ++nDigits)
    {
        const Decimal nearest = RoundedTo(dMagnitude, nDigits);
        if (ReadsBackAs(nearest, dMagnitude))
            return nearest;
        for (const Decimal& neighbour : {NextDown(nearest), NextUp(nearest)})
            if (ReadsBackAs(neighbour, dMagnitude))
                return neighbour;
    }
    return RoundedTo(dMagnitude, kMostSignificantDigits);
}

// A whole number is written with all its digits, which are exact and no longer than any other text of it.
std::string WholeNumberText(double dMagnitude)
{
    std::array<char, kLongestFixedText> text{};
    const int nWritten = std::snprintf(text.data(), text.size(), "%.0f", dMagnitude);
    return std::string(text.data(), static_cast<std::size_t>(nWritten));
}

std::string NonFiniteText(double value)
{
    const std::string_view name = std::isnan(value) ? "nan" : "inf";
    return (std::signbit(value) ? "-" : "") + std::string(name);
}
} // namespace

std::string ShortestTextC(double value)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    std::string text = std::signbit(value) ? "-" : "";
    const double dMagnitude = std::fabs(value);
    if (dMagnitude == 0.0)
        return text + "0";

    const Decimal decimal = ShortestDecimal(dMagnitude);
    const int nDigits = static_cast<int>(decimal.digits.size());
    if (decimal.nExponent >= nDigits - 1)
        return text + WholeNumberText(dMagnitude);
    if (decimal.nExponent >= 0)
    {
        const auto nWhole = static_cast<std::size_t>(decimal.nExponent + 1);
        return text + decimal.digits.substr(0, nWhole) + "." + decimal.digits.substr(nWhole);
    }
    return text + "0." + std::string(static_cast<std::size_t>(-decimal.nExponent - 1), '0') + decimal.digits;
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::string ShortestText(double value)
{
    std::array<char, kLongestFixedText> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return ec == std::errc{} ? std::string(buffer.data(), end) : std::string();
}
#else
std::string ShortestText(double value)
{
    return ShortestTextC(value);
}
#endif
