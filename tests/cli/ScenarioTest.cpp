// The dialog's scenarios through every output form: each gives the dialog's texts, and all
// forms give the same twelve texts.
#include "ToolRun.h"

#include "formats/CsvReader.h"
#include "formats/CsvWriter.h"
#include "cli/Inputs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Inputs = std::vector<std::pair<std::string, std::string>>; // column name, text
using Texts = std::array<std::string, kFieldCount + kResultCount>;

// One set of inputs with the texts the dialog shows for it. The table below fills it by position,
// so a member moved or inserted here shifts the values of its rows.
struct Scenario
{
    // Serves as test name and as the id cell of the batch, where it is written without quoting, so
    // it has to keep to letters, digits and underscores.
    std::string name;
    // Named as batch columns, with underscores; ArgsOf turns them into options.
    Inputs inputs;
    std::array<std::string, kFieldCount> fields;
    std::array<std::optional<std::string>, kResultCount> results; // none: not fixed by a known figure
    std::optional<double> ductGradient = std::nullopt;            // Pa/m, as printed to six places
    std::optional<double> pipeGradient = std::nullopt;
    // Half a unit of the last place given: 5e-7 for 0.608177, 5e-4 for 263.259. The default of 0
    // suits only rows without a gradient.
    double tolerance = 0.0;
    std::string warning = {}; // of the single calculation, after "warning: "
};

// Shows a failing scenario by its name instead of by its bytes.
void PrintTo(const Scenario& scenario, std::ostream* pStream)
{
    *pStream << scenario.name;
}

// Empty texts are expectations too: these results must be blank, whereas an entry without a value
// is not checked.
const std::array<std::optional<std::string>, kResultCount> kNoResults = {"", "", "", "", ""};
const std::array<std::optional<std::string>, kResultCount> kDuct400x200 = {"(400×200) mm", "= 0.61 Pa/m", "Ø319 mm",
                                                                          "= 0.49 Pa/m", "1:2.00"};

const std::vector<Scenario> kScenarios = {
    {"start", {}, {"20.0", "0", "0.00", "3.50", "0", "0", "0"}, kNoResults},
    {"flow_duct",
     {{"mode", "flow"}, {"velocity", "3.5"}, {"side1", "400"}, {"side2", "200"}},
     {"20.0", "1008", "280.00", "3.50", "400", "200", "319"},
     kDuct400x200,
     0.608177,
     0.487107,
     5e-7},
    {"velocity_duct",
     {{"mode", "velocity"}, {"flow_m3h", "1008"}, {"side1", "400"}, {"side2", "200"}},
     {"20.0", "1008", "280.00", "3.50", "400", "200", "319"},
     kDuct400x200},
    {"flow_round_water",
     {{"mode", "flow"},
      {"round", "1"},
      {"medium", "water"},
      {"temperature", "60"},
      {"material", "3"},
      {"velocity", "1"},
      {"diameter", "50"}},
     {"60.0", "7", "1.96", "1.00", "44", "44", "50"},
     {"(44×44) mm", "= 2.63 mbar/m", "Ø50 mm", "= 2.26 mbar/m", "1:1.00"},
     263.259,
     226.409,
     5e-4},
    {"dimensions",
     {{"flow_m3h", "1000"}, {"velocity", "3,5"}, {"side2", "250"}},
     {"20.0", "1000", "277.78", "3.50", "317", "250", "318"},
     {"(317×250) mm", "= 0.57 Pa/m", "Ø318 mm", "= 0.49 Pa/m", "1:1.27"}},
    {"dimensions_litres",
     {{"litres", "1"}, {"flow_ls", "100"}, {"velocity", "4"}, {"side2", "200"}},
     {"20.0", "360", "100.00", "4.00", "125", "200", "178"},
     {"(125×200) mm", std::nullopt, "Ø178 mm", std::nullopt, "1:1.60"}},
    {"dimensions_zero_velocity",
     {{"flow_m3h", "1000"}, {"velocity", "0"}, {"side2", "250"}},
     {"20.0", "1000", "277.78", "0.00", "0", "250", "0"},
     kNoResults},
    {"velocity_zero_side",
     {{"mode", "velocity"}, {"flow_m3h", "1000"}, {"side1", "0"}, {"side2", "200"}},
     {"20.0", "1000", "277.78", "0.00", "0", "200", "0"},
     kNoResults},
    {"ratio_of_larger_side",
     {{"mode", "flow"}, {"velocity", "3.5"}, {"side1", "250"}, {"side2", "500"}},
     {"20.0", "1575", "437.50", "3.50", "250", "500", "399"},
     {"(250×500) mm", std::nullopt, "Ø399 mm", std::nullopt, "1:2.00"}},
    {"temperature_above_range",
     {{"temperature", "150"}},
     {"100.0", "0", "0.00", "3.50", "0", "0", "0"},
     kNoResults,
     std::nullopt,
     std::nullopt,
     0.0,
     "--temperature: '150' is read as 100.0: the temperature is kept within 0 to 100 °C"},
    {"temperature_sign_dropped",
     {{"temperature", "-20"}},
     {"20.0", "0", "0.00", "3.50", "0", "0", "0"},
     kNoResults,
     std::nullopt,
     std::nullopt,
     0.0,
     "--temperature: '-20' is read as 20.0: the sign is dropped"},
    {"side_shown_rounded_computed_exact",
     {{"mode", "flow"}, {"velocity", "1"}, {"side1", "12,5"}, {"side2", "100"}},
     {"20.0", "5", "1.25", "1.00", "13", "100", "40"},
     {"(13×100) mm", std::nullopt, "Ø40 mm", std::nullopt, "1:8.00"}},
    {"material_by_name_colebrook",
     {{"mode", "flow"}, {"velocity", "3.5"}, {"side1", "400"}, {"side2", "200"}, {"material", "Gemauert"}},
     {"20.0", "1008", "280.00", "3.50", "400", "200", "319"},
     {"(400×200) mm", "= 1.23 Pa/m", "Ø319 mm", std::nullopt, "1:2.00"},
     1.228326,
     std::nullopt,
     5e-7},
    {"smooth_wall_blasius",
     {{"mode", "flow"}, {"velocity", "3.5"}, {"side1", "400"}, {"side2", "200"}, {"material", "10"}},
     {"20.0", "1008", "280.00", "3.50", "400", "200", "319"},
     {"(400×200) mm", "= 0.55 Pa/m", "Ø319 mm", std::nullopt, "1:2.00"},
     0.554485,
     std::nullopt,
     5e-7},
};

