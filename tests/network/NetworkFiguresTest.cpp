// Small networks checked by hand: every expected figure comes from PressureGradient, the standard
// series and the flow conversions, summed along the tree here, not from the network's own code.
#include "NetworkTestSupport.h"

#include "design/GradientFigures.h"
#include "design/HeatOutput.h"
#include "design/StandardSizes.h"
#include "design/TargetGradient.h"
#include "physics/PressureGradient.h"
#include "physics/PressureGradientDetail.h"
#include "physics/ReferenceWater.h"
#include "physics/WallMaterials.h"
#include "sizing/CrossSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr double kAirTemperature = 20.0;

// Sums of products agree with the hand's to rounding.
void ExpectClose(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-12);
}

// One section as worked out by hand.
struct HandSection
{
    std::string id;
    int parent;        // index into the hand list, -1 for the root
    double dLength;    // m
    double dZeta;
    double dOutletLs;  // 0 without an outlet
    double dOutletPa;
    double dDiameter;  // mm, the size the limit gives
};

// The velocity in m/s of l/s through a round duct of d mm.
double Velocity(double dFlowLs, double dDiameter)
{
    return dFlowLs / 1000.0 / (CircleArea(dDiameter) / 1000000.0);
}

std::vector<std::string> WarningTexts(const NetworkResult& result, std::size_t row)
{
    std::vector<std::string> texts;
    for (const SectionWarning& warning : WarningsOf(result, row))
        texts.push_back(warning.text);
    return texts;
}

// A fan, a main duct and three branches to the outlets K1, K3 and K4.
//   F (1620 m³/h) ─┬─ K1 (720 m³/h, outlet)
//                  └─ K2 (900 m³/h) ─┬─ K3 (540 m³/h, outlet)
//                                    └─ K4 (360 m³/h, outlet)
// At ≤ 4 m/s a round duct needs A ≥ q / 4: F 450 l/s → d ≥ 378.5 mm → 400; K2 250 l/s → 282.1 → 300;
// K1 200 l/s → 252.3 → 300 (250 is too small); K3 150 l/s → 218.5 → 250; K4 100 l/s → 178.4 → 200.
constexpr std::string_view kFanCsv = "id,parent,length,flow_m3h,zeta,outlet_pa,room\n"
                                     "F,,10,,1.5,,\n"
                                     "K1,F,6,720,0.5,20,Halle\n"
                                     "K2,F,8,,0.3,,\n"
                                     "K3,K2,4,540,0.9,30,Büro\n"
                                     "K4,K2,7,360,1.1,30,Lager\n";

const std::vector<HandSection> kFanByHand = {
    {"F", -1, 10.0, 1.5, 0.0, 0.0, 400.0},   {"K1", 0, 6.0, 0.5, 200.0, 20.0, 300.0},
    {"K2", 0, 8.0, 0.3, 0.0, 0.0, 300.0},    {"K3", 2, 4.0, 0.9, 150.0, 30.0, 250.0},
    {"K4", 2, 7.0, 1.1, 100.0, 30.0, 200.0},
};

constexpr double kFanLimit = 4.0;
constexpr double kEquipmentPa = 150.0;
constexpr double kReservePercent = 10.0;

TEST(NetworkFigures, HandWorkedSizesAreTheSmallestWithinTheLimit)
{
    const std::vector<double> flows = HandFlows(kFanByHand);
    const auto sizes = SeriesOf(SeriesId::Round).sizes;
    for (std::size_t i = 0; i < kFanByHand.size(); ++i)
    {
        const auto size = std::find_if(sizes.begin(), sizes.end(),
                                       [&](const StandardSize& s) { return s.dSize == kFanByHand[i].dDiameter; });
        ASSERT_NE(size, sizes.end());
        ASSERT_NE(size, sizes.begin());
        EXPECT_LE(Velocity(flows[i], size->dSize), kFanLimit) << kFanByHand[i].id;
        EXPECT_GT(Velocity(flows[i], (size - 1)->dSize), kFanLimit) << kFanByHand[i].id;
    }
}

