// --properties fit against the outputs talvoro-calc gave for the same water networks before water's
// reference properties, its flows in l/h and kg/h and the valves' balancing came: every figure the
// same to the byte.
#include "ToolRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const std::filesystem::path kNetworks = TALVORO_CLI_NETWORKS;

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct FitCase
{
    std::string name; // of the input file without its extension, and of the expected outputs
    std::string input;
    char separator; // of the CSV output
    std::vector<std::string> options;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name;
}

// Outputs produced by the program before the property model, with the same input and options.
std::string Expected(const FitCase& c, std::string_view extension)
{
    return FileText(kNetworks / (c.name + ".fit." + std::string(extension)));
}

ToolRun RunFit(const FitCase& c, std::vector<std::string> extra)
{
    std::vector<std::string> args = {"--network", (kNetworks / c.input).string(), "--properties", "fit"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.insert(args.end(), extra.begin(), extra.end());
    ToolRun run = RunInProcess(args);
    EXPECT_EQ(run.status, 0) << run.err;
    return run;
}

// Each flow's text, "1 m³/h (0.28 l/s)" then as "1000 l/h (998 kg/h)", becomes one mark; the rest
// of a line must stay.
std::string WithoutFlowTexts(const std::string& text)
{
    static const std::regex flows(R"([0-9.]+ m³/h( \([0-9.]+ l/s\))?|[0-9]+ l/h \([0-9]+ kg/h\)(, [0-9.]+ l/s)?)");
    return std::regex_replace(text, flows, "FLOW");
}

// The pressures' new kPa, "10087.5 Pa (10.1 kPa)", left out.
std::string WithoutKilopascals(const std::string& text)
{
    static const std::regex kilopascals(" \\([0-9.]+ kPa\\)");
    return std::regex_replace(text, kilopascals, "");
}

// The valves' warnings, new in the report, the CSV and the JSON, left out: the report's lines, and
// in a cell with the "; " that joins them to others.
std::string WithoutValveWarnings(const std::string& text)
{
    static const std::regex warnings("  Warnung: (Ventilautorität|Voreinstellung|kein kv-Wert)[^\n]*\n|(; )?"
                                     "(Ventilautorität [0-9.]+ unter|Voreinstellung außerhalb|kein kv-Wert)[^;,\"\n]*");
    return std::regex_replace(text, warnings, "");
}

// The report's new lines left out: the balancing table at its end, the properties, the pump's duty
// point, the valves' warnings and the pressures in kPa.
std::string WithoutNewLines(const std::string& text)
{
    const std::size_t balancing = text.find("\n\nHydraulischer Abgleich\n");
    static const std::regex lines("(Stoffwerte|Betriebspunkt der Pumpe)[^\n]*\n");
    return WithoutKilopascals(WithoutValveWarnings(
        std::regex_replace(balancing == std::string::npos ? text : text.substr(0, balancing + 1), lines, "")));
}

class FitProperties : public testing::TestWithParam<FitCase>
{
};

TEST_P(FitProperties, TheJsonKeepsEveryFigureAndOnlyAddsTheNewKeys)
{
    const ToolRun run = RunFit(GetParam(), {"--json"});
    nlohmann::ordered_json actual = nlohmann::ordered_json::parse(run.out);
    const nlohmann::ordered_json expected = nlohmann::ordered_json::parse(Expected(GetParam(), "json"));
    EXPECT_EQ(actual["network"]["properties"], "fit");
    for (const char* key : {"properties", "density", "kinematic_viscosity", "heat_capacity"})
        EXPECT_EQ(actual["network"].erase(key), 1u) << key;
    for (const char* key : {"valve_pa", "valve_kv"})
        EXPECT_EQ(actual["network"].erase(key), 1u) << key;
    for (nlohmann::ordered_json& section : actual["sections"])
    {
        for (const char* key : {"flow_lh", "mass_flow_kgh", "kv", "presetting", "authority"})
            EXPECT_EQ(section.erase(key), 1u) << key;
        if (!section.contains("warning"))
            continue;
        if (const std::string rest = WithoutValveWarnings(section["warning"]); rest.empty())
            section.erase("warning");
        else
            section["warning"] = rest;
    }
    for (const char* key : {"flow_lh", "mass_flow_kgh", "pump_flow_m3h", "pump_head_m"})
        EXPECT_EQ(actual["summary"].erase(key), 1u) << key;
    // Numbers compare as doubles, exactly; the order of the keys as well.
    EXPECT_EQ(actual, expected);
}

TEST_P(FitProperties, TheCsvKeepsEveryColumnAndAddsTheFlowsInLitresAndKilograms)
{
    // With the point the outputs before had after ';' as well.
    const ToolRun run = RunFit(GetParam(), {"--csv", "--decimal-point"});
    std::istringstream actual(run.out);
    std::istringstream expected(Expected(GetParam(), "csv"));
    std::string actualLine;
    std::string expectedLine;
    const char separator = GetParam().separator;
    std::size_t lines = 0;
    while (std::getline(expected, expectedLine))
    {
        ASSERT_TRUE(std::getline(actual, actualLine));
        std::string added;
        for (const char* column : {"out_flow_lh", "out_mass_flow_kgh", "out_kv", "out_presetting", "out_authority"})
            added += separator + std::string(column);
        // A cell quoted for the "; " of a valve's warning alone is quoted no more.
        static const std::regex quotedForNothing("\"([^\",;]*)\"");
        actualLine = std::regex_replace(WithoutValveWarnings(actualLine), quotedForNothing, "$1");
        if (lines == 0)
            EXPECT_EQ(actualLine, expectedLine + added);
        else
        {
            // Two whole numbers after the old columns, then the valve's figures where it has them.
            EXPECT_EQ(actualLine.substr(0, expectedLine.size()), expectedLine);
            EXPECT_TRUE(std::regex_match(actualLine.substr(expectedLine.size()),
                                         std::regex("([,;][0-9]+){2}([,;][0-9.]*){3}")))
                << actualLine;
        }
        ++lines;
    }
    EXPECT_FALSE(std::getline(actual, actualLine));
    EXPECT_GT(lines, 1u);
}

TEST_P(FitProperties, TheReportAndTheSchematicDifferInTheirFlowTextsAlone)
{
    const ToolRun report = RunFit(GetParam(), {});
    EXPECT_NE(report.out.find("Stoffwerte: Näherung der Einzelrechnung"), std::string::npos);
    EXPECT_EQ(WithoutFlowTexts(WithoutNewLines(report.out)), WithoutFlowTexts(Expected(GetParam(), "txt")));

    const std::filesystem::path svg = std::filesystem::path(testing::TempDir()) / (GetParam().name + "-fit.svg");
    RunFit(GetParam(), {"--svg", svg.string()});
    EXPECT_EQ(WithoutFlowTexts(WithoutKilopascals(FileText(svg))), WithoutFlowTexts(Expected(GetParam(), "svg")));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, FitProperties,
    testing::Values(FitCase{"heizung", "heizung.json", ',', {}},
                    FitCase{"radiators",
                            "radiators.csv",
                            ',',
                            {"--medium", "water", "--temperature", "55", "--temperature-difference", "15",
                             "--two-pipe", "--max-gradient", "100", "--max-velocity", "0.7"}},
                    FitCase{"copper",
                            "copper.csv",
                            ';',
                            {"--medium", "water", "--temperature", "10", "--pipe-series", "copper", "--material",
                             "10", "--max-velocity", "1", "--max-gradient", "150", "--reserve", "5"}}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });
} // namespace
