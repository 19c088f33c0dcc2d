#include "FailingBuffer.h"
#include "NetworkTestSupport.h"

#include "formats/InputLimits.h"
#include "formats/Utf8Input.h"
#include "network/TableReading.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ios>
#include <sstream>
#include <streambuf>

namespace
{
NetworkReading ReadCsv(const std::string& text, std::optional<char> separator = std::nullopt)
{
    std::istringstream input(text);
    return ReadNetworkCsv(input, separator);
}

std::vector<std::string> MessagesOf(const NetworkReading& reading)
{
    std::vector<std::string> messages;
    for (const NetworkError& error : reading.errors)
        messages.push_back(error.message);
    return messages;
}

std::vector<std::vector<std::string>> RowsOf(const NetworkTable& table)
{
    std::vector<std::vector<std::string>> rows;
    for (std::size_t row = 0; row < table.RowCount(); ++row)
        rows.push_back(table.Cells(row));
    return rows;
}


TEST(NetworkReaders, CsvTakesTheBatchsSeparatorQuotesByteOrderMarkAndLineEnds)
{
    const NetworkReading reading = ReadCsv("\xEF\xBB\xBFid;parent;length;room\r\nA;;1,5;\"x;y\"\r\n\r\nB;A;2;\r\n");
    ASSERT_TRUE(reading.errors.empty());
    EXPECT_TRUE(reading.warnings.empty());
    EXPECT_EQ(reading.separator, ';');
    EXPECT_EQ(reading.table.Columns(), (std::vector<std::string>{"id", "parent", "length", "room"}));
    ASSERT_EQ(reading.table.RowCount(), 2u);
    EXPECT_EQ(reading.table.Cells(0), (std::vector<std::string>{"A", "", "1,5", "x;y"}));
    EXPECT_EQ(reading.table.Place(0), "line 2");
    EXPECT_EQ(reading.table.Place(1), "line 4");

    const NetworkReading tab = ReadCsv("id\tparent\nA\t\n", '\t');
    ASSERT_TRUE(tab.errors.empty());
    EXPECT_EQ(tab.separator, '\t');
    EXPECT_EQ(tab.table.Columns().size(), 2u);
}

TEST(NetworkReaders, CsvNamesMalformedRowsAndAMissingHeader)
{
    const NetworkReading reading = ReadCsv("id,parent,length\nA,,1\nB,A\nC,\"A,2\n");
    ASSERT_EQ(reading.errors.size(), 2u);
    EXPECT_EQ(reading.errors[0].message, "line 3: 2 fields where the header has 3");
    EXPECT_EQ(reading.errors[0].row, 1u);
    EXPECT_EQ(reading.errors[1].row, 2u);
    EXPECT_TRUE(reading.errors[1].message.starts_with("line 4")) << reading.errors[1].message;

    EXPECT_EQ(ReadCsv("").errors.at(0).message, "the input holds no header line");
}

TEST(NetworkReaders, JsonSectionsTakeNumbersAndStringsAndTheNetworksOptions)
{
    const NetworkReading reading = ReadNetworkJson(R"({
        "network": {"medium": "water", "temperature": 60, "pipe_series": "copper", "max_gradient": "100,5",
                    "two_pipe": true, "side2": null},
        "sections": [
            {"id": "P", "parent": null, "length": 12.5, "note": "Keller"},
            {"id": "H", "parent": "P", "length": "3,5", "heat_output": 2}
        ]})");
    ASSERT_TRUE(reading.errors.empty()) << reading.errors.front().message;
    EXPECT_EQ(reading.table.Columns(), (std::vector<std::string>{"id", "parent", "length", "note", "heat_output"}));
    EXPECT_EQ(reading.table.Cells(0), (std::vector<std::string>{"P", "", "12.5", "Keller", ""}));
    EXPECT_EQ(reading.table.Cells(1), (std::vector<std::string>{"H", "P", "3,5", "", "2"}));
    EXPECT_EQ(reading.table.Place(1), "sections[1]");
    EXPECT_EQ(reading.options.medium, "water");
    EXPECT_EQ(reading.options.temperature, "60");
    EXPECT_EQ(reading.options.maxGradient, "100,5");
    EXPECT_EQ(reading.options.twoPipe, "1");
    EXPECT_FALSE(reading.options.side2);

