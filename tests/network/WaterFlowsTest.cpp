// A water network's flows in l/h and kg/h, in and out, with the density of its properties.
#include "NetworkTestSupport.h"

#include "network/NetworkCsv.h"
#include "network/NetworkJson.h"
#include "network/NetworkReport.h"
#include "network/NetworkTexts.h"
#include "physics/PressureGradientDetail.h"
#include "physics/ReferenceWater.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

namespace
{
constexpr double kTemperature = 55.0;

// One radiator circuit of steel: a main and three connections, each outlet flow in another unit.
constexpr std::string_view kCircuit = "id,parent,length,flow_ls,flow_lh,mass_flow_kgh,zeta\n"
                                      "M,,10,,,,2\n"
                                      "A,M,3,0.05,,,4\n"
                                      "B,M,4,,652,,4\n"
                                      "C,M,5,,,643,4\n";

NetworkOptions Water(PropertyModel model)
{
    NetworkOptions options;
    options.nMedium = MediumWater;
    options.dTemperature = kTemperature;
    options.maxGradient = 100.0;
    options.properties = model;
    return options;
}

double DensityOf(PropertyModel model)
{
    return model == PropertyModel::Reference ? ReferenceWaterAt(kTemperature).dDensity
                                             : physics::detail::MediumDensity(MediumWater, kTemperature);
}

std::string Whole(double dValue)
{
    return std::to_string(std::lround(dValue));
}

class WaterFlows : public testing::TestWithParam<PropertyModel>
{
};

// l/h are litres over 3600 s; kg/h over the density are m³/h. Each text out gives the section's flow
// in whole l/h, and in kg/h at the same density.
TEST_P(WaterFlows, InAndOutInLitresAndKilogramsPerHour)
{
    const double dDensity = DensityOf(GetParam());
    const NetworkTable table = TableOf(kCircuit);
    const NetworkResult result = SizeNetwork(table, Water(GetParam()));
    ASSERT_TRUE(result.errors.empty()) << result.errors.front().message;
    const double dA = 0.05;
    const double dB = 652.0 / 3600.0;
    const double dC = 643.0 / dDensity / 3.6;
    const double expected[] = {dA + dB + dC, dA, dB, dC};
    for (std::size_t row = 0; row < 4; ++row)
    {
        SCOPED_TRACE(row);
        EXPECT_NEAR(result.sections[row].dFlowLs, expected[row], expected[row] * 1e-14);
        const double dLitres = expected[row] * 3600.0;
        const double dKilograms = dLitres * dDensity / 1000.0;
        const std::map<std::string, std::string> texts = SectionOutputTexts(result, row);
        EXPECT_EQ(texts.at("flow_lh"), Whole(dLitres));
        EXPECT_EQ(texts.at("mass_flow_kgh"), Whole(dKilograms));
        EXPECT_EQ(texts.at("flow_hourly"), Whole(dLitres) + " l/h (" + Whole(dKilograms) + " kg/h)");
    }
    EXPECT_EQ(SectionOutputTexts(result, 2).at("flow_lh"), "652");
    EXPECT_EQ(SectionOutputTexts(result, 3).at("mass_flow_kgh"), "643");

    std::ostringstream report;
    WriteNetworkReport(report, table, result, Water(GetParam()));
    EXPECT_NE(report.str().find("\nTeilstrecke B: 652 l/h (" + Whole(652.0 * dDensity / 1000.0) + " kg/h), DN "),
              std::string::npos)
        << report.str();
    const double dTotal = expected[0] * 3600.0;
    EXPECT_NE(report.str().find("\nVolumenstrom: " + Whole(dTotal) + " l/h (" + Whole(dTotal * dDensity / 1000.0) +
                                " kg/h), "),
              std::string::npos)
        << report.str();

    std::ostringstream json;
    WriteNetworkJson(json, table, result, Water(GetParam()));
    const nlohmann::json parsed = nlohmann::json::parse(json.str());
    EXPECT_EQ(parsed["network"]["properties"], GetParam() == PropertyModel::Reference ? "reference" : "fit");
    EXPECT_EQ(parsed["network"]["density"].get<double>(), dDensity);
    EXPECT_NEAR(parsed["sections"][2]["flow_lh"].get<double>(), 652.0, 1e-9);
    EXPECT_NEAR(parsed["sections"][3]["mass_flow_kgh"].get<double>(), 643.0, 1e-9);
    EXPECT_NEAR(parsed["summary"]["flow_lh"].get<double>(), dTotal, 1e-9);

    std::ostringstream csv;
    WriteNetworkCsv(csv, table, result, ',');
    std::istringstream lines(csv.str());
    std::string header;
    std::string first;
    std::getline(lines, header);
    std::getline(lines, first);
    // The valves' columns follow; the root has none.
    EXPECT_TRUE(header.ends_with(",warning,out_flow_lh,out_mass_flow_kgh,out_kv,out_presetting,out_authority"))
        << header;
    EXPECT_TRUE(first.ends_with("," + Whole(dTotal) + "," + Whole(dTotal * dDensity / 1000.0) + ",,,")) << first;
}

INSTANTIATE_TEST_SUITE_P(Network, WaterFlows, testing::Values(PropertyModel::Reference, PropertyModel::Fit),
                         [](const testing::TestParamInfo<PropertyModel>& info) {
                             return std::string(info.param == PropertyModel::Reference ? "reference" : "fit");
                         });

// Air keeps m³/h with l/s: none of water's keys, columns or properties.
TEST(WaterFlows, AirHasNone)
{
    const NetworkTable table = TableOf("id,parent,length,flow_m3h\nA,,10,\nB,A,5,720\n");
    const NetworkResult result = SizeNetwork(table, RoundAirOptions(6.0));
    ASSERT_TRUE(result.errors.empty()) << result.errors.front().message;
    EXPECT_FALSE(result.water);
    EXPECT_EQ(SectionOutputTexts(result, 1).count("flow_lh"), 0u);
    std::ostringstream csv;
    WriteNetworkCsv(csv, table, result, ',');
    EXPECT_EQ(csv.str().find("out_flow_lh"), std::string::npos);
    std::ostringstream json;
    WriteNetworkJson(json, table, result, RoundAirOptions(6.0));
    EXPECT_EQ(json.str().find("properties"), std::string::npos);
    EXPECT_EQ(json.str().find("flow_lh"), std::string::npos);
}

// Networks reckon with reference water unless told otherwise.
TEST(WaterFlows, NetworksDefaultToReferenceWater)
{
    EXPECT_EQ(NetworkOptions{}.properties, PropertyModel::Reference);
    NetworkOptions options;
    NetworkOptionTexts texts;
    texts.properties = " Fit ";
    EXPECT_TRUE(ApplyOptionTexts(options, texts).empty());
    EXPECT_EQ(options.properties, PropertyModel::Fit);
}
} // namespace
