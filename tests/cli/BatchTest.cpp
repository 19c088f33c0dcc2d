#include "ToolRun.h"

#include "formats/CsvReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr std::size_t kAddedColumns = 14; // twelve texts, error, warning
constexpr std::size_t kErrorOffset = 12;
constexpr std::size_t kWarningOffset = 13;

std::vector<std::vector<std::string>> CsvRows(const std::string& text)
{
    std::istringstream in(text);
    CsvReader reader(in);
    CsvRecord record;
    std::vector<std::vector<std::string>> rows;
    while (reader.Next(record))
    {
        EXPECT_EQ(record.error, "");
        rows.emplace_back(record.fields.begin(), record.fields.end());
    }
    return rows;
}

std::vector<nlohmann::json> JsonLines(const std::string& text)
{
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(Batch, PassesEveryInputColumnThroughInOrderBeforeTheTexts)
{
    const std::string input = "note,Side2, id ,mode,velocity,side1,\"odd, name\"\n"
                              "\"a, b\",200,r1,flow,3.5,400,\"say \"\"x\"\"\"\n"
                              "plain,,r2,,,,\n"
                              "\"two\nlines\",250,r3,velocity,,100,z\n";
    const ToolRun run = RunInProcess({"--batch", "-"}, input);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::vector<std::string>> rows = CsvRows(run.out);
    ASSERT_EQ(rows.size(), 4u);

    const std::vector<std::string> header = {"note",       "Side2",         " id ",           "mode",
                                             "velocity",   "side1",         "odd, name",      "out_temperature",
                                             "out_flow_m3h", "out_flow_ls", "out_velocity",   "out_side1",
                                             "out_side2",  "out_diameter",  "out_duct_size",  "out_duct_gradient",
                                             "out_pipe_size", "out_pipe_gradient", "out_side_ratio", "error",
                                             "warning"};
    EXPECT_EQ(rows[0], header);
    const std::vector<std::vector<std::string>> inputs = {{"a, b", "200", "r1", "flow", "3.5", "400", "say \"x\""},
                                                          {"plain", "", "r2", "", "", "", ""},
                                                          {"two\nlines", "250", "r3", "velocity", "", "100", "z"}};
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        ASSERT_EQ(rows[i + 1].size(), inputs[i].size() + kAddedColumns);
        EXPECT_EQ(std::vector<std::string>(rows[i + 1].begin(), rows[i + 1].begin() + 7), inputs[i]);
    }
    // The mixed-case, blank-padded "Side2" is the side 2 column.
    EXPECT_EQ(rows[1][7 + 7], "(400×200) mm");
    EXPECT_EQ(rows[2][7 + 5], "0");
    EXPECT_EQ(rows[3][7 + 5], "250");
}