    NetworkOptions options;
    ASSERT_TRUE(ApplyOptionTexts(options, reading.options).empty());
    EXPECT_EQ(options.maxGradient, 100.5);
    EXPECT_EQ(options.pipeSeries, SeriesId::Copper);
}

TEST(NetworkReaders, JsonThatIsNotANetworkIsNamed)
{
    EXPECT_EQ(ReadNetworkJson("{").errors.at(0).message, "malformed JSON");
    EXPECT_EQ(ReadNetworkJson("[]").errors.at(0).message, "the JSON holds no object");
    EXPECT_EQ(ReadNetworkJson("[1,{\"a\":[2]}] ").errors.at(0).message, "the JSON holds no object");
    EXPECT_EQ(ReadNetworkJson("{}").errors.at(0).message, "sections: the sections are an array of objects");
    EXPECT_EQ(ReadNetworkJson("{\"sections\": []} x").errors.at(0).message, "malformed JSON");
    const NetworkReading reading = ReadNetworkJson(R"({"sections": [3, {"id": [1]}], "network": {"reserve": {}}})");
    EXPECT_EQ(MessagesOf(reading), (std::vector<std::string>{"network.reserve: a text, number or true/false is needed",
                                                             "sections[0]: a section is an object",
                                                             "sections[1], column id: a text or a number is needed"}));
}

// The options' errors come in the options' order, whatever the file's.
TEST(NetworkReaders, JsonOptionsTakeTextsNumbersAndSwitchesAndNameTheirErrorsInOrder)
{
    const NetworkReading reading = ReadNetworkJson(R"({"sections": [], "network": {
        "two_pipe": false, "reserve": [5], "medium": {"a": 1}, "unknown": [1], "temperature": 1.50,
        "unknown": 2, "reserve": 3}})");
    EXPECT_EQ(MessagesOf(reading), (std::vector<std::string>{"network.medium: a text, number or true/false is needed",
                                                             "network.reserve: a text, number or true/false is needed",
                                                             "network.reserve: appears twice",
                                                             "network.unknown: appears twice"}));
    EXPECT_EQ(reading.errors.at(1).column, "reserve");
    EXPECT_EQ(reading.options.twoPipe, "0");
    EXPECT_EQ(reading.options.temperature, "1.5");
    EXPECT_FALSE(reading.options.reserve);
}

// A section read from its "input" object: the figures before and after it are passed over,
// whatever they hold; a key twice is an error either way.
TEST(NetworkReaders, JsonSectionsWithAnInputObjectAreReadFromIt)
{
    const NetworkReading reading = ReadNetworkJson(R"({"sections": [
        {"id": "X", "size": true, "path": [1, {"a": 2}], "input": {"id": "A", "length": 2.0}, "warning": "w"},
        {"input": "not an object", "id": "B"},
        {"id": "C", "figures": {}, "figures": 1, "input": {"id": "C", "ID": "D"}}]})");
    EXPECT_EQ(reading.table.Columns(), (std::vector<std::string>{"id", "length", "input"}));
    EXPECT_EQ(RowsOf(reading.table), (std::vector<std::vector<std::string>>{{"A", "2.0", ""}, {"B", "", "not an object"}, {"C", "", ""}}));
    EXPECT_EQ(MessagesOf(reading), (std::vector<std::string>{"sections[2], column figures: appears twice",
                                                             "sections[2], column ID: appears twice"}));
    EXPECT_EQ(reading.errors.at(1).row, 2u);
    EXPECT_EQ(reading.errors.at(1).column, "ID");
}

