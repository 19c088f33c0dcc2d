// The shortest text of a double: pinned texts on every build, and where the C++ library writes
// doubles itself (not under Emscripten) the C library's way must give the same text.
#include "BitPattern.h"
#include "numtext/CharConversion.h"
#include "numtext/ReadDecimalText.h"
#include "numtext/ShortestText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>

namespace
{
// The writer's smallest and largest powers of two and their neighbours, where a value's rounding
// interval is narrower below it than above.
constexpr int kSmallestExponent = -1074;
constexpr int kLargestExponent = 1023;

// "0.", that many zeros, then the digits.
std::string BelowOne(std::size_t nZeros, const std::string& digits)
{
    return "0." + std::string(nZeros, '0') + digits;
}

TEST(ShortestText, PinnedTexts)
{
    const std::pair<double, std::string> cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {0.15, "0.15"},
        {0.045, "0.045"},
        {0.0000123, "0.0000123"},
        {30.0, "30"},
        {-7.3, "-7.3"},
        {1e22, "10000000000000000000000"},
        {1e23, "99999999999999991611392"},
        {std::ldexp(1.0, 70), "1180591620717411303424"},
        {123456789012345678.0, "123456789012345680"},
        {0.30000000000000004, "0.30000000000000004"},
        {5e-324, BelowOne(323, "5")},
        // Next to a power of two the nearest 16 digits miss and the neighbour above reads back.
        {std::ldexp(1.0, -705), BelowOne(212, "5940911144672375")},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& [value, text] : cases)
    {
        EXPECT_EQ(ShortestText(value), text) << std::hexfloat << value;
        EXPECT_EQ(ShortestTextC(value), text) << std::hexfloat << value;
    }
}

// Read as a field reads it, with every decimal kept: the text gives back the very double.
TEST(ShortestText, ReadsBackExactly)
{
    std::mt19937_64 random(20261216);
    for (int n = 0; n < 2000; ++n)
    {
        const double value = std::fabs(DoubleOfBits(random()));
        if (!std::isfinite(value))
            continue;
        const std::string text = ShortestTextC(value);
        ASSERT_EQ(BitsOfDouble(ScanDecimalText(text).value), BitsOfDouble(value)) << text;
    }
}

class BothShortestTexts : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!kLibraryConvertsFloatingPoint)
            GTEST_SKIP() << "the C++ library has no floating-point conversion; the C library's alone is used";
    }
};

TEST_F(BothShortestTexts, AgreeOnRandomBitPatterns)
{
    std::mt19937_64 random(1612);
    for (int n = 0; n < 20000; ++n)
    {
        const double value = DoubleOfBits(random());
        ASSERT_EQ(ShortestText(value), ShortestTextC(value)) << std::hexfloat << value;
    }
}

TEST_F(BothShortestTexts, AgreeNextToEveryPowerOfTwo)
{
    for (int nExponent = kSmallestExponent; nExponent <= kLargestExponent; ++nExponent)
    {
        const double power = std::ldexp(1.0, nExponent);
        for (const double value : {power, std::nextafter(power, 0.0), std::nextafter(power, HUGE_VAL)})
            ASSERT_EQ(ShortestText(value), ShortestTextC(value)) << std::hexfloat << value;
    }
}

// Values as people type them: a few digits and a decimal point somewhere.
TEST_F(BothShortestTexts, AgreeOnShortDecimals)
{
    std::mt19937_64 random(1216);
    std::uniform_int_distribution<long long> digits(0, 99999999);
    std::uniform_int_distribution<int> decimals(0, 12);
    for (int n = 0; n < 20000; ++n)
    {
        const double value = static_cast<double>(digits(random)) / std::pow(10.0, decimals(random));
        ASSERT_EQ(ShortestText(value), ShortestTextC(value)) << std::hexfloat << value;
    }
}
} // namespace