// Turns {"flow_m3h", "1008"} into the two arguments --flow-m3h and 1008.
std::vector<std::string> ArgsOf(const Inputs& inputs)
{
    std::vector<std::string> args;
    for (const auto& [name, text] : inputs)
    {
        std::string option = "--" + name;
        std::replace(option.begin(), option.end(), '_', '-');
        args.push_back(option);
        // As options these two are switches and take no value, so their text is dropped. Listing
        // one in a scenario turns it on whatever its text says; a scenario that wants it off has
        // to leave it out.
        if (name != "round" && name != "litres")
            args.push_back(text);
    }
    return args;
}

// Fields first, then results, the order in which Texts is compared everywhere. A key that is not
// there makes at() throw, which fails the test.
Texts TextsOfJson(const nlohmann::json& json)
{
    Texts texts;
    for (std::size_t i = 0; i < kFieldCount; ++i)
        texts[i] = json.at("fields").at(std::string(kFieldKeys[i])).get<std::string>();
    for (std::size_t i = 0; i < kResultCount; ++i)
        texts[kFieldCount + i] = json.at("results").at(std::string(kResultKeys[i])).get<std::string>();
    return texts;
}

// The text block, caption by caption, as the twelve texts: a caption's value without its unit.
Texts TextsOfBlock(const std::string& block)
{
    // A list for each caption, since Volumenstrom appears twice, once for each unit.
    std::map<std::string, std::vector<std::string>> lines;
    std::istringstream in(block);
    for (std::string line; std::getline(in, line);)
    {
        // The first colon ends the caption; the value may hold another one, as 1:2.00 does.
        const std::size_t colon = line.find(':');
        // The value begins after the colon and one blank. A line that ends at its colon gives an
        // empty text.
        lines[line.substr(0, colon)].push_back(line.size() > colon + 1 ? line.substr(colon + 2) : "");
    }
    // "1008 m³/h" becomes "1008". Sizes are counted in bytes on both sides, so the ³ does no harm.
    const auto withoutUnit = [](const std::string& value, const std::string& unit) {
        EXPECT_TRUE(value.ends_with(" " + unit)) << value;
        return value.substr(0, value.size() - unit.size() - 1);
    };
    // Splits "(400×200) mm = 0.61 Pa/m" into the size and "= 0.61 Pa/m". Either half may be
    // absent, and an empty value gives two empty texts.
    const auto sizeAndGradient = [](const std::string& value) -> std::pair<std::string, std::string> {
        if (value.starts_with("= "))
            return {"", value};
        const std::size_t at = value.find(" = ");
        if (at == std::string::npos)
            return {value, ""};
        // Only the blank is skipped: the equals sign belongs to the gradient's text in the JSON
        // form.
        return {value.substr(0, at), value.substr(at + 1)};
    };
    EXPECT_EQ(lines["Volumenstrom"].size(), 2u);
    // Looking up a caption that was not printed creates an empty list, and at(0) then throws, so a
    // lost line fails the test instead of passing as blank.
    const auto [ductSize, ductGradient] = sizeAndGradient(lines["Druckgefälle Kanal"].at(0));
    const auto [pipeSize, pipeGradient] = sizeAndGradient(lines["Druckgefälle Rohr"].at(0));
    // In the order of the field and result keys, not of the block, which prints the side ratio
    // before the line of the pipe.
    return {withoutUnit(lines["Temperatur des Mediums"].at(0), "°C"),
            withoutUnit(lines["Volumenstrom"].at(0), "m³/h"),
            withoutUnit(lines["Volumenstrom"].at(1), "l/s"),
            withoutUnit(lines["Geschwindigkeit"].at(0), "m/s"),
            withoutUnit(lines["Kanalseite 1"].at(0), "mm"),
            withoutUnit(lines["Kanalseite 2"].at(0), "mm"),
            withoutUnit(lines["Durchmesser"].at(0), "mm"),
            ductSize,
            ductGradient,
            pipeSize,
            pipeGradient,
            lines["Kanal-Seitenverhältnis"].at(0)};
}

