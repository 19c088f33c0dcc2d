// The rounding from a product in double arithmetic against the string model of FormatFixed's
// two-stage rounding, where it matters most: next to the halves of the last kept place.
#include "BitPattern.h"
#include "FixedModel.h"
#include "numtext/CharConversion.h"
#include "numtext/FormatFixed.h"
#include "numtext/QuickRounding.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace
{
using fixed_model::ModelFixed;

// The model's text of the units the quick rounding gives, where it gives any.
void ExpectAgreesWithModel(double dValue, int nDecimals)
{
    const std::optional<std::uint64_t> nUnits = QuickRoundedUnits(dValue, nDecimals);
    const std::string strModel = ModelFixed(dValue, nDecimals);
    if (nUnits)
    {
        std::string strDigits = strModel;
        std::erase(strDigits, '.');
        EXPECT_EQ(std::stoull(strDigits), *nUnits) << std::hexfloat << dValue << " with " << nDecimals;
    }
    EXPECT_EQ(FormatFixed(dValue, nDecimals), strModel) << std::hexfloat << dValue << " with " << nDecimals;
}

struct RoundingCase
{
    double dValue;
    int nDecimals;
    std::optional<std::uint64_t> nExpected;
};

void PrintTo(const RoundingCase& c, std::ostream* os)
{
    *os << c.dValue << " with " << c.nDecimals;
}

class QuickRoundingTable : public testing::TestWithParam<RoundingCase>
{
};

TEST_P(QuickRoundingTable, AnswersOnlyWhereItIsSure)
{
    const RoundingCase& c = GetParam();
    EXPECT_EQ(QuickRoundedUnits(c.dValue, c.nDecimals), c.nExpected);
}

// Computed results as the dialog shows them, a carry into a new digit, zero, and values far
// below the last place, a subnormal among them, come from the product.
INSTANTIATE_TEST_SUITE_P(Answers, QuickRoundingTable,
                         testing::Values(RoundingCase{277.77777777777777, 2, 27778}, RoundingCase{3.5, 2, 350},
                                         RoundingCase{0.8355156247093436, 2, 84},
                                         RoundingCase{319.1538245034893, 0, 319}, RoundingCase{9.96, 1, 100},
                                         RoundingCase{0.0, 2, 0}, RoundingCase{1e-300, 2, 0},
                                         RoundingCase{DBL_TRUE_MIN, 22, 0}, RoundingCase{0.004, 2, 0}));

// Values on a half or within a few parts in 10^16 of one (2.675, 0.105 and 0.125 each round
// another way in the 17-digit form than in binary), a cut near the 17th digit, more than 2^52
// units or 22 decimals, and a negative count of decimals go the exact way.
INSTANTIATE_TEST_SUITE_P(Declines, QuickRoundingTable,
                         testing::Values(RoundingCase{2.675, 2, std::nullopt}, RoundingCase{0.105, 2, std::nullopt},
                                         RoundingCase{0.125, 2, std::nullopt}, RoundingCase{2.5, 0, std::nullopt},
                                         RoundingCase{797.425, 14, std::nullopt}, RoundingCase{1e23, 0, std::nullopt},
                                         RoundingCase{4503599627370496.0, 0, std::nullopt},
                                         RoundingCase{1e-30, 23, std::nullopt}, RoundingCase{2.5, -1, std::nullopt}));

// Doubles within a few dozen steps of a half of the last kept place, on both sides, for every
// count of decimals up to where the cut reaches the 17th digit: the exact value and the
// shortest digits lie on different sides of the half for some of them.
TEST(QuickRoundingAgainstModel, NextToHalves)
{
    std::mt19937_64 random(1505);
    std::uniform_int_distribution<std::int64_t> whole(0, 99999999);
    std::uniform_int_distribution<int> decimals(0, 16);
    std::uniform_int_distribution<int> scale(-6, 8);
    for (int n = 0; n < 4000; ++n)
    {
        const int nDecimals = decimals(random);
        const std::string half = std::to_string(whole(random)) + "5e" + std::to_string(scale(random) - nDecimals - 1);
        const double dHalf = ReadNumberC(half.c_str());
        double dBelow = dHalf;
        double dAbove = dHalf;
        for (int nStep = 0; nStep < 24; ++nStep)
        {
            // One decimal more puts the cut beside the half instead of on it.
            for (const int nCut : {nDecimals, nDecimals + 1})
            {
                ExpectAgreesWithModel(dBelow, nCut);
                ExpectAgreesWithModel(dAbove, nCut);
            }
            dBelow = std::nextafter(dBelow, 0.0);
            dAbove = std::nextafter(dAbove, DBL_MAX);
        }
    }
}

// Typed values and the quotients a calculation makes of them.
TEST(QuickRoundingAgainstModel, TypedValuesAndQuotients)
{
    std::mt19937_64 random(3600);
    std::uniform_int_distribution<std::int64_t> mantissa(1, 9999999);
    std::uniform_int_distribution<int> scale(0, 7);
    std::uniform_int_distribution<int> decimals(0, 4);
    for (int n = 0; n < 20000; ++n)
    {
        const double dTyped = static_cast<double>(mantissa(random)) / std::pow(10.0, scale(random));
        ExpectAgreesWithModel(dTyped, decimals(random));
        ExpectAgreesWithModel(dTyped / 3.6, decimals(random));
        ExpectAgreesWithModel(dTyped * dTyped / 7.0, decimals(random));
    }
}

TEST(QuickRoundingAgainstModel, AnyBitPattern)
{
    std::mt19937_64 random(17);
    std::uniform_int_distribution<int> decimals(0, 30);
    for (int n = 0; n < 20000; ++n)
    {
        const double dValue = std::fabs(DoubleOfBits(random()));
        if (std::isfinite(dValue))
            ExpectAgreesWithModel(dValue, decimals(random));
    }
}
} // namespace
