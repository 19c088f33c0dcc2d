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
    std::string description; // empty: no warning
};

void PrintTo(const WarningCase& scenario, std::ostream* pStream)
{
    *pStream << scenario.name;
}

class FieldWarningCase : public testing::TestWithParam<WarningCase>
{
};

TEST_P(FieldWarningCase, WarnsOnlyForReadTextsWithoutNumberOrWithATail)
{
    const WarningCase& c = GetParam();
    CalculationRequest request;
    request.mode = c.mode;
    request.round = c.round;
    request.litres = c.litres;
    ASSERT_EQ(SetInput(request, c.input, c.text), std::nullopt);
    const std::vector<FieldWarning> warnings = FieldWarnings(request);
    if (c.description.empty())
    {
        EXPECT_TRUE(warnings.empty());
        return;
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].field, *FieldOf(c.input));
    EXPECT_EQ(DescribeWarning(warnings[0]), c.description);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, FieldWarningCase,
    testing::Values(
        WarningCase{"word", ModeFlow, 0, 0, Input::Velocity, "abc", "'abc' holds no number and reads as 0"},
        WarningCase{"empty", ModeFlow, 0, 0, Input::Velocity, "", "'' holds no number and reads as 0"},
        WarningCase{"sign_without_digits", ModeFlow, 0, 0, Input::Side1, "- 5", "'- 5' holds no number and reads as 0"},
        WarningCase{"unit_after_number", ModeFlow, 0, 0, Input::Side1, "12 mm", "'12 mm' is read as 12, the rest is ignored"},
        WarningCase{"thousands_point", ModeDimensions, 0, 0, Input::FlowM3h, "1.000,5",
                    "'1.000,5' is read as 1.000, the rest is ignored"},
        WarningCase{"temperature_in_every_mode", ModeVelocity, 1, 1, Input::Temperature, "warm",
                    "'warm' holds no number and reads as 0"},
        WarningCase{"comma_decimal", ModeFlow, 0, 0, Input::Velocity, "3,5", ""},
        WarningCase{"blanks_around", ModeFlow, 0, 0, Input::Velocity, "  3.5 \t", ""},
        WarningCase{"zero_is_a_number", ModeFlow, 0, 0, Input::Velocity, "0", ""},
        WarningCase{"exponent", ModeFlow, 0, 0, Input::Velocity, "2e1", ""},
        WarningCase{"computed_field_not_read", ModeFlow, 0, 0, Input::FlowM3h, "abc", ""},
        WarningCase{"other_flow_unit_not_read", ModeVelocity, 0, 1, Input::FlowM3h, "abc", ""},
        WarningCase{"litres_flow_read", ModeVelocity, 0, 1, Input::FlowLs, "abc", "'abc' holds no number and reads as 0"},
        WarningCase{"side2_computed_for_round_pipe", ModeFlow, 1, 0, Input::Side2, "abc", ""},
        WarningCase{"diameter_read_for_round_pipe", ModeVelocity, 1, 0, Input::Diameter, "5 0",
                    "'5 0' is read as 5, the rest is ignored"},
        WarningCase{"round_flag_ignored_in_dimensions", ModeDimensions, 1, 0, Input::Diameter, "abc", ""}),
    [](const testing::TestParamInfo<WarningCase>& info) { return info.param.name; });

TEST(FieldWarnings, FieldsNotGivenNeverWarn)
{
    CalculationRequest request;
    request.mode = ModeFlow;
    EXPECT_TRUE(FieldWarnings(request).empty());
}

TEST(FieldWarnings, ComeInFieldOrder)
{
    CalculationRequest request;
    request.mode = ModeFlow;
    ASSERT_EQ(SetInput(request, Input::Side2, "x"), std::nullopt);
    ASSERT_EQ(SetInput(request, Input::Temperature, "y"), std::nullopt);
    const std::vector<FieldWarning> warnings = FieldWarnings(request);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].field, 0u);
    EXPECT_EQ(warnings[1].field, 5u);
}
} // namespace