TEST(NetworkFigures, FanWithThreeBranches)
{
    NetworkOptions options = RoundAirOptions(kFanLimit);
    options.dEquipmentPa = kEquipmentPa;
    options.dReservePercent = kReservePercent;
    const NetworkTable table = TableOf(kFanCsv);
    const NetworkResult result = SizeNetwork(table, options);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front().message;
    ASSERT_EQ(result.sections.size(), kFanByHand.size());

    const std::vector<double> flows = HandFlows(kFanByHand);
    const double dRoughness = WallRoughness(0);
    std::vector<double> pathToEnd(kFanByHand.size());
    double dCritical = 0.0;
    std::size_t critical = 0;
    for (std::size_t i = 0; i < kFanByHand.size(); ++i)
    {
        const HandSection& hand = kFanByHand[i];
        const SectionFigures& f = result.sections[RowOf(table, hand.id)];
        SCOPED_TRACE(hand.id);
        EXPECT_DOUBLE_EQ(f.dFlowLs, flows[i]);
        EXPECT_DOUBLE_EQ(f.dFlowM3h, flows[i] * 3.6);
        ASSERT_TRUE(f.Diameter());
        EXPECT_EQ(*f.Diameter(), hand.dDiameter);
        EXPECT_FALSE(f.Side1());
        const double v = Velocity(flows[i], hand.dDiameter);
        EXPECT_DOUBLE_EQ(f.dVelocity, v);
        const double R = PressureGradient(ShapeRound, MediumAir, v, hand.dDiameter, 0.0, dRoughness, kAirTemperature);
        EXPECT_DOUBLE_EQ(f.dGradient, R);
        const double dDensity =
            GradientFiguresOf(ShapeRound, MediumAir, v, hand.dDiameter, 0.0, dRoughness, kAirTemperature)->dDensity;
        ExpectClose(f.dFriction, R * hand.dLength);
        ExpectClose(f.dFittings, hand.dZeta * dDensity * v * v / 2.0);
        ExpectClose(f.dSection, R * hand.dLength + hand.dZeta * dDensity * v * v / 2.0);

        pathToEnd[i] = (hand.parent < 0 ? 0.0 : pathToEnd[static_cast<std::size_t>(hand.parent)]) + f.dSection;
        ExpectClose(f.dPathPa, pathToEnd[i] + hand.dOutletPa);
        if (hand.dOutletLs > 0.0 && pathToEnd[i] + hand.dOutletPa > dCritical)
        {
            dCritical = pathToEnd[i] + hand.dOutletPa;
            critical = i;
        }
    }
    EXPECT_EQ(result.summary.strCriticalOutlet, kFanByHand[critical].id);
    ExpectClose(result.summary.dCriticalPa, dCritical);
    ExpectClose(result.summary.dPressurePa, (dCritical + kEquipmentPa) * 1.1);
    EXPECT_DOUBLE_EQ(result.summary.dFlowLs, 450.0);
    EXPECT_EQ(result.summary.nSections, 5u);
    EXPECT_DOUBLE_EQ(result.summary.dLengthM, 35.0);

    std::vector<std::string> path;
    for (int i = static_cast<int>(critical); i >= 0; i = kFanByHand[static_cast<std::size_t>(i)].parent)
        path.insert(path.begin(), kFanByHand[static_cast<std::size_t>(i)].id);
    EXPECT_EQ(result.summary.criticalPath, path);
    for (std::size_t i = 0; i < kFanByHand.size(); ++i)
    {
        const SectionFigures& f = result.sections[RowOf(table, kFanByHand[i].id)];
        SCOPED_TRACE(kFanByHand[i].id);
        EXPECT_EQ(f.bCritical, std::find(path.begin(), path.end(), kFanByHand[i].id) != path.end());
        if (kFanByHand[i].dOutletLs > 0.0)
        {
            ASSERT_TRUE(f.ThrottlePa());
            ExpectClose(*f.ThrottlePa(), dCritical - (pathToEnd[i] + kFanByHand[i].dOutletPa));
        }
        else
            EXPECT_FALSE(f.ThrottlePa());
    }
}

// The gradient of every section is the very double that the standard sizes give for its size and flow.
TEST(NetworkFigures, GradientsAreThoseOfTheStandardSizesToTheBit)
{
    const NetworkTable table = TableOf(kFanCsv);
    const NetworkResult result = SizeNetwork(table, RoundAirOptions(kFanLimit));
    ASSERT_TRUE(result.errors.empty());
    for (const SectionFigures& f : result.sections)
    {
        const FlowCase flow{MediumAir, kAirTemperature, WallRoughness(0), f.dFlowLs};
        const std::optional<StandardPipe> pipe = StandardPipeFor(flow, SeriesId::Round, *f.Diameter());
        ASSERT_TRUE(pipe);
        EXPECT_EQ(f.dGradient, pipe->dGradient);
        EXPECT_EQ(f.dVelocity, pipe->dVelocity);
        EXPECT_EQ(f.SizeText(), pipe->strText);
    }
}

