#include "formats/Separator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <variant>

namespace
{
struct ChoiceCase
{
    std::string name;
    std::string header;
    std::variant<char, std::string> choice;
    bool complete = true;
};

void PrintTo(const ChoiceCase& scenario, std::ostream* pStream)
{
    *pStream << scenario.name;
}

class SeparatorChoice : public testing::TestWithParam<ChoiceCase>
{
};

TEST_P(SeparatorChoice, FollowsTheHeader)
{
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(ChooseSeparator({c.header, c.complete}), c.choice);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, SeparatorChoice,
    testing::Values(
        ChoiceCase{"commas", "id,velocity\n", ','},
        ChoiceCase{"semicolons", "id;velocity\r\n", ';'},
        ChoiceCase{"one_column", "id\n", ','},
        ChoiceCase{"no_header", "", ','},
        ChoiceCase{"both_outside_quotes", "a;b,c\n", ','},
        ChoiceCase{"comma_inside_quotes", "\"Raum, Nr\";velocity\n", ';'},
        ChoiceCase{"semicolon_inside_quotes", "\"a;b\"\n", ';'},
        ChoiceCase{"doubled_quote_stays_inside", "\"say \"\"x,y\"\"\";b\n", ';'},
        ChoiceCase{"quoted_line_break", "\"a\nb\";c\n", ';'},
        ChoiceCase{"only_the_other_reads_it", "a,b;\"c\"\n", ';'},
        ChoiceCase{"neither_reads_it", "id,\"velocity\"x\n",
                   std::string("no separator fits: with ',': line 1, column 14: text after the closing quote of a "
                               "field; with ';': line 1, column 4: quote inside an unquoted field")},
        ChoiceCase{"too_long_to_check", "a;\"b", ';', false}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST(SeparatorNames, AreCommaSemicolonAndTab)
{
    EXPECT_EQ(SeparatorOfName(","), ',');
    EXPECT_EQ(SeparatorOfName(";"), ';');
    EXPECT_EQ(SeparatorOfName("tab"), '\t');
    for (const char* other : {"", "\t", "TAB", ",,", "|", "comma"})
        EXPECT_EQ(SeparatorOfName(other), std::nullopt) << other;
}
struct FitCase
{
    std::vector<std::string> header;
    std::vector<std::string_view> row;
    char separator;
    std::optional<char> fits;
};

TEST(SeparatorThatFits, IsTheOneUnderWhichHeaderAndRowAgree)
{
    const FitCase kCases[] = {
        {{"velocity"}, {"2", "5"}, kComma, kSemicolon},              // "2,5" in a one-column file
        {{"id;velocity"}, {"R1;3", "5"}, kComma, kSemicolon},        // a German file read with commas
        {{"id,velocity"}, {"R1,3.5", "x"}, kSemicolon, kComma},      // a comma file read with ';'
        {{"id,velocity", "x"}, {"R1,3"}, kSemicolon, kComma},
        {{"id,velocity", "x"}, {"R1,3.5,7"}, kSemicolon, std::nullopt},
        {{"id", "velocity"}, {"R1", "3", "5"}, kComma, std::nullopt}, // ';' would make the header one column
        {{"id", "velocity", "side2"}, {"R1", "3", "250", ""}, kComma, std::nullopt},
        {{"velocity"}, {"2", "5;7"}, kComma, std::nullopt},          // ';' splits the row too
        {{"velocity"}, {"2", "5"}, kSemicolon, kComma},
        {{"id;velocity"}, {"R1", "3"}, kTab, std::nullopt},          // no hint for a tab
        {{"id"}, {"R1", "3"}, kTab, std::nullopt},
    };
    for (const FitCase& c : kCases)
        EXPECT_EQ(SeparatorThatFits(c.header, c.row, c.separator), c.fits)
            << testing::PrintToString(c.header) << " " << testing::PrintToString(c.row);
}

TEST(SeparatorName, IsWhatTheOptionTakes)
{
    for (const char separator : {kComma, kSemicolon, kTab})
        EXPECT_EQ(SeparatorOfName(SeparatorName(separator)), separator);
}
} // namespace
