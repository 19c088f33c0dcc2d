/*
 * Sizes small networks and checks that the CSV, report and JSON outputs agree with the figures the
 * sizing returned. Most tests share one five-section air network: it is parsed, sized once and
 * then written to a string stream, whose text is compared with literals or with the result's own
 * values. Flows and lengths are literals that can be added up by hand, while velocities, gradients
 * and pressures come from the result, so these tests pin down formatting and not the pressure
 * formulas. The last test sizes a water network, reads its JSON back and sizes it again.
 */
#include "NetworkTestSupport.h"

#include "network/NetworkCsv.h"
#include "network/NetworkJson.h"
#include "network/NetworkReport.h"
#include "network/NetworkTexts.h"
#include "numtext/FormatFixed.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace
{
// A feeds B and C, and B feeds D and E. Only C, D and E have a flow, so the others must be summed:
// B = 400 + 800 = 1200 m³/h and A = 1200 + 600 = 1800 m³/h. A's room holds the separator inside
// quotes, and the numbers use decimal commas.
constexpr std::string_view kSmallCsv = "id;parent;length;flow_m3h;zeta;outlet_pa;room\n"
                                       "A;;10;;1,5;;\"Zentrale; Keller\"\n"
                                       "B;A;8;;0,8;;\n"
                                       "C;A;12;600;1,2;30;Büro 1\n"
                                       "D;B;5;400;0,6;25;Büro 2\n"
                                       "E;B;6;800;1,0;25;Besprechung\n";

// Keeps the table and options beside their result, because the writers take them together and row
// n of the table is section n of the result.
struct Sized
{
    NetworkTable table;
    NetworkOptions options;
    NetworkResult result;
};

// Limits the velocity to 4 m/s with one duct side held at 200 mm, so the other side is what sizing
// has to find. The 150 Pa of equipment loss shows up later in the fan pressure.
Sized SizeSmall()
{
    Sized sized{TableOf(kSmallCsv), {}, {}};
    sized.options.maxVelocity = 4.0;
    sized.options.dSide2 = 200.0;
    sized.options.dEquipmentPa = 150.0;
    sized.result = SizeNetwork(sized.table, sized.options);
    // EXPECT and not ASSERT, since a fatal assertion returns void and cannot stand in a function
    // that returns a value.
    EXPECT_TRUE(sized.result.errors.empty());
    return sized;
}

// Empty lines in the middle are kept, but the final newline gives no extra entry, so a header and
// five rows count as six lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream input(text);
    for (std::string line; std::getline(input, line);)
        lines.push_back(line);
    return lines;
}

TEST(NetworkOutputs, CsvKeepsTheInputAndItsSeparatorAndAddsTheFigures)
{
    const Sized sized = SizeSmall();
    std::ostringstream out;
    WriteNetworkCsv(out, sized.table, sized.result, ';');
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "id;parent;length;flow_m3h;zeta;outlet_pa;room;out_flow_m3h;out_flow_ls;out_size;out_velocity;"
                        "out_gradient;out_friction_pa;out_fittings_pa;out_section_pa;out_path_pa;out_throttle_pa;"
                        "out_critical;warning");
    // The cell holding the separator stays quoted; the figures are the section's texts, with the
    // decimal comma that goes with ';'.
    const auto figure = [](double dValue, int nDecimals) {
        std::string text = FormatFixed(dValue, nDecimals);
        std::replace(text.begin(), text.end(), '.', ',');
        return text;
    };
    // 1800 m³/h / 3.6 gives the 500,00 l/s. The ending ";;1;" is an empty throttle cell, as A has
    // no outlet, then critical = 1, then an empty warning.
    const SectionFigures& a = sized.result.sections[0];
    EXPECT_EQ(lines[1], "A;;10;;1,5;;\"Zentrale; Keller\";1800;500,00;" + a.SizeText() + ";" +
                            figure(a.dVelocity, 2) + ";" + figure(a.dGradient, 2) + ";" + figure(a.dFriction, 1) +
                            ";" + figure(a.dFittings, 1) + ";" + figure(a.dSection, 1) + ";" +
                            figure(a.dPathPa, 1) + ";;1;");
    // The header takes lines[0], so section 3 stands in lines[4]. D lies off the critical path and
    // therefore has a throttle figure and critical = 0.
    const SectionFigures& d = sized.result.sections[3];
    EXPECT_TRUE(lines[4].starts_with("D;B;5;400;0,6;25;Büro 2;400;111,11;"));
    EXPECT_TRUE(lines[4].ends_with(";" + figure(*d.ThrottlePa(), 1) + ";0;")) << lines[4];

    // Read back, the output's table holds the input's cells unchanged.
    const NetworkTable back = TableOf(out.str());
    ASSERT_EQ(back.RowCount(), sized.table.RowCount());
    // Runs over the input's columns only; the output columns come after them, so the indexes
    // match. If the quotes around "Zentrale; Keller" were lost, the cell would split there.
    for (std::size_t row = 0; row < back.RowCount(); ++row)
        for (std::size_t column = 0; column < sized.table.Columns().size(); ++column)
            EXPECT_EQ(back.Cell(row, column), sized.table.Cell(row, column));
}

