#include "RecalculationCase.h"
#include "../numtext/BitPattern.h"

#include "sizing/ExactFieldText.h"
#include "numtext/FormatFixed.h"
#include "numtext/ReadDecimalText.h"
#include "physics/PressureGradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
// Values whose shortest forms take every shape: many digits, an exponent either way, the
// ends of the range and what the fields' decimals would round away.
const double kValues[] = {
    0.0,
    1.0,
    0.1,
    1.0 / 3.0,
    0.8601234567890123,
    2.0 / 3.0 * 1e-7,
    123456789.12345678,
    1e22,
    1.7976931348623157e308,
    std::numeric_limits<double>::min(),
    std::numeric_limits<double>::denorm_min(),
    std::nextafter(1000.0, 2000.0),
};

} // namespace

TEST(ExactFieldText, ReadsBackAsTheSameDouble)
{
    for (const double dValue : kValues)
    {
        std::string shown;
        const std::string text = ExactFieldText(dValue);
        EXPECT_EQ(BitsOfDouble(ReadDecimalText(text, kDecimalsFlowM3h, shown)), BitsOfDouble(dValue)) << text;
        EXPECT_EQ(shown, FormatFixed(dValue, kDecimalsFlowM3h)) << text;
    }
}

// A small heating flow: the field shows whole m³/h, the calculation uses every digit.
TEST(ExactFieldText, CarriesAFlowIntoTheCalculationAtFullPrecision)
{
    constexpr double kFlowM3h = 0.8601234567890123;
    RecalculationInput in;
    in.nMode = ModeDimensions;
    in.nMedium = MediumWater;
    in.flowM3h = ExactFieldText(kFlowM3h);
    in.velocity = "0,5";
    in.side2 = "20";
    CSizingRecord record = RecordFor(in);
    Recalculate(record, in);

    EXPECT_EQ(BitsOfDouble(record.m_dFlowM3h), BitsOfDouble(kFlowM3h));
    EXPECT_EQ(record.m_strFlowM3h, "1");
    EXPECT_EQ(record.m_strFlowLs, "0.24");
    EXPECT_EQ(record.m_strSide1, "24");

    // Typing what the field now shows computes with the rounded flow instead.
    in.flowM3h = record.m_strFlowM3h;
    CSizingRecord rounded = RecordFor(in);
    Recalculate(rounded, in);
    EXPECT_EQ(rounded.m_dFlowM3h, 1.0);
    EXPECT_EQ(rounded.m_strSide1, "28");
}

TEST(ExactFieldText, CarriesAFlowInLitresPerSecond)
{
    constexpr double kFlowLs = 0.23892318244139229;
    RecalculationInput in;
    in.nMode = ModeVelocity;
    in.bLitres = 1;
    in.nMedium = MediumWater;
    in.flowLs = ExactFieldText(kFlowLs);
    in.side1 = "20";
    in.side2 = "20";
    CSizingRecord record = RecordFor(in);
    Recalculate(record, in);

    EXPECT_EQ(BitsOfDouble(record.m_dFlowLs), BitsOfDouble(kFlowLs));
    EXPECT_EQ(record.m_strFlowLs, "0.24");
    EXPECT_EQ(record.m_dVelocity, kFlowLs / (20.0 * 20.0 * 0.001));
}