// Shared by all output forms; the form's name goes into the message, as the same scenario is
// checked through several of them.
void ExpectScenarioTexts(const Scenario& scenario, const Texts& texts, const std::string& form)
{
    for (std::size_t i = 0; i < kFieldCount; ++i)
        EXPECT_EQ(texts[i], scenario.fields[i]) << form << ", field " << kFieldKeys[i];
    for (std::size_t i = 0; i < kResultCount; ++i)
    {
        // A result without a known figure is passed over here; comparing the forms with each other
        // still covers it.
        if (scenario.results[i])
        {
            EXPECT_EQ(texts[kFieldCount + i], *scenario.results[i]) << form << ", result " << kResultKeys[i];
        }
    }
}

class DialogScenario : public testing::TestWithParam<Scenario>
{
};

// Runs the scenario twice with the same arguments, the second time with --json added, and holds
// both outputs against the table and against each other.
TEST_P(DialogScenario, JsonAndTextFormsGiveTheDialogsTexts)
{
    const Scenario& scenario = GetParam();
    std::vector<std::string> args = ArgsOf(scenario.inputs);
    const ToolRun text = RunInProcess(args);
    args.push_back("--json");
    const ToolRun json = RunInProcess(args);
    // Stops here on a failed run, since parsing its output would only hide the real message behind
    // an exception.
    ASSERT_EQ(text.status, 0) << text.err;
    ASSERT_EQ(json.status, 0) << json.err;
    // Without an expected warning the stream has to be empty, so a scenario also fails on a
    // warning nobody listed.
    EXPECT_EQ(text.err, scenario.warning.empty() ? "" : "talvoro-calc: warning: " + scenario.warning + "\n");

    const nlohmann::json parsed = nlohmann::json::parse(json.out);
    const Texts jsonTexts = TextsOfJson(parsed);
    ExpectScenarioTexts(scenario, jsonTexts, "json");
    // All twelve texts are compared, including the results the scenario leaves open.
    EXPECT_EQ(TextsOfBlock(text.out), jsonTexts);

    const nlohmann::json& values = parsed.at("values");
    // The numbers are in Pa/m for water as well, although its text is in mbar/m.
    if (scenario.ductGradient)
    {
        EXPECT_NEAR(values.at("gradient_duct").get<double>(), *scenario.ductGradient, scenario.tolerance);
    }
    if (scenario.pipeGradient)
    {
        EXPECT_NEAR(values.at("gradient_pipe").get<double>(), *scenario.pipeGradient, scenario.tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, DialogScenario, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<Scenario>& info) { return info.param.name; });

// One file with every scenario as a row, one column per input and blank cells elsewhere.
// The dialog's inputs: a design column would add its own out_* columns.
const std::span<const std::string_view> kDialogInputNames = std::span(kInputNames).first(kFirstDesignInput);

// Builds the table that both batch tests read. Its rows follow kScenarios, and the tests rely on
// that order to pair output with scenarios.
std::string ScenarioBatch()
{
    std::string csv = "id";
    for (const std::string_view name : kDialogInputNames)
    {
        csv += ',';
        csv += name;
    }
    csv += '\n';
    for (const Scenario& scenario : kScenarios)
    {
        csv += scenario.name;
        // Walks the columns rather than the inputs, so every row gets the same number of cells,
        // and a column the scenario does not name stays blank.
        for (const std::string_view name : kDialogInputNames)
        {
            csv += ',';
            // The field is quoted where it must be: the velocity "3,5" would otherwise split into
            // two cells and shift the rest of its row.
            for (const auto& [column, text] : scenario.inputs)
                if (column == name)
                    AppendCsvField(csv, text);
        }
        csv += '\n';
    }
    return csv;
}

TEST(ScenarioBatch, CsvRowsGiveTheSameTextsAsSingleCalculations)
{
    const ToolRun run = RunInProcess({"--batch", "-"}, ScenarioBatch());
    ASSERT_EQ(run.status, 0) << run.err;

    std::istringstream out(run.out);
    CsvReader reader(out);
    CsvRecord record;
    ASSERT_TRUE(reader.Next(record));
    // The input columns are repeated first, the id and then one for each dialog input; the twelve
    // texts start after them.
    const std::size_t firstText = 1 + kDialogInputNames.size();
    // Two more columns follow the texts, the first of them for the error.
    ASSERT_EQ(record.fields.size(), firstText + kFieldCount + kResultCount + 2);
    EXPECT_EQ(record.fields[firstText], "out_temperature");
    for (const Scenario& scenario : kScenarios)
    {
        // Rows have to come out in the order they went in.
        ASSERT_TRUE(reader.Next(record));
        ASSERT_EQ(record.fields.size(), firstText + kFieldCount + kResultCount + 2);
        EXPECT_EQ(record.fields[0], scenario.name);
        Texts texts;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = record.fields[firstText + i];
        ExpectScenarioTexts(scenario, texts, "csv " + scenario.name);

        std::vector<std::string> args = ArgsOf(scenario.inputs);
        args.push_back("--json");
        // Runs the same scenario alone, so that a value carried over from one row to the next
        // would show as a difference.
        EXPECT_EQ(texts, TextsOfJson(nlohmann::json::parse(RunInProcess(args).out))) << scenario.name;
        // The cell right behind the texts holds a row's error and is blank for a row that
        // succeeded.
        EXPECT_EQ(record.fields[firstText + texts.size()], "") << "error of " << scenario.name;
    }
    // There is nothing after the last scenario.
    EXPECT_FALSE(reader.Next(record));
}

TEST(ScenarioBatch, JsonLinesGiveTheSameObjectsAsSingleCalculations)
{
    // The same table as for the CSV test, but each line of the output is a JSON object of its own.
    const ToolRun run = RunInProcess({"--batch", "-", "--json"}, ScenarioBatch());
    ASSERT_EQ(run.status, 0) << run.err;

    std::istringstream out(run.out);
    std::string line;
    for (std::size_t row = 0; row < kScenarios.size(); ++row)
    {
        const Scenario& scenario = kScenarios[row];
        ASSERT_TRUE(std::getline(out, line));
        const nlohmann::json parsed = nlohmann::json::parse(line);
        // Rows count from 1 and the header is not counted.
        EXPECT_EQ(parsed.at("row"), row + 1);
        // The id is no input of the calculation, yet it comes back so that a result can be matched
        // to its row.
        EXPECT_EQ(parsed.at("input").at("id"), scenario.name);
        ExpectScenarioTexts(scenario, TextsOfJson(parsed), "json lines " + scenario.name);

        std::vector<std::string> args = ArgsOf(scenario.inputs);
        args.push_back("--json");
        const nlohmann::json single = nlohmann::json::parse(RunInProcess(args).out);
        // The numbers under values are compared exactly, without a tolerance, since both ways must
        // do the same calculation.
        for (const char* key : {"fields", "results", "values"})
            EXPECT_EQ(parsed.at(key), single.at(key)) << scenario.name << ", " << key;
        EXPECT_FALSE(parsed.contains("error"));
        // The key is there only when there is something to warn about, so its presence alone
        // carries meaning.
        EXPECT_EQ(parsed.contains("warning"), !scenario.warning.empty()) << scenario.name;
    }
    EXPECT_FALSE(std::getline(out, line));
}

TEST(TextForm, SpellsOutEveryLineWithCaptionAndUnit)
{
    // The material is given in another case than the output shows, so the block must print its
    // listed name and not the text that was typed.
    const ToolRun run = RunInProcess({"--mode", "flow", "--velocity", "3.5", "--side1", "400", "--side2", "200",
                                      "--medium", "Luft", "--material", "blech, GEFALZT"});
    ASSERT_EQ(run.status, 0);
    // Compared as a whole, which fixes the order of the lines, the units and the last newline. The
    // temperature was not given and shows its start value.
    EXPECT_EQ(run.out, "Medium: Luft\n"
                       "Rohrart: Blech, gefalzt\n"
                       "Temperatur des Mediums: 20.0 °C\n"
                       "Volumenstrom: 1008 m³/h\n"
                       "Volumenstrom: 280.00 l/s\n"
                       "Geschwindigkeit: 3.50 m/s\n"
                       "Kanalseite 1: 400 mm\n"
                       "Kanalseite 2: 200 mm\n"
                       "Durchmesser: 319 mm\n"
                       "Druckgefälle Kanal: (400×200) mm = 0.61 Pa/m\n"
                       "Kanal-Seitenverhältnis: 1:2.00\n"
                       "Druckgefälle Rohr: Ø319 mm = 0.49 Pa/m\n");
}

TEST(JsonForm, ValuesAreNullWhereNothingIsComputedAndExactElsewhere)
{
    // Without any input the sides are 0, so there is no gradient and no ratio; null keeps that
    // apart from a computed 0.
    const nlohmann::json start = nlohmann::json::parse(RunInProcess({"--json"}).out);
    for (const char* key : {"gradient_duct", "gradient_pipe", "side_ratio"})
        EXPECT_TRUE(start.at("values").at(key).is_null()) << key;
    EXPECT_EQ(start.at("values").at("velocity"), 3.5);
    EXPECT_EQ(start.at("values").at("temperature"), 20.0);

    // Shown as '13', but computed with 12.5, as the dialog does.
    const nlohmann::json exact = nlohmann::json::parse(
        RunInProcess({"--mode", "flow", "--velocity", "1", "--side1", "12,5", "--side2", "100", "--json"}).out);
    EXPECT_EQ(exact.at("values").at("side1"), 12.5);
    EXPECT_EQ(exact.at("values").at("side_ratio"), 8.0);
    // Compared bit for bit, so the program has to reach the same double. The root is about 39.89,
    // which the dialog's text shows as 40.
    EXPECT_EQ(exact.at("values").at("diameter"), std::sqrt(100 * 12.5 * 1.273239546190051));
}

TEST(EmptyFieldTexts, AnEmptyOptionIsAnEmptyFieldButABlankCellKeepsTheStartValue)
{
    // An option given with an empty text counts as an emptied field and reads as 0.
    const nlohmann::json option = nlohmann::json::parse(RunInProcess({"--temperature", "", "--json"}).out);
    EXPECT_EQ(option.at("fields").at("temperature"), "0.0");

    // The row is a single comma, which makes two blank cells. They count as not given, so both
    // fields keep their start values of 20.0 and 3.50.
    const ToolRun batch = RunInProcess({"--batch", "-", "--json"}, "temperature,velocity\n,\n");
    const nlohmann::json row = nlohmann::json::parse(batch.out);
    EXPECT_EQ(row.at("fields").at("temperature"), "20.0");
    EXPECT_EQ(row.at("fields").at("velocity"), "3.50");
}
} // namespace