TEST(NetworkOutputs, SectionTextsAreKeyedByTheOutputColumns)
{
    const Sized sized = SizeSmall();
    const std::map<std::string, std::string> texts = SectionOutputTexts(sized.result, 2);
    // Together with the loop below, the equal count means that there are no keys beyond the output
    // columns.
    ASSERT_EQ(texts.size(), kNetworkOutputColumns.size());
    for (const std::string_view column : kNetworkOutputColumns)
    {
        // "out_velocity" is looked up as "velocity", while "warning" has no prefix and is its own
        // key.
        const std::string key(column.starts_with("out_") ? column.substr(4) : column);
        EXPECT_TRUE(texts.contains(key)) << key;
    }
    EXPECT_EQ(texts.at("flow_m3h"), "600");
    // 600 / 3.6 = 166.67, with a decimal point here, not the comma of the semicolon CSV.
    EXPECT_EQ(texts.at("flow_ls"), "166.67");
    EXPECT_EQ(texts.at("critical"), sized.result.sections[2].bCritical ? "1" : "0");
    EXPECT_EQ(texts.at("throttle_pa"), FormatFixed(*sized.result.sections[2].ThrottlePa(), 1));
    // Row 1 is B, which only passes air on to D and E; without an outlet its throttle text is
    // empty, not zero.
    EXPECT_EQ(SectionOutputTexts(sized.result, 1).at("throttle_pa"), "");
}

TEST(NetworkOutputs, ReportHasTheHeadOneLinePerSectionAndTheSummary)
{
    Sized sized = SizeSmall();
    std::ostringstream out;
    WriteNetworkReport(out, sized.table, sized.result, sized.options);
    const std::vector<std::string> lines = Lines(out.str());
    const std::vector<std::string> head = {"Medium: Luft",
                                           "Rohrart: Blech, gefalzt",
                                           "Temperatur des Mediums: 20.0 °C",
                                           "Querschnitt: Rechteckkanal nach DIN EN 1505",
                                           "Auslegung: v ≤ 4.00 m/s",
                                           "Kanalseite 2: 200 mm",
                                           "Geräteverlust: 150.0 Pa",
                                           ""};
    // Must be fatal: the fixed indexes below would otherwise read past the end of a short report.
    ASSERT_GT(lines.size(), head.size() + 5);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8), head);
    const SectionFigures& c = sized.result.sections[2];
    EXPECT_EQ(lines[10], "Teilstrecke C: 600 m³/h (166.67 l/s), " + c.SizeText() + ", v = " + FormatFixed(c.dVelocity, 2) +
                             " m/s, R = " + FormatFixed(c.dGradient, 2) + " Pa/m, R·L = " + FormatFixed(c.dFriction, 1) +
                             " Pa, Σζ = 1.2, Z = " + FormatFixed(c.dFittings, 1) + " Pa, Strecke " +
                             FormatFixed(c.dSection, 1) + " Pa, Weg " + FormatFixed(c.dPathPa, 1) + " Pa, Drosselung " +
                             FormatFixed(*c.ThrottlePa(), 1) + " Pa");
    // Counted from the end, where the summary's six lines stand after one blank line.
    const std::size_t summary = lines.size() - 6;
    EXPECT_EQ(lines[summary - 1], "");
    EXPECT_EQ(lines[summary], "Ungünstigster Strang: A → B → E");
    EXPECT_EQ(lines[summary + 1], "Druckverlust des Strangs: " + FormatFixed(sized.result.summary.dCriticalPa, 1) + " Pa");
    EXPECT_EQ(lines[summary + 2], "Ventilatordruck: " + FormatFixed(sized.result.summary.dCriticalPa + 150.0, 1) + " Pa");
    EXPECT_EQ(lines[summary + 3], "Volumenstrom: 1800 m³/h (500.00 l/s)");
    EXPECT_EQ(lines[summary + 4], "Teilstrecken: 5");
    EXPECT_EQ(lines[summary + 5], "Gesamtlänge: 41.00 m");

    // Only the options change and nothing is sized again, as the caption follows from the medium
    // alone.
    sized.options.nMedium = MediumWater;
    EXPECT_EQ(SummaryCaption("pressure_pa", sized.options), "Pumpendruck");
}

