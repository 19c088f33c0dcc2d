#include "numtext/ShortestText.h"

#include "numtext/CharConversion.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace
{
// "d.ddd...e+308": the whole digits of the largest double, a point and an exponent.
constexpr std::size_t kExactTextSize = 330;
// Seventeen significant digits always read back as the same double.
constexpr int kRoundTripPrecision = 16;
// std::to_chars writes the exponent with at least two digits.
constexpr int kExponentDigits = 2;

ShortestDigits DigitsOfScientific(std::string_view text)
{
    const std::size_t nE = text.find('e');
    ShortestDigits shortest;
    for (const char c : text.substr(0, nE))
        if (c != '.')
            shortest.digits += c;
    shortest.nExponent = std::atoi(std::string(text.substr(nE + 1)).c_str());
    return shortest;
}

ShortestDigits ScientificDigits(double dMagnitude, int nPrecision)
{
    std::array<char, kExactTextSize> text{};
    const char* pEnd = WriteScientific(text.data(), text.data() + text.size() - 1, dMagnitude, nPrecision);
    return DigitsOfScientific(std::string_view(text.data(), static_cast<std::size_t>(pEnd - text.data())));
}

bool ReadsBack(const ShortestDigits& shortest, double dMagnitude)
{
    const std::string text = shortest.digits + "e" + std::to_string(shortest.nExponent - static_cast<int>(shortest.digits.size()) + 1);
    return ReadNumberC(text.c_str()) == dMagnitude;
}

// The same count of digits, one unit higher in the last: "1239" after "1238", "1" e+1 after "9".
ShortestDigits NextUp(ShortestDigits shortest)
{
    std::size_t nDigit = shortest.digits.size();
    while (nDigit > 0 && shortest.digits[nDigit - 1] == '9')
        shortest.digits[--nDigit] = '0';
    if (nDigit > 0)
    {
        ++shortest.digits[nDigit - 1];
        return shortest;
    }
    shortest.digits.insert(shortest.digits.begin(), '1');
    shortest.digits.pop_back();
    ++shortest.nExponent;
    return shortest;
}

std::string FixedOf(const ShortestDigits& shortest, double dMagnitude)
{
    const int nDigits = static_cast<int>(shortest.digits.size());
    if (shortest.nExponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-shortest.nExponent - 1), '0') + shortest.digits;
    // A whole number is written with all its digits, as printf's "%.0f" does, not the shortest ones padded with zeros.
    // The shortest digits may round up to the next power of ten (1e23 is 9.99...e22).
    if (shortest.nExponent >= nDigits - 1)
    {
        const ShortestDigits whole = ScientificDigits(dMagnitude, shortest.nExponent);
        return whole.nExponent == shortest.nExponent ? whole.digits : ScientificDigits(dMagnitude, whole.nExponent).digits;
    }
    const auto nPoint = static_cast<std::size_t>(shortest.nExponent + 1);
    return shortest.digits.substr(0, nPoint) + "." + shortest.digits.substr(nPoint);
}

std::string ScientificOf(const ShortestDigits& shortest)
{
    std::string text = shortest.digits.substr(0, 1);
    if (shortest.digits.size() > 1)
        text += "." + shortest.digits.substr(1);
    text += shortest.nExponent < 0 ? "e-" : "e+";
    const std::string exponent = std::to_string(std::abs(shortest.nExponent));
    return text + std::string(exponent.size() < kExponentDigits ? kExponentDigits - exponent.size() : 0, '0') + exponent;
}

std::string NotFinite(double dValue)
{
    if (std::isnan(dValue))
        return "nan";
    return dValue < 0 ? "-inf" : "inf";
}

std::string Signed(double dValue, std::string text)
{
    return std::signbit(dValue) ? "-" + text : text;
}
} // namespace

ShortestDigits ShortestDigitsOfC(double dMagnitude)
{
    for (int nPrecision = 0;; ++nPrecision)
    {
        ShortestDigits nearest = ScientificDigits(dMagnitude, nPrecision);
        if (nPrecision == kRoundTripPrecision || ReadsBack(nearest, dMagnitude))
            return nearest;
        // Below a power of two the next double is twice as close as above it, so the nearest
        // text of this length can miss while the one above it still reads back.
        ShortestDigits above = NextUp(nearest);
        if (ReadsBack(above, dMagnitude))
            return above;
    }
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
ShortestDigits ShortestDigitsOf(double dMagnitude)
{
    std::array<char, kExactTextSize> text{};
    const char* pEnd = std::to_chars(text.data(), text.data() + text.size(), dMagnitude, std::chars_format::scientific).ptr;
    return DigitsOfScientific(std::string_view(text.data(), static_cast<std::size_t>(pEnd - text.data())));
}
#else
ShortestDigits ShortestDigitsOf(double dMagnitude)
{
    return ShortestDigitsOfC(dMagnitude);
}
#endif

std::string ShortestText(double dValue)
{
    if (!std::isfinite(dValue))
        return NotFinite(dValue);
    return Signed(dValue, FixedOf(ShortestDigitsOf(std::fabs(dValue)), std::fabs(dValue)));
}

std::string ShortestCompactText(double dValue)
{
    if (!std::isfinite(dValue))
        return NotFinite(dValue);
    const ShortestDigits shortest = ShortestDigitsOf(std::fabs(dValue));
    std::string fixed = FixedOf(shortest, std::fabs(dValue));
    std::string scientific = ScientificOf(shortest);
    return Signed(dValue, scientific.size() < fixed.size() ? std::move(scientific) : std::move(fixed));
}
