#include "PrintedFigure.h"
#include "physics/PressureGradient.h"
#include "physics/PressureGradientDetail.h"

#include <cmath>
#include <ostream>
#include <string>
#include <string_view>

namespace
{
using namespace physics::detail;

struct FlowCase
{
    const char* szName;
    int nShape;
    int nMedium;
    double dVelocity;
    double dSide1;
    double dSide2;
    double dRoughness;
    double dTemperature;
    std::string_view strReynolds;
    std::string_view strLambda;
    std::string_view strGradient; // Pa/m
};

void PrintTo(const FlowCase& c, std::ostream* pStream)
{
    *pStream << c.szName;
}

class PressureGradientFigures : public ::testing::TestWithParam<FlowCase>
{
};

TEST_P(PressureGradientFigures, MatchTheWorkedExamples)
{
    const FlowCase& c = GetParam();
    const double dDiameter = HydraulicDiameter(c.nShape, c.dSide1, c.dSide2);
    const double dReynolds = ReynoldsNumber(dDiameter, c.dVelocity, KinematicViscosity(c.nMedium, c.dTemperature));
    EXPECT_TRUE(RoundsTo(dReynolds, c.strReynolds));
    EXPECT_TRUE(RoundsTo(FrictionFactor(dReynolds, RelativeRoughness(c.dRoughness, dDiameter)), c.strLambda));
    EXPECT_TRUE(RoundsTo(PressureGradient(c.nShape, c.nMedium, c.dVelocity, c.dSide1, c.dSide2, c.dRoughness,
                                          c.dTemperature),
                         c.strGradient));
}

// The round pipe whose cross-section equals that of the 400 × 200 mm duct.
const double kEqualAreaDiameter = std::sqrt(400.0 * 200.0 * 1.273239546190051);

INSTANTIATE_TEST_SUITE_P(
    AirAndWater, PressureGradientFigures,
    ::testing::Values(
        FlowCase{"DuctColebrook", ShapeRect, MediumAir, 3.5, 400.0, 200.0, 0.15, 20.0, "62160.06", "0.0219786",
                 "0.608177"},
        FlowCase{"DuctSidesSwapped", ShapeRect, MediumAir, 3.5, 200.0, 400.0, 0.15, 20.0, "62160.06", "0.0219786",
                 "0.608177"},
        FlowCase{"RoundPipeOfEqualArea", ShapeRound, MediumAir, 3.5, kEqualAreaDiameter, 0.0, 0.15, 20.0, "74394.83",
                 "0.0210681", "0.487107"},
        FlowCase{"DuctSmoothBlasius", ShapeRect, MediumAir, 3.5, 400.0, 200.0, 0.0, 20.0, "62160.06", "0.0200382",
                 "0.554485"},
        FlowCase{"PipeLaminarBelowThreshold", ShapeRound, MediumAir, 0.34, 100.0, 0.0, 0.15, 20.0, "2264.40",
                 "0.0282635", "0.019681"},
        FlowCase{"PipeTurbulentAboveThreshold", ShapeRound, MediumAir, 0.35, 100.0, 0.0, 0.15, 20.0, "2331.00",
                 "0.0482884", "0.035632"},
        FlowCase{"PipeSlowLaminar", ShapeRound, MediumAir, 0.1, 100.0, 0.0, 0.15, 20.0, "666.00", "0.096096",
                 "0.005789"},
        FlowCase{"WaterSteelPipe", ShapeRound, MediumWater, 1.0, 50.0, 0.0, 0.045, 60.0, "62179.77", "0.0230446",
                 "226.409"},
        FlowCase{"WaterSmoothPipe", ShapeRound, MediumWater, 0.5, 25.0, 0.0, 0.0, 10.0, "8222.22", "0.0332268",
                 "166.663"}),
    [](const auto& info) { return std::string(info.param.szName); });

// Air at 20 °C in a round pipe of 50 mm: 0.696696 m/s gives a Reynolds number of exactly 2320.
TEST(PressureGradient, ExactlyTheCriticalReynoldsNumberIsTurbulent)
{
    const double dVelocity = 0.696696;
    ASSERT_EQ(ReynoldsNumber(50.0, dVelocity, KinematicViscosity(MediumAir, 20.0)), 2320.0);

    EXPECT_TRUE(RoundsTo(PressureGradient(ShapeRound, MediumAir, dVelocity, 50.0, 0.0, 0.15, 20.0), "0.289685"));
    EXPECT_TRUE(RoundsTo(PressureGradient(ShapeRound, MediumAir, dVelocity, 50.0, 0.0, 0.0, 20.0), "0.266590"));
    const double dJustBelow = std::nextafter(dVelocity, 0.0);
    EXPECT_TRUE(RoundsTo(PressureGradient(ShapeRound, MediumAir, dJustBelow, 50.0, 0.0, 0.15, 20.0), "0.161314"));
}

TEST(PressureGradient, RoundPipeIgnoresSide2)
{
    const double dWithoutSide2 = PressureGradient(ShapeRound, MediumAir, 3.5, 315.0, 0.0, 0.15, 20.0);
    for (const double dSide2 : {1.0, 200.0, 315.0, 1e9})
        EXPECT_EQ(PressureGradient(ShapeRound, MediumAir, 3.5, 315.0, dSide2, 0.15, 20.0), dWithoutSide2) << dSide2;
}

// Squares are single rounded products. At these arguments the C library's pow(x, 2) misses
// the product by one unit in the last place, so a gradient built on pow would differ between
// an optimised build (which replaces pow by the product) and an unoptimised one.
TEST(PressureGradient, SquaresAreRoundedProductsInEveryBuild)
{
    const double dVelocity = 113.02854285687491;
    const double dTemperature = 54.875898217009777;
    const double dDiameter = 200.0;
    const double dRoughness = 0.15;
    for (const int nMedium : {MediumAir, MediumWater})
    {
        const double dDensity = MediumDensity(nMedium, dTemperature);
        const double dReynolds = ReynoldsNumber(dDiameter, dVelocity, KinematicViscosity(nMedium, dTemperature));
        const double dLambda = FrictionFactor(dReynolds, RelativeRoughness(dRoughness, dDiameter));
        const double dExpected = (dVelocity * dVelocity * dDensity * dLambda) / (2.0 * (dDiameter * 0.001));
        EXPECT_EQ(PressureGradient(ShapeRound, nMedium, dVelocity, dDiameter, 0.0, dRoughness, dTemperature), dExpected)
            << nMedium;
    }
    EXPECT_EQ(MediumDensity(MediumWater, dTemperature), 1006.0 - 0.26 * dTemperature - 0.0022 * (dTemperature * dTemperature));
    EXPECT_EQ(KinematicViscosity(MediumAir, dTemperature),
              0.00008 * (dTemperature * dTemperature) + 0.0897 * dTemperature + 13.189);
}

TEST(PressureGradient, ZeroVelocityGivesZero)
{
    for (const int nMedium : {MediumAir, MediumWater})
        for (const double dRoughness : {0.0, 0.15})
        {
            EXPECT_EQ(PressureGradient(ShapeRect, nMedium, 0.0, 400.0, 200.0, dRoughness, 20.0), 0.0);
            EXPECT_EQ(PressureGradient(ShapeRound, nMedium, 0.0, 100.0, 0.0, dRoughness, 20.0), 0.0);
        }
}

struct OutsideCase
{
    const char* szName;
    int nShape;
    int nMedium;
    double dSide1;
    double dSide2;
};

void PrintTo(const OutsideCase& c, std::ostream* pStream)
{
    *pStream << c.szName;
}

class PressureGradientOutside : public ::testing::TestWithParam<OutsideCase>
{
};

TEST_P(PressureGradientOutside, GivesZeroNotNaN)
{
    const OutsideCase& c = GetParam();
    for (const double dRoughness : {0.0, 0.15})
        EXPECT_EQ(PressureGradient(c.nShape, c.nMedium, 3.5, c.dSide1, c.dSide2, dRoughness, 20.0), 0.0) << dRoughness;
}

INSTANTIATE_TEST_SUITE_P(
    IndicesAndSizes, PressureGradientOutside,
    ::testing::Values(OutsideCase{"ShapeIndex2", 2, MediumAir, 400.0, 200.0},
                      OutsideCase{"ShapeIndexMinus1", -1, MediumAir, 400.0, 200.0},
                      OutsideCase{"MediumIndex2", ShapeRect, 2, 400.0, 200.0},
                      OutsideCase{"MediumIndexMinus1", ShapeRound, -1, 100.0, 0.0},
                      OutsideCase{"DuctSide1Zero", ShapeRect, MediumAir, 0.0, 200.0},
                      OutsideCase{"DuctSide2Zero", ShapeRect, MediumWater, 400.0, 0.0},
                      OutsideCase{"DuctBothSidesZero", ShapeRect, MediumAir, 0.0, 0.0},
                      OutsideCase{"PipeDiameterZero", ShapeRound, MediumWater, 0.0, 0.0}),
    [](const auto& info) { return std::string(info.param.szName); });
} // namespace
