#include "PrintedFigure.h"
#include "design/RunLoss.h"
#include "physics/PressureGradient.h"

#include <optional>

namespace
{
// Air at 20 °C, 3.5 m/s in the 400 × 200 mm sheet-metal duct: R = 0.608177 Pa/m and ρv²/2 = 7.379036 Pa,
// so 30 m with Σζ = 2.5 lose 18.24532 Pa in friction and 18.44759 Pa in the fittings.
TEST(RunLoss, AddsFrictionAndFittings)
{
    const std::optional<GradientFigures> figures = GradientFiguresOf(ShapeRect, MediumAir, 3.5, 400.0, 200.0, 0.15, 20.0);
    ASSERT_TRUE(figures.has_value());
    const RunLoss loss = RunLossOf(*figures, 30.0, 2.5);
    EXPECT_EQ(loss.dLength, 30.0);
    EXPECT_EQ(loss.dZeta, 2.5);
    EXPECT_TRUE(RoundsTo(loss.dFriction, "18.24532"));
    EXPECT_TRUE(RoundsTo(loss.dFittings, "18.44759"));
    EXPECT_TRUE(RoundsTo(loss.dTotal, "36.69291"));
}

TEST(RunLoss, OfNoLengthAndNoFittingsIsZero)
{
    const std::optional<GradientFigures> figures = GradientFiguresOf(ShapeRound, MediumWater, 1.0, 50.0, 0.0, 0.045, 60.0);
    ASSERT_TRUE(figures.has_value());
    const RunLoss loss = RunLossOf(*figures, 0.0, 0.0);
    EXPECT_EQ(loss.dFriction, 0.0);
    EXPECT_EQ(loss.dFittings, 0.0);
    EXPECT_EQ(loss.dTotal, 0.0);
}
} // namespace
