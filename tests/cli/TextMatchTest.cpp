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
struct DistanceCase
{
    std::string_view a;
    std::string_view b;
    std::size_t distance;
};

TEST(TextMatch, EditDistanceCountsTypingSlips)
{
    constexpr DistanceCase kCases[] = {
        {"", "", 0},
        {"", "mode", 4},
        {"mode", "", 4},
        {"velocity", "Velocity", 0},
        {"velocity", "velocty", 1},       // a letter left out
        {"side1", "side11", 1},           // one typed twice
        {"litres", "liters", 1},          // two neighbours swapped
        {"flow_m3h", "flwo_m3", 2},       // a swap and a letter left out
        {"diameter", "diametre", 1},      // the swap at the end
        {"zeta", "beta", 1},
        {"medium", "material", 5},
        {"ab", "ba", 1},
        {"abc", "ca", 3},                 // no swap of letters that are not neighbours
        {"round", "room", 3},
    };
    for (const DistanceCase& c : kCases)
    {
        EXPECT_EQ(EditDistanceIgnoringCase(c.a, c.b), c.distance) << c.a << " / " << c.b;
        EXPECT_EQ(EditDistanceIgnoringCase(c.b, c.a), c.distance) << c.b << " / " << c.a;
    }
}
} // namespace