TEST(NetworkOutputs, JsonHoldsEveryFigureAtFullPrecision)
{
    const Sized sized = SizeSmall();
    std::ostringstream out;
    WriteNetworkJson(out, sized.table, sized.result, sized.options);
    const nlohmann::json json = nlohmann::json::parse(out.str());
    EXPECT_EQ(json["network"]["medium"], "air");
    EXPECT_EQ(json["network"]["shape"], "rect");
    EXPECT_FALSE(json["network"].contains("pipe_series"));
    EXPECT_EQ(json["network"]["max_velocity"], 4.0);
    // A limit that is not set is still written, as null, whereas pipe_series above is left out
    // altogether.
    EXPECT_TRUE(json["network"]["max_gradient"].is_null());
    ASSERT_EQ(json["sections"].size(), 5u);
    for (std::size_t row = 0; row < 5; ++row)
    {
        const nlohmann::json& section = json["sections"][row];
        const SectionFigures& f = sized.result.sections[row];
        // Compared with EXPECT_EQ, so the writer must give enough digits for each double to be
        // parsed back to the same value; a figure rounded as in the CSV would fail.
        EXPECT_EQ(section["gradient"].get<double>(), f.dGradient);
        EXPECT_EQ(section["path_pa"].get<double>(), f.dPathPa);
        EXPECT_EQ(section["side1"].get<double>(), *f.Side1());
        EXPECT_TRUE(section["diameter"].is_null());
        EXPECT_EQ(section["critical"].get<bool>(), f.bCritical);
        // Null exactly when the optional is empty, so a reader can tell "no outlet" from a
        // throttle of 0 Pa.
        EXPECT_EQ(section["throttle_pa"].is_null(), !f.ThrottlePa());
        EXPECT_EQ(section["outlet_flow_m3h"].is_null(), !f.OutletFlowM3h());
        EXPECT_EQ(section["input"]["id"], sized.table.Cell(row, 0));
    }
    EXPECT_TRUE(json["sections"][0]["parent"].is_null());
    EXPECT_EQ(json["sections"][3]["parent"], "B");
    EXPECT_EQ(json["sections"][0]["input"]["room"], "Zentrale; Keller");
    EXPECT_EQ(json["summary"]["critical_path"], nlohmann::json::array({"A", "B", "E"}));
    EXPECT_EQ(json["summary"]["critical_outlet"], "E");
    EXPECT_EQ(json["summary"]["pressure_pa"].get<double>(), sized.result.summary.dPressurePa);
    EXPECT_EQ(json["summary"]["sections"], 5);
}

// The JSON output read back as input gives the same figures, options included.
TEST(NetworkOutputs, JsonReadBackGivesTheSameFigures)
{
    NetworkOptions options;
    options.nMedium = MediumWater;
    options.dTemperature = 55.5;
    options.nMaterial = 7;
    options.pipeSeries = SeriesId::Copper;
    options.maxGradient = 120.0;
    options.bTwoPipe = true;
    options.temperatureDifference = 15.0;
    options.dReservePercent = 12.5;
    // The three rows take different ways: P has no flow of its own, H1 gives a heat output, and H2
    // gives a flow and a fixed size.
    const NetworkTable table = TableOf("id,parent,length,heat_output,flow_ls,zeta,size\n"
                                       "P,,10,,,3,\nH1,P,4,1.7,,2,\nH2,P,5,,0.02,2,15×1\n");
    const NetworkResult result = SizeNetwork(table, options);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front().message;
    std::ostringstream out;
    WriteNetworkJson(out, table, result, options);

    const NetworkReading reading = ReadNetworkJson(out.str());
    ASSERT_TRUE(reading.errors.empty()) << reading.errors.front().message;
    // Starts from the defaults, so an option takes its earlier value only if the JSON carried it.
    // Temperature, temperature difference, gradient limit and reserve are not compared directly; a
    // loss can show only in the figures below.
    NetworkOptions back;
    ASSERT_TRUE(ApplyOptionTexts(back, reading.options).empty());
    EXPECT_EQ(back.nMedium, MediumWater);
    EXPECT_EQ(back.pipeSeries, SeriesId::Copper);
    EXPECT_EQ(back.nMaterial, 7);
    EXPECT_TRUE(back.bTwoPipe);
    const NetworkResult again = SizeNetwork(reading.table, back);
    ASSERT_TRUE(again.errors.empty()) << again.errors.front().message;
    // Fatal, because the loop indexes both results by the same row.
    ASSERT_EQ(again.sections.size(), result.sections.size());
    for (std::size_t row = 0; row < result.sections.size(); ++row)
    {
        EXPECT_EQ(again.sections[row].dFlowLs, result.sections[row].dFlowLs);
        EXPECT_EQ(again.sections[row].SizeText(), result.sections[row].SizeText());
        EXPECT_EQ(again.sections[row].dGradient, result.sections[row].dGradient);
        EXPECT_EQ(again.sections[row].dPathPa, result.sections[row].dPathPa);
    }
    EXPECT_EQ(again.summary.dPressurePa, result.summary.dPressurePa);
}
} // namespace
