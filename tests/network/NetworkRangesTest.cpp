#include "NetworkTestSupport.h"

#include "network/NetworkRanges.h"
#include "design/DesignInputs.h"
#include "numtext/ShortestText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <utility>
#include <vector>

namespace
{
std::vector<std::string> MessagesOf(const std::vector<NetworkError>& errors)
{
    std::vector<std::string> messages;
    for (const NetworkError& error : errors)
        messages.push_back(error.message);
    return messages;
}

void ExpectNoFigures(const NetworkResult& result)
{
    EXPECT_TRUE(result.sections.empty());
    EXPECT_TRUE(result.warnings.empty());
    EXPECT_TRUE(result.summary.criticalPath.empty());
    EXPECT_EQ(result.summary.dPressurePa, 0.0);
}

NetworkOptions WaterOptions()
{
    NetworkOptions options;
    options.nMedium = MediumWater;
    options.maxGradient = 100.0;
    options.temperatureDifference = 20.0;
    return options;
}

NetworkOptions RectAirOptions()
{
    NetworkOptions options;
    options.maxVelocity = 5.0;
    return options;
}

struct CellCase
{
    std::string name;
    NetworkOptions options;
    std::string csv;
    std::string message;
};

void PrintTo(const CellCase& c, std::ostream* os)
{
    *os << c.name;
}

class NetworkCellRange : public testing::TestWithParam<CellCase>
{
};

TEST_P(NetworkCellRange, IsAnErrorAtItsCellNamingTheRange)
{
    const NetworkResult result = SizeCsv(GetParam().csv, GetParam().options);
    EXPECT_EQ(MessagesOf(result.errors), std::vector<std::string>{GetParam().message});
    ExpectNoFigures(result);
}

INSTANTIATE_TEST_SUITE_P(
    Network, NetworkCellRange,
    testing::Values(
        CellCase{"length_above", RoundAirOptions(6.0), "id,parent,length,flow_ls\nR,,100001,1\n",
                 "line 2, column length: '100001' is outside 0 to 100000 m"},
        CellCase{"length_negative", RoundAirOptions(6.0), "id,parent,length,flow_ls\nR,,-1,1\n",
                 "line 2, column length: '-1' is outside 0 to 100000 m"},
        CellCase{"zeta_above", RoundAirOptions(6.0), "id,parent,length,flow_ls,zeta\nR,,1,1,1000.5\n",
                 "line 2, column zeta: '1000.5' is outside 0 to 1000"},
        CellCase{"zeta_not_finite", RoundAirOptions(6.0), "id,parent,length,flow_ls,zeta\nR,,1,1,1e999\n",
                 "line 2, column zeta: '1e999' is outside 0 to 1000"},
        CellCase{"outlet_loss_above", RoundAirOptions(6.0), "id,parent,length,flow_ls,outlet_pa\nR,,1,1,100001\n",
                 "line 2, column outlet_pa: '100001' is outside 0 to 100000 Pa"},
        CellCase{"flow_m3h_above", RoundAirOptions(6.0), "id,parent,length,flow_m3h\nR,,1,1e308\n",
                 "line 2, column flow_m3h: '1e308' is outside 0 to 1000000 m³/h"},
        CellCase{"flow_ls_above", RoundAirOptions(6.0), "id,parent,length,flow_ls\nR,,1,1000001\n",
                 "line 2, column flow_ls: '1000001' is outside 0 to 1000000 l/s"},
        CellCase{"heat_output_above", WaterOptions(), "id,parent,length,heat_output\nR,,1,100001\n",
                 "line 2, column heat_output: '100001' is outside 0 to 100000 kW"},
        CellCase{"flow_lh_above", WaterOptions(), "id,parent,length,flow_lh\nR,,1,1000000001\n",
                 "line 2, column flow_lh: '1000000001' is outside 0 to 1000000000 l/h"},
        CellCase{"mass_flow_kgh_negative", WaterOptions(), "id,parent,length,mass_flow_kgh\nR,,1,-1\n",
                 "line 2, column mass_flow_kgh: '-1' is outside 0 to 1000000000 kg/h"},
        CellCase{"flow_lh_in_air", RoundAirOptions(6.0), "id,parent,length,flow_lh\nR,,1,100\n",
                 "line 2, column flow_lh: flows in l/h and kg/h are for water networks"},
        CellCase{"two_water_flows", WaterOptions(), "id,parent,length,flow_ls,mass_flow_kgh\nR,,1,1,100\n",
                 "line 2, column mass_flow_kgh: one outlet flow per row: give flow_m3h, flow_ls, flow_lh, "
                 "mass_flow_kgh or heat_output, not two of them"},
        CellCase{"side2_zero", RectAirOptions(), "id,parent,length,flow_ls,side2\nR,,1,1,0\n",
                 "line 2, column side2: '0' is outside 1 to 10000 mm"},
        CellCase{"side2_not_finite", RectAirOptions(), "id,parent,length,flow_ls,side2\nR,,1,1,1e999\n",
                 "line 2, column side2: '1e999' is outside 1 to 10000 mm"},
        CellCase{"max_velocity_zero", RoundAirOptions(6.0), "id,parent,length,flow_ls,max_velocity\nR,,1,1,0\n",
                 "line 2, column max_velocity: '0' is outside 0.01 to 100 m/s"},
        CellCase{"max_velocity_above", RoundAirOptions(6.0), "id,parent,length,flow_ls,max_velocity\nR,,1,1,100.5\n",
                 "line 2, column max_velocity: '100.5' is outside 0.01 to 100 m/s"},
        CellCase{"max_gradient_below", RoundAirOptions(6.0), "id,parent,length,flow_ls,max_gradient\nR,,1,1,0.0009\n",
                 "line 2, column max_gradient: '0.0009' is outside 0.001 to 100000 Pa/m"}),
    [](const testing::TestParamInfo<CellCase>& info) { return info.param.name; });

struct OptionCase
{
    std::string name;
    std::vector<std::pair<std::optional<std::string> NetworkOptionTexts::*, std::string>> texts;
    std::string message;
};

void PrintTo(const OptionCase& c, std::ostream* os)
{
    *os << c.name;
}

class NetworkOptionRange : public testing::TestWithParam<OptionCase>
{
};

TEST_P(NetworkOptionRange, IsAnErrorOfTheOptionNamingTheRangeAndLeavesItAsItWas)
{
    NetworkOptionTexts texts;
    for (const auto& [member, text] : GetParam().texts)
        texts.*member = text;
    const NetworkOptions before;
    NetworkOptions options;
    EXPECT_EQ(MessagesOf(ApplyOptionTexts(options, texts)), std::vector<std::string>{GetParam().message});
    EXPECT_EQ(options.dTemperature, before.dTemperature);
    EXPECT_EQ(options.maxVelocity, before.maxVelocity);
    EXPECT_EQ(options.maxGradient, before.maxGradient);
    EXPECT_EQ(options.dSide2, before.dSide2);
    EXPECT_EQ(options.dEquipmentPa, before.dEquipmentPa);
    EXPECT_EQ(options.dReservePercent, before.dReservePercent);
    EXPECT_EQ(options.temperatureDifference, before.temperatureDifference);
}

INSTANTIATE_TEST_SUITE_P(
    Network, NetworkOptionRange,
    testing::Values(
        OptionCase{"temperature_above", {{&NetworkOptionTexts::temperature, "100.1"}},
                   "option temperature: '100.1' is outside 0 to 100 °C"},
        OptionCase{"temperature_below", {{&NetworkOptionTexts::temperature, "-5"}},
                   "option temperature: '-5' is outside 0 to 100 °C"},
        OptionCase{"side2_above", {{&NetworkOptionTexts::side2, "10001"}},
                   "option side2: '10001' is outside 1 to 10000 mm"},
        OptionCase{"max_velocity_not_finite", {{&NetworkOptionTexts::maxVelocity, "1e999"}},
                   "option max_velocity: '1e999' is outside 0.01 to 100 m/s"},
        OptionCase{"max_gradient_zero", {{&NetworkOptionTexts::maxGradient, "0"}},
                   "option max_gradient: '0' is outside 0.001 to 100000 Pa/m"},
        OptionCase{"equipment_above", {{&NetworkOptionTexts::equipmentPa, "1e308"}},
                   "option equipment_pa: '1e308' is outside 0 to 100000 Pa"},
        OptionCase{"reserve_above", {{&NetworkOptionTexts::reserve, "101"}},
                   "option reserve: '101' is outside 0 to 100 %"},
        OptionCase{"temperature_difference_below",
                   {{&NetworkOptionTexts::medium, "water"}, {&NetworkOptionTexts::temperatureDifference, "0.05"}},
                   "option temperature_difference: '0.05' is outside 0.1 to 100 K"}),
    [](const testing::TestParamInfo<OptionCase>& info) { return info.param.name; });

TEST(NetworkRanges, EveryNumberTakesItsBoundsAndRefusesWhatLiesBeyond)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < kNetworkNumberCount; ++i)
    {
        const auto number = static_cast<NetworkNumber>(i);
        const NetworkNumberRule& rule = NetworkRuleOf(number);
        SCOPED_TRACE(rule.name);
        EXPECT_EQ(ReadNetworkNumber(number, ShortestText(rule.dMin)).value, rule.dMin);
        EXPECT_EQ(ReadNetworkNumber(number, ShortestText(rule.dMax)).value, rule.dMax);
        EXPECT_FALSE(ReadNetworkNumber(number, ShortestText(std::nextafter(rule.dMax, kInfinity))).value);
        EXPECT_FALSE(ReadNetworkNumber(number, ShortestText(std::nextafter(rule.dMin, -kInfinity))).value);
        EXPECT_FALSE(ReadNetworkNumber(number, "1e999").value);
        EXPECT_EQ(ReadNetworkNumber(number, "x").problem, "'x' is not a number");
    }
}

