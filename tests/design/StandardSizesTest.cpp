#include "PrintedFigure.h"
#include "design/StandardSizes.h"
#include "physics/PressureGradient.h"
#include "physics/WallMaterials.h"

#include <optional>

namespace
{
// 2000 m³/h of air at 20 °C in sheet metal: the dialog shows a 463 × 300 mm duct and a Ø421 mm pipe.
const FlowCase kWorkedExample{MediumAir, 20.0, 0.15, 2000.0 / 3.6};

TEST(SizeAsShown, RoundsToWholeMillimetresHalvesUp)
{
    EXPECT_EQ(SizeAsShown(462.96296296296305), 463.0);
    EXPECT_EQ(SizeAsShown(420.5220872436183), 421.0);
    EXPECT_EQ(SizeAsShown(462.5), 463.0);
    EXPECT_EQ(SizeAsShown(462.49999), 462.0);
    EXPECT_EQ(SizeAsShown(0.4), 0.0);
}

// Velocities by hand: 0.5556 m³/s through 0.5 × 0.3 m² and through π/4 · 0.45² m²;
// gradients from an independent run of the Colebrook-White iteration.
TEST(StandardDuct, OfTheWorkedExampleIs500By300)
{
    const std::optional<StandardDuct> duct = StandardDuctFor(kWorkedExample, 463.0, 300.0);
    ASSERT_TRUE(duct.has_value());
    EXPECT_EQ(duct->side1.nominal, "500");
    EXPECT_EQ(duct->side2.nominal, "300");
    EXPECT_EQ(duct->strText, "(500×300) mm");
    EXPECT_TRUE(RoundsTo(duct->dVelocity, "3.703704"));
    EXPECT_TRUE(RoundsTo(duct->dGradient, "0.443527"));
}

TEST(StandardPipe, OfTheWorkedExampleIsRound450)
{
    const std::optional<StandardPipe> pipe = StandardPipeFor(kWorkedExample, SeriesId::Round, 421.0);
    ASSERT_TRUE(pipe.has_value());
    EXPECT_EQ(pipe->series, SeriesId::Round);
    EXPECT_EQ(pipe->strText, "Ø450 mm");
    EXPECT_DOUBLE_EQ(pipe->size.dSize, 450.0);
    EXPECT_TRUE(RoundsTo(pipe->dVelocity, "3.493113"));
    EXPECT_TRUE(RoundsTo(pipe->dGradient, "0.318191"));
}

// 1 l/s of water at 60 °C: DN 32 (36.0 mm inside) in steel, 35×1.5 (32.0 mm) in copper.
TEST(StandardPipe, OfWaterInSteelAndCopperUsesTheInnerDiameter)
{
    const FlowCase steel{MediumWater, 60.0, WallRoughness(3), 1.0};
    const std::optional<StandardPipe> dn32 = StandardPipeFor(steel, SeriesId::Steel, 30.0);
    ASSERT_TRUE(dn32.has_value());
    EXPECT_EQ(dn32->strText, "DN 32");
    EXPECT_TRUE(RoundsTo(dn32->dVelocity, "0.982438"));
    EXPECT_TRUE(RoundsTo(dn32->dGradient, "330.440"));

    const FlowCase copper{MediumWater, 60.0, WallRoughness(7), 1.0};
    const std::optional<StandardPipe> cu35 = StandardPipeFor(copper, SeriesId::Copper, 30.0);
    ASSERT_TRUE(cu35.has_value());
    EXPECT_EQ(cu35->strText, "35×1.5 mm");
    EXPECT_TRUE(RoundsTo(cu35->dVelocity, "1.243398"));
    EXPECT_TRUE(RoundsTo(cu35->dGradient, "500.952"));
}

TEST(StandardSizes, AreNoneBeyondTheSeries)
{
    EXPECT_FALSE(StandardDuctFor(kWorkedExample, 2100.0, 300.0).has_value());
    EXPECT_FALSE(StandardDuctFor(kWorkedExample, 463.0, 2100.0).has_value());
    EXPECT_FALSE(StandardDuctFor(kWorkedExample, 463.0, 0.0).has_value());
    EXPECT_FALSE(StandardPipeFor(kWorkedExample, SeriesId::Round, 1300.0).has_value());
    EXPECT_FALSE(StandardPipeFor(kWorkedExample, SeriesId::Steel, 0.0).has_value());
}

TEST(StandardSizes, WithoutFlowHaveZeroVelocityAndGradient)
{
    const FlowCase still{MediumAir, 20.0, 0.15, 0.0};
    const std::optional<StandardDuct> duct = StandardDuctFor(still, 463.0, 300.0);
    ASSERT_TRUE(duct.has_value());
    EXPECT_EQ(duct->dVelocity, 0.0);
    EXPECT_EQ(duct->dGradient, 0.0);
}

TEST(DefaultPipeSeries, IsRoundForAirAndSteelForWater)
{
    EXPECT_EQ(DefaultPipeSeries(MediumAir), SeriesId::Round);
    EXPECT_EQ(DefaultPipeSeries(MediumWater), SeriesId::Steel);
}
} // namespace
