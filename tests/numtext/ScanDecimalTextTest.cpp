#include "numtext/ReadDecimalText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
struct ScanCase
{
    std::string strInput;
    double dValue;
    std::size_t nBegin;
    std::size_t nEnd;
};

void PrintTo(const ScanCase& c, std::ostream* os)
{
    *os << '"' << c.strInput << '"';
}

class ScanDecimalTextTable : public testing::TestWithParam<ScanCase>
{
};

TEST_P(ScanDecimalTextTable, FindsSpanAndSignedValue)
{
    const ScanCase& c = GetParam();
    const DecimalScan scan = ScanDecimalText(c.strInput);
    EXPECT_EQ(scan.value, c.dValue);
    EXPECT_EQ(std::signbit(scan.value), std::signbit(c.dValue));
    EXPECT_EQ(scan.begin, c.nBegin);
    EXPECT_EQ(scan.end, c.nEnd);

    const DecimalScan span = ScanDecimalSpan(c.strInput);
    EXPECT_EQ(span.begin, c.nBegin);
    EXPECT_EQ(span.end, c.nEnd);
    EXPECT_EQ(span.value, 0.0);
}

const double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Spans, ScanDecimalTextTable,
                         testing::Values(ScanCase{"  7,25 m/s", 7.25, 2, 6}, ScanCase{"-3", -3.0, 0, 2},
                                         ScanCase{"-0", -0.0, 0, 2}, ScanCase{" +,5e-1d", 0.05, 1, 7},
                                         ScanCase{"2e+", 2.0, 0, 1}, ScanCase{"2ex", 2.0, 0, 1},
                                         ScanCase{"2d3x", 2000.0, 0, 3}, ScanCase{"5.", 5.0, 0, 2},
                                         ScanCase{"1.000,5", 1.0, 0, 5}, ScanCase{"0x10", 0.0, 0, 1},
                                         ScanCase{"\t\n\v\f\r8", 8.0, 5, 6}, ScanCase{"-9e999", -kInfinity, 0, 6},
                                         ScanCase{"-1e-400", -0.0, 0, 7}));

INSTANTIATE_TEST_SUITE_P(NoNumber, ScanDecimalTextTable,
                         testing::Values(ScanCase{"", 0.0, 0, 0}, ScanCase{"   ", 0.0, 0, 0},
                                         ScanCase{"abc", 0.0, 0, 0}, ScanCase{" .", 0.0, 0, 0},
                                         ScanCase{"- 5", 0.0, 0, 0}, ScanCase{"-inf", 0.0, 0, 0}));
} // namespace
