#include "NetworkTestSupport.h"

#include "network/BalancingTexts.h"
#include "network/NetworkBalancing.h"
#include "network/NetworkCalculation.h"
#include "network/NetworkCsv.h"
#include "network/NetworkFluid.h"
#include "network/NetworkJson.h"
#include "network/NetworkTexts.h"
#include "network/ValveCharacteristic.h"
#include "numtext/FormatFixed.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const ValveCharacteristic kThreeSteps = {{1.0, 0.05}, {2.0, 0.09}, {3.0, 0.14}};

TEST(ValveBalancing, KvPresettingAndAuthorityFollowTheirDefinitions)
{
    // kv = V̇ / √(Δp / 1 bar): flows and losses chosen so that the root is exact.
    struct KvCase
    {
        double dFlowM3h;
        double dLossPa;
        std::optional<double> kv;
    };
    const KvCase kvCases[] = {
        {0.2, 100000.0, 0.2},  // at 1 bar kv is the flow
        {0.1, 25000.0, 0.2},   // a quarter of a bar halves the root
        {0.09, 9000.0, 0.3},
        {0.0, 5000.0, 0.0},    // a valve without flow needs no opening
        {0.1, 0.0, std::nullopt}, // no loss: no kv describes the valve
    };
    for (const KvCase& c : kvCases)
    {
        const std::optional<double> kv = RequiredKv(c.dFlowM3h, c.dLossPa);
        ASSERT_EQ(kv.has_value(), c.kv.has_value()) << c.dFlowM3h << " m³/h at " << c.dLossPa << " Pa";
        if (kv)
        {
            EXPECT_NEAR(*kv, *c.kv, 1e-12) << c.dFlowM3h << " m³/h at " << c.dLossPa << " Pa";
        }
    }

    struct PresettingCase
    {
        double dKv;
        double dStep;
        bool bOutside;
    };
    const PresettingCase presettingCases[] = {
        {0.05, 1.0, false},  // the first point
        {0.07, 1.5, false},  // halfway between the first two
        {0.09, 2.0, false},  // a point inside
        {0.125, 2.7, false}, // 0.035 of 0.05 between steps 2 and 3
        {0.14, 3.0, false},  // the last point
        {0.02, 1.0, true},   // below: the first step
        {0.30, 3.0, true},   // above: the last step
    };
    for (const PresettingCase& c : presettingCases)
    {
        const Presetting presetting = PresettingFor(kThreeSteps, c.dKv);
        EXPECT_NEAR(presetting.dStep, c.dStep, 1e-12) << "kv " << c.dKv;
        EXPECT_EQ(presetting.bOutside, c.bOutside) << "kv " << c.dKv;
    }

    struct AuthorityCase
    {
        double dValveLossPa;
        double dCriticalPa;
        std::optional<double> authority;
    };
    const AuthorityCase authorityCases[] = {
        {1000.0, 4000.0, 0.25},
        {4000.0, 4000.0, 1.0}, // the critical outlet's valve with all of the path's loss
        {0.0, 4000.0, 0.0},
        {0.0, 0.0, std::nullopt},
    };
    for (const AuthorityCase& c : authorityCases)
    {
        const std::optional<double> authority = ValveAuthority(c.dValveLossPa, c.dCriticalPa);
        ASSERT_EQ(authority.has_value(), c.authority.has_value()) << c.dValveLossPa << " of " << c.dCriticalPa;
        if (authority)
        {
            EXPECT_DOUBLE_EQ(*authority, *c.authority) << c.dValveLossPa << " of " << c.dCriticalPa;
        }
    }
}