// Keys that ColumnIndex takes for one name are one column, named as first written.
TEST(NetworkReaders, JsonKeysOfOneNameAreOneColumn)
{
    const NetworkReading reading =
        ReadNetworkJson(R"({"sections": [{"id": "A", "Length": 1}, {"ID": "B", " length ": 2, "note": "n"}, {"id": "C"}]})");
    ASSERT_TRUE(reading.errors.empty()) << reading.errors.front().message;
    EXPECT_EQ(reading.table.Columns(), (std::vector<std::string>{"id", "Length", "note"}));
    EXPECT_EQ(RowsOf(reading.table),
              (std::vector<std::vector<std::string>>{{"A", "1", ""}, {"B", "2", "n"}, {"C", "", ""}}));
}

// A number reads as a parsed document writes it back, as the JSON output has always shown it.
TEST(NetworkReaders, JsonNumbersReadAsTheirDump)
{
    for (const std::string number : {"3", "-0", "12.50", "1e2", "-1.5E-3", "0.1", "18446744073709551615",
                                      "18446744073709551616", "-9223372036854775809", "123456789012345678901234567890"})
    {
        const NetworkReading reading = ReadNetworkJson(R"({"network": {"reserve": )" + number +
                                                       R"(}, "sections": [{"length": )" + number + "}]}");
        ASSERT_TRUE(reading.errors.empty()) << number;
        const std::string dump = nlohmann::json::parse(number).dump();
        EXPECT_EQ(reading.table.Cell(0, 0), dump) << number;
        EXPECT_EQ(reading.options.reserve, dump) << number;
    }
}

struct HostileCase
{
    std::string name;
    std::string fileName;
    std::string bytes;
    std::vector<std::string> errors;
    std::vector<std::vector<std::string>> rows; // not checked where there are errors
    bool windows1252 = false;
};

void PrintTo(const HostileCase& c, std::ostream* out)
{
    *out << c.name;
}

class HostileNetworkFile : public testing::TestWithParam<HostileCase>
{
};

TEST_P(HostileNetworkFile, GivesItsErrorsOrItsTable)
{
    const HostileCase& c = GetParam();
    std::istringstream input(c.bytes);
    const NetworkReading reading = ReadNetworkFile(c.fileName, input, std::nullopt);
    EXPECT_EQ(MessagesOf(reading), c.errors);
    if (c.errors.empty())
    {
        EXPECT_EQ(RowsOf(reading.table), c.rows);
    }
    EXPECT_EQ(reading.warnings,
              c.windows1252 ? std::vector<std::string>{std::string(kReadAsWindows1252Warning)} : std::vector<std::string>{});
}

const std::string kOverlong(kMaxRecordBytes + 1, 'x');
const std::string kLongest(kMaxRecordBytes, 'x');

// A table of 5000 columns whose rows are near empty: it would hold more cells than the file may.
// The files stay within one chunk of the reader, which has read all of them at the stop.
constexpr std::size_t kWideColumns = 5000;
const std::size_t kRowsThatFit = kFreeCells / kWideColumns;

std::string WideCsv()
{
    std::string csv = "c0";
    for (std::size_t i = 1; i < kWideColumns; ++i)
        csv += ",c" + std::to_string(i);
    csv += '\n';
    for (std::size_t i = 0; i < kRowsThatFit + 10; ++i)
        csv += "x\n";
    return csv;
}

std::string WideJson()
{
    std::string json = R"({"sections": [{"c0": 1)";
    for (std::size_t i = 1; i < kWideColumns; ++i)
        json += ", \"c" + std::to_string(i) + "\": 1";
    json += '}';
    for (std::size_t i = 1; i < kRowsThatFit + 10; ++i)
        json += ", {}";
    return json + "]}";
}

