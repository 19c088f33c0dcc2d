#include "RecalculationCase.h"

#include "physics/PressureGradient.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
struct TemperatureRow
{
    const char* typed;
    const char* shown;
    double dUsed;
};

void PrintTo(const TemperatureRow& scenario, std::ostream* pStream)
{
    *pStream << testing::PrintToString(scenario.typed);
}

class TemperatureLimits : public ::testing::TestWithParam<TemperatureRow>
{
};

// The gradient must be the physics' at the kept temperature, so the figure that reaches
// PressureGradient is checked against the physics called directly at that temperature.
TEST_P(TemperatureLimits, KeepsTheTemperatureWithinTheRangeOfThePhysics)
{
    RecalculationInput in;
    in.nMode = ModeFlow;
    in.bRound = 1;
    in.nMedium = MediumWater;
    in.temperature = GetParam().typed;
    in.velocity = "1";
    in.diameter = "50";
    CSizingRecord record = RecordFor(in);
    Recalculate(record, in);

    EXPECT_EQ(record.m_strTemperature, GetParam().shown);
    EXPECT_EQ(record.m_dTemperature, GetParam().dUsed);
    EXPECT_EQ(record.m_dGradient, PressureGradient(ShapeRound, MediumWater, 1.0, 50.0, 0.0, record.m_dRoughness,
                                                   GetParam().dUsed));
}

INSTANTIATE_TEST_SUITE_P(Typed, TemperatureLimits,
                         ::testing::Values(TemperatureRow{"150", "100.0", 100.0},
                                           TemperatureRow{"100,04", "100.0", 100.0},
                                           TemperatureRow{"99.96", "100.0", 99.96},
                                           TemperatureRow{"1e400", "100.0", 100.0},
                                           TemperatureRow{"-20", "20.0", 20.0},
                                           TemperatureRow{"", "0.0", 0.0}));

// The field shows the typed number with its decimals, but the run computes with the number as typed.
TEST(FieldReading, ComputesWithTheTypedNumberAndShowsItRounded)
{
    RecalculationInput in;
    in.nMode = ModeFlow;
    in.velocity = "1";
    in.side1 = "12,5";
    in.side2 = "100";
    CSizingRecord record = RecordFor(in);
    Recalculate(record, in);

    EXPECT_EQ(record.m_strSide1, "13");
    EXPECT_EQ(record.m_dSide1, 12.5);
    EXPECT_EQ(record.m_strFlowLs, "1.25"); // 100 × 12.5 × 1 / 1000; with 13 it would be 1.30
    EXPECT_EQ(record.m_strSideRatio, "1:8.00");
    EXPECT_EQ(record.m_strDuctSize, "(13×100) mm");

    // The next run reads what the field now shows.
    RecalculateRecord(record, FieldTextsOf(record));
    EXPECT_EQ(record.m_dSide1, 13.0);
    EXPECT_EQ(record.m_strFlowLs, "1.30");
    EXPECT_EQ(record.m_strSideRatio, "1:7.69"); // 100 / 13 = 7.6923
}

// The record's own texts as input: side 2 is read twice in this mode, and its first reading
// rewrites the string that the second one reads ("1e3" becomes "1000").
TEST(FieldReading, TextsMayBeTheRecordsOwn)
{
    CSizingRecord record;
    record.m_nMode = ModeDimensions;
    record.m_strTemperature = "20.0";
    record.m_strFlowM3h = "3600";
    record.m_strVelocity = "2";
    record.m_strSide2 = "1e3";
    RecalculateRecord(record, FieldTextsOf(record));

    EXPECT_EQ(record.m_dSide2, 1000.0);
    EXPECT_EQ(record.m_strSide2, "1000");
    EXPECT_EQ(record.m_strSide1, "500"); // 1000 l/s at 2 m/s is 0.5 m², over 1000 mm
    EXPECT_EQ(record.m_strDuctSize, "(500×1000) mm");
}

TEST(FieldReading, TextAfterTheNumberIsDropped)
{
    RecalculationInput in;
    in.nMode = ModeFlow;
    in.velocity = "2 m/s";
    in.side1 = "300mm";
    in.side2 = "100";
    CSizingRecord record = RecordFor(in);
    Recalculate(record, in);

    EXPECT_EQ(record.m_strVelocity, "2.00");
    EXPECT_EQ(record.m_strSide1, "300");
    EXPECT_EQ(record.m_strFlowLs, "60.00");
}
} // namespace