TEST(Batch, BadRowsInTheMiddleKeepEveryOtherRowInOrder)
{
    const std::string input = "id,mode,medium,round,velocity,side1,side2\n"
                              "1,flow,air,0,3.5,400,200\n"
                              "2,flow,oil,0,3.5,400,200\n"
                              "3,flow,water,0,1,100,100\n"
                              "4,flow,air,maybe,3.5,400,200\n"
                              "5,flow,\"air\"x,0,3.5,400,200\n"
                              "6,flow,air,0,3.5\n"
                              "7,flow,air,1,2,,\n"
                              "8,bogus,air,0,1,1,1\n"
                              "9,velocity,air,0,,400,200\n"
                              "10\n";
    const std::vector<std::string> errors = {
        "",
        "line 3, column medium: unknown medium 'oil'; use air, water, Luft or Wasser",
        "",
        "line 5, column round: 'maybe' is not a switch value; use 1, 0, true, false, yes or no",
        "line 6, column 13: text after the closing quote of a field",
        "line 7: 5 fields where the header has 7",
        "",
        "line 9, column mode: unknown mode 'bogus'; use flow, velocity or dimensions",
        "",
        "line 11: 1 field where the header has 7"};

    const ToolRun csv = RunInProcess({"--batch", "-"}, input);
    EXPECT_EQ(csv.status, 1);
    EXPECT_EQ(csv.err, "talvoro-calc: 6 of 10 rows failed\n");
    const std::vector<std::vector<std::string>> rows = CsvRows(csv.out);
    ASSERT_EQ(rows.size(), errors.size() + 1);
    for (std::size_t i = 0; i < errors.size(); ++i)
    {
        const std::vector<std::string>& row = rows[i + 1];
        ASSERT_EQ(row.size(), 7 + kAddedColumns) << "row " << i + 1;
        EXPECT_EQ(row[0], std::to_string(i + 1));
        EXPECT_EQ(row[7 + kErrorOffset], errors[i]);
        EXPECT_EQ(row[7] == "", !errors[i].empty()) << "texts only for rows that calculate, row " << i + 1;
    }
    EXPECT_TRUE(rows[3][7 + 8].ends_with(" mbar/m")) << "row 3 calculates water: " << rows[3][7 + 8];

    const ToolRun json = RunInProcess({"--batch", "-", "--json"}, input);
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.err, "talvoro-calc: 6 of 10 rows failed\n");
    const std::vector<nlohmann::json> lines = JsonLines(json.out);
    ASSERT_EQ(lines.size(), errors.size());
    for (std::size_t i = 0; i < errors.size(); ++i)
    {
        EXPECT_EQ(lines[i].at("row"), i + 1);
        EXPECT_EQ(lines[i].at("input").at("id"), std::to_string(i + 1));
        EXPECT_EQ(lines[i].value("error", ""), errors[i]);
        EXPECT_EQ(lines[i].contains("results"), errors[i].empty()) << "row " << i + 1;
    }
    EXPECT_EQ(lines[5].at("input"), (nlohmann::json{{"id", "6"}, {"mode", "flow"}, {"medium", "air"}, {"round", "0"},
                                                     {"velocity", "3.5"}}));
}

// The dialog keeps an old gradient text when it cannot compute a new one; rows of a batch
// are separate calculations and must not inherit one from the row before.
TEST(Batch, EveryRowStartsFromTheStartState)
{
    const ToolRun run = RunInProcess({"--batch", "-", "--json"}, "mode,velocity,side1,side2,medium\n"
                                                                  "flow,3.5,400,200,water\n"
                                                                  "flow,3.5,0,200,\n");
    ASSERT_EQ(run.status, 0);
    const std::vector<nlohmann::json> lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].at("results").at("duct_gradient"), "");
    EXPECT_EQ(lines[1].at("results").at("duct_gradient"), "");
    EXPECT_EQ(lines[1].at("results").at("pipe_gradient"), "");
    EXPECT_TRUE(lines[1].at("values").at("gradient_duct").is_null());
}

TEST(Batch, WarningsGoIntoTheirColumnAndTheRunSucceeds)
{
    const std::string input = "mode,velocity,side1,side2\nflow,fast,400,200\nflow,3.5,40 cm,2e2\n";
    const ToolRun csv = RunInProcess({"--batch", "-"}, input);
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.err, "");
    const std::vector<std::vector<std::string>> rows = CsvRows(csv.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][4 + kWarningOffset], "line 2, column velocity: 'fast' holds no number and reads as 0");
    EXPECT_EQ(rows[2][4 + kWarningOffset], "line 3, column side1: '40 cm' is read as 40, the rest is ignored");
    EXPECT_EQ(rows[1][4 + kErrorOffset], "");

    const std::vector<nlohmann::json> lines = JsonLines(RunInProcess({"--batch", "-", "--json"}, input).out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].at("warning"), "line 2, column velocity: 'fast' holds no number and reads as 0");
    EXPECT_FALSE(lines[0].contains("error"));
}

TEST(Batch, FieldsNotReadAndAChangedTemperatureAreWarnedInTheirRow)
{
    const std::string input = "mode,litres,flow_m3h,flow_ls,temperature,side1,side2\n"
                              "velocity,yes,1000,100,-150,400,200\n"
                              "velocity,no,1000,,20,400,200\n";
    const std::string warning = "line 2, column temperature: '-150' is read as 100.0: the sign is dropped and the "
                                "temperature is kept within 0 to 100 °C; line 2, column flow_m3h is not read: the "
                                "flow is entered in l/s (set litres to 0)";
    const ToolRun csv = RunInProcess({"--batch", "-"}, input);
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.err, "");
    const std::vector<std::vector<std::string>> rows = CsvRows(csv.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][7 + kWarningOffset], warning);
    EXPECT_EQ(rows[1][7 + 3], "1.25"); // 100 l/s through 400 × 200 mm
    EXPECT_EQ(rows[2][7 + kWarningOffset], "");

    const std::vector<nlohmann::json> lines = JsonLines(RunInProcess({"--batch", "-", "--json"}, input).out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].at("warning"), warning);
    EXPECT_FALSE(lines[1].contains("warning"));
}

