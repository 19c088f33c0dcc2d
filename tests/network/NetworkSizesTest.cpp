// The sizes a network may take: a min size, for the network or a section of its own, and a
// section's own duct shape or pipe series. Expected sizes come from the standard series and the
// velocity worked out here, the gradients from PressureGradient.
#include "NetworkTestSupport.h"

#include "design/GradientFigures.h"
#include "physics/PressureGradient.h"
#include "physics/WallMaterials.h"
#include "sizing/CrossSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

namespace
{
using OptionTexts = std::vector<std::pair<std::optional<std::string> NetworkOptionTexts::*, std::string>>;

// Options read as a front end gives them; the test fails where one is wrong.
NetworkOptions OptionsOf(const OptionTexts& texts)
{
    NetworkOptionTexts given;
    for (const auto& [member, text] : texts)
        given.*member = text;
    NetworkOptions options;
    for (const NetworkError& error : ApplyOptionTexts(options, given))
        ADD_FAILURE() << error.message;
    return options;
}

std::vector<std::string> MessagesOf(const std::vector<NetworkError>& errors)
{
    std::vector<std::string> messages;
    for (const NetworkError& error : errors)
        messages.push_back(error.message);
    return messages;
}

// Steel tube for water at 55 °C within 100 Pa/m: without a min size 0.05 m³/h takes DN 10,
// 0.12 m³/h DN 15 and 0.3 m³/h DN 20; in copper 0.05 m³/h takes 12×1.
const OptionTexts kSteel = {{&NetworkOptionTexts::medium, "water"},
                            {&NetworkOptionTexts::temperature, "55"},
                            {&NetworkOptionTexts::maxGradient, "100"}};

OptionTexts With(OptionTexts texts, std::optional<std::string> NetworkOptionTexts::*member, std::string text)
{
    texts.emplace_back(member, std::move(text));
    return texts;
}

OptionTexts SteelWithMinSize(std::string text)
{
    return With(kSteel, &NetworkOptionTexts::minSize, std::move(text));
}

struct MinSizeCase
{
    std::string name;
    OptionTexts options;
    std::string csv;
    std::string size;                  // the size of the last row, where the network has figures
    std::vector<std::string> messages; // else its errors
};

void PrintTo(const MinSizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class NetworkMinSize : public testing::TestWithParam<MinSizeCase>
{
};

TEST_P(NetworkMinSize, KeepsEverySectionAtOrAboveIt)
{
    const NetworkResult result = SizeCsv(GetParam().csv, OptionsOf(GetParam().options));
    EXPECT_EQ(MessagesOf(result.errors), GetParam().messages);
    if (GetParam().messages.empty())
    {
        ASSERT_FALSE(result.sections.empty());
        EXPECT_EQ(result.sections.back().SizeText(), GetParam().size);
    }
    else
        EXPECT_TRUE(result.sections.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Network, NetworkMinSize,
    testing::Values(
        MinSizeCase{"none", kSteel, "id,parent,length,flow_m3h\nA,,1,0.05\n", "DN 10", {}},
        MinSizeCase{"below", SteelWithMinSize("DN 15"), "id,parent,length,flow_m3h\nA,,1,0.05\n", "DN 15", {}},
        MinSizeCase{"at", SteelWithMinSize("dn15"), "id,parent,length,flow_m3h\nA,,1,0.12\n", "DN 15", {}},
        MinSizeCase{"above", SteelWithMinSize("DN 15"), "id,parent,length,flow_m3h\nA,,1,0.3\n", "DN 20", {}},
        // 15×1 is 13 mm inside: DN 10 (12.6 mm) is narrower, DN 15 (16.1 mm) not.
        MinSizeCase{"of_another_series", SteelWithMinSize("15x1"), "id,parent,length,flow_m3h\nA,,1,0.05\n", "DN 15", {}},
        // DN 15 is 16.1 mm inside: 18×1 (16 mm) is narrower, 22×1 (20 mm) not.
        MinSizeCase{"steel_in_copper", With(SteelWithMinSize("DN 15"), &NetworkOptionTexts::pipeSeries, "copper"),
                    "id,parent,length,flow_m3h\nA,,1,0.05\n", "22×1 mm", {}},
        MinSizeCase{"millimetres", With(SteelWithMinSize("16"), &NetworkOptionTexts::pipeSeries, "copper"),
                    "id,parent,length,flow_m3h\nA,,1,0.05\n", "18×1 mm", {}},
        MinSizeCase{"as_the_outputs_write_it", {{&NetworkOptionTexts::shape, "round"},
                                                {&NetworkOptionTexts::maxVelocity, "4"},
                                                {&NetworkOptionTexts::minSize, "Ø100 mm"}},
                    "id,parent,length,flow_m3h\nA,,1,20\n", "Ø100 mm", {}},
        MinSizeCase{"side_1_of_a_rectangular_duct", {{&NetworkOptionTexts::maxVelocity, "4"},
                                                     {&NetworkOptionTexts::side2, "200"},
                                                     {&NetworkOptionTexts::minSize, "300"}},
                    "id,parent,length,flow_m3h\nA,,1,20\n", "(300×200) mm", {}},
        MinSizeCase{"own_below_the_network", SteelWithMinSize("DN 20"),
                    "id,parent,length,flow_m3h,min_size\nA,,1,,\nB,A,1,0.05,DN 15\n", "DN 15", {}},
        MinSizeCase{"own_above_the_network", SteelWithMinSize("DN 15"),
                    "id,parent,length,flow_m3h,min_size\nA,,1,,\nB,A,1,0.05,DN 25\n", "DN 25", {}},
        MinSizeCase{"a_fixed_size_wins", SteelWithMinSize("DN 15"),
                    "id,parent,length,flow_m3h,size,min_size\nA,,1,,,\nB,A,1,0.05,DN 10,DN 20\n", "DN 10", {}},
        MinSizeCase{"above_every_size_of_the_network", With(SteelWithMinSize("DN 125"), &NetworkOptionTexts::pipeSeries, "copper"),
                    "id,parent,length,flow_m3h\nA,,1,\nB,A,1,0.05\n",
                    "",
                    {"option min_size: 'DN 125' is above every size of a copper tube of DIN EN 1057"}},
        MinSizeCase{"above_every_size_of_its_own", SteelWithMinSize("DN 15"),
                    "id,parent,length,flow_m3h,series,min_size\nA,,1,,,\nB,A,1,0.05,copper,DN 125\n",
                    "",
                    {"line 3, column min_size: 'DN 125' is above every size of a copper tube of DIN EN 1057"}},
        MinSizeCase{"not_a_size", kSteel, "id,parent,length,flow_m3h,min_size\nA,,1,0.05,DN 16\n", "",
                    {"line 2, column min_size: 'DN 16' is not a size: give one as the size column does, such as "
                     "DN 15, 15x1 or 100, or a number of mm"}},
        MinSizeCase{"not_a_size_beside_a_fixed_one", kSteel,
                    "id,parent,length,flow_m3h,size,min_size\nA,,1,0.05,DN 15,0\n", "",
                    {"line 2, column min_size: '0' is outside 1 to 10000 mm"}}),
    [](const testing::TestParamInfo<MinSizeCase>& info) { return info.param.name; });

// Sections of the other series, where only the network's min size counts: one error for the
// series that cannot hold it, however many sections it has.
TEST(NetworkMinSize, AboveEverySizeOfOneSeriesIsOneErrorOfTheOption)
{
    const NetworkResult result =
        SizeCsv("id,parent,length,flow_m3h,series\nA,,1,,\nB,A,1,0.05,copper\nC,A,1,0.05,copper\nD,A,1,0.05,\n",
                OptionsOf(SteelWithMinSize("DN 125")));
    EXPECT_EQ(MessagesOf(result.errors),
              std::vector<std::string>{"option min_size: 'DN 125' is above every size of a copper tube of DIN EN 1057"});
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].column, "min_size");
    EXPECT_FALSE(result.errors[0].row);
}

TEST(NetworkMinSize, AnUnreadableOptionIsAnErrorOfTheOption)
{
    NetworkOptionTexts texts;
    texts.minSize = "groß";
    NetworkOptions options;
    EXPECT_EQ(MessagesOf(ApplyOptionTexts(options, texts)),
              std::vector<std::string>{"option min_size: 'groß' is not a size: give one as the size column does, "
                                       "such as DN 15, 15x1 or 100, or a number of mm"});
    EXPECT_FALSE(options.minSize);
}

struct ColumnCase
{
    std::string name;
    OptionTexts options;
    std::string csv;
    std::vector<std::string> messages;
};

void PrintTo(const ColumnCase& c, std::ostream* os)
{
    *os << c.name;
}

class NetworkOwnSeries : public testing::TestWithParam<ColumnCase>
{
};

TEST_P(NetworkOwnSeries, IsAnErrorAtItsCellWhereItDoesNotApply)
{
    const NetworkResult result = SizeCsv(GetParam().csv, OptionsOf(GetParam().options));
    EXPECT_EQ(MessagesOf(result.errors), GetParam().messages);
    EXPECT_TRUE(result.sections.empty());
}

const OptionTexts kRoundAir = {{&NetworkOptionTexts::shape, "round"}, {&NetworkOptionTexts::maxVelocity, "4"}};
const OptionTexts kRectAir = {{&NetworkOptionTexts::maxVelocity, "4"}, {&NetworkOptionTexts::side2, "200"}};

INSTANTIATE_TEST_SUITE_P(
    Network, NetworkOwnSeries,
    testing::Values(
        ColumnCase{"shape_in_water", kSteel, "id,parent,length,flow_m3h,shape\nA,,1,0.05,round\n",
                   {"line 2, column shape: is for air ducts; water sections take series"}},
        ColumnCase{"series_in_air", kRoundAir, "id,parent,length,flow_m3h,series\nA,,1,20,copper\n",
                   {"line 2, column series: is for water pipes; air sections take shape"}},
        ColumnCase{"unknown_shape", kRoundAir, "id,parent,length,flow_m3h,shape\nA,,1,20,oval\n",
                   {"line 2, column shape: unknown shape 'oval'; use rect or round"}},
        ColumnCase{"unknown_series", kSteel, "id,parent,length,flow_m3h,series\nA,,1,0.05,rect\n",
                   {"line 2, column series: unknown pipe series 'rect'; use steel, copper or round"}},
        ColumnCase{"rectangular_section_without_side_2", kRoundAir,
                   "id,parent,length,flow_m3h,shape\nA,,1,20,rect\n",
                   {"line 2, column side2: a rectangular duct without a fixed size needs side 2, here or for the "
                    "network"}},
        ColumnCase{"side_2_on_a_round_section", kRectAir,
                   "id,parent,length,flow_m3h,shape,side2\nA,,1,20,round,200\n",
                   {"line 2, column side2: side 2 is for rectangular ducts"}},
        ColumnCase{"size_of_the_network_series", kRectAir,
                   "id,parent,length,flow_m3h,shape,size\nA,,1,20,round,200x200\n",
                   {"line 2, column size: '200x200' is not a size of a round duct of DIN EN 1506"}}),
    [](const testing::TestParamInfo<ColumnCase>& info) { return info.param.name; });

// One section of a network, by hand.
struct HandSection
{
    std::string id;
    int parent;       // index into the hand list, -1 for the root
    double dLength;   // m
    double dZeta;
    double dOutletLs; // 0 without an outlet
    SeriesId series;
    double dLeast;    // mm; 0 for none
};

// The first size of the series from dLeast mm on at which l/s pass at no more than dLimit m/s,
// side 1 over a side 2 of dSide2 mm for a rectangular duct.
const StandardSize& HandSize(SeriesId series, double dFlowLs, double dLeast, double dLimit, double dSide2)
{
    for (const StandardSize& size : SeriesOf(series).sizes)
    {
        const double dArea = series == SeriesId::Rect ? size.dSize * dSide2 : CircleArea(size.dSize);
        if (size.dSize >= dLeast && dFlowLs / 1000.0 / (dArea / 1000000.0) <= dLimit)
            return size;
    }
    ADD_FAILURE() << "no size for " << dFlowLs << " l/s";
    return SeriesOf(series).sizes.back();
}

// The sizes, velocities, gradients and losses of a network by hand, and the critical path's loss.
void ExpectByHand(const NetworkTable& table, const NetworkResult& result, const std::vector<HandSection>& hand,
                  int nMedium, double dTemperature, double dLimit, double dSide2, double dPipes)
{
    ASSERT_TRUE(result.errors.empty()) << result.errors.front().message;
    const std::vector<double> flows = HandFlows(hand);
    const double dRoughness = WallRoughness(0);
    std::vector<double> path(hand.size());
    double dCritical = 0.0;
    for (std::size_t i = 0; i < hand.size(); ++i)
    {
        SCOPED_TRACE(hand[i].id);
        const SectionFigures& f = result.sections[RowOf(table, hand[i].id)];
        const bool rect = hand[i].series == SeriesId::Rect;
        const StandardSize& size = HandSize(hand[i].series, flows[i], hand[i].dLeast, dLimit, dSide2);
        EXPECT_EQ(f.series, hand[i].series);
        EXPECT_EQ(f.Side1(), rect ? std::optional(size.dSize) : std::nullopt);
        EXPECT_EQ(f.Side2(), rect ? std::optional(dSide2) : std::nullopt);
        EXPECT_EQ(f.Diameter(), rect ? std::nullopt : std::optional(size.dSize));
        const double dArea = rect ? size.dSize * dSide2 : CircleArea(size.dSize);
        const double v = flows[i] / 1000.0 / (dArea / 1000000.0);
        EXPECT_NEAR(f.dVelocity, v, v * 1e-12);
        const int nShape = rect ? ShapeRect : ShapeRound;
        const double dSide = rect ? dSide2 : 0.0;
        const double R = PressureGradient(nShape, nMedium, v, size.dSize, dSide, dRoughness, dTemperature);
        EXPECT_NEAR(f.dGradient, R, R * 1e-12);
        const double dDensity =
            GradientFiguresOf(nShape, nMedium, v, size.dSize, dSide, dRoughness, dTemperature)->dDensity;
        const double dSection = dPipes * (R * hand[i].dLength + hand[i].dZeta * dDensity * v * v / 2.0);
        EXPECT_NEAR(f.dSection, dSection, dSection * 1e-12);
        path[i] = (hand[i].parent < 0 ? 0.0 : path[static_cast<std::size_t>(hand[i].parent)]) + dSection;
        if (hand[i].dOutletLs > 0.0)
            dCritical = std::max(dCritical, path[i]);
    }
    EXPECT_NEAR(result.summary.dCriticalPa, dCritical, dCritical * 1e-12);
}

// A rectangular main over a side 2 of 200 mm with round branches at ≤ 4 m/s, no duct below
// 160 mm; K3 stays rectangular and no narrower than 300 mm.
//   F ─┬─ K1 (720 m³/h, round)   200 l/s: d ≥ 252.3 mm → Ø300
//      ├─ K2 (540 m³/h, round)   150 l/s: d ≥ 218.5 mm → Ø250
//      ├─ K3 (360 m³/h, rect)    100 l/s: side 1 ≥ 125 mm → 150, at least 300
//      └─ K4 (50 m³/h, round)    13.9 l/s: d ≥ 66.5 mm → Ø80, at least Ø160
TEST(NetworkOwnSeries, ARectangularMainFeedsRoundBranches)
{
    const NetworkTable table = TableOf("id,parent,length,flow_m3h,zeta,shape,min_size\n"
                                       "F,,10,,1.5,,\n"
                                       "K1,F,6,720,0.5,round,\n"
                                       "K2,F,8,540,0.3,ROUND,\n"
                                       "K3,F,4,360,0.9,rect,300\n"
                                       "K4,F,7,50,1.1,round,\n");
    const NetworkResult result = SizeNetwork(table, OptionsOf(With(kRectAir, &NetworkOptionTexts::minSize, "Ø160")));
    const std::vector<HandSection> hand = {
        {"F", -1, 10.0, 1.5, 0.0, SeriesId::Rect, 160.0},
        {"K1", 0, 6.0, 0.5, 200.0, SeriesId::Round, 160.0},
        {"K2", 0, 8.0, 0.3, 150.0, SeriesId::Round, 160.0},
        {"K3", 0, 4.0, 0.9, 100.0, SeriesId::Rect, 300.0},
        {"K4", 0, 7.0, 1.1, 50.0 / 3.6, SeriesId::Round, 160.0},
    };
    ExpectByHand(table, result, hand, MediumAir, 20.0, 4.0, 200.0, 1.0);
    EXPECT_EQ(result.sections[0].SizeText(), "(600×200) mm");
    EXPECT_EQ(result.sections[1].SizeText(), "Ø300 mm");
    EXPECT_EQ(result.sections[3].SizeText(), "(300×200) mm");
    EXPECT_EQ(result.sections[4].SizeText(), "Ø160 mm");
}

// A two-pipe steel main at ≤ 0.5 m/s, no pipe below DN 15, with copper connections of 15×1 and up.
//   P ─┬─ H1 (0.25 m³/h, copper)
//      └─ V ─┬─ H2 (0.05 m³/h, copper)
//            └─ H3 (0.15 m³/h, copper)
TEST(NetworkOwnSeries, ASteelMainFeedsCopperConnections)
{
    const NetworkTable table = TableOf("id,parent,length,flow_m3h,zeta,series,min_size\n"
                                       "P,,12,,4,,\n"
                                       "H1,P,3,0.25,2.5,copper,15x1\n"
                                       "V,P,5,,1,,\n"
                                       "H2,V,3,0.05,2.5,Copper,15x1\n"
                                       "H3,V,3,0.15,2.5,copper,15x1\n");
    const NetworkResult result =
        SizeNetwork(table, OptionsOf({{&NetworkOptionTexts::medium, "water"},
                                      {&NetworkOptionTexts::temperature, "55"},
                                      {&NetworkOptionTexts::maxVelocity, "0.5"},
                                      {&NetworkOptionTexts::twoPipe, "1"},
                                      {&NetworkOptionTexts::minSize, "DN 15"},
                                      // The hand's gradients are PressureGradient's, on the fits.
                                      {&NetworkOptionTexts::properties, "fit"}}));
    const std::vector<HandSection> hand = {
        {"P", -1, 12.0, 4.0, 0.0, SeriesId::Steel, 16.1},
        {"H1", 0, 3.0, 2.5, 0.25 / 3.6, SeriesId::Copper, 13.0},
        {"V", 0, 5.0, 1.0, 0.0, SeriesId::Steel, 16.1},
        {"H2", 2, 3.0, 2.5, 0.05 / 3.6, SeriesId::Copper, 13.0},
        {"H3", 2, 3.0, 2.5, 0.15 / 3.6, SeriesId::Copper, 13.0},
    };
    ExpectByHand(table, result, hand, MediumWater, 55.0, 0.5, 0.0, 2.0);
    EXPECT_EQ(result.sections[3].SizeText(), "15×1 mm");
}
} // namespace
