#include "PrintedFigure.h"
#include "design/HeatOutput.h"
#include "physics/ReferenceWater.h"

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

namespace
{
struct ReferenceHeat
{
    double dTemperature; // °C
    double dSpecificHeat; // kJ/(kg·K)
};

void PrintTo(const ReferenceHeat& c, std::ostream* pStream)
{
    *pStream << c.dTemperature << " °C";
}

class SpecificHeatOfLiquidWater : public ::testing::TestWithParam<ReferenceHeat>
{
};

TEST_P(SpecificHeatOfLiquidWater, IsWithinATenthOfAPercentOfTheReference)
{
    const ReferenceHeat& c = GetParam();
    EXPECT_NEAR(SpecificHeatOfWater(c.dTemperature) / c.dSpecificHeat, 1.0, 0.001);
}

// Isobaric specific heat at normal pressure: 0.01 °C from
// https://www.engineeringtoolbox.com/specific-heat-capacity-water-d_660.html, 10 to 100 °C from the
// table at https://wfrjr.com/data/formula/data/water.html.
INSTANTIATE_TEST_SUITE_P(ZeroToHundredDegrees, SpecificHeatOfLiquidWater,
                         ::testing::Values(ReferenceHeat{0.01, 4.2199}, ReferenceHeat{10.0, 4.1921},
                                           ReferenceHeat{20.0, 4.1818}, ReferenceHeat{30.0, 4.1784},
                                           ReferenceHeat{40.0, 4.1785}, ReferenceHeat{50.0, 4.1806},
                                           ReferenceHeat{60.0, 4.1843}, ReferenceHeat{70.0, 4.1895},
                                           ReferenceHeat{80.0, 4.1963}, ReferenceHeat{90.0, 4.2050},
                                           ReferenceHeat{100.0, 4.2159}));

TEST(SpecificHeatOfWater, KeepsToTheEndsOfItsRange)
{
    EXPECT_EQ(SpecificHeatOfWater(-5.0), SpecificHeatOfWater(0.0));
    EXPECT_EQ(SpecificHeatOfWater(120.0), SpecificHeatOfWater(100.0));
}

// 10 kW at ΔT = 20 K and 60 °C: c_p = 4.184626 kJ/(kg·K), ρ = 982.48 kg/m³, so
// 10 / (4.184626 · 20) / 982.48 = 1.2161570e-4 m³/s.
TEST(FlowForHeatOutput, CarriesTheOutputAtTheTemperatureDifference)
{
    const std::optional<HeatFlow> flow = FlowForHeatOutput(10.0, 20.0, 60.0);
    ASSERT_TRUE(flow.has_value());
    EXPECT_TRUE(RoundsTo(flow->dSpecificHeat, "4.184626"));
    EXPECT_TRUE(RoundsTo(flow->dDensity, "982.480"));
    EXPECT_TRUE(RoundsTo(flow->dFlowM3h, "0.4378165"));
    EXPECT_TRUE(RoundsTo(flow->dFlowLs, "0.1216157"));
}

// On reference water the flow takes IAPWS-IF97's density and heat capacity at the temperature; the
// fits stay the calculation's.
TEST(FlowForHeatOutput, OnReferenceWaterWithItsDensityAndHeatCapacity)
{
    const WaterProperties water = ReferenceWaterAt(60.0);
    const std::optional<HeatFlow> flow = FlowForHeatOutput(10.0, 20.0, 60.0, PropertyModel::Reference);
    ASSERT_TRUE(flow.has_value());
    EXPECT_EQ(flow->dDensity, water.dDensity);
    EXPECT_EQ(flow->dSpecificHeat, water.dHeatCapacity);
    EXPECT_NEAR(flow->dFlowLs, 10.0 / (water.dHeatCapacity * 20.0) / water.dDensity * 1000.0, 1e-15);
    const std::optional<HeatFlow> fit = FlowForHeatOutput(10.0, 20.0, 60.0, PropertyModel::Fit);
    ASSERT_TRUE(fit.has_value());
    EXPECT_EQ(fit->dFlowLs, FlowForHeatOutput(10.0, 20.0, 60.0)->dFlowLs);
    EXPECT_NE(fit->dFlowLs, flow->dFlowLs);
}

TEST(FlowForHeatOutput, IsNoneWithoutAPositiveTemperatureDifference)
{
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double kInfinity = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(FlowForHeatOutput(10.0, 0.0, 60.0).has_value());
    EXPECT_FALSE(FlowForHeatOutput(10.0, -5.0, 60.0).has_value());
    EXPECT_FALSE(FlowForHeatOutput(10.0, kNaN, 60.0).has_value());
    EXPECT_FALSE(FlowForHeatOutput(10.0, kInfinity, 60.0).has_value());
    EXPECT_FALSE(FlowForHeatOutput(kInfinity, 20.0, 60.0).has_value());
    EXPECT_FALSE(FlowForHeatOutput(-1.0, 20.0, 60.0).has_value());
    const std::optional<HeatFlow> none = FlowForHeatOutput(0.0, 20.0, 60.0);
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->dFlowM3h, 0.0);
}
} // namespace
