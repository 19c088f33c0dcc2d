#include "RecalculationCase.h"

#include "sizing/FieldRoles.h"
#include "sizing/StartState.h"

#include <gtest/gtest.h>

namespace
{
TEST(StartState, RecordBeforeTheFirstCalculation)
{
    const CSizingRecord record = StartRecord();

    EXPECT_EQ(record.m_nMode, ModeDimensions);
    EXPECT_EQ(record.m_bRound, 0);
    EXPECT_EQ(record.m_bLitres, 0);
    EXPECT_EQ(record.m_nMedium, MediumAir);
    EXPECT_EQ(record.m_dTemperature, 20.0);
    EXPECT_EQ(record.m_dVelocity, 3.5);
    EXPECT_EQ(record.m_dRoughness, 0.15); // "Blech, gefalzt"
    EXPECT_EQ(kWallMaterialTexts[kStartMaterial], "Blech, gefalzt");
    EXPECT_EQ(ShownBy(record), (ShownTexts{"20.0", "", "", "3.50", "", "", "", "", "", ""}));
    EXPECT_EQ(GradientsShownBy(record), (GradientTexts{"", ""}));
}

// The start values give no flow, so nothing can be sized and no gradient is computed.
TEST(StartState, FirstCalculationFillsTheFieldsAndNoResult)
{
    CSizingRecord record = StartRecord();
    RecalculateRecord(record, FieldTextsOf(record));

    EXPECT_EQ(ShownBy(record), (ShownTexts{"20.0", "0", "0.00", "3.50", "0", "0", "0", "", "", ""}));
    EXPECT_EQ(GradientsShownBy(record), (GradientTexts{"", ""}));
    EXPECT_EQ(record.m_dGradient, 0.0);
}

TEST(StartState, RolesOfTheStartMode)
{
    const CSizingRecord record = StartRecord();
    const std::optional<FieldRoles> roles = FieldRolesFor(record.m_nMode, record.m_bRound, record.m_bLitres);
    ASSERT_TRUE(roles.has_value());
    EXPECT_EQ(roles->buttonText, "ENTER = Kanalseite und Ø berechnen");
    EXPECT_FALSE(roles->readOnly[0]); // m³/h, where the dialog puts the focus, is an input
}
} // namespace
