#include "PrintedFigure.h"
#include "design/GradientFigures.h"
#include "physics/PressureGradient.h"

#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace
{
struct FiguresCase
{
    const char* szName;
    int nShape;
    int nMedium;
    double dVelocity;
    double dSide1;
    double dSide2;
    double dRoughness;
    double dTemperature;
    FrictionRegime regime;
    std::string_view strHydraulicDiameter;
    std::string_view strReynolds;
    std::string_view strLambda;
    std::string_view strDynamicPressure; // Pa
    std::string_view strDensity;
    std::string_view strViscosityMillionths; // m²/s × 10⁶
};

void PrintTo(const FiguresCase& c, std::ostream* pStream)
{
    *pStream << c.szName;
}

class FiguresBehindAGradient : public ::testing::TestWithParam<FiguresCase>
{
};

// Dynamic pressures by hand: ρ·v²/2 with the fits' densities (air 352.989/293 at 20 °C, water 982.48 at 60 °C).
TEST_P(FiguresBehindAGradient, MatchTheWorkedExamples)
{
    const FiguresCase& c = GetParam();
    const std::optional<GradientFigures> figures =
        GradientFiguresOf(c.nShape, c.nMedium, c.dVelocity, c.dSide1, c.dSide2, c.dRoughness, c.dTemperature);
    ASSERT_TRUE(figures.has_value());
    EXPECT_EQ(figures->regime, c.regime);
    EXPECT_TRUE(RoundsTo(figures->dHydraulicDiameter, c.strHydraulicDiameter));
    EXPECT_TRUE(RoundsTo(figures->dReynolds, c.strReynolds));
    ASSERT_TRUE(figures->dFrictionFactor.has_value());
    EXPECT_TRUE(RoundsTo(*figures->dFrictionFactor, c.strLambda));
    EXPECT_TRUE(RoundsTo(figures->dDynamicPressure, c.strDynamicPressure));
    EXPECT_TRUE(RoundsTo(figures->dDensity, c.strDensity));
    EXPECT_TRUE(RoundsTo(figures->dKinematicViscosity * 1e6, c.strViscosityMillionths));
    EXPECT_EQ(figures->dRoughness, c.dRoughness);
}

// The gradient among the figures is PressureGradient's own result, to the bit.
TEST_P(FiguresBehindAGradient, CarryPressureGradientsResultBitForBit)
{
    const FiguresCase& c = GetParam();
    const double dGradient =
        PressureGradient(c.nShape, c.nMedium, c.dVelocity, c.dSide1, c.dSide2, c.dRoughness, c.dTemperature);
    const std::optional<GradientFigures> figures =
        GradientFiguresOf(c.nShape, c.nMedium, c.dVelocity, c.dSide1, c.dSide2, c.dRoughness, c.dTemperature);
    ASSERT_TRUE(figures.has_value());
    EXPECT_EQ(std::memcmp(&figures->dGradient, &dGradient, sizeof dGradient), 0);
}

INSTANTIATE_TEST_SUITE_P(
    OnePerRegime, FiguresBehindAGradient,
    ::testing::Values(
        FiguresCase{"DuctColebrook", ShapeRect, MediumAir, 3.5, 400.0, 200.0, 0.15, 20.0, FrictionRegime::Colebrook,
                    "266.6667", "62160.06", "0.0219786", "7.379036", "1.204741", "15.015"},
        FiguresCase{"DuctSmoothBlasius", ShapeRect, MediumAir, 3.5, 400.0, 200.0, 0.0, 20.0,
                    FrictionRegime::Blasius, "266.6667", "62160.06", "0.0200382", "7.379036", "1.204741", "15.015"},
        FiguresCase{"PipeLaminar", ShapeRound, MediumAir, 0.1, 100.0, 0.0, 0.15, 20.0, FrictionRegime::Laminar,
                    "100.0", "666.00", "0.096096", "0.006024", "1.204741", "15.015"},
        FiguresCase{"WaterSteelPipe", ShapeRound, MediumWater, 1.0, 50.0, 0.0, 0.045, 60.0,
                    FrictionRegime::Colebrook, "50.0", "62179.77", "0.0230446", "491.24", "982.48", "0.80412"}),
    [](const auto& info) { return std::string(info.param.szName); });

TEST(FiguresBehindAGradient, AtRestHaveNoFrictionFactorAndAZeroGradient)
{
    const std::optional<GradientFigures> figures = GradientFiguresOf(ShapeRect, MediumAir, 0.0, 400.0, 200.0, 0.15, 20.0);
    ASSERT_TRUE(figures.has_value());
    EXPECT_EQ(figures->dReynolds, 0.0);
    EXPECT_FALSE(figures->dFrictionFactor.has_value());
    EXPECT_FALSE(figures->regime.has_value());
    EXPECT_EQ(figures->dDynamicPressure, 0.0);
    EXPECT_EQ(figures->dGradient, 0.0);
}

TEST(FiguresBehindAGradient, AreNoneWherePressureGradientComputesNothing)
{
    EXPECT_FALSE(GradientFiguresOf(ShapeRect, MediumAir, 3.5, 400.0, 0.0, 0.15, 20.0).has_value());
    EXPECT_FALSE(GradientFiguresOf(ShapeRound, MediumAir, 3.5, 0.0, 0.0, 0.15, 20.0).has_value());
    EXPECT_FALSE(GradientFiguresOf(2, MediumAir, 3.5, 400.0, 200.0, 0.15, 20.0).has_value());
    EXPECT_FALSE(GradientFiguresOf(ShapeRect, 2, 3.5, 400.0, 200.0, 0.15, 20.0).has_value());
}

TEST(FiguresBehindAGradient, NameTheirRegimes)
{
    EXPECT_EQ(RegimeName(FrictionRegime::Laminar), "laminar");
    EXPECT_EQ(RegimeName(FrictionRegime::Blasius), "blasius");
    EXPECT_EQ(RegimeName(FrictionRegime::Colebrook), "colebrook");
    EXPECT_EQ(RegimeText(FrictionRegime::Colebrook), "turbulent (Colebrook-White)");
}
} // namespace
