/*
 * Checks how one input, given as text, is put into a CalculationRequest, and how inputs are named
 * as options and as columns. SetInput returns nothing when it accepts a text and a message when it
 * refuses it. Choices and switches are decoded at once, while number fields keep their raw text.
 * The two parameterised tests run one table of accepted and one of refused texts, each case on a
 * fresh request, so no state passes between them.
 */
#include "cli/Inputs.h"
#include "cli/Request.h"

#include "physics/PressureGradient.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// An accepted text and the number it must leave in the request.
struct ChoiceCase
{
    Input input;
    std::string text;
    // A pointer to member lets one test body check mode, medium, material and both switches, which
    // are all int members of the request.
    int CalculationRequest::*member;
    int expected;
};

// Printed with quotes and escapes, so that the blanks and the tab in some texts can be seen in a
// failure.
void PrintTo(const ChoiceCase& scenario, std::ostream* pStream)
{
    *pStream << testing::PrintToString(scenario.text);
}

class AcceptedChoice : public testing::TestWithParam<ChoiceCase>
{
};

TEST_P(AcceptedChoice, SetsItsMember)
{
    const ChoiceCase& c = GetParam();
    CalculationRequest request;
    // Start from a value that no accepted text gives, so that every case shows a change.
    request.*c.member = -7;
    // An empty optional means that the text was accepted; a refusal would show its message here.
    EXPECT_EQ(SetInput(request, c.input, c.text), std::nullopt);
    EXPECT_EQ(request.*c.member, c.expected) << c.text;
}

// Case and surrounding blanks do not count, leading zeros are allowed in an index, and ß may be
// written as ss. Two spellings, verostet and verrostet, lead to material 6. The cases have no
// names and are numbered by position, so one inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Cli, AcceptedChoice,
    testing::Values(ChoiceCase{Input::Mode, "flow", &CalculationRequest::mode, ModeFlow},
                    ChoiceCase{Input::Mode, " Velocity ", &CalculationRequest::mode, ModeVelocity},
                    ChoiceCase{Input::Mode, "DIMENSIONS", &CalculationRequest::mode, ModeDimensions},
                    ChoiceCase{Input::Medium, "air", &CalculationRequest::medium, MediumAir},
                    ChoiceCase{Input::Medium, "Water", &CalculationRequest::medium, MediumWater},
                    ChoiceCase{Input::Medium, "luft", &CalculationRequest::medium, MediumAir},
                    ChoiceCase{Input::Medium, "WASSER", &CalculationRequest::medium, MediumWater},
                    ChoiceCase{Input::Material, "0", &CalculationRequest::material, 0},
                    ChoiceCase{Input::Material, "10", &CalculationRequest::material, 10},
                    ChoiceCase{Input::Material, "007", &CalculationRequest::material, 7},
                    ChoiceCase{Input::Material, "Blech, gefalzt", &CalculationRequest::material, 0},
                    ChoiceCase{Input::Material, "stahl, STARK verostet", &CalculationRequest::material, 6},
                    ChoiceCase{Input::Material, "Stahl, stark verrostet", &CalculationRequest::material, 6},
                    ChoiceCase{Input::Material, "STAHL, STARK VERROSTET", &CalculationRequest::material, 6},
                    ChoiceCase{Input::Material, "Gußeisen", &CalculationRequest::material, 9},
                    ChoiceCase{Input::Material, "Gusseisen", &CalculationRequest::material, 9},
                    ChoiceCase{Input::Material, "GUSSEISEN", &CalculationRequest::material, 9},
                    ChoiceCase{Input::Material, " Glatt\t", &CalculationRequest::material, 10},
                    ChoiceCase{Input::Round, "1", &CalculationRequest::round, 1},
                    ChoiceCase{Input::Round, "no", &CalculationRequest::round, 0},
                    ChoiceCase{Input::Litres, "TRUE", &CalculationRequest::litres, 1},
                    ChoiceCase{Input::Litres, "false", &CalculationRequest::litres, 0},
                    ChoiceCase{Input::Litres, " yes ", &CalculationRequest::litres, 1},
                    ChoiceCase{Input::Round, "0", &CalculationRequest::round, 0},
                    ChoiceCase{Input::Round, "ja", &CalculationRequest::round, 1},
                    ChoiceCase{Input::Round, "NEIN", &CalculationRequest::round, 0},
                    ChoiceCase{Input::Litres, " Ja ", &CalculationRequest::litres, 1},
                    ChoiceCase{Input::Litres, "nein", &CalculationRequest::litres, 0}));

// A text that must be refused, with the complete message expected for it.
struct RefusedCase
{
    Input input;
    std::string text;
    // Without the option's name: on the command line "--mode: " is put in front of it.
    std::string message;
};

void PrintTo(const RefusedCase& scenario, std::ostream* pStream)
{
    *pStream << testing::PrintToString(scenario.text);
}

class RefusedChoice : public testing::TestWithParam<RefusedCase>
{
};