// Darcy-Weisbach with λ by 64/Re below Re 2320, else by Colebrook-White solved until it no longer
// moves: in Pa/m for water of a density (kg/m³) and kinematic viscosity (mm²/s) in a round pipe.
double ConvergedGradient(double dDensity, double dViscosity, double dVelocity, double dDiameterMm, double dRoughnessMm)
{
    const double d = dDiameterMm / 1000.0;
    const double dReynolds = dVelocity * d / (dViscosity * 1e-6);
    double dLambda = 64.0 / dReynolds;
    if (dReynolds >= 2320.0)
    {
        double x = 2.0;
        for (int i = 0; i < 200; ++i)
            x = -2.0 * std::log10(dRoughnessMm / (3.71 * dDiameterMm) + 2.51 * x / dReynolds);
        dLambda = 1.0 / (x * x);
    }
    return dLambda * dDensity * dVelocity * dVelocity / (2.0 * d);
}

// A heating riser of copper tube: supply and return of each section, radiators given by heat output,
// on reference water and on the single calculation's fits.
//   P ─┬─ H1 (2.5 kW)
//      └─ P2 ─┬─ H2 (2.0 kW)
//             └─ H3 (1.5 kW)
TEST(NetworkFigures, TwoPipeHeatingRiserWithRadiatorsByHeatOutput)
{
    constexpr double kTemperature = 70.0;
    constexpr double kDifference = 20.0;
    constexpr double kMaxGradient = 100.0;
    const NetworkTable table = TableOf("id;parent;length;heat_output;zeta;outlet_pa\n"
                                       "P;;12;;4;\n"
                                       "H1;P;3;2,5;2,5;1500\n"
                                       "P2;P;3;;1;\n"
                                       "H2;P2;3;2,0;2,5;1500\n"
                                       "H3;P2;3;1,5;2,5;1500\n");
    for (const PropertyModel model : {PropertyModel::Reference, PropertyModel::Fit})
    {
        SCOPED_TRACE(model == PropertyModel::Reference ? "reference" : "fit");
        NetworkOptions options;
        options.nMedium = MediumWater;
        options.dTemperature = kTemperature;
        options.nMaterial = 7; // copper, brass
        options.pipeSeries = SeriesId::Copper;
        options.maxGradient = kMaxGradient;
        options.bTwoPipe = true;
        options.temperatureDifference = kDifference;
        options.properties = model;
        const NetworkResult result = SizeNetwork(table, options);
        ASSERT_TRUE(result.errors.empty()) << result.errors.front().message;

        const WaterProperties water =
            model == PropertyModel::Reference
                ? ReferenceWaterAt(kTemperature)
                : WaterProperties{physics::detail::MediumDensity(MediumWater, kTemperature),
                                  physics::detail::KinematicViscosity(MediumWater, kTemperature),
                                  SpecificHeatOfWater(kTemperature)};
        // P = ṁ · c_p · ΔT, and l/s from kg/s over kg/m³.
        const auto heatFlow = [&](double dKw) { return dKw / (water.dHeatCapacity * kDifference) / water.dDensity * 1000.0; };
        const std::vector<std::pair<std::string, double>> flows = {
            {"P", heatFlow(2.5) + heatFlow(2.0) + heatFlow(1.5)},
            {"H1", heatFlow(2.5)},
            {"P2", heatFlow(2.0) + heatFlow(1.5)},
            {"H2", heatFlow(2.0)},
            {"H3", heatFlow(1.5)},
        };
        const std::vector<double> lengths = {12.0, 3.0, 3.0, 3.0, 3.0};
        const std::vector<double> zetas = {4.0, 2.5, 1.0, 2.5, 2.5};
        for (std::size_t i = 0; i < flows.size(); ++i)
        {
            SCOPED_TRACE(flows[i].first);
            const SectionFigures& f = result.sections[RowOf(table, flows[i].first)];
            ExpectClose(f.dFlowLs, flows[i].second);
            const FlowCase flow{MediumWater, kTemperature, WallRoughness(7), f.dFlowLs,
                                FluidProperties{water.dDensity, water.dKinematicViscosity}};
            const std::optional<StandardPipe> pipe = SmallestPipeWithin(flow, SeriesId::Copper, kMaxGradient);
            ASSERT_TRUE(pipe);
            EXPECT_EQ(f.SizeText(), pipe->strText);
            EXPECT_EQ(*f.Diameter(), pipe->size.dSize);
            EXPECT_EQ(f.dGradient, pipe->dGradient);
            EXPECT_LE(f.dGradient, kMaxGradient);
            EXPECT_NEAR(f.dGradient / ConvergedGradient(water.dDensity, water.dKinematicViscosity, pipe->dVelocity,
                                                        pipe->size.dSize, WallRoughness(7)),
                        1.0, 1e-4);
            ExpectClose(f.dFriction, 2.0 * pipe->dGradient * lengths[i]);
            ExpectClose(f.dFittings, 2.0 * zetas[i] * water.dDensity * pipe->dVelocity * pipe->dVelocity / 2.0);
        }
        // The outlets share the valves' 1500 Pa; H2 and H3 lie behind P2, so one of them is critical.
        const SectionFigures& p = result.sections[0];
        const SectionFigures& p2 = result.sections[2];
        const double dH2 = p.dSection + p2.dSection + result.sections[3].dSection + 1500.0;
        const double dH3 = p.dSection + p2.dSection + result.sections[4].dSection + 1500.0;
        const double dH1 = p.dSection + result.sections[1].dSection + 1500.0;
        ExpectClose(result.summary.dCriticalPa, std::max({dH1, dH2, dH3}));
        ExpectClose(result.summary.dPressurePa, result.summary.dCriticalPa);
    }
}

