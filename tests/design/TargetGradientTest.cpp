#include "design/TargetGradient.h"

#include "sizing/CrossSection.h"
#include "physics/PressureGradient.h"
#include "physics/WallMaterials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace
{
constexpr double kSolverTolerance = 1e-9;

double PipeGradient(const FlowCase& flow, double dDiameter)
{
    return PressureGradient(ShapeRound, flow.nMedium, VelocityThrough(flow.dFlowLs, CircleArea(dDiameter)),
                            dDiameter, 0.0, flow.dRoughness, flow.dTemperature);
}

double DuctGradient(const FlowCase& flow, double dSide1, double dSide2)
{
    return PressureGradient(ShapeRect, flow.nMedium, VelocityThrough(flow.dFlowLs, dSide1 * dSide2), dSide1, dSide2,
                            flow.dRoughness, flow.dTemperature);
}

struct TargetCase
{
    const char* szName;
    FlowCase flow;
    double dSide2; // mm
    double dTarget; // Pa/m
};

void PrintTo(const TargetCase& c, std::ostream* pStream)
{
    *pStream << c.szName;
}

class TargetSizing : public ::testing::TestWithParam<TargetCase>
{
};

// The answer is checked by computing its gradient anew, and by the gradients just either side of it: a
// size smaller by the solver's tolerance lies above the target, one larger by it below.
TEST_P(TargetSizing, DiameterHasTheTargetGradient)
{
    const TargetCase& c = GetParam();
    const TargetSize size = DiameterForGradient(c.flow, c.dTarget);
    ASSERT_TRUE(size.dSize.has_value()) << static_cast<int>(*size.miss);
    const double d = *size.dSize;
    EXPECT_NEAR(PipeGradient(c.flow, d) / c.dTarget, 1.0, 1e-6);
    EXPECT_GE(PipeGradient(c.flow, d * (1.0 - kSolverTolerance)), c.dTarget);
    EXPECT_LE(PipeGradient(c.flow, d * (1.0 + kSolverTolerance)), c.dTarget);
}

TEST_P(TargetSizing, DuctSide1HasTheTargetGradient)
{
    const TargetCase& c = GetParam();
    const TargetSize size = Side1ForGradient(c.flow, c.dSide2, c.dTarget);
    ASSERT_TRUE(size.dSize.has_value()) << static_cast<int>(*size.miss);
    const double a = *size.dSize;
    EXPECT_NEAR(DuctGradient(c.flow, a, c.dSide2) / c.dTarget, 1.0, 1e-6);
    EXPECT_GE(DuctGradient(c.flow, a * (1.0 - kSolverTolerance), c.dSide2), c.dTarget);
    EXPECT_LE(DuctGradient(c.flow, a * (1.0 + kSolverTolerance), c.dSide2), c.dTarget);
}

// The smallest standard size within the target is within it, and the next smaller one is not.
TEST_P(TargetSizing, SmallestStandardPipeIsTheFirstWithinTheTarget)
{
    const TargetCase& c = GetParam();
    const SeriesId series = DefaultPipeSeries(c.flow.nMedium);
    const std::optional<StandardPipe> pipe = SmallestPipeWithin(c.flow, series, c.dTarget);
    ASSERT_TRUE(pipe.has_value());
    EXPECT_LE(pipe->dGradient, c.dTarget);
    EXPECT_NEAR(pipe->dGradient / PipeGradient(c.flow, pipe->size.dSize), 1.0, 1e-12);
    const auto sizes = SeriesOf(series).sizes;
    for (const StandardSize& smaller : sizes)
    {
        if (smaller.dSize < pipe->size.dSize)
        {
            EXPECT_GT(PipeGradient(c.flow, smaller.dSize), c.dTarget) << smaller.nominal;
        }
    }
}

TEST_P(TargetSizing, SmallestStandardDuctIsTheFirstWithinTheTarget)
{
    const TargetCase& c = GetParam();
    const std::optional<StandardDuct> duct = SmallestDuctWithin(c.flow, c.dSide2, c.dTarget);
    ASSERT_TRUE(duct.has_value());
    EXPECT_GE(duct->side2.dSize, c.dSide2);
    EXPECT_LE(duct->dGradient, c.dTarget);
    for (const StandardSize& smaller : SeriesOf(SeriesId::Rect).sizes)
    {
        if (smaller.dSize < duct->side1.dSize)
        {
            EXPECT_GT(DuctGradient(c.flow, smaller.dSize, duct->side2.dSize), c.dTarget) << smaller.nominal;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    AirAndWater, TargetSizing,
    ::testing::Values(
        TargetCase{"AirOnePascalPerMetre", FlowCase{MediumAir, 20.0, WallRoughness(0), 2000.0 / 3.6}, 300.0, 1.0},
        TargetCase{"AirSmoothWall", FlowCase{MediumAir, 20.0, WallRoughness(10), 2000.0 / 3.6}, 300.0, 0.8},
        TargetCase{"AirRoughConcrete", FlowCase{MediumAir, 40.0, WallRoughness(1), 5000.0 / 3.6}, 400.0, 1.5},
        TargetCase{"HeatingWaterInSteel", FlowCase{MediumWater, 60.0, WallRoughness(3), 0.5}, 100.0, 120.0},
        TargetCase{"ColdWaterInCopper", FlowCase{MediumWater, 10.0, WallRoughness(7), 0.2}, 100.0, 150.0},
        TargetCase{"SlowAirLaminar", FlowCase{MediumAir, 20.0, WallRoughness(0), 0.1}, 100.0, 0.0001}),
    [](const auto& info) { return std::string(info.param.szName); });

TEST(TargetSizing, SaysWhyNoSizeMeetsTheTarget)
{
    const FlowCase air{MediumAir, 20.0, 0.15, 555.5};
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(DiameterForGradient(air, 0.0).miss, TargetMiss::InvalidTarget);
    EXPECT_EQ(DiameterForGradient(air, -1.0).miss, TargetMiss::InvalidTarget);
    EXPECT_EQ(DiameterForGradient(air, kNaN).miss, TargetMiss::InvalidTarget);
    EXPECT_EQ(DiameterForGradient(FlowCase{MediumAir, 20.0, 0.15, 0.0}, 1.0).miss, TargetMiss::NoFlow);
    EXPECT_EQ(DiameterForGradient(air, 1e15).miss, TargetMiss::TargetTooHigh);
    EXPECT_EQ(DiameterForGradient(air, 1e-15).miss, TargetMiss::TargetTooLow);
    EXPECT_EQ(Side1ForGradient(air, 0.0, 1.0).miss, TargetMiss::NoSide2);
    EXPECT_FALSE(DiameterForGradient(air, 1e15).dSize.has_value());
    EXPECT_FALSE(TargetMissText(TargetMiss::RegimeJump).empty());
}

// 1 l/s of air turns laminar at a diameter of about 36.5 mm, where the gradient drops by some 40 %:
// a target inside that drop is met by no diameter.
TEST(TargetSizing, SaysSoWhereTheGradientJumpsOverTheTarget)
{
    const FlowCase air{MediumAir, 20.0, 0.15, 1.0};
    const double dTurbulent = PipeGradient(air, 36.0);
    const double dLaminar = PipeGradient(air, 37.0);
    const double dInsideTheJump = std::sqrt(dTurbulent * dLaminar);
    const TargetSize size = DiameterForGradient(air, dInsideTheJump);
    EXPECT_FALSE(size.dSize.has_value());
    EXPECT_EQ(size.miss, TargetMiss::RegimeJump);
}

// A flow or a gradient that is not a finite number gives no size at all, neither a solved one nor a
// standard one, and the reason named is not that of a flow of zero.
TEST(TargetSizing, GivesNoSizeWhereFlowOrGradientIsNotANumber)
{
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double kInfinity = std::numeric_limits<double>::infinity();
    const FlowCase air{MediumAir, 20.0, 0.15, 555.5};
    for (const double dFlow : {kInfinity, kNaN})
    {
        const FlowCase flow{MediumAir, 20.0, 0.15, dFlow};
        EXPECT_EQ(DiameterForGradient(flow, 1.0).miss, TargetMiss::FlowNotFinite) << dFlow;
        EXPECT_EQ(Side1ForGradient(flow, 200.0, 1.0).miss, TargetMiss::FlowNotFinite) << dFlow;
        EXPECT_EQ(SmallestPipeWithin(flow, SeriesId::Round, 1.0), std::nullopt) << dFlow;
        EXPECT_EQ(SmallestDuctWithin(flow, 200.0, 1.0), std::nullopt) << dFlow;
    }
    EXPECT_NE(TargetMissText(TargetMiss::FlowNotFinite), TargetMissText(TargetMiss::NoFlow));

    const FlowCase noGradient{MediumAir, 20.0, kNaN, 555.5};
    ASSERT_TRUE(std::isnan(PipeGradient(noGradient, 300.0)));
    const TargetSize diameter = DiameterForGradient(noGradient, 1.0);
    EXPECT_EQ(diameter.dSize, std::nullopt);
    EXPECT_EQ(diameter.miss, TargetMiss::NoGradient);
    EXPECT_EQ(Side1ForGradient(noGradient, 200.0, 1.0).miss, TargetMiss::NoGradient);
    EXPECT_EQ(SmallestPipeWithin(noGradient, SeriesId::Round, 1.0), std::nullopt);
    EXPECT_EQ(SmallestDuctWithin(noGradient, 200.0, 1.0), std::nullopt);

    for (const double dTarget : {kNaN, kInfinity, 0.0, -1.0})
    {
        EXPECT_EQ(SmallestPipeWithin(air, SeriesId::Round, dTarget), std::nullopt) << dTarget;
        EXPECT_EQ(SmallestDuctWithin(air, 200.0, dTarget), std::nullopt) << dTarget;
    }
}

TEST(VelocityThrough, IsTheFlowOverTheArea)
{
    EXPECT_DOUBLE_EQ(VelocityThrough(1.0, 1000.0), 1.0) << "1 l/s through 1000 mm²";
    EXPECT_DOUBLE_EQ(VelocityThrough(555.5, 150000.0), 555.5 / 150.0);
    EXPECT_EQ(VelocityThrough(1.0, 0.0), 0.0);
}

TEST(TargetSizing, FindsNoStandardSizeWhereEvenTheLargestExceedsTheTarget)
{
    const FlowCase air{MediumAir, 20.0, 0.15, 50000.0};
    EXPECT_FALSE(SmallestPipeWithin(air, SeriesId::Round, 0.01).has_value());
    EXPECT_FALSE(SmallestDuctWithin(air, 300.0, 0.01).has_value());
    EXPECT_FALSE(SmallestDuctWithin(air, 2500.0, 1.0).has_value());
}
} // namespace