TEST(NetworkRanges, ANumberMeaningADesignInputHasItsRange)
{
    const std::vector<std::pair<NetworkNumber, DesignInput>> shared = {
        {NetworkNumber::Length, DesignInput::Length},
        {NetworkNumber::Zeta, DesignInput::Zeta},
        {NetworkNumber::MaxGradient, DesignInput::TargetGradient},
        {NetworkNumber::HeatOutput, DesignInput::HeatOutput},
        {NetworkNumber::TemperatureDifference, DesignInput::TemperatureDifference},
    };
    for (const auto& [number, input] : shared)
    {
        SCOPED_TRACE(NetworkRuleOf(number).name);
        EXPECT_EQ(NetworkRuleOf(number).unit, RuleOf(input).unit);
        EXPECT_EQ(NetworkRuleOf(number).dMin, RuleOf(input).dMin);
        EXPECT_EQ(NetworkRuleOf(number).dMax, RuleOf(input).dMax);
    }
}

// Sums of huge outlet flows, and losses of a huge length and Σζ, would be beyond the range of a double.
TEST(NetworkRanges, HugeCellsGiveErrorsAndNoFigures)
{
    NetworkOptions options;
    options.shape = NetworkShape::Round;
    options.maxGradient = 1.0;
    const NetworkResult flows =
        SizeCsv("id,parent,length,flow_m3h,size\nr,,1,,200\na,r,1,1e308,200\nb,r,1,1e308,200\n", options);
    EXPECT_EQ(MessagesOf(flows.errors), (std::vector<std::string>{
                                            "line 3, column flow_m3h: '1e308' is outside 0 to 1000000 m³/h",
                                            "line 4, column flow_m3h: '1e308' is outside 0 to 1000000 m³/h"}));
    ExpectNoFigures(flows);
    const NetworkResult losses =
        SizeCsv("id,parent,length,flow_m3h,zeta\nr,,1e308,,1e308\na,r,1,100,\nb,r,1,100,\n", options);
    EXPECT_EQ(MessagesOf(losses.errors),
              (std::vector<std::string>{"line 2, column length: '1e308' is outside 0 to 100000 m",
                                        "line 2, column zeta: '1e308' is outside 0 to 1000"}));
    ExpectNoFigures(losses);
}

// Options set in code bypass the texts' ranges; what they make of the figures is still checked.
TEST(NetworkRanges, AFigureBeyondTheRangeOfADoubleIsAnErrorNotAResult)
{
    constexpr std::string_view kCsv = "id,parent,length,flow_m3h,size\nr,,1,,200\na,r,1,100,200\n";
    NetworkOptions hot = RoundAirOptions(6.0);
    hot.dTemperature = 1e308;
    const NetworkResult section = SizeCsv(kCsv, hot);
    EXPECT_EQ(MessagesOf(section.errors),
              (std::vector<std::string>{"line 2: the section's pressure gradient is not a finite number",
                                        "line 3: the section's pressure gradient is not a finite number",
                                        "the network's critical path loss is not a finite number"}));
    ExpectNoFigures(section);

    NetworkOptions reserve = RoundAirOptions(6.0);
    reserve.dEquipmentPa = 1e308;
    reserve.dReservePercent = 1e308;
    const NetworkResult summary = SizeCsv(kCsv, reserve);
    EXPECT_EQ(MessagesOf(summary.errors),
              std::vector<std::string>{"the network's fan or pump pressure is not a finite number"});
    ExpectNoFigures(summary);
}
} // namespace
