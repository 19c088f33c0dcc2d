#include "numtext/FormatFixed.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace
{
struct FixedCase
{
    double dValue;
    int nDecimals;
    std::string strExpected;
};

void PrintTo(const FixedCase& c, std::ostream* os)
{
    *os << c.dValue << " with " << c.nDecimals << " -> " << c.strExpected;
}

std::string Zeros(std::size_t nCount)
{
    return std::string(nCount, '0');
}

class FormatFixedTable : public testing::TestWithParam<FixedCase>
{
};

TEST_P(FormatFixedTable, WritesExpectedText)
{
    const FixedCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.dValue, c.nDecimals), c.strExpected);
}

INSTANTIATE_TEST_SUITE_P(PointAndPadding, FormatFixedTable,
                         testing::Values(FixedCase{20.0, 1, "20.0"}, FixedCase{3.5, 2, "3.50"},
                                         FixedCase{0.0, 0, "0"}, FixedCase{0.0, 2, "0.00"},
                                         FixedCase{0.25, 2, "0.25"}, FixedCase{1234567.0, 0, "1234567"},
                                         FixedCase{-3.5, 1, "-3.5"}));

// Halves go up on the 17-digit form, not on the binary value: 2.675 lies below its half
// even there, 0.105 and 1.45 lie below theirs only in binary.
INSTANTIATE_TEST_SUITE_P(HalvesUp, FormatFixedTable,
                         testing::Values(FixedCase{277.77777777777777, 2, "277.78"}, FixedCase{0.5, 0, "1"},
                                         FixedCase{0.004, 2, "0.00"}, FixedCase{0.005, 2, "0.01"},
                                         FixedCase{2.675, 2, "2.67"}, FixedCase{0.105, 2, "0.11"},
                                         FixedCase{0.125, 2, "0.13"}, FixedCase{2.5, 0, "3"},
                                         FixedCase{1.45, 1, "1.5"}, FixedCase{0.0005, 3, "0.001"},
                                         FixedCase{0.00049999, 3, "0.000"}, FixedCase{-2.5, 0, "-3"},
                                         FixedCase{-0.105, 2, "-0.11"}));

INSTANTIATE_TEST_SUITE_P(Carry, FormatFixedTable,
                         testing::Values(FixedCase{9.96, 1, "10.0"}, FixedCase{0.999, 2, "1.00"},
                                         FixedCase{99.5, 0, "100"}, FixedCase{999999.9999, 2, "1000000.00"},
                                         FixedCase{-9.96, 1, "-10.0"}));

// Beyond the 17th significant digit only zeros are written.
INSTANTIATE_TEST_SUITE_P(SeventeenDigits, FormatFixedTable,
                         testing::Values(FixedCase{1e23, 0, "99999999999999992000000"},
                                         FixedCase{0.1, 20, "0.10000000000000001000"},
                                         FixedCase{1.0 / 3.0, 20, "0.33333333333333331000"},
                                         FixedCase{DBL_MAX, 0, "17976931348623157" + Zeros(292)},
                                         FixedCase{-DBL_MAX, 2, "-17976931348623157" + Zeros(292) + ".00"}));

// The 18th digit decides: an exact tie (2^-25 = 2.98023223876953125e-8) goes up although its
// 17th digit is even; 797.425 (...99995452... exactly) stays down although its 18-digit form
// ends in 5; 255.144 (...00000545... exactly) goes up.
INSTANTIATE_TEST_SUITE_P(EighteenthDigit, FormatFixedTable,
                         testing::Values(FixedCase{0x1p-25, 30, "0.000000029802322387695313000000"},
                                         FixedCase{797.425, 14, "797.42499999999995"},
                                         FixedCase{255.144, 14, "255.14400000000001"}));

// The smallest subnormal, 4.9406564584124654417...e-324, sits at the 324th decimal.
INSTANTIATE_TEST_SUITE_P(Subnormal, FormatFixedTable,
                         testing::Values(FixedCase{DBL_TRUE_MIN, 345, "0." + Zeros(323) + "49406564584124654" + Zeros(5)},
                                         FixedCase{DBL_TRUE_MIN, 324, "0." + Zeros(323) + "5"},
                                         FixedCase{DBL_TRUE_MIN, 323, "0." + Zeros(323)},
                                         FixedCase{DBL_TRUE_MIN, 0, "0"},
                                         FixedCase{-DBL_TRUE_MIN, 2, "-0.00"}));

// Below zero always shows its "-", even when the digits round to zero; negative zero is not
// below zero.
INSTANTIATE_TEST_SUITE_P(Sign, FormatFixedTable,
                         testing::Values(FixedCase{-0.001, 2, "-0.00"}, FixedCase{-0.4, 0, "-0"},
                                         FixedCase{-0.0, 2, "0.00"}, FixedCase{-0.0, 0, "0"}));

INSTANTIATE_TEST_SUITE_P(NegativeDecimalsCountAsNone, FormatFixedTable,
                         testing::Values(FixedCase{2.5, -1, "3"}, FixedCase{1234.5, -3, "1235"},
                                         FixedCase{0.25, std::numeric_limits<int>::min(), "0"}));

TEST(FormatFixedNonFinite, SameTextWhateverTheDecimals)
{
    const double dInfinity = std::numeric_limits<double>::infinity();
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    for (int nDecimals : {-1, 0, 1, 2, 20})
    {
        EXPECT_EQ(FormatFixed(dInfinity, nDecimals), "unendlich");
        EXPECT_EQ(FormatFixed(-dInfinity, nDecimals), "-unendlich");
        EXPECT_EQ(FormatFixed(dNaN, nDecimals), "ungültig");
        EXPECT_EQ(FormatFixed(-dNaN, nDecimals), "ungültig");
    }
}
} // namespace
