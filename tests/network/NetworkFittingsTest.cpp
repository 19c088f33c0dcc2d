// A section's fittings at the sizes and flows of its network. The expected ζ are worked out by hand
// from the published forms, not from the fittings layer.
#include "NetworkTestSupport.h"

#include "network/NetworkCsv.h"
#include "network/NetworkJson.h"
#include "network/NetworkReport.h"
#include "design/GradientFigures.h"
#include "physics/ReferenceWater.h"
#include "physics/WallMaterials.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace
{
// A tee at R: A (500 l/s, Ø315) goes on along the run, B (200 l/s, Ø200) off along the branch; each
// changes size from R's Ø400 with a flat step. The sizes are fixed, so that the figures below hold.
constexpr std::string_view kTee = "id,parent,length,flow_ls,size,zeta,fittings\n"
                                  "R,,5,,400,1,\n"
                                  "A,R,4,500,315,0.5,T + U\n"
                                  "B,R,3,200,200,0.5,t+u\n";
constexpr std::size_t kRowA = 1;
constexpr std::size_t kRowB = 2;

// Q_c = 0.7 m³/s in D_c = 0.4 m; the branch carries q = Q_b / Q_c = 2/7 in D_b = 0.2 m, β² = 0.25.
// The tee's ζ refer to R's velocity: (v_c / v_A)² = 0.86821875², (v_c / v_B)² = 0.875².
// Supply, the flow splitting (Crane, TP 410):
//   run:    β² ≤ 0.4, M = 0.4: 0.4 · q² = 0.0326530612; on A's velocity 0.0246140016
//   branch: 90°, β ≤ 2/3: H = 1, J = 2, G = 1: 1 + (q / β²)² = 2.3061224490; on B's 1.765625
//   flat contraction (Rennels), λ = 1 + 0.622 (1 − 0.215 β² − 0.785 β⁵), β = d / D,
//   ζ = 0.0696 (1 − β⁵) λ² + (λ − 1)²: A 0.2469322220, B 0.4955804785
// Exhaust, the flow joining:
//   run:    1.55 q − q² = 0.3612244898; on A's velocity 0.2722923923
//   branch: β² ≤ 0.35, C = 1, F(90°) = 0: 1 + (q / β²)² − 2 (1 − q)² = 1.2857142857; on B's 0.984375
//   flat expansion (Rennels) (1 − β²)²: A 0.1442812744, B 0.5625
constexpr double kSupplyA = 0.271546223573;
constexpr double kSupplyB = 2.261205478454;
constexpr double kExhaustA = 0.416573666699;
constexpr double kExhaustB = 1.546875;
constexpr double kTolerance = 1e-9;

NetworkOptions RoundAir(AirFlow flow)
{
    NetworkOptions options;
    options.shape = NetworkShape::Round;
    options.flowDirection = flow;
    return options;
}

NetworkOptions RoundWater(bool bTwoPipe)
{
    NetworkOptions options;
    options.nMedium = MediumWater;
    options.pipeSeries = SeriesId::Round;
    options.bTwoPipe = bTwoPipe;
    return options;
}

struct FittingsCase
{
    std::string name;
    NetworkOptions options;
    double dZetaA;
    double dZetaB;
    double dTeeB; // B's tee alone
};

void PrintTo(const FittingsCase& c, std::ostream* os)
{
    *os << c.name;
}

class TeeAndTransition : public testing::TestWithParam<FittingsCase>
{
};

// ρv²/2 with air's fit or, as water networks reckon, reference water.
double DynamicPressure(const SectionFigures& f, const NetworkOptions& options)
{
    if (options.nMedium == MediumWater)
        return 0.5 * ReferenceWaterAt(options.dTemperature).dDensity * f.dVelocity * f.dVelocity;
    return GradientFiguresOf(ShapeRound, options.nMedium, f.dVelocity, *f.Diameter(), 0.0,
                             WallRoughness(options.nMaterial), options.dTemperature)
        ->dDynamicPressure;
}
} // namespace