TEST(ValveBalancing, ACharacteristicIsReadOnlyWithRisingStepsAndKv)
{
    struct Case
    {
        std::string_view text;
        std::optional<ValveCharacteristic> points;
    };
    const Case cases[] = {
        {"1:0.05,2:0.09,3:0.14", kThreeSteps},
        {" 1 : 0,05 ; 2 : 0,09 ; 3 : 0,14 ", kThreeSteps}, // decimal commas between semicolons
        {"0:0,1:0.02", ValveCharacteristic{{0.0, 0.0}, {1.0, 0.02}}},
        {"1:0.05", std::nullopt},               // one point is no line
        {"1:0.05,1:0.09", std::nullopt},        // a step twice
        {"1:0.09,2:0.05", std::nullopt},        // kv falling
        {"2:0.05,1:0.09", std::nullopt},        // steps falling
        {"1-0.05,2:0.09", std::nullopt},        // no colon
        {"1:0.05,2:viel", std::nullopt},        // no number
        {"1:0.05,2:-0.09", std::nullopt},       // negative
        {"1:0,05,2:0,09", std::nullopt},        // decimal commas need semicolons between the points
        {"", std::nullopt},
    };
    for (const Case& c : cases)
    {
        const ValveCharacteristicReading reading = ReadValveCharacteristic(c.text);
        EXPECT_EQ(reading.points, c.points) << c.text;
        EXPECT_EQ(reading.problem.empty(), c.points.has_value()) << c.text << ": " << reading.problem;
    }
    EXPECT_EQ(ValveCharacteristicText(kThreeSteps), "1:0.05,2:0.09,3:0.14");
}

// A two-pipe radiator network: boiler main K, two risers, five radiators given by heat output (kW)
// at 55 °C and 15 K in steel, each valve taking 1500 Pa of its 3000 Pa but W's 2000 Pa.
constexpr std::string_view kHeatingCsv = "id,parent,length,heat_output,zeta,outlet_pa,valve_pa,Raum\n"
                                         "K,,8,,2,,,\n"
                                         "S1,K,6,,1.5,,,\n"
                                         "W,S1,3,1.2,4,3000,2000,Wohnen\n"
                                         "C,S1,4,0.8,4,3000,,Küche\n"
                                         "S2,K,5,,1,,,\n"
                                         "B,S2,2,1.4,4,3000,,Bad\n"
                                         "L,S2,6,0.6,4,3000,,Schlafen\n"
                                         "N,S2,9,1.0,4,3000,,Kind\n";
const ValveCharacteristic kRadiatorValve = {{1.0, 0.05}, {2.0, 0.09}, {3.0, 0.14},
                                            {4.0, 0.25}, {5.0, 0.40}, {6.0, 0.60}};

NetworkOptions HeatingOptions()
{
    NetworkOptions options;
    options.nMedium = MediumWater;
    options.dTemperature = 55.0;
    options.pipeSeries = SeriesId::Steel;
    options.bTwoPipe = true;
    options.temperatureDifference = 15.0;
    options.maxGradient = 100.0;
    options.valvePa = 1500.0;
    options.valveKv = kRadiatorValve;
    return options;
}

// The presetting as a fitter reads it off the characteristic: the step, straight between the two
// points around kv, to a tenth; the nearest end outside.
double OraclePresetting(const ValveCharacteristic& points, double dKv, bool& bOutside)
{
    bOutside = dKv < points.front().dKv || dKv > points.back().dKv;
    double dStep = dKv < points.front().dKv ? points.front().dStep : points.back().dStep;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        if (points[i].dKv <= dKv && dKv <= points[i + 1].dKv)
        {
            dStep = points[i].dStep +
                    (points[i + 1].dStep - points[i].dStep) * (dKv - points[i].dKv) / (points[i + 1].dKv - points[i].dKv);
            break;
        }
    return std::round(dStep * 10.0) / 10.0;
}

bool HasWarning(const NetworkResult& result, std::size_t row, std::string_view start)
{
    for (const SectionWarning& warning : WarningsOf(result, row))
        if (warning.text.starts_with(start))
            return true;
    return false;
}

