// --properties fit against the outputs talvoro-calc gave for the same water networks before water's
// reference properties and its flows in l/h and kg/h came: every figure the same to the byte.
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

// The report's head line on the properties, which is new, left out.
std::string WithoutPropertiesLine(const std::string& text)
{
    static const std::regex line("Stoffwerte: [^\n]*\n");
    return std::regex_replace(text, line, "");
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
    for (nlohmann::ordered_json& section : actual["sections"])
        for (const char* key : {"flow_lh", "mass_flow_kgh"})
            EXPECT_EQ(section.erase(key), 1u) << key;
    for (const char* key : {"flow_lh", "mass_flow_kgh"})
        EXPECT_EQ(actual["summary"].erase(key), 1u) << key;
    // Numbers compare as doubles, exactly; the order of the keys as well.
    EXPECT_EQ(actual, expected);
}

TEST_P(FitProperties, TheCsvKeepsEveryColumnAndAddsTheFlowsInLitresAndKilograms)
{
    const ToolRun run = RunFit(GetParam(), {"--csv"});
    std::istringstream actual(run.out);
    std::istringstream expected(Expected(GetParam(), "csv"));
    std::string actualLine;
    std::string expectedLine;
    const char separator = GetParam().separator;
    std::size_t lines = 0;
    while (std::getline(expected, expectedLine))
    {
        ASSERT_TRUE(std::getline(actual, actualLine));
        const std::string added = lines == 0 ? std::string(1, separator) + "out_flow_lh" + separator +
                                                   "out_mass_flow_kgh"
                                             : "";
        if (lines == 0)
            EXPECT_EQ(actualLine, expectedLine + added);
        else
        {
            // Two whole numbers after the old columns.
            const std::size_t last = actualLine.rfind(separator);
            const std::size_t before = actualLine.rfind(separator, last - 1);
            EXPECT_EQ(actualLine.substr(0, before), expectedLine);
            EXPECT_TRUE(std::regex_match(actualLine.substr(before), std::regex("[,;][0-9]+[,;][0-9]+")))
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
    EXPECT_EQ(WithoutFlowTexts(WithoutPropertiesLine(report.out)), WithoutFlowTexts(Expected(GetParam(), "txt")));

    const std::filesystem::path svg = std::filesystem::path(testing::TempDir()) / (GetParam().name + "-fit.svg");
    RunFit(GetParam(), {"--svg", svg.string()});
    EXPECT_EQ(WithoutFlowTexts(FileText(svg)), WithoutFlowTexts(Expected(GetParam(), "svg")));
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
