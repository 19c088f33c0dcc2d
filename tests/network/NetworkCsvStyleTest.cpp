// A network's CSV written back in the style its file was read in, byte for byte.
#include "network/NetworkCalculation.h"
#include "network/NetworkCsv.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A duct from the fan to one outlet, in a file's separator: a decimal comma in zeta, points in a
// length and a room's name, which are the file's own cells and stay as they are.
const std::vector<std::string_view> kCommaFile = {
    "id,parent,length,flow_m3h,zeta,room",
    "A,,10,,\"1,5\",Keller 1.2",
    "B,A,2.5,360,,Büro",
};
const std::vector<std::string_view> kSemicolonFile = {
    "id;parent;length;flow_m3h;zeta;room",
    "A;;10;;1,5;Keller 1.2",
    "B;A;2.5;360;;Büro",
};
const std::vector<std::string_view> kTabFile = {
    "id\tparent\tlength\tflow_m3h\tzeta\troom",
    "A\t\t10\t\t1,5\tKeller 1.2",
    "B\tA\t2.5\t360\t\tBüro",
};

const std::vector<std::string_view> kCommaOutput = {
    "id,parent,length,flow_m3h,zeta,room,out_flow_m3h,out_flow_ls,out_size,out_velocity,out_gradient,"
    "out_friction_pa,out_fittings_pa,out_section_pa,out_path_pa,out_throttle_pa,out_critical,warning",
    "A,,10,,\"1,5\",Keller 1.2,360,100.00,Ø200 mm,3.18,0.73,7.3,9.2,16.5,16.5,,1,",
    "B,A,2.5,360,,Büro,360,100.00,Ø200 mm,3.18,0.73,1.8,0.0,1.8,18.3,0.0,1,",
};
const std::vector<std::string_view> kSemicolonOutput = {
    "id;parent;length;flow_m3h;zeta;room;out_flow_m3h;out_flow_ls;out_size;out_velocity;out_gradient;"
    "out_friction_pa;out_fittings_pa;out_section_pa;out_path_pa;out_throttle_pa;out_critical;warning",
    "A;;10;;1,5;Keller 1.2;360;100,00;Ø200 mm;3,18;0,73;7,3;9,2;16,5;16,5;;1;",
    "B;A;2.5;360;;Büro;360;100,00;Ø200 mm;3,18;0,73;1,8;0,0;1,8;18,3;0,0;1;",
};
const std::vector<std::string_view> kSemicolonOutputWithPoints = {
    "id;parent;length;flow_m3h;zeta;room;out_flow_m3h;out_flow_ls;out_size;out_velocity;out_gradient;"
    "out_friction_pa;out_fittings_pa;out_section_pa;out_path_pa;out_throttle_pa;out_critical;warning",
    "A;;10;;1,5;Keller 1.2;360;100.00;Ø200 mm;3.18;0.73;7.3;9.2;16.5;16.5;;1;",
    "B;A;2.5;360;;Büro;360;100.00;Ø200 mm;3.18;0.73;1.8;0.0;1.8;18.3;0.0;1;",
};
const std::vector<std::string_view> kTabOutput = {
    "id\tparent\tlength\tflow_m3h\tzeta\troom\tout_flow_m3h\tout_flow_ls\tout_size\tout_velocity\tout_gradient\t"
    "out_friction_pa\tout_fittings_pa\tout_section_pa\tout_path_pa\tout_throttle_pa\tout_critical\twarning",
    "A\t\t10\t\t1,5\tKeller 1.2\t360\t100.00\tØ200 mm\t3.18\t0.73\t7.3\t9.2\t16.5\t16.5\t\t1\t",
    "B\tA\t2.5\t360\t\tBüro\t360\t100.00\tØ200 mm\t3.18\t0.73\t1.8\t0.0\t1.8\t18.3\t0.0\t1\t",
};

struct StyleCase
{
    const char* szName;
    std::vector<std::string_view> file;
    bool bByteOrderMark;
    bool bCrLf;
    bool bDecimalPoint; // as talvoro-calc --decimal-point asks
    std::vector<std::string_view> output;
    std::optional<char> separator = std::nullopt; // as given, where the header cannot tell it
};

