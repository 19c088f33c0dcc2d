// The shortest texts read back as the same double in every build, and the C library's way of
// finding them, which the WebAssembly build uses, gives the C++ library's digits and texts.
#include "BitPattern.h"
#include "numtext/CharConversion.h"
#include "numtext/ShortestText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr int kRandomDoubles = 20000;

// Random bit patterns, every power of two (where the reading interval is lopsided) and the edges.
std::vector<double> Magnitudes()
{
    std::vector<double> values = {0.0, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 0.1, 0.3, 1e23,
                                  9007199254740993.0, 123456.789, 0.0000123};
    for (int nPower = -1074; nPower <= 1023; ++nPower)
        values.push_back(std::ldexp(1.0, nPower));
    std::mt19937_64 random(1612);
    while (values.size() < kRandomDoubles)
    {
        const double dValue = std::fabs(DoubleOfBits(random()));
        if (std::isfinite(dValue))
            values.push_back(dValue);
    }
    return values;
}

double ReadBack(const std::string& text)
{
    return ReadNumberC(text.c_str());
}

TEST(ShortestText, ReadsBackAsTheSameDouble)
{
    for (const double dValue : Magnitudes())
    {
        ASSERT_EQ(BitsOfDouble(ReadBack(ShortestCompactText(dValue))), BitsOfDouble(dValue)) << ShortestCompactText(dValue);
        ASSERT_EQ(BitsOfDouble(ReadBack(ShortestText(dValue))), BitsOfDouble(dValue)) << ShortestText(dValue);
        ASSERT_EQ(BitsOfDouble(ReadBack(ShortestCompactText(-dValue))), BitsOfDouble(-dValue)) << ShortestCompactText(-dValue);
    }
}

TEST(ShortestText, Forms)
{
    const struct
    {
        double dValue;
        const char* pszShortest;
        const char* pszFixed;
    } cases[] = {
        {0.0, "0", "0"},           {-0.0, "-0", "-0"},          {30.0, "30", "30"},
        {2.5, "2.5", "2.5"},       {0.1, "0.1", "0.1"},         {0.0000123, "1.23e-05", "0.0000123"},
        {1e20, "1e+20", "100000000000000000000"},                {123456.0, "123456", "123456"},
        {1e-300, "1e-300", nullptr}, {INFINITY, "inf", "inf"},  {-INFINITY, "-inf", "-inf"},
        {NAN, "nan", "nan"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ShortestCompactText(c.dValue), c.pszShortest);
        if (c.pszFixed != nullptr)
        {
            EXPECT_EQ(ShortestText(c.dValue), c.pszFixed);
        }
    }
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// The fixed form of the smallest double: "0.", 323 zeros and its shortest digits.
constexpr std::size_t kLibraryTextSize = 400;

std::string LibraryText(double dValue, std::chars_format format)
{
    char text[kLibraryTextSize];
    return std::string(text, std::to_chars(text, text + sizeof text, dValue, format).ptr);
}

std::string LibraryText(double dValue)
{
    char text[kLibraryTextSize];
    return std::string(text, std::to_chars(text, text + sizeof text, dValue).ptr);
}

TEST(ShortestText, TheCLibraryFindsTheCppLibrarysDigits)
{
    for (const double dValue : Magnitudes())
    {
        const ShortestDigits cpp = ShortestDigitsOf(dValue);
        const ShortestDigits c = ShortestDigitsOfC(dValue);
        ASSERT_EQ(c.digits, cpp.digits) << std::hexfloat << dValue;
        ASSERT_EQ(c.nExponent, cpp.nExponent) << std::hexfloat << dValue;
    }
}

TEST(ShortestText, WritesWhatTheCppLibraryWrites)
{
    for (const double dValue : Magnitudes())
    {
        ASSERT_EQ(ShortestCompactText(dValue), LibraryText(dValue)) << std::hexfloat << dValue;
        ASSERT_EQ(ShortestText(dValue), LibraryText(dValue, std::chars_format::fixed)) << std::hexfloat << dValue;
    }
}
#endif
} // namespace