TEST(NetworkFigures, RectangularDuctsKeepSideTwoAndRunSideOneThroughTheSeries)
{
    // 1800 m³/h = 500 l/s at ≤ 4 m/s over a side 2 of 200 mm (given 180, rounded up): side 1 ≥ 625 mm → 800.
    NetworkOptions options;
    options.maxVelocity = 4.0;
    options.dSide2 = 180.0;
    const NetworkResult result = SizeCsv("id,parent,length,flow_m3h\nA,,10,1800\n", options);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front().message;
    const SectionFigures& f = result.sections.front();
    EXPECT_EQ(f.SizeText(), "(800×200) mm");
    EXPECT_EQ(*f.Side1(), 800.0);
    EXPECT_EQ(*f.Side2(), 200.0);
    EXPECT_FALSE(f.Diameter());
    const double v = 500.0 / 1000.0 / (0.8 * 0.2);
    EXPECT_DOUBLE_EQ(f.dVelocity, v);
    EXPECT_DOUBLE_EQ(f.dGradient, PressureGradient(ShapeRect, MediumAir, v, 800.0, 200.0, WallRoughness(0), 20.0));

    // A section's own side 2 and limit override the network's.
    const NetworkResult own = SizeCsv("id,parent,length,flow_m3h,side2,max_velocity\nA,,10,1800,300,6\n", options);
    ASSERT_TRUE(own.errors.empty()) << own.errors.front().message;
    // 0.5 m³/s at ≤ 6 m/s over 300 mm: side 1 ≥ 277.8 mm → 300.
    EXPECT_EQ(own.sections.front().SizeText(), "(300×300) mm");
}

TEST(NetworkFigures, AGradientLimitAndAVelocityLimitBothHold)
{
    // 450 l/s: at ≤ 4 m/s the velocity alone gives Ø400; a tighter gradient limit asks for a larger duct.
    const FlowCase flow{MediumAir, kAirTemperature, WallRoughness(0), 450.0};
    const double dGradient400 = StandardPipeFor(flow, SeriesId::Round, 400.0)->dGradient;
    NetworkOptions options = RoundAirOptions(kFanLimit);
    options.maxGradient = dGradient400 * 0.9;
    const NetworkResult result = SizeCsv("id,parent,length,flow_ls\nF,,10,450\n", options);
    ASSERT_TRUE(result.errors.empty());
    const std::optional<StandardPipe> expected = SmallestPipeWithin(flow, SeriesId::Round, dGradient400 * 0.9);
    EXPECT_EQ(result.sections.front().SizeText(), expected->strText);
    EXPECT_GT(*result.sections.front().Diameter(), 400.0);
}

