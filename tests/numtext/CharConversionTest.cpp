// The C++ library's conversions and the C library's ones, which the WebAssembly build uses,
// must give the same digits and values; where only the C library's exist there is nothing to compare.
#include "BitPattern.h"
#include "numtext/CharConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>

namespace
{
// Longest exact expansion of a double after its first digit, and room for sign and exponent.
constexpr int kLongestPrecision = 766;
constexpr std::size_t kTextSize = 800;

class BothConversions : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!kLibraryConvertsFloatingPoint)
            GTEST_SKIP() << "the C++ library has no floating-point conversion; the C library's alone is used";
    }
};

std::string Scientific(char* (*write)(char*, char*, double, int), double dValue, int nPrecision)
{
    char text[kTextSize];
    return std::string(text, write(text, text + kTextSize, dValue, nPrecision));
}

TEST_F(BothConversions, WriteTheSameDigits)
{
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<int> precision(0, kLongestPrecision);
    for (int n = 0; n < 20000; ++n)
    {
        const double dValue = std::fabs(DoubleOfBits(random()));
        if (!std::isfinite(dValue))
            continue;
        // The writer asks for 17 digits first and for the exact expansion where a 5 follows.
        for (const int nPrecision : {17, precision(random)})
            ASSERT_EQ(Scientific(WriteScientific, dValue, nPrecision), Scientific(WriteScientificC, dValue, nPrecision))
                << std::hexfloat << dValue << " with " << nPrecision;
    }
}

TEST_F(BothConversions, WriteTheSameAtTheEdges)
{
    for (const double dValue : {0.0, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 0.5, 797.425, 1e23})
        for (const int nPrecision : {0, 16, 17, 18, kLongestPrecision})
            EXPECT_EQ(Scientific(WriteScientific, dValue, nPrecision), Scientific(WriteScientificC, dValue, nPrecision))
                << dValue << " with " << nPrecision;
}

// Numbers as the reader hands them over: digits, one point, an exponent, from tiny to huge.
std::string RandomNumber(std::mt19937_64& random)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 40);
    std::uniform_int_distribution<int> exponent(-400, 400);
    std::string number = random() % 2 ? "-" : "";
    const int nDigits = length(random);
    const int nPoint = length(random);
    for (int i = 0; i < nDigits; ++i)
    {
        if (i == nPoint)
            number += '.';
        number += static_cast<char>('0' + digit(random));
    }
    if (random() % 2)
        number += "e" + std::to_string(exponent(random));
    return number;
}

// Both readings of a number, as bit patterns.
std::pair<std::uint64_t, std::uint64_t> ReadBoth(const std::string& number)
{
    return {BitsOfDouble(ReadNumber(number.c_str(), number.c_str() + number.size())),
            BitsOfDouble(ReadNumberC(number.c_str()))};
}

TEST_F(BothConversions, ReadTheSameValues)
{
    std::mt19937_64 random(1216);
    for (int n = 0; n < 50000; ++n)
    {
        const std::string number = RandomNumber(random);
        const auto [nRead, nReadC] = ReadBoth(number);
        ASSERT_EQ(nRead, nReadC) << number;
    }
}

TEST_F(BothConversions, ReadTheSameAtTheEdges)
{
    for (const std::string number : {"1e400", "-1e400", "1e-400", "-1e-400", "4.9406564584124654e-324",
                                     "2.4703282292062327e-324", "2.4703282292062328e-324", "1.7976931348623158e308",
                                     "1.7976931348623159e308", "9007199254740993", "0.000", "-0"})
    {
        const auto [nRead, nReadC] = ReadBoth(number);
        EXPECT_EQ(nRead, nReadC) << number;
    }
}
} // namespace