// Names that only resemble the output's are columns like any other.
TEST(Batch, NamesLikeTheOutputsArePassedThrough)
{
    const ToolRun run = RunInProcess({"--batch", "-"}, "errors,out,output,warnings2\na,b,c,d\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(CsvRows(run.out).at(1).at(3), "d");
}

// Yesterday's output fed back in is refused by the name of its first output column.
TEST(Batch, ItsOwnOutputIsRefusedAsInput)
{
    const ToolRun first = RunInProcess({"--batch", "-"}, "id,velocity\nA,3\n");
    ASSERT_EQ(first.status, 0);
    const ToolRun second = RunInProcess({"--batch", "-"}, first.out);
    EXPECT_EQ(second.status, 2);
    EXPECT_EQ(second.err, "talvoro-calc: malformed header: column 'out_temperature' (column 3) is reserved: the "
                          "output adds its own error, warning and out_* columns; rename or remove it\n");
}

// As a spreadsheet set to German writes CSV: the comma is the decimal mark.
TEST(Batch, SemicolonCsvIsReadAndWrittenWithSemicolons)
{
    const std::string input = "id;mode;flow_m3h;velocity;side2;note\n"
                              "R101;dimensions;1000;3,5;250;\"a;b\"\n"
                              "R102;dimensions;640;3;200;c,d\n";
    const ToolRun run = RunInProcess({"--batch", "-"}, input);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "id;mode;flow_m3h;velocity;side2;note;out_temperature;out_flow_m3h;out_flow_ls;out_velocity;"
                       "out_side1;out_side2;out_diameter;out_duct_size;out_duct_gradient;out_pipe_size;"
                       "out_pipe_gradient;out_side_ratio;error;warning\n"
                       "R101;dimensions;1000;3,5;250;\"a;b\";20.0;1000;277.78;3.50;317;250;318;(317×250) mm;"
                       "= 0.57 Pa/m;Ø318 mm;= 0.49 Pa/m;1:1.27;;\n"
                       "R102;dimensions;640;3;200;c,d;20.0;640;177.78;3.00;296;200;275;(296×200) mm;= 0.52 Pa/m;"
                       "Ø275 mm;= 0.44 Pa/m;1:1.48;;\n");

    const std::vector<nlohmann::json> lines = JsonLines(RunInProcess({"--batch", "-", "--json"}, input).out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].at("fields").at("velocity"), "3.50");
    EXPECT_EQ(lines[1].at("input").at("note"), "c,d");
}

TEST(Batch, TheSeparatorOptionOverridesTheHeader)
{
    const ToolRun tab = RunInProcess({"--batch", "-", "--separator", "tab"}, "id\tvelocity\nA\t3;5\n");
    ASSERT_EQ(tab.status, 0) << tab.err;
    const std::string tabRow = tab.out.substr(tab.out.find('\n') + 1);
    EXPECT_TRUE(tabRow.starts_with("A\t3;5\t20.0\t0\t0.00\t3.00\t")) << tabRow;

    // Read with commas, the header is one column whose name holds a semicolon.
    const ToolRun comma = RunInProcess({"--batch", "-", "--separator", ","}, "id;velocity\n\"A;3\"\n");
    ASSERT_EQ(comma.status, 0) << comma.err;
    EXPECT_TRUE(comma.out.starts_with("id;velocity,out_temperature,")) << comma.out;
    EXPECT_TRUE(comma.out.find("\nA;3,20.0,0,0.00,3.50,") != std::string::npos) << comma.out;

    // Given, a separator that does not fit the header is not exchanged for another.
    const ToolRun semicolon = RunInProcess({"--batch", "-", "--separator", ";"}, "id,\"velocity\"x\n");
    EXPECT_EQ(semicolon.status, 2);
    EXPECT_EQ(semicolon.err, "talvoro-calc: malformed header: line 1, column 4: quote inside an unquoted field\n");
}