void PrintTo(const StyleCase& c, std::ostream* os)
{
    *os << c.szName;
}

// The lines, each ended as the file ends them, after its byte order mark.
std::string FileText(const std::vector<std::string_view>& lines, bool bByteOrderMark, bool bCrLf)
{
    std::string text(bByteOrderMark ? kByteOrderMark : std::string_view());
    for (const std::string_view line : lines)
        (text += line) += bCrLf ? "\r\n" : "\n";
    return text;
}

NetworkFrontEndOptions RoundDucts(std::optional<char> separator = std::nullopt)
{
    NetworkFrontEndOptions frontEnd;
    frontEnd.separator = separator;
    frontEnd.texts.shape = "round";
    frontEnd.texts.maxVelocity = "4";
    return frontEnd;
}

std::string WrittenBack(const NetworkCalculation& calculation, bool bDecimalPoint)
{
    NetworkCsvStyle style = CsvStyleOf(calculation);
    if (bDecimalPoint)
        style.bDecimalComma = false;
    std::ostringstream out;
    WriteNetworkCsv(out, calculation.table, calculation.result, style);
    return out.str();
}

class NetworkCsvStyleTest : public testing::TestWithParam<StyleCase>
{
};

TEST_P(NetworkCsvStyleTest, WritesTheFileBackInItsOwnStyle)
{
    const StyleCase& c = GetParam();
    const NetworkCalculation calculation =
        CalculateNetworkText("netz.csv", FileText(c.file, c.bByteOrderMark, c.bCrLf), RoundDucts(c.separator));
    ASSERT_TRUE(calculation.HasFigures());
    EXPECT_EQ(WrittenBack(calculation, c.bDecimalPoint), FileText(c.output, c.bByteOrderMark, c.bCrLf));
}

INSTANTIATE_TEST_SUITE_P(
    Network, NetworkCsvStyleTest,
    testing::Values(StyleCase{"comma", kCommaFile, false, false, false, kCommaOutput},
                    StyleCase{"comma_mark_crlf", kCommaFile, true, true, false, kCommaOutput},
                    StyleCase{"comma_crlf", kCommaFile, false, true, false, kCommaOutput},
                    StyleCase{"semicolon", kSemicolonFile, false, false, false, kSemicolonOutput},
                    StyleCase{"semicolon_mark", kSemicolonFile, true, false, false, kSemicolonOutput},
                    StyleCase{"semicolon_mark_crlf", kSemicolonFile, true, true, false, kSemicolonOutput},
                    StyleCase{"semicolon_point", kSemicolonFile, false, false, true, kSemicolonOutputWithPoints},
                    StyleCase{"semicolon_point_mark_crlf", kSemicolonFile, true, true, true,
                              kSemicolonOutputWithPoints},
                    StyleCase{"tab_crlf", kTabFile, false, true, false, kTabOutput, '\t'}),
    [](const testing::TestParamInfo<StyleCase>& info) { return info.param.szName; });

// A JSON file has no CSV style of its own: its CSV is a new file's, ',' with LF and no mark.
TEST(NetworkCsvStyle, AJsonFileIsWrittenAsANewCsvFile)
{
    const std::string json = "\xEF\xBB\xBF{\"sections\": [\r\n"
                             "{\"id\": \"A\", \"parent\": \"\", \"length\": 10, \"flow_m3h\": null, \"zeta\": 1.5,"
                             " \"room\": \"Keller 1.2\"},\r\n"
                             "{\"id\": \"B\", \"parent\": \"A\", \"length\": 2.5, \"flow_m3h\": 360, \"zeta\": null,"
                             " \"room\": \"Büro\"}]}\r\n";
    const NetworkCalculation calculation = CalculateNetworkText("netz.json", json, RoundDucts());
    ASSERT_TRUE(calculation.HasFigures());
    std::string expected = FileText(kCommaOutput, false, false);
    expected.replace(expected.find("\"1,5\""), 5, "1.5");
    EXPECT_EQ(WrittenBack(calculation, false), expected);
}
} // namespace