TEST(ValveBalancing, AHeatingNetworksValvesAndPumpAgreeWithTheirDefinitions)
{
    const NetworkTable table = TableOf(kHeatingCsv);
    const NetworkOptions options = HeatingOptions();
    const NetworkResult result = SizeNetwork(table, options);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front().message;
    ASSERT_TRUE(result.valves.has_value());
    const double dCriticalPa = result.summary.dCriticalPa;

    const std::pair<std::string_view, double> valveLosses[] = {
        {"W", 2000.0}, {"C", 1500.0}, {"B", 1500.0}, {"L", 1500.0}, {"N", 1500.0}};
    bool bAnyOutside = false;
    bool bAnyLowAuthority = false;
    for (const auto& [id, dValvePa] : valveLosses)
    {
        const std::size_t row = RowOf(table, id);
        const SectionFigures& f = result.sections[row];
        const OutletValve& valve = result.valves->outlets[row];
        const double dLossPa = dValvePa + f.dThrottlePa;
        const double dKv = f.dOutletFlowM3h / std::sqrt(dLossPa / 100000.0);
        bool bOutside = false;
        const double dPresetting = OraclePresetting(kRadiatorValve, dKv, bOutside);
        const double dAuthority = dLossPa / dCriticalPa;
        EXPECT_EQ(valve.dValvePa, dValvePa) << id;
        ASSERT_TRUE(valve.Kv() && valve.Presetting() && valve.Authority()) << id;
        EXPECT_NEAR(*valve.Kv(), dKv, 1e-12) << id;
        EXPECT_NEAR(*valve.Presetting(), dPresetting, 1e-12) << id;
        EXPECT_NEAR(*valve.Authority(), dAuthority, 1e-12) << id;
        EXPECT_EQ(HasWarning(result, row, kOutsideCharacteristicWarning), bOutside) << id;
        EXPECT_EQ(HasWarning(result, row, "Ventilautorität"), dAuthority < 0.3) << id;
        bAnyOutside |= bOutside;
        bAnyLowAuthority |= dAuthority < 0.3;
    }
    // The network is laid out so that both warnings are met: the bathroom's radiator needs more than
    // the valve passes, and the critical outlet's own valve is a small share of the path.
    EXPECT_TRUE(bAnyOutside);
    EXPECT_TRUE(bAnyLowAuthority);
    EXPECT_FALSE(result.valves->outlets[RowOf(table, "S1")].Kv());

    const double dHeadM = result.summary.dPressurePa / (NetworkDensity(options) * 9.80665);
    EXPECT_NEAR(result.summary.dPumpHeadM, dHeadM, 1e-12);
    EXPECT_GT(dHeadM, 0.3); // some 5 kPa: half a metre of water
    EXPECT_LT(dHeadM, 1.0);
}

std::string SummaryText(const NetworkResult& result, const NetworkOptions& options, std::string_view key)
{
    for (const auto& [name, text] : SummaryTexts(result, options))
        if (name == key)
            return text;
    return "(none)";
}

// From 10 kPa on a water network's pressures are given in kPa as well; an air network's never are.
TEST(ValveBalancing, ThePumpsDutyPointAndLargePressuresReadInKilopascals)
{
    NetworkOptions water = HeatingOptions();
    water.dEquipmentPa = 20000.0; // a boiler's loss: the pump's pressure above 20 kPa, the path's below
    const NetworkResult heating = SizeNetwork(TableOf(kHeatingCsv), water);
    ASSERT_TRUE(heating.errors.empty()) << heating.errors.front().message;
    const double dPressurePa = heating.summary.dPressurePa;
    ASSERT_LT(heating.summary.dCriticalPa, 10000.0);
    EXPECT_EQ(SummaryText(heating, water, "critical_pa"), FormatFixed(heating.summary.dCriticalPa, 1) + " Pa");
    EXPECT_EQ(SummaryText(heating, water, "pressure_pa"),
              FormatFixed(dPressurePa, 1) + " Pa (" + FormatFixed(dPressurePa / 1000.0, 1) + " kPa)");
    EXPECT_EQ(SummaryText(heating, water, "pump_duty"),
              "Förderstrom " + FormatFixed(heating.summary.dFlowM3h, 2) + " m³/h, Förderhöhe " +
                  FormatFixed(dPressurePa / (NetworkDensity(water) * 9.80665), 2) + " m (" +
                  FormatFixed(dPressurePa / 1000.0, 1) + " kPa)");

    NetworkOptions air = RoundAirOptions(4.0);
    air.dEquipmentPa = 20000.0;
    const NetworkResult ventilation = SizeCsv("id,parent,length,flow_m3h\nF,,10,1000\n", air);
    ASSERT_TRUE(ventilation.errors.empty());
    EXPECT_EQ(SummaryText(ventilation, air, "pressure_pa"), FormatFixed(ventilation.summary.dPressurePa, 1) + " Pa");
    EXPECT_EQ(SummaryText(ventilation, air, "pump_duty"), "(none)");
}

