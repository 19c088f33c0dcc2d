#include "PrintedFigure.h"
#include "physics/PressureGradient.h"
#include "physics/PressureGradientDetail.h"

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <string_view>

namespace
{
using namespace physics::detail;

// Air at 20 °C, 3.5 m/s, duct 400 × 200 mm, folded sheet metal (0.15 mm).
class DuctColebrook : public ::testing::Test
{
protected:
    const double dDiameter = HydraulicDiameter(ShapeRect, 400.0, 200.0);
    const double dEpsilon = RelativeRoughness(0.15, dDiameter);
    const double dReynolds = ReynoldsNumber(dDiameter, 3.5, KinematicViscosity(MediumAir, 20.0));
};

TEST_F(DuctColebrook, InputsOfTheIteration)
{
    EXPECT_TRUE(RoundsTo(dDiameter, "266.6667"));
    EXPECT_TRUE(RoundsTo(dEpsilon, "0.000151617"));
    EXPECT_TRUE(RoundsTo(dReynolds, "62160.06"));
}

TEST_F(DuctColebrook, IteratesConvergeAfterTheFifthUpdate)
{
    constexpr std::array<std::string_view, 6> kIterates = {"7.638503", "6.674376", "6.751176",
                                                           "6.744803", "6.745330", "6.745286"};
    double dX = ColebrookStart(dEpsilon);
    EXPECT_TRUE(RoundsTo(dX, kIterates[0]));
    for (std::size_t n = 1; n < kIterates.size(); ++n)
    {
        dX = ColebrookUpdate(dX, dEpsilon, dReynolds);
        EXPECT_TRUE(RoundsTo(dX, kIterates[n])) << "x" << n;
    }

    const ColebrookSolution solution = SolveColebrook(dEpsilon, dReynolds);
    EXPECT_EQ(solution.nUpdates, 5);
    EXPECT_DOUBLE_EQ(solution.dX, dX);
    EXPECT_TRUE(RoundsTo(FrictionFactor(dReynolds, dEpsilon), "0.0219786"));
}

struct UpdateCountCase
{
    const char* szName;
    double dVelocity;
    int nShape;
    double dSide1;
    double dSide2;
    double dRoughness;
    int nUpdates;
};

void PrintTo(const UpdateCountCase& c, std::ostream* pStream)
{
    *pStream << c.szName;
}

class ColebrookUpdates : public ::testing::TestWithParam<UpdateCountCase>
{
};

TEST_P(ColebrookUpdates, StopWhenSuccessiveIteratesAgree)
{
    const UpdateCountCase& c = GetParam();
    const double dDiameter = HydraulicDiameter(c.nShape, c.dSide1, c.dSide2);
    const double dReynolds = ReynoldsNumber(dDiameter, c.dVelocity, KinematicViscosity(MediumAir, 20.0));
    EXPECT_EQ(SolveColebrook(RelativeRoughness(c.dRoughness, dDiameter), dReynolds).nUpdates, c.nUpdates);
}

INSTANTIATE_TEST_SUITE_P(AirAt20, ColebrookUpdates,
                         ::testing::Values(UpdateCountCase{"PipeJustTurbulent", 0.35, ShapeRound, 100.0, 0.0, 0.15, 7},
                                           UpdateCountCase{"DuctMasonry", 3.5, ShapeRect, 400.0, 200.0, 4.0, 3}),
                         [](const auto& info) { return std::string(info.param.szName); });

TEST(ColebrookIteration, MakesOneUpdateEvenWhenTheStartAlreadyFits)
{
    // At a huge Reynolds number the start value is a fixed point to within the tolerance.
    const double dEpsilon = 0.001;
    const double dReynolds = 1e12;
    const ColebrookSolution solution = SolveColebrook(dEpsilon, dReynolds);
    EXPECT_EQ(solution.nUpdates, 1);
    EXPECT_DOUBLE_EQ(solution.dX, ColebrookUpdate(ColebrookStart(dEpsilon), dEpsilon, dReynolds));
    EXPECT_NE(solution.dX, ColebrookStart(dEpsilon));
}

TEST(ColebrookIteration, StopsAtTheHundredthUpdateWithItsIterate)
{
    // Far below any turbulent Reynolds number the iteration oscillates and converges too slowly to stop on its own.
    const double dEpsilon = 0.8;
    const double dReynolds = 2.5;
    double dPrevious = 0.0;
    double dX = ColebrookStart(dEpsilon);
    for (int n = 1; n <= 100; ++n)
    {
        dPrevious = dX;
        dX = ColebrookUpdate(dX, dEpsilon, dReynolds);
    }
    ASSERT_GT(std::fabs(dX - dPrevious), 0.0001);

    const ColebrookSolution solution = SolveColebrook(dEpsilon, dReynolds);
    EXPECT_EQ(solution.nUpdates, 100);
    EXPECT_DOUBLE_EQ(solution.dX, dX);
}

// Round pipe of 50 mm with 0.15 mm roughness; the laminar factor at the threshold would be 64 / 2320 = 0.0275862.
TEST(FrictionFactor, ExactlyTheCriticalReynoldsNumberIsTurbulent)
{
    const double dEpsilon = RelativeRoughness(0.15, 50.0);
    const double dJustBelow = std::nextafter(2320.0, 0.0);
    EXPECT_DOUBLE_EQ(FrictionFactor(dJustBelow, dEpsilon), 64.0 / dJustBelow);
    EXPECT_TRUE(RoundsTo(FrictionFactor(2320.0, dEpsilon), "0.0495388"));
    EXPECT_TRUE(RoundsTo(FrictionFactor(2320.0, 0.0), "0.0455895"));
}
} // namespace