TEST_P(RefusedChoice, SaysWhatIsWrongAndWhatWouldDo)
{
    const RefusedCase& c = GetParam();
    CalculationRequest request;
    // An empty optional equals no string, so a text that is wrongly accepted fails here as well.
    EXPECT_EQ(SetInput(request, c.input, c.text), c.message);
    // A refused text must leave the request as it was made, with its start values, and not half
    // changed.
    EXPECT_EQ(request.mode, kStartMode);
    EXPECT_EQ(request.medium, kStartMedium);
    EXPECT_EQ(request.material, kStartMaterial);
}

// The near misses matter most: "flo" and "j" show that a beginning is not enough, and "Stahl
// verzinkt" that a name needs its comma. The index of twenty nines is beyond 64 bits and has to be
// refused rather than wrap round into the range 0 to 10. The message repeats the text as given.
INSTANTIATE_TEST_SUITE_P(
    Cli, RefusedChoice,
    testing::Values(
        RefusedCase{Input::Mode, "size", "unknown mode 'size'; use flow, velocity or dimensions"},
        RefusedCase{Input::Mode, "flo", "unknown mode 'flo'; use flow, velocity or dimensions"},
        RefusedCase{Input::Medium, "oil", "unknown medium 'oil'; use air, water, Luft or Wasser"},
        RefusedCase{Input::Material, "11", "unknown material '11'; use an index from 0 to 10 or a name that --help lists"},
        RefusedCase{Input::Material, "-1", "unknown material '-1'; use an index from 0 to 10 or a name that --help lists"},
        RefusedCase{Input::Material, "99999999999999999999",
                    "unknown material '99999999999999999999'; use an index from 0 to 10 or a name that --help lists"},
        RefusedCase{Input::Material, "Stahl verzinkt",
                    "unknown material 'Stahl verzinkt'; use an index from 0 to 10 or a name that --help lists"},
        RefusedCase{Input::Material, "", "unknown material ''; use an index from 0 to 10 or a name that --help lists"},
        RefusedCase{Input::Round, "2", "'2' is not a switch value; use 1, 0, true, false, yes, no, ja or nein"},
        RefusedCase{Input::Litres, "j", "'j' is not a switch value; use 1, 0, true, false, yes, no, ja or nein"},
        RefusedCase{Input::Litres, "jein", "'jein' is not a switch value; use 1, 0, true, false, yes, no, ja or nein"},
        RefusedCase{Input::Details, "nee", "'nee' is not a switch value; use 1, 0, true, false, yes, no, ja or nein"}));

TEST(DesignSwitches, TakeTheValuesOfTheDialogSwitches)
{
    // These switches lie inside the request's design part, which the member pointer of ChoiceCase
    // cannot reach, so they have a table of their own.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"yes", true}, {"0", false}, {"Ja", true}, {"nein", false}, {"JA", true}, {" Nein ", false}};
    for (const auto& [text, expected] : cases)
    {
        CalculationRequest request;
        // Both start as the opposite of what is expected, so a call that changes nothing fails.
        request.design.details = !expected;
        request.design.standard = !expected;
        EXPECT_EQ(SetInput(request, Input::Details, text), std::nullopt) << text;
        EXPECT_EQ(SetInput(request, Input::Standard, text), std::nullopt) << text;
        EXPECT_EQ(request.design.details, expected) << text;
        EXPECT_EQ(request.design.standard, expected) << text;
    }
}

TEST(FieldInputs, KeepTheirTextAsItStands)
{
    CalculationRequest request;
    // Blank, comma and unit all have to survive: reading the number is left to a later step, which
    // can then warn about the rest.
    EXPECT_EQ(SetInput(request, Input::Velocity, " 3,5 m/s"), std::nullopt);
    EXPECT_EQ(SetInput(request, Input::Diameter, ""), std::nullopt);
    // The fields are counted in the order of their texts: temperature 0, the two flows 1 and 2,
    // velocity 3, the sides 4 and 5, diameter 6.
    EXPECT_EQ(request.fieldTexts[3], " 3,5 m/s");
    // Given but empty is not the same as not given, which stays without a value as field 0 does
    // below.
    EXPECT_EQ(request.fieldTexts[6], "");
    EXPECT_EQ(request.fieldTexts[0], std::nullopt);
}

TEST(InputNames, OptionsAndColumnsNameEveryInput)
{
    EXPECT_EQ(OptionName(Input::FlowM3h), "--flow-m3h");
    EXPECT_EQ(OptionName(Input::Side1), "--side1");
    // Columns are matched without regard to case or outer blanks, but only with underscores: the
    // hyphens of the option form are refused in the next check.
    EXPECT_EQ(InputOfColumn(" Flow_M3H "), Input::FlowM3h);
    EXPECT_EQ(InputOfColumn("flow-m3h"), std::nullopt);
    EXPECT_EQ(InputOfColumn("id"), std::nullopt);
    // Ties the order of kInputNames to that of the enum: an entry added to one in another place
    // than in the other fails here.
    for (std::size_t i = 0; i < kInputCount; ++i)
        EXPECT_EQ(InputOfColumn(kInputNames[i]), static_cast<Input>(i));
}
} // namespace