// Water flows as supply; a two-pipe return as exhaust, both counted.
TEST_P(TeeAndTransition, EachSectionsZetaFromItsOwnAndItsParentsFigures)
{
    const FittingsCase& c = GetParam();
    const NetworkResult result = SizeCsv(kTee, c.options);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front().message;
    ASSERT_TRUE(result.fittings);
    const NetworkFittings& fittings = *result.fittings;
    EXPECT_EQ(fittings.zeta[0], 0.0);
    EXPECT_NEAR(fittings.zeta[kRowA], c.dZetaA, kTolerance);
    EXPECT_NEAR(fittings.zeta[kRowB], c.dZetaB, kTolerance);
    ASSERT_EQ(fittings.Of(kRowB).size(), 2u);
    EXPECT_EQ(fittings.Of(kRowB)[0].item.kind, FittingKind::Tee);
    EXPECT_NEAR(fittings.Of(kRowB)[0].dZeta, c.dTeeB, kTolerance);

    const double dPipes = c.options.bTwoPipe ? 2.0 : 1.0;
    for (const std::size_t row : {kRowA, kRowB})
    {
        const SectionFigures& f = result.sections[row];
        const double dExpected = (dPipes * f.dZeta + fittings.zeta[row]) * DynamicPressure(f, c.options);
        EXPECT_NEAR(f.dFittings, dExpected, dExpected * 1e-12) << row;
        EXPECT_DOUBLE_EQ(f.dSection, f.dFriction + f.dFittings) << row;
        EXPECT_DOUBLE_EQ(f.dPathPa, result.sections[0].dSection + f.dSection) << row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Network, TeeAndTransition,
    testing::Values(FittingsCase{"supply_air", RoundAir(AirFlow::Supply), kSupplyA, kSupplyB, 1.765625},
                    FittingsCase{"exhaust_air", RoundAir(AirFlow::Exhaust), kExhaustA, kExhaustB, 0.984375},
                    FittingsCase{"water", RoundWater(false), kSupplyA, kSupplyB, 1.765625},
                    FittingsCase{"two_pipe_water", RoundWater(true), kSupplyA + kExhaustA, kSupplyB + kExhaustB,
                                 1.765625 + 0.984375}),
    [](const testing::TestParamInfo<FittingsCase>& info) { return info.param.name; });

// The outputs name the fittings only for a table with their column, so that any other stays as it was.
TEST(NetworkFittings, OutputsAddTheFittingsOnlyWithTheirColumn)
{
    const NetworkOptions options = RoundAir(AirFlow::Exhaust);
    const NetworkTable table = TableOf(kTee);
    const NetworkResult result = SizeNetwork(table, options);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front().message;
    std::ostringstream json;
    WriteNetworkJson(json, table, result, options);
    const nlohmann::json document = nlohmann::json::parse(json.str());
    EXPECT_EQ(document["network"]["flow_direction"], "exhaust");
    const nlohmann::json& b = document["sections"][kRowB];
    EXPECT_EQ(b["fittings_zeta"].get<double>(), result.fittings->zeta[kRowB]);
    ASSERT_EQ(b["fittings"].size(), 2u);
    EXPECT_EQ(b["fittings"][0]["code"], "T");
    EXPECT_EQ(b["fittings"][1]["code"], "U");
    EXPECT_EQ(b["fittings"][1]["count"], 1);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(b["fittings"][i]["zeta"].get<double>(), result.fittings->Of(kRowB)[i].dZeta) << i;
    std::ostringstream csv;
    WriteNetworkCsv(csv, table, result, ',');
    EXPECT_TRUE(csv.str().starts_with("id,parent,length,flow_ls,size,zeta,fittings,out_flow_m3h,out_flow_ls,out_size,"
                                      "out_velocity,out_gradient,out_friction_pa,out_fittings_pa,out_fittings_zeta,"
                                      "out_section_pa,"))
        << csv.str();
    EXPECT_NE(csv.str().find(",t+u,720,200.00,Ø200 mm,"), std::string::npos) << csv.str();
    EXPECT_NE(csv.str().find(",1.55,"), std::string::npos) << csv.str();
    std::ostringstream report;
    WriteNetworkReport(report, table, result, options);
    EXPECT_NE(report.str().find("\nFormstücke: als Abluft\n"), std::string::npos) << report.str();
    EXPECT_NE(report.str().find(", Σζ = 0.5 + 1.55 (Formstücke), "), std::string::npos) << report.str();
    EXPECT_NE(report.str().find("Teilstrecke R: 2520 m³/h (700.00 l/s), Ø400 mm, v = 5.57 m/s, R = "), std::string::npos);
    EXPECT_NE(report.str().find(", Σζ = 1, Z = "), std::string::npos) << report.str();

    std::string without(kTee);
    for (const std::string_view cell : {",fittings", ",", ",T + U", ",t+u"})
        without.erase(without.find(std::string(cell) + "\n"), cell.size());
    const NetworkTable plainTable = TableOf(without);
    const NetworkResult plain = SizeNetwork(plainTable, options);
    ASSERT_TRUE(plain.errors.empty()) << plain.errors.front().message;
    EXPECT_FALSE(plain.fittings);
    std::ostringstream plainJson;
    WriteNetworkJson(plainJson, plainTable, plain, options);
    EXPECT_EQ(plainJson.str().find("fittings_zeta"), std::string::npos);
    EXPECT_EQ(plainJson.str().find("flow_direction"), std::string::npos);
    std::ostringstream plainCsv;
    WriteNetworkCsv(plainCsv, plainTable, plain, ',');
    EXPECT_EQ(plainCsv.str().find("out_fittings_zeta"), std::string::npos);
}

// A plain tee on the only child of its parent has no branch beside its run.
TEST(NetworkFittings, AFittingWithoutItsFormsFiguresIsAnErrorAtItsCellAndNoFigures)
{
    const NetworkResult result = SizeCsv("id,parent,length,flow_ls,size,fittings\n"
                                         "R,,5,,400,\n"
                                         "A,R,4,500,315,B90 + T\n",
                                         RoundAir(AirFlow::Supply));
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].message, "line 3, column fittings: T: a tee's run needs the size of the branch beside it");
    EXPECT_EQ(result.errors[0].row, 1u);
    EXPECT_TRUE(result.sections.empty());
    EXPECT_FALSE(result.fittings);
}
