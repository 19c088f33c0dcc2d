#include "formats/Separator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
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
} // namespace
