// Compares FormatFixed with a plain decimal-string model of its rounding, over doubles from
// the whole range, so that no shortcut of the fast implementation goes unnoticed.
#include "BitPattern.h"
#include "FixedModel.h"
#include "numtext/FormatFixed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace
{
using fixed_model::ModelFixed;

TEST(FormatFixedAgainstModel, AnyBitPattern)
{
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> decimals(0, 40);
    for (int n = 0; n < 20000; ++n)
    {
        const double dValue = DoubleOfBits(random());
        if (!std::isfinite(dValue))
            continue;
        const int nDecimals = decimals(random);
        ASSERT_EQ(FormatFixed(dValue, nDecimals), ModelFixed(dValue, nDecimals))
            << std::hexfloat << dValue << " with " << nDecimals;
    }
}

// Values as people type them (a few digits, a few decimals): their halves are where the
// two roundings matter.
TEST(FormatFixedAgainstModel, TypedValues)
{
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> mantissa(0, 9999999);
    std::uniform_int_distribution<int> scale(0, 7);
    std::uniform_int_distribution<int> decimals(0, 4);
    for (int n = 0; n < 20000; ++n)
    {
        const double dValue = static_cast<double>(mantissa(random)) / std::pow(10.0, scale(random));
        const int nDecimals = decimals(random);
        ASSERT_EQ(FormatFixed(dValue, nDecimals), ModelFixed(dValue, nDecimals))
            << dValue << " with " << nDecimals;
        ASSERT_EQ(FormatFixed(-dValue, nDecimals), ModelFixed(-dValue, nDecimals))
            << -dValue << " with " << nDecimals;
    }
}
} // namespace
