#include "web/SizingPage.h"

#include "dialog/logic/Recalculation.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The texts the page's fields show: the record's own after each calculation.
RecalculationFigures RecalculateShown(CSizingPage& page)
{
    return page.Recalculate(FieldTextsOf(page.Record()));
}

TEST(SizingPage, StartsAsTheDialogOpens)
{
    CSizingPage page;
    EXPECT_EQ(page.BannerShown(), "IDB_1");
    EXPECT_EQ(page.Record().m_nMode, ModeDimensions);
    EXPECT_EQ(page.Record().m_strTemperature, "20.0");
    EXPECT_EQ(page.Record().m_strVelocity, "3.50");
    EXPECT_EQ(page.Record().m_strFlowM3h, "");

    RecalculateShown(page);
    EXPECT_EQ(page.BannerShown(), "IDB_1") << "the start-up calculation shows the first picture again";
    EXPECT_EQ(page.Record().m_strFlowM3h, "0");
    EXPECT_EQ(page.Record().m_strDuctGradient, "");
}

TEST(SizingPage, BannerGoesRoundWithEachCalculation)
{
    CSizingPage page;
    RecalculateShown(page);
    std::string strShown;
    for (int i = 0; i < 6; ++i)
    {
        RecalculateShown(page);
        strShown += page.BannerShown() + " ";
    }
    EXPECT_EQ(strShown, "IDB_2 IDB_3 IDB_4 IDB_5 IDB_1 IDB_2 ");
}

TEST(SizingPage, HandlersChangeTheRecordAsTheDialogsDo)
{
    CSizingPage page;
    page.SetMode(ModeFlow);
    page.ToggleRound();
    page.ToggleLitres();
    page.ToggleLitres();
    page.SetMedium(1);
    page.SetMaterial(3);
    EXPECT_EQ(page.Record().m_nMode, ModeFlow);
    EXPECT_EQ(page.Record().m_bRound, 1);
    EXPECT_EQ(page.Record().m_bLitres, 0);
    EXPECT_EQ(page.Record().m_nMedium, 1);
    EXPECT_EQ(page.Record().m_dRoughness, 0.045);
}

TEST(SizingPage, RoundPipeInWater)
{
    CSizingPage page;
    page.SetMode(ModeFlow);
    page.ToggleRound();
    page.SetMedium(1);
    page.SetMaterial(3);
    const RecalculationFigures figures = page.Recalculate({"60", "", "", "1", "", "", "50"});
    EXPECT_EQ(page.Record().m_strFlowM3h, "7");
    EXPECT_EQ(page.Record().m_strSide1, "44");
    EXPECT_EQ(page.Record().m_strDuctGradient, "= 2.63 mbar/m");
    EXPECT_EQ(page.Record().m_strPipeGradient, "= 2.26 mbar/m");
    EXPECT_TRUE(figures.pipeGradient.has_value());
}

TEST(SizingPage, GradientTextsOutliveACalculationWithoutSizes)
{
    CSizingPage page;
    page.Recalculate({"20", "1000", "", "3,5", "", "250", ""});
    const std::string strDuct = page.Record().m_strDuctGradient;
    EXPECT_EQ(strDuct, "= 0.57 Pa/m");
    page.Recalculate({"20", "1000", "", "0", "", "250", ""});
    EXPECT_EQ(page.Record().m_strDuctSize, "");
    EXPECT_EQ(page.Record().m_strDuctGradient, strDuct);
}
} // namespace