std::string TooManyCells(std::string_view place, std::size_t bytes)
{
    return TooManyCellsMessage(place, kRowsThatFit + 1, kWideColumns, bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Network, HostileNetworkFile,
    testing::Values(
        HostileCase{"csv_windows_1252", "f.csv", "id,parent,length\nB\xFCro,,1\nB\xE4ro,B\xFCro,2\n", {},
                    {{"Büro", "", "1"}, {"Bäro", "Büro", "2"}}, true},
        HostileCase{"json_windows_1252", "f.json", "{\"sections\": [{\"id\": \"B\xFCro\"}, {\"id\": \"B\xE4ro\", \"parent\": \"B\xFCro\"}]}",
                    {}, {{"Büro", ""}, {"Bäro", "Büro"}}, true},
        HostileCase{"csv_invalid_utf8", "f.csv", "id,note\nA,\xC0\xAF\nB,\xED\xA0\x80\nC,x\xE2\x82", {},
                    {{"A", "À¯"}, {"B", "í\u00A0€"}, {"C", "xâ‚"}}, true},
        HostileCase{"json_invalid_utf8_in_a_key", "f.json", "{\"sections\": [{\"id\": \"A\", \"G\xF6\xDF" "e\": \"\xFF\"}]}", {},
                    {{"A", "ÿ"}}, true},
        HostileCase{"csv_valid_utf8", "f.csv", "id\nB\xC3\xBCro\n", {}, {{"Büro"}}, false},
        HostileCase{"csv_overlong_record", "f.csv", "id,note\nA,\"" + kOverlong + "\"\nB,b\n",
                    {"line 2: record longer than 1048576 bytes"}, {}, false},
        HostileCase{"json_overlong_cell", "f.json", "{\"sections\": [{\"id\": \"A\", \"note\": \"" + kOverlong + "\"}]}",
                    {"sections[0], column note: text longer than 1048576 bytes"}, {}, false},
        HostileCase{"json_longest_cell", "f.json", "{\"sections\": [{\"note\": \"" + kLongest + "\"}]}", {},
                    {{kLongest}}, false},
        HostileCase{"json_overlong_key", "f.json", "{\"sections\": [{\"id\": \"A\", \"" + kOverlong + "\": 1}]}",
                    {"sections[0]: a key longer than 1048576 bytes"}, {}, false},
        HostileCase{"json_overlong_option", "f.json", "{\"network\": {\"medium\": \"" + kOverlong + "\"}, \"sections\": []}",
                    {"network.medium: text longer than 1048576 bytes"}, {}, false},
        HostileCase{"json_duplicate_key", "f.json", R"({"sections": [{"id": "A"}, {"id": "B", "length": 1, "Length": 2, "id": "C"}]})",
                    {"sections[1], column Length: appears twice", "sections[1], column id: appears twice"}, {}, false},
        HostileCase{"json_duplicate_option", "f.json", R"({"network": {"two_pipe": true, "two_pipe": false}, "sections": []})",
                    {"network.two_pipe: appears twice"}, {}, false},
        HostileCase{"json_duplicate_sections", "f.json", R"({"sections": [{"id": "A"}], "network": null, "sections": [{"id": "B"}], "network": {}})",
                    {"sections: appears twice", "network: appears twice"}, {}, false},
        HostileCase{"csv_duplicate_header", "f.csv", "id,Length,parent, length \nA,1,,2\n",
                    {"malformed header: column ' length ' appears twice, as columns 2 and 4"}, {}, false},
        HostileCase{"json_boolean_cell", "f.json", R"({"sections": [{"id": "A", "length": true}, {"id": "B", "length": false}]})",
                    {"sections[0], column length: a text or a number is needed",
                     "sections[1], column length: a text or a number is needed"}, {}, false},
        HostileCase{"json_array_and_object_cells", "f.json", R"({"sections": [{"id": ["A"], "length": {"m": 1}}]})",
                    {"sections[0], column id: a text or a number is needed",
                     "sections[0], column length: a text or a number is needed"}, {}, false},
        HostileCase{"json_null_cell_is_empty", "f.json", R"({"sections": [{"id": "A", "parent": null}]})", {},
                    {{"A", ""}}, false},
        HostileCase{"json_deeply_nested", "f.json", "{\"sections\": [{\"id\": \"A\", \"x\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}]}",
                    {"sections[0], column x: a text or a number is needed"}, {}, false},
        HostileCase{"json_number_overflow", "f.json", R"({"sections": [{"length": 1E400}]})", {"malformed JSON"}, {}, false},
        HostileCase{"json_invalid_escape", "f.json", R"({"sections": [{"id": "\ud800"}]})", {"malformed JSON"}, {}, false}),
    [](const testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

TEST(NetworkReaders, SparseTablesStopWhereTheyWouldOutgrowTheirFile)
{
    const std::string csv = WideCsv();
    const NetworkReading fromCsv = ReadCsv(csv);
    EXPECT_EQ(fromCsv.table.RowCount(), kRowsThatFit);
    EXPECT_EQ(fromCsv.errors.back().message, TooManyCells("line " + std::to_string(kRowsThatFit + 2), csv.size()));

    const std::string json = WideJson();
    const NetworkReading fromJson = ReadNetworkJson(json);
    EXPECT_EQ(fromJson.table.RowCount(), kRowsThatFit);
    EXPECT_EQ(MessagesOf(fromJson),
              std::vector<std::string>{TooManyCells("sections[" + std::to_string(kRowsThatFit) + "]", json.size())});
}

TEST(NetworkReaders, AReadErrorIsNamedAsSuch)
{
    for (const std::string fileName : {"f.csv", "f.json", "-"})
        for (const std::string text : {"", "id,parent\nA,\n", "{\"sections\": [{\"id\": \"A\"}"})
        {
            FailingBuffer buffer(text);
            std::istream input(&buffer);
            EXPECT_EQ(MessagesOf(ReadNetworkFile(fileName, input, std::nullopt)).back(), "cannot read the input")
                << fileName << " " << text;
        }
}

TEST(NetworkReaders, AFileIsReadAsJsonByItsNameOrItsFirstByte)
{
    std::istringstream json(R"({"sections": [{"id": "A"}]})");
    EXPECT_EQ(ReadNetworkFile("net.txt", json, std::nullopt).table.Place(0), "sections[0]");
    std::istringstream named(" {\"sections\": []}");
    EXPECT_TRUE(ReadNetworkFile("NET.JSON", named, std::nullopt).errors.empty());
    std::istringstream csv("id\nA\n");
    EXPECT_EQ(ReadNetworkFile("-", csv, std::nullopt).table.Place(0), "line 2");
}

using OptionText = std::optional<std::string> NetworkOptionTexts::*;

NetworkOptionTexts With(std::initializer_list<std::pair<OptionText, std::string>> given)
{
    NetworkOptionTexts texts;
    for (const auto& [member, text] : given)
        texts.*member = text;
    return texts;
}

struct OptionCase
{
    NetworkOptionTexts texts;
    std::vector<std::string> messages;
};

TEST(NetworkOptionsTexts, EveryTextIsReadStrictly)
{
    NetworkOptionTexts texts;
    texts.medium = " Wasser ";
    texts.temperature = "70,5";
    texts.material = "Kupfer, Messing";
    texts.pipeSeries = "STEEL";
    texts.maxVelocity = "1,2";
    texts.maxGradient = "150";
    texts.equipmentPa = "20000";
    texts.reserve = "10";
    texts.twoPipe = "yes";
    texts.temperatureDifference = "20";
    NetworkOptions options;
    ASSERT_TRUE(ApplyOptionTexts(options, texts).empty());
    EXPECT_EQ(options.nMedium, MediumWater);
    EXPECT_EQ(options.dTemperature, 70.5);
    EXPECT_EQ(options.nMaterial, 7);
    EXPECT_EQ(options.pipeSeries, SeriesId::Steel);
    EXPECT_EQ(options.maxVelocity, 1.2);
    EXPECT_EQ(options.maxGradient, 150.0);
    EXPECT_EQ(options.dEquipmentPa, 20000.0);
    EXPECT_EQ(options.dReservePercent, 10.0);
    EXPECT_TRUE(options.bTwoPipe);
    EXPECT_EQ(options.temperatureDifference, 20.0);
    EXPECT_EQ(SectionSeries(options), SeriesId::Steel);
}

TEST(NetworkOptionsTexts, WrongTextsAreNamedAndLeaveTheOptionAsItWas)
{
    const auto errorsOf = [](const NetworkOptionTexts& texts) {
        NetworkOptions options;
        std::vector<std::string> messages;
        for (const NetworkError& error : ApplyOptionTexts(options, texts))
            messages.push_back(error.message);
        return messages;
    };
    const std::vector<OptionCase> cases = {
        {With({{&NetworkOptionTexts::medium, "Öl"}}), {"option medium: unknown medium 'Öl'; use air, water, Luft or Wasser"}},
        {With({{&NetworkOptionTexts::material, "11"}}), {"option material: unknown material '11'; use an index from 0 to 10 or a material's name"}},
        {With({{&NetworkOptionTexts::shape, "oval"}}), {"option shape: unknown shape 'oval'; use rect or round"}},
        {With({{&NetworkOptionTexts::temperature, "120"}}), {"option temperature: '120' is outside 0 to 100 °C"}},
        {With({{&NetworkOptionTexts::maxVelocity, "0"}}), {"option max_velocity: '0' is outside 0.01 to 100 m/s"}},
        {With({{&NetworkOptionTexts::maxGradient, "-2"}}), {"option max_gradient: '-2' is outside 0.001 to 100000 Pa/m"}},
        {With({{&NetworkOptionTexts::side2, "200 mm"}}), {"option side2: '200 mm' is not a number"}},
        {With({{&NetworkOptionTexts::reserve, "x"}}), {"option reserve: 'x' is not a number"}},
        {With({{&NetworkOptionTexts::twoPipe, "maybe"}}), {"option two_pipe: 'maybe' is not a switch value; use 1, 0, true, false, yes, no, ja or nein"}},
        {With({{&NetworkOptionTexts::medium, "water"}, {&NetworkOptionTexts::pipeSeries, "rect"}}), {"option pipe_series: unknown pipe series 'rect'; use steel, copper or round"}},
        // Options of the other medium would be silently ignored.
        {With({{&NetworkOptionTexts::medium, "water"}, {&NetworkOptionTexts::shape, "round"}}), {"option shape: is for air ducts; water networks take pipe_series"}},
        {With({{&NetworkOptionTexts::pipeSeries, "steel"}}), {"option pipe_series: is for water pipes; air networks take shape"}},
        {With({{&NetworkOptionTexts::twoPipe, "1"}}), {"option two_pipe: is for water networks"}},
        {With({{&NetworkOptionTexts::temperatureDifference, "20"}}), {"option temperature_difference: is for water networks"}},
        {With({{&NetworkOptionTexts::properties, "iapws"}}), {"option properties: unknown property model 'iapws'; use reference or fit"}},
    };
    for (const OptionCase& c : cases)
        EXPECT_EQ(errorsOf(c.texts), c.messages);

    NetworkOptions options;
    options.maxVelocity = 3.0;
    ASSERT_EQ(ApplyOptionTexts(options, With({{&NetworkOptionTexts::maxVelocity, "abc"}})).size(), 1u);
    EXPECT_EQ(options.maxVelocity, 3.0);
}

TEST(NetworkOptionsTexts, TheCommandLinesTextsOverrideTheFiles)
{
    NetworkOptionTexts file = With({{&NetworkOptionTexts::medium, "water"}, {&NetworkOptionTexts::temperature, "60"}, {&NetworkOptionTexts::maxGradient, "100"}});
    OverrideOptionTexts(file, With({{&NetworkOptionTexts::temperature, "70"}, {&NetworkOptionTexts::reserve, "5"}}));
    EXPECT_EQ(file.medium, "water");
    EXPECT_EQ(file.temperature, "70");
    EXPECT_EQ(file.maxGradient, "100");
    EXPECT_EQ(file.reserve, "5");
    EXPECT_TRUE(IsOptionGiven(file, kOptionReserve));
    EXPECT_FALSE(IsOptionGiven(file, kOptionShape));
}
} // namespace
