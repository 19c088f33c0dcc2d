#include "numtext/TextMatch.h"

#include <gtest/gtest.h>

#include <string_view>

namespace
{
struct NamePair
{
    std::string_view a;
    std::string_view b;
    bool equal;
};

TEST(TextMatch, NamesEqualButForCaseAndSharpSSpelledOut)
{
    constexpr NamePair kPairs[] = {
        {"", "", true},
        {"Stahl", "stahl", true},
        {"Stahl", "STAHL", true},
        {"Gußeisen", "Gusseisen", true},
        {"Gußeisen", "GUSSEISEN", true},
        {"Gusseisen", "Gußeisen", true},
        {"ß", "ss", true},
        {"ßs", "sß", true},
        {"ßs", "sss", true},
        {"Gußeisen", "Guseisen", false},
        {"Guß", "Gus", false},
        {"Gus", "Guß", false},
        {"Stahl", "Stahl, verzinkt", false},
        {"Stahl, verzinkt", "Stahl", false},
        {"ß", "", false},
        {"Ä", "ä", false}, // only ASCII letters fold
    };
    for (const NamePair& pair : kPairs)
        EXPECT_EQ(EqualsAsName(pair.a, pair.b), pair.equal) << pair.a << " / " << pair.b;
}
} // namespace
