/*
 * Drives CSizingPage without a window, the way the page's user would. A test sets mode, shape,
 * units, medium or material through the handlers, passes the seven field texts to Recalculate,
 * then reads the results as exact texts from Record. The page carries state from one calculation
 * to the next, such as the banner position and old gradient texts, so the order of calls within a
 * test matters. Design and HeatFlowText are checked against that same state.
 */
#include "web/SizingPage.h"

#include "design/DesignTexts.h"
#include "design/HeatOutput.h"
#include "sizing/Recalculation.h"
#include "physics/PressureGradient.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
// The texts the page's fields show: the record's own after each calculation.
RecalculationFigures RecalculateShown(CSizingPage& page)
{
    // Feeding the record's texts back in means each call reads what the previous one wrote, as if
    // the user had pressed calculate without typing.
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
    // The first calculation leaves the banner at IDB_1; only later ones move it on.
    EXPECT_EQ(page.BannerShown(), "IDB_1") << "the start-up calculation shows the first picture again";
    EXPECT_EQ(page.Record().m_strFlowM3h, "0");
    EXPECT_EQ(page.Record().m_strDuctGradient, "");
}

TEST(SizingPage, BannerGoesRoundWithEachCalculation)
{
    CSizingPage page;
    // Uses up the calculation that repeats IDB_1, so the loop starts at IDB_2. Six rounds are
    // enough to see the step from IDB_5 back to IDB_1.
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
    // The second toggle undoes the first, hence the expected m_bLitres of 0.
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
    // A 50 mm bore has 1963.5 mm² of area, so 1 m/s gives 7.07 m³/h, shown as 7. The square duct
    // of equal area has a side of 44.3 mm, shown as 44.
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
    // A velocity of zero yields no duct size, yet the gradient text of the previous calculation
    // must stay in the record.
    page.Recalculate({"20", "1000", "", "0", "", "250", ""});
    EXPECT_EQ(page.Record().m_strDuctSize, "");
    EXPECT_EQ(page.Record().m_strDuctGradient, strDuct);
}

DesignRequest StandardSizes()
{
    DesignRequest request;
    request.details = true;
    request.standard = true;
    return request;
}

// The section below the calculator shows the figures of the page's last calculation.
TEST(SizingPage, DesignFollowsTheLastCalculation)
{
    CSizingPage page;
    page.Recalculate({"20", "2000", "", "4", "", "300", ""});
    // 2000 m³/h is 0.556 m³/s. Through 0.5 × 0.3 m that makes 3.70 m/s, and through a 450 mm
    // circle 3.49 m/s.
    EXPECT_EQ(PieceTexts(page.Design(StandardSizes()), DesignPiece::Standard),
              (std::vector<std::string>{"(500×300) mm bei 3.70 m/s = 0.44 Pa/m", "Ø450 mm bei 3.49 m/s = 0.32 Pa/m"}));

    page.Recalculate({"20", "1000", "", "0", "", "250", ""});
    EXPECT_EQ(page.Record().m_strDuctGradient, "= 0.53 Pa/m") << "the dialog keeps the gradient text";
    EXPECT_EQ(PieceTexts(page.Design(StandardSizes()), DesignPiece::Details)[0], "")
        << "but this calculation computed no gradient, so nothing lies behind it";
}

// The temperature is the one the fields show, not the last calculation's; the flow is given for the l/s
// field, which the page switches to before it writes it, and the next calculation reads it back as the
// very flow whether or not the page entered its flow in l/s before.
TEST(SizingPage, HeatFlowTextReachesTheNextCalculationAtFullPrecision)
{
    const std::optional<HeatFlow> flow = FlowForHeatOutput(10.0, 20.0, 70.0);
    ASSERT_TRUE(flow.has_value());
    for (const bool bLitresBefore : {false, true})
    {
        CSizingPage page;
        page.SetMedium(MediumWater);
        if (bLitresBefore)
            page.ToggleLitres();
        // This calculation runs before 70 is entered as the temperature, so HeatFlowText has to
        // take it from the texts passed in.
        RecalculateShown(page);
        SizingFieldTexts texts = {"70", "", "", "0,8", "", "0", ""};
        const std::optional<std::string> text = page.HeatFlowText(texts, 10.0, 20.0);
        ASSERT_TRUE(text.has_value());
        // Brings the page to litres in the run that began without them, so both runs read the text
        // from the l/s field.
        if (!bLitresBefore)
            page.ToggleLitres();
        texts[FieldFlowLs] = *text;
        page.Recalculate(texts);
        // Compares the doubles exactly, so a text rounded to a few decimals would fail here.
        EXPECT_EQ(page.Record().m_dFlowLs, flow->dFlowLs) << *text;
    }
    // With 0.0 as the last argument there is no flow to give, and the result is empty instead of a
    // text.
    EXPECT_FALSE(CSizingPage().HeatFlowText({"70", "", "", "", "", "", ""}, 10.0, 0.0).has_value());
}
} // namespace