TEST(ValveBalancing, WithoutAValveShareTheWholeOutletLossIsTheValves)
{
    NetworkOptions options = HeatingOptions();
    options.valvePa.reset();
    options.valveKv.clear();
    const NetworkTable table = TableOf(kHeatingCsv);
    const NetworkResult result = SizeNetwork(table, options);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front().message;
    EXPECT_EQ(result.valves->outlets[RowOf(table, "W")].dValvePa, 2000.0);
    EXPECT_EQ(result.valves->outlets[RowOf(table, "C")].dValvePa, 3000.0);
    EXPECT_FALSE(result.valves->outlets[RowOf(table, "C")].Presetting());
    EXPECT_FALSE(HasWarning(result, RowOf(table, "B"), kOutsideCharacteristicWarning));
}

TEST(ValveBalancing, AValveWithoutLossHasNoKvAndSaysSo)
{
    // The critical outlet has neither throttling nor an outlet loss; B's valve takes its throttling.
    const std::string csv = "id,parent,length,flow_m3h,outlet_pa\nR,,10,,\nA,R,5,0.2,\nB,R,1,0.1,\n";
    NetworkOptions options = HeatingOptions();
    options.valvePa.reset();
    options.bTwoPipe = false;
    options.temperatureDifference.reset();
    const NetworkTable table = TableOf(csv);
    const NetworkResult result = SizeNetwork(table, options);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front().message;
    const std::size_t a = RowOf(table, "A");
    ASSERT_TRUE(result.sections[a].bCritical);
    EXPECT_FALSE(result.valves->outlets[a].Kv());
    EXPECT_FALSE(result.valves->outlets[a].Presetting());
    EXPECT_FALSE(result.valves->outlets[a].Authority());
    EXPECT_TRUE(HasWarning(result, a, kNoValveLossWarning));
    EXPECT_TRUE(result.valves->outlets[RowOf(table, "B")].Kv());

    std::ostringstream csvOut;
    WriteNetworkCsv(csvOut, table, result, ',');
    EXPECT_NE(csvOut.str().find("\nA,R,5,0.2,,"), std::string::npos);
    EXPECT_NE(csvOut.str().find(",,,\n"), std::string::npos); // A's valve cells, the last three, empty
    std::ostringstream jsonOut;
    WriteNetworkJson(jsonOut, table, result, options);
    const nlohmann::json json = nlohmann::json::parse(jsonOut.str());
    EXPECT_TRUE(json["sections"][1]["kv"].is_null());
    EXPECT_TRUE(json["sections"][2]["kv"].is_number());
}

TEST(ValveBalancing, AValveLossBeyondItsPlaceIsAnError)
{
    struct Case
    {
        std::string_view csv;
        int nMedium;
        std::optional<double> optionValvePa;
        std::string_view message; // the start of the one error
    };
    const Case cases[] = {
        {"id,parent,length,flow_m3h,outlet_pa,valve_pa\nR,,1,0.2,1000,1500\n", MediumWater, std::nullopt,
         "line 2, column valve_pa: the valve's loss of 1500 Pa is above the outlet's outlet_pa of 1000 Pa"},
        {"id,parent,length,flow_m3h,outlet_pa\nR,,1,0.2,1000\n", MediumWater, 1200.0,
         "line 2, column valve_pa: the valve's loss of 1200 Pa (the network's valve_pa) is above"},
        {"id,parent,length,flow_m3h,outlet_pa,valve_pa\nR,,1,,,100\nA,R,1,0.2,,\n", MediumWater, std::nullopt,
         "line 2, column valve_pa: a valve's loss belongs on a row with an outlet flow"},
        {"id,parent,length,flow_m3h,outlet_pa,valve_pa\nR,,1,200,100,50\n", MediumAir, std::nullopt,
         "line 2, column valve_pa: valves are balanced in water networks"},
    };
    for (const Case& c : cases)
    {
        NetworkOptions options;
        options.nMedium = c.nMedium;
        options.maxVelocity = 2.0;
        options.shape = NetworkShape::Round;
        options.valvePa = c.optionValvePa;
        const NetworkResult result = SizeCsv(c.csv, options);
        ASSERT_EQ(result.errors.size(), 1u) << c.csv;
        EXPECT_TRUE(result.errors[0].message.starts_with(c.message)) << result.errors[0].message;
        EXPECT_FALSE(result.valves.has_value());
    }
}

