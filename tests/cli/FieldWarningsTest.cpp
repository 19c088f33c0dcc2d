#include "cli/Calculation.h"
#include "cli/FieldWarnings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{
struct WarningCase
{
    std::string name;
    int mode;
    int round;
    int litres;
    Input input;
    std::string text;
    std::string message; // after the option's name; empty: no warning
    InputSpelling spelling = InputSpelling::Option;
};

void PrintTo(const WarningCase& scenario, std::ostream* pStream)
{
    *pStream << scenario.name;
}

class FieldWarningCase : public testing::TestWithParam<WarningCase>
{
};

TEST_P(FieldWarningCase, WarnsForTextsReadWithoutNumberOrWithATailAndForTextsNotRead)
{
    const WarningCase& c = GetParam();
    CalculationRequest request;
    request.mode = c.mode;
    request.round = c.round;
    request.litres = c.litres;
    ASSERT_EQ(SetInput(request, c.input, c.text), std::nullopt);
    const CalculationResult result = Calculate(request);
    const std::vector<FieldWarning> warnings = FieldWarnings(request, result.record);
    if (c.message.empty())
    {
        EXPECT_TRUE(warnings.empty());
        return;
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].field, *FieldOf(c.input));
    EXPECT_EQ(WarningText(warnings[0], "NAME", request, result.record, c.spelling), "NAME" + c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, FieldWarningCase,
    testing::Values(
        WarningCase{"word", ModeFlow, 0, 0, Input::Velocity, "abc", ": 'abc' holds no number and reads as 0"},
        WarningCase{"empty", ModeFlow, 0, 0, Input::Velocity, "", ": '' holds no number and reads as 0"},
        WarningCase{"sign_without_digits", ModeFlow, 0, 0, Input::Side1, "- 5", ": '- 5' holds no number and reads as 0"},
        WarningCase{"unit_after_number", ModeFlow, 0, 0, Input::Side1, "12 mm", ": '12 mm' is read as 12, the rest is ignored"},
        WarningCase{"thousands_point", ModeDimensions, 0, 0, Input::FlowM3h, "1.000,5",
                    ": '1.000,5' is read as 1.000, the rest is ignored"},
        WarningCase{"temperature_in_every_mode", ModeVelocity, 1, 1, Input::Temperature, "warm",
                    ": 'warm' holds no number and reads as 0"},
        WarningCase{"comma_decimal", ModeFlow, 0, 0, Input::Velocity, "3,5", ""},
        WarningCase{"blanks_around", ModeFlow, 0, 0, Input::Velocity, "  3.5 \t", ""},
        WarningCase{"zero_is_a_number", ModeFlow, 0, 0, Input::Velocity, "0", ""},
        WarningCase{"exponent", ModeFlow, 0, 0, Input::Velocity, "2e1", ""},
        WarningCase{"litres_flow_read", ModeVelocity, 0, 1, Input::FlowLs, "abc", ": 'abc' holds no number and reads as 0"},
        WarningCase{"diameter_read_for_round_pipe", ModeVelocity, 1, 0, Input::Diameter, "5 0",
                    ": '5 0' is read as 5, the rest is ignored"},
        // Not read: the mode computes the field whatever the flags say, or a flag makes it a result.
        WarningCase{"flow_computed", ModeFlow, 0, 0, Input::FlowM3h, "abc", " is not read: the flow mode computes it"},
        WarningCase{"velocity_computed", ModeVelocity, 1, 1, Input::Velocity, "3",
                    " is not read: the velocity mode computes it"},
        WarningCase{"side1_computed", ModeDimensions, 0, 0, Input::Side1, "400",
                    " is not read: the dimensions mode computes it"},
        WarningCase{"round_flag_ignored_in_dimensions", ModeDimensions, 1, 0, Input::Diameter, "abc",
                    " is not read: the dimensions mode computes it"},
        WarningCase{"litres_not_set", ModeDimensions, 0, 0, Input::FlowLs, "100",
                    " is not read: the flow is entered in m³/h (add --litres)"},
        WarningCase{"litres_set", ModeVelocity, 0, 1, Input::FlowM3h, "abc",
                    " is not read: the flow is entered in l/s (drop --litres)"},
        WarningCase{"round_not_set", ModeFlow, 0, 0, Input::Diameter, "200",
                    " is not read: the cross-section is a duct given by its two sides (add --round)"},
        WarningCase{"side2_of_round_pipe", ModeFlow, 1, 0, Input::Side2, "abc",
                    " is not read: the cross-section is a round pipe given by its diameter (drop --round)"},
        WarningCase{"litres_column_not_set", ModeVelocity, 1, 0, Input::FlowLs, "100",
                    " is not read: the flow is entered in m³/h (set litres to 1)", InputSpelling::Column},
        WarningCase{"round_column_set", ModeVelocity, 1, 1, Input::Side1, "400",
                    " is not read: the cross-section is a round pipe given by its diameter (set round to 0)",
                    InputSpelling::Column},
        // The temperature read differs from the number given.
        WarningCase{"temperature_above_range", ModeFlow, 0, 0, Input::Temperature, "150",
                    ": '150' is read as 100.0: the temperature is kept within 0 to 100 °C"},
        WarningCase{"temperature_just_above_range", ModeFlow, 0, 0, Input::Temperature, "100,04",
                    ": '100,04' is read as 100.0: the temperature is kept within 0 to 100 °C"},
        WarningCase{"temperature_beyond_doubles", ModeFlow, 0, 0, Input::Temperature, "1e400",
                    ": '1e400' is read as 100.0: the temperature is kept within 0 to 100 °C"},
        WarningCase{"temperature_negative", ModeFlow, 0, 0, Input::Temperature, "-12",
                    ": '-12' is read as 12.0: the sign is dropped"},
        WarningCase{"temperature_negative_above_range", ModeFlow, 0, 0, Input::Temperature, " -150",
                    ": ' -150' is read as 100.0: the sign is dropped and the temperature is kept within 0 to 100 °C"},
        WarningCase{"temperature_shown_rounded", ModeFlow, 0, 0, Input::Temperature, "99.96", ""},
        WarningCase{"temperature_limit", ModeFlow, 0, 0, Input::Temperature, "100", ""},
        WarningCase{"temperature_plus_sign", ModeFlow, 0, 0, Input::Temperature, "+12", ""}),
    [](const testing::TestParamInfo<WarningCase>& info) { return info.param.name; });

TEST(FieldWarnings, FieldsNotGivenNeverWarn)
{
    CalculationRequest request;
    request.mode = ModeFlow;
    EXPECT_TRUE(FieldWarnings(request, Calculate(request).record).empty());
}

TEST(FieldWarnings, ComeInFieldOrder)
{
    CalculationRequest request;
    request.mode = ModeFlow;
    ASSERT_EQ(SetInput(request, Input::Side2, "x"), std::nullopt);
    ASSERT_EQ(SetInput(request, Input::FlowLs, "1"), std::nullopt);
    ASSERT_EQ(SetInput(request, Input::Temperature, "-y"), std::nullopt);
    const std::vector<FieldWarning> warnings = FieldWarnings(request, Calculate(request).record);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0].field, 0u);
    EXPECT_EQ(warnings[1].field, 2u);
    EXPECT_EQ(warnings[2].field, 5u);
}
} // namespace
