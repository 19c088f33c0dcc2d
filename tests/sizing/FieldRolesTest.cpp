#include "sizing/FieldRoles.h"
#include "sizing/SizingRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Edits in the order 395 396 397 398 399 400: 'I' input, 'R' result (read-only).
// Captions in the order 388 389 390 391 392 393: 'U' underlined, '-' not.
struct RoleRow
{
    int nMode;
    int bRound;
    int bLitres;
    std::string edits;
    bool roundEnabled;
    bool litresEnabled;
    std::string buttonText;
    std::string captions;
};

void PrintTo(const RoleRow& row, std::ostream* os)
{
    *os << "mode " << row.nMode << " round " << row.bRound << " litres " << row.bLitres;
}

std::string EditRoles(const FieldRoles& roles)
{
    std::string text;
    for (bool bReadOnly : roles.readOnly)
        text += bReadOnly ? 'R' : 'I';
    return text;
}

std::string CaptionMarks(const FieldRoles& roles)
{
    std::string text;
    for (bool bUnderlined : roles.underlined)
        text += bUnderlined ? 'U' : '-';
    return text;
}

const std::string kFlowButton = "ENTER = Volumenstrom berechnen";
const std::string kVelocityButton = "ENTER = Geschwindigkeit berechnen";
const std::string kDimensionsButton = "ENTER = Kanalseite und Ø berechnen";

class FieldRolesTable : public ::testing::TestWithParam<RoleRow>
{
};

TEST_P(FieldRolesTable, RowMatchesModeAndFlags)
{
    const RoleRow& row = GetParam();
    const std::optional<FieldRoles> roles = FieldRolesFor(row.nMode, row.bRound, row.bLitres);
    ASSERT_TRUE(roles.has_value());
    EXPECT_EQ(EditRoles(*roles), row.edits);
    EXPECT_EQ(roles->roundEnabled, row.roundEnabled);
    EXPECT_EQ(roles->litresEnabled, row.litresEnabled);
    EXPECT_EQ(std::string(roles->buttonText), row.buttonText);
    EXPECT_EQ(CaptionMarks(*roles), row.captions);
}

// All twelve combinations, written out from the role tables rather than derived.
INSTANTIATE_TEST_SUITE_P(AllCombinations, FieldRolesTable,
                         ::testing::Values(
                             RoleRow{ModeFlow, 0, 0, "RRIIIR", true, false, kFlowButton, "UU----"},
                             RoleRow{ModeFlow, 0, 1, "RRIIIR", true, false, kFlowButton, "UU----"},
                             RoleRow{ModeFlow, 1, 0, "RRIRRI", true, false, kFlowButton, "UU----"},
                             RoleRow{ModeFlow, 1, 1, "RRIRRI", true, false, kFlowButton, "UU----"},
                             RoleRow{ModeVelocity, 0, 0, "IRRIIR", true, true, kVelocityButton, "--U---"},
                             RoleRow{ModeVelocity, 0, 1, "RIRIIR", true, true, kVelocityButton, "--U---"},
                             RoleRow{ModeVelocity, 1, 0, "IRRRRI", true, true, kVelocityButton, "--U---"},
                             RoleRow{ModeVelocity, 1, 1, "RIRRRI", true, true, kVelocityButton, "--U---"},
                             RoleRow{ModeDimensions, 0, 0, "IRIRIR", false, true, kDimensionsButton, "---U-U"},
                             RoleRow{ModeDimensions, 0, 1, "RIIRIR", false, true, kDimensionsButton, "---U-U"},
                             RoleRow{ModeDimensions, 1, 0, "IRIRIR", false, true, kDimensionsButton, "---U-U"},
                             RoleRow{ModeDimensions, 1, 1, "RIIRIR", false, true, kDimensionsButton, "---U-U"}));

TEST(FieldRoles, NoRowForAModeOutsideTheThree)
{
    for (int nMode : {-1, 3, 100})
        EXPECT_FALSE(FieldRolesFor(nMode, 0, 0).has_value()) << "mode " << nMode;
}
} // namespace
