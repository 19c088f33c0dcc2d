#include "numtext/ReadDecimalText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
struct ReadCase
{
    std::string strInput;
    int nDecimals;
    double dExpected;
    std::string strExpected;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << '"' << c.strInput.substr(0, 40) << "\" with " << c.nDecimals;
}

class ReadDecimalTextTable : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ReadDecimalTextTable, ReturnsMagnitudeAndNormalisedText)
{
    const ReadCase& c = GetParam();
    std::string strText = "previous";
    const double dValue = ReadDecimalText(c.strInput, c.nDecimals, strText);
    EXPECT_EQ(dValue, c.dExpected);
    EXPECT_FALSE(std::signbit(dValue));
    EXPECT_EQ(strText, c.strExpected);
}

INSTANTIATE_TEST_SUITE_P(NoNumberReadsZero, ReadDecimalTextTable,
                         testing::Values(ReadCase{"", 0, 0.0, "0"}, ReadCase{"", 1, 0.0, "0.0"},
                                         ReadCase{"", 2, 0.0, "0.00"}, ReadCase{"   ", 2, 0.0, "0.00"},
                                         ReadCase{"abc", 0, 0.0, "0"}, ReadCase{".", 0, 0.0, "0"},
                                         ReadCase{",", 1, 0.0, "0.0"}, ReadCase{"- 5", 0, 0.0, "0"},
                                         ReadCase{"+-5", 0, 0.0, "0"}, ReadCase{"e5", 0, 0.0, "0"},
                                         ReadCase{"-.e5", 0, 0.0, "0"}));

INSTANTIATE_TEST_SUITE_P(CommaIsPoint, ReadDecimalTextTable,
                         testing::Values(ReadCase{"1,5", 2, 1.5, "1.50"}, ReadCase{"1.5", 2, 1.5, "1.50"},
                                         ReadCase{",5", 2, 0.5, "0.50"}, ReadCase{"5,", 1, 5.0, "5.0"},
                                         ReadCase{"1.000,5", 1, 1.0, "1.0"}, ReadCase{"1,2,3", 1, 1.2, "1.2"}));

INSTANTIATE_TEST_SUITE_P(SignDropped, ReadDecimalTextTable,
                         testing::Values(ReadCase{"-3", 0, 3.0, "3"}, ReadCase{"-0", 0, 0.0, "0"},
                                         ReadCase{"-0,0", 2, 0.0, "0.00"}, ReadCase{"+5", 0, 5.0, "5"},
                                         ReadCase{"-1e-400", 2, 0.0, "0.00"}, ReadCase{"-7,25", 2, 7.25, "7.25"}));

INSTANTIATE_TEST_SUITE_P(SurroundingText, ReadDecimalTextTable,
                         testing::Values(ReadCase{"  7,25 m/s", 2, 7.25, "7.25"},
                                         ReadCase{"\t\n\v\f\r 8", 0, 8.0, "8"}, ReadCase{"12abc", 0, 12.0, "12"},
                                         ReadCase{"0x10", 0, 0.0, "0"}, ReadCase{"inf", 0, 0.0, "0"},
                                         ReadCase{"infinity", 2, 0.0, "0.00"}, ReadCase{"-inf", 0, 0.0, "0"},
                                         ReadCase{"nan", 0, 0.0, "0"}, ReadCase{"NAN(1)", 0, 0.0, "0"}));

INSTANTIATE_TEST_SUITE_P(Exponent, ReadDecimalTextTable,
                         testing::Values(ReadCase{"2e3", 0, 2000.0, "2000"}, ReadCase{"2E3", 0, 2000.0, "2000"},
                                         ReadCase{"2d3", 0, 2000.0, "2000"}, ReadCase{"2D3", 0, 2000.0, "2000"},
                                         ReadCase{"2e", 0, 2.0, "2"}, ReadCase{"2e+", 0, 2.0, "2"},
                                         ReadCase{"2e-x", 0, 2.0, "2"}, ReadCase{"2D-1", 2, 0.2, "0.20"},
                                         ReadCase{"2,5d+1", 0, 25.0, "25"}, ReadCase{"1e-2", 2, 0.01, "0.01"},
                                         ReadCase{".5E1", 0, 5.0, "5"}));

INSTANTIATE_TEST_SUITE_P(ValueKeepsItsDigits, ReadDecimalTextTable,
                         testing::Values(ReadCase{"1,25", 1, 1.25, "1.3"}, ReadCase{"12,5", 0, 12.5, "13"},
                                         ReadCase{"0,105", 2, 0.105, "0.11"}, ReadCase{"2,675", 2, 2.675, "2.67"}));

const double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(BeyondRange, ReadDecimalTextTable,
                         testing::Values(ReadCase{"9e999", 2, kInfinity, "unendlich"},
                                         ReadCase{"-9e999", 0, kInfinity, "unendlich"},
                                         ReadCase{"1e99999999999999999999999", 1, kInfinity, "unendlich"},
                                         ReadCase{"1,8e308", 0, kInfinity, "unendlich"},
                                         ReadCase{"1e-400", 2, 0.0, "0.00"},
                                         ReadCase{"1e-99999999999999999999999", 0, 0.0, "0"},
                                         ReadCase{"0e99999999999999999999999", 0, 0.0, "0"},
                                         ReadCase{"2e-324", 0, 0.0, "0"},
                                         ReadCase{"4,9406564584124654e-324", 0, 0x1p-1074, "0"}));

// The order of magnitude behind many digits still decides overflow against underflow, and
// the conversion sees every digit: one digit far behind the halfway point between 1 and the
// next double tips the rounding.
INSTANTIATE_TEST_SUITE_P(LongDigitStrings, ReadDecimalTextTable,
                         testing::Values(ReadCase{"0," + std::string(1000, '0') + "1e1001", 2, 1.0, "1.00"},
                                         ReadCase{"1" + std::string(1000, '0') + "e-1000", 0, 1.0, "1"},
                                         ReadCase{"0," + std::string(1000, '0') + "1e600", 0, 0.0, "0"},
                                         ReadCase{"1" + std::string(400, '0') + "e-50", 0, kInfinity, "unendlich"},
                                         ReadCase{"1.00000000000000011102230246251565404236316680908203125", 0,
                                                  1.0, "1"},
                                         ReadCase{"1.00000000000000011102230246251565404236316680908203125" +
                                                      std::string(500, '0') + "1 m",
                                                  20, 1.0000000000000002, "1.00000000000000020000"}));

TEST(ReadDecimalTextAgain, NormalisedTextReadsAsShown)
{
    struct Case
    {
        const char* pszInput;
        int nDecimals;
        double dFirst;
        double dSecond;
    };
    for (const Case& c : {Case{"1,25", 1, 1.25, 1.3}, Case{"12,5", 0, 12.5, 13.0}, Case{"-0,105", 2, 0.105, 0.11}})
    {
        std::string strFirst;
        EXPECT_EQ(ReadDecimalText(c.pszInput, c.nDecimals, strFirst), c.dFirst) << c.pszInput;
        std::string strSecond;
        EXPECT_EQ(ReadDecimalText(strFirst, c.nDecimals, strSecond), c.dSecond) << c.pszInput;
        EXPECT_EQ(strSecond, strFirst) << c.pszInput;
    }
}
} // namespace