TEST(NetworkFigures, AFixedSizeIsKeptAndWarnsAboveTheLimits)
{
    NetworkOptions options = RoundAirOptions(kFanLimit);
    options.maxGradient = 0.5;
    const NetworkResult result = SizeCsv("id,parent,length,flow_ls,size\nF,,10,450,250\n", options);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front().message;
    const SectionFigures& f = result.sections.front();
    EXPECT_EQ(*f.Diameter(), 250.0);
    const double v = Velocity(450.0, 250.0);
    EXPECT_DOUBLE_EQ(f.dVelocity, v);
    const std::vector<std::string> warnings = WarningTexts(result, 0);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "Geschwindigkeit 9.17 m/s über der Grenze 4.00 m/s");
    EXPECT_EQ(warnings[1].rfind("Druckgefälle ", 0), 0u);
    EXPECT_NE(warnings[1].find(" über der Grenze 0.50 Pa/m"), std::string::npos);

    // Within the limits a fixed size warns of nothing, and sizes in other spellings are read.
    const NetworkResult within = SizeCsv("id,parent,length,flow_ls,size\nF,,10,45,Ø 400\n", RoundAirOptions(kFanLimit));
    EXPECT_FALSE(within.errors.empty()) << "'Ø 400' is not how the series writes a size";
    NetworkOptions rect;
    rect.maxVelocity = 4.0;
    for (const std::string size : {"500×300", "500x300", " 500 X 300 "})
    {
        const NetworkResult fixed = SizeCsv("id,parent,length,flow_ls,size\nF,,10,45," + size + "\n", rect);
        ASSERT_TRUE(fixed.errors.empty()) << size;
        EXPECT_EQ(fixed.sections.front().SizeText(), "(500×300) mm");
        EXPECT_TRUE(WarningTexts(fixed, 0).empty());
    }
    NetworkOptions steel;
    steel.nMedium = MediumWater;
    steel.maxVelocity = 1.0;
    const NetworkResult pipe = SizeCsv("id,parent,length,flow_ls,size\nF,,10,0.1,dn25\n", steel);
    ASSERT_TRUE(pipe.errors.empty());
    EXPECT_EQ(pipe.sections.front().SizeText(), "DN 25");
}

TEST(NetworkFigures, OnATieTheFirstOutletInTheFileIsCritical)
{
    const NetworkTable table = TableOf("id,parent,length,flow_ls\nR,,1,\nB,R,2,10\nA,R,2,10\n");
    const NetworkResult result = SizeNetwork(table, RoundAirOptions(kFanLimit));
    ASSERT_TRUE(result.errors.empty());
    EXPECT_EQ(result.sections[1].dPathPa, result.sections[2].dPathPa);
    EXPECT_EQ(result.summary.strCriticalOutlet, "B");
    EXPECT_EQ(result.summary.criticalPath, (std::vector<std::string>{"R", "B"}));
    EXPECT_EQ(*result.sections[2].ThrottlePa(), 0.0);
}

TEST(NetworkFigures, AnOutletThatThrottlesMoreThanHalfThePressureIsWarned)
{
    // The long branch makes the short outlet throttle nearly all of it.
    const NetworkTable table = TableOf("id,parent,length,flow_ls,outlet_pa\nR,,1,,\nS,R,1,10,\nL,R,1,10,500\n");
    const NetworkResult result = SizeNetwork(table, RoundAirOptions(kFanLimit));
    ASSERT_TRUE(result.errors.empty());
    const SectionFigures& shortOutlet = result.sections[1];
    ASSERT_GT(*shortOutlet.ThrottlePa(), result.summary.dPressurePa / 2.0);
    const std::vector<std::string> warnings = WarningTexts(result, 1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings.front().rfind("Drosselung ", 0), 0u);
    EXPECT_NE(warnings.front().find("Hälfte des Ventilatordrucks"), std::string::npos);
    EXPECT_TRUE(WarningTexts(result, 2).empty());
}

TEST(NetworkFigures, AnOutletOnASectionWithChildrenAddsToItsFlowAndHasAPath)
{
    const NetworkTable table = TableOf("id,parent,length,flow_m3h,outlet_pa\nR,,1,360,40\nC,R,1,720,\n");
    const NetworkResult result = SizeNetwork(table, RoundAirOptions(kFanLimit));
    ASSERT_TRUE(result.errors.empty());
    EXPECT_DOUBLE_EQ(result.sections[0].dFlowM3h, 1080.0);
    EXPECT_DOUBLE_EQ(*result.sections[0].OutletFlowM3h(), 360.0);
    EXPECT_DOUBLE_EQ(result.sections[0].dPathPa, result.sections[0].dSection + 40.0);
    EXPECT_TRUE(result.sections[0].ThrottlePa());
}
} // namespace