TEST(ValveBalancing, ValveOptionsAreReadForWaterAndRefusedForAir)
{
    NetworkOptionTexts texts;
    texts.medium = "water";
    texts.valvePa = "1500";
    texts.valveKv = "1:0.05,2:0.09";
    NetworkOptions water;
    EXPECT_TRUE(ApplyOptionTexts(water, texts).empty());
    EXPECT_EQ(water.valvePa, 1500.0);
    EXPECT_EQ(water.valveKv, (ValveCharacteristic{{1.0, 0.05}, {2.0, 0.09}}));

    texts.valveKv = "1:0.09,2:0.05";
    texts.valvePa = "200000";
    NetworkOptions wrong;
    const std::vector<NetworkError> errors = ApplyOptionTexts(wrong, texts);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].message, "option valve_pa: '200000' is outside 0 to 100000 Pa");
    EXPECT_EQ(errors[1].message, "option valve_kv: steps and kv must both rise from point to point");

    texts.medium = "air";
    texts.valvePa = "100";
    texts.valveKv = "1:0.05,2:0.09";
    NetworkOptions air;
    const std::vector<NetworkError> airErrors = ApplyOptionTexts(air, texts);
    ASSERT_EQ(airErrors.size(), 2u);
    EXPECT_EQ(airErrors[0].message, "option valve_pa: is for water networks");
    EXPECT_EQ(airErrors[1].message, "option valve_kv: is for water networks");
}

TEST(ValveBalancing, TheJsonOutputsCharacteristicReadsBackAndAWrongOneIsNamed)
{
    const NetworkTable table = TableOf(kHeatingCsv);
    const NetworkOptions options = HeatingOptions();
    const NetworkResult result = SizeNetwork(table, options);
    std::ostringstream out;
    WriteNetworkJson(out, table, result, options);
    const NetworkCalculation again = CalculateNetworkText("netz.json", out.str(), {});
    ASSERT_TRUE(again.HasFigures()) << again.result.errors.front().message;
    EXPECT_EQ(again.options.valveKv, kRadiatorValve);
    EXPECT_EQ(again.options.valvePa, 1500.0);
    const nlohmann::json json = nlohmann::json::parse(out.str());
    EXPECT_EQ(json["network"]["valve_kv"][1], nlohmann::json::parse("[2.0, 0.09]"));
    EXPECT_DOUBLE_EQ(json["summary"]["pump_flow_m3h"].get<double>(), result.summary.dFlowM3h);
    EXPECT_DOUBLE_EQ(json["summary"]["pump_head_m"].get<double>(), result.summary.dPumpHeadM);

    const std::string_view wrongPoints[] = {
        R"([[1, 0.05], [2]])", R"([[1, 0.05], [2, "0.09"]])", R"([1, 0.05])", R"([[1, 0.05], {"step": 2}])"};
    for (const std::string_view points : wrongPoints)
    {
        const std::string file = R"({"network": {"medium": "water", "max_gradient": 100, "valve_kv": )" +
                                 std::string(points) + R"(}, "sections": [{"id": "R", "length": 1, "flow_m3h": 0.1}]})";
        const NetworkCalculation calculation = CalculateNetworkText("netz.json", file, {});
        ASSERT_FALSE(calculation.result.errors.empty()) << points;
        EXPECT_EQ(calculation.result.errors[0].message,
                  "network.valve_kv: an array of points [step, kv] of numbers is needed")
            << points;
    }
}
} // namespace