TEST(Batch, AHeaderAloneGivesNoRows)
{
    const ToolRun csv = RunInProcess({"--batch", "-"}, "id,velocity\r\n");
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(CsvRows(csv.out).size(), 1u);
    const ToolRun json = RunInProcess({"--batch", "-", "--json"}, "id,velocity\r\n");
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out, "");
}

struct HeaderCase
{
    std::string name;
    std::string input;
    std::string message;
};

void PrintTo(const HeaderCase& scenario, std::ostream* pStream)
{
    *pStream << scenario.name;
}

class BadHeader : public testing::TestWithParam<HeaderCase>
{
};

TEST_P(BadHeader, StopsTheRunAsAUsageError)
{
    for (const char* form : {"", "--json"})
    {
        std::vector<std::string> args = {"--batch", "-"};
        if (*form)
            args.push_back(form);
        const ToolRun run = RunInProcess(args, GetParam().input);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "talvoro-calc: " + GetParam().message + "\n");
        EXPECT_EQ(run.out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, BadHeader,
    testing::Values(
        HeaderCase{"empty", "", "the input holds no header line"},
        HeaderCase{"blank_lines_only", "\n\r\n\n", "the input holds no header line"},
        HeaderCase{"quote", "id,\"velocity\"x\n1,2\n",
                   "malformed header: no separator fits: with ',': line 1, column 14: text after the closing quote "
                   "of a field; with ';': line 1, column 4: quote inside an unquoted field"},
        HeaderCase{"input_twice", "velocity,id,VELOCITY \n1,2,3\n",
                   "malformed header: column 'velocity' appears twice, as columns 1 and 3"},
        HeaderCase{"name_twice", "note,id,note\n", "malformed header: column 'note' appears twice, as columns 1 and 3"},
        HeaderCase{"output_text_column", "id,out_temperature\n1,20\n",
                   "malformed header: column 'out_temperature' (column 2) is reserved: the output adds its own error, "
                   "warning and out_* columns; rename or remove it"},
        HeaderCase{"output_error_column", " Error ,id\n", "malformed header: column ' Error ' (column 1) is "
                   "reserved: the output adds its own error, warning and out_* columns; rename or remove it"},
        HeaderCase{"output_warning_column", "id,warning\n", "malformed header: column 'warning' (column 2) is "
                   "reserved: the output adds its own error, warning and out_* columns; rename or remove it"},
        HeaderCase{"output_prefix", "OUT_note\n", "malformed header: column 'OUT_note' (column 1) is reserved: the "
                   "output adds its own error, warning and out_* columns; rename or remove it"},
        HeaderCase{"too_long", std::string(kMaxRecordBytes + 1, 'x') + "\n1\n",
                   "malformed header: line 1: record longer than 1048576 bytes"}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

// A line longer than the cap is one failed row; memory stays bounded and the next rows follow.
TEST(Batch, AnOverlongLineIsOneFailedRow)
{
    const std::string input = "id,velocity\n1,3\n2," + std::string(2 * kMaxRecordBytes, '7') + "\n3,4\n";
    const ToolRun run = RunInProcess({"--batch", "-"}, input);
    EXPECT_EQ(run.status, 1);
    const std::vector<std::vector<std::string>> rows = CsvRows(run.out);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1][0], "1");
    EXPECT_EQ(rows[2][0], "");
    EXPECT_EQ(rows[2][2 + kErrorOffset], "line 3: record longer than 1048576 bytes");
    EXPECT_EQ(rows[3][0], "3");
    EXPECT_EQ(rows[3][2 + 3], "4.00");
}

TEST(Batch, BytesThatAreNotUtf8PassThroughCsvAndAreReplacedInJson)
{
    const std::string input = "id,material\nG\xDF" "eisen,9\n";
    const ToolRun csv = RunInProcess({"--batch", "-"}, input);
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(CsvRows(csv.out).at(1).at(0), "G\xDF" "eisen");

    const ToolRun json = RunInProcess({"--batch", "-", "--json"}, input);
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(JsonLines(json.out).at(0).at("input").at("id"), "G\xEF\xBF\xBD" "eisen");
}
} // namespace
