#include "RecalculationCase.h"

#include <gtest/gtest.h>

namespace
{
// Starts from the reference duct example, so that every result text is filled.
class KeptResults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RecalculationInput in;
        in.nMode = ModeFlow;
        in.velocity = "3.5";
        in.side1 = "400";
        in.side2 = "200";
        record = RecordFor(in);
        figures = Recalculate(record, in);
        ASSERT_EQ(GradientsShownBy(record), (GradientTexts{"= 0.61 Pa/m", "= 0.49 Pa/m"}));
        dPreviousGradient = record.m_dGradient;
    }

    RecalculationFigures RunAgain(int nMode, const RecalculationInput& in)
    {
        record.m_nMode = nMode;
        return Recalculate(record, in);
    }

    CSizingRecord record;
    RecalculationFigures figures;
    double dPreviousGradient = 0.0;
};

// The figures behind the texts are this run's own: both gradients, though the record keeps
// only the pipe's, and none at all where the texts were kept from before.
TEST_F(KeptResults, FiguresAreThoseThisRunComputed)
{
    ASSERT_TRUE(figures.ductGradient && figures.pipeGradient && figures.sideRatio);
    EXPECT_NEAR(*figures.ductGradient, 0.608177, 5e-7);
    EXPECT_NEAR(*figures.pipeGradient, 0.487107, 5e-7);
    EXPECT_EQ(*figures.sideRatio, 2.0);

    RecalculationInput in;
    in.flowM3h = "1000";
    in.velocity = "0";
    in.side2 = "250";
    const RecalculationFigures kept = RunAgain(ModeDimensions, in);
    EXPECT_FALSE(kept.ductGradient);
    EXPECT_FALSE(kept.pipeGradient);
    EXPECT_FALSE(kept.sideRatio);
    EXPECT_EQ(record.m_dGradient, dPreviousGradient);
}

TEST_F(KeptResults, ZeroVelocityKeepsTheGradients)
{
    RecalculationInput in;
    in.flowM3h = "1000";
    in.velocity = "0";
    in.side2 = "250";
    RunAgain(ModeDimensions, in);

    EXPECT_EQ(ShownBy(record), (ShownTexts{"20.0", "1000", "277.78", "0.00", "0", "250", "0", "", "", ""}));
    EXPECT_EQ(GradientsShownBy(record), (GradientTexts{"= 0.61 Pa/m", "= 0.49 Pa/m"}));
    EXPECT_EQ(record.m_dGradient, dPreviousGradient);
}

TEST_F(KeptResults, ZeroSideKeepsTheGradients)
{
    RecalculationInput in;
    in.flowM3h = "1000";
    in.side1 = "0";
    in.side2 = "200";
    RunAgain(ModeVelocity, in);

    EXPECT_EQ(ShownBy(record), (ShownTexts{"20.0", "1000", "277.78", "0.00", "0", "200", "0", "", "", ""}));
    EXPECT_EQ(GradientsShownBy(record), (GradientTexts{"= 0.61 Pa/m", "= 0.49 Pa/m"}));
    EXPECT_EQ(record.m_dGradient, dPreviousGradient);
}

// Only a zero size stops the gradients: a zero flow through a real duct has no loss, and says so.
TEST_F(KeptResults, ZeroFlowThroughARealDuctShowsNoLoss)
{
    RecalculationInput in;
    in.flowM3h = "0";
    in.side1 = "400";
    in.side2 = "200";
    RunAgain(ModeVelocity, in);

    EXPECT_EQ(record.m_strVelocity, "0.00");
    EXPECT_EQ(GradientsShownBy(record), (GradientTexts{"= 0.00 Pa/m", "= 0.00 Pa/m"}));
    EXPECT_EQ(record.m_dGradient, 0.0);
}

// A zero side 2 leaves no duct, but the equal-area pipe of the flow still exists.
TEST_F(KeptResults, ZeroSide2KeepsOnlyTheDuctGradient)
{
    RecalculationInput in;
    in.flowM3h = "1000";
    in.velocity = "3.5";
    in.side2 = "";
    RunAgain(ModeDimensions, in);

    EXPECT_EQ(record.m_strSide1, "0");
    EXPECT_EQ(record.m_strDuctSize, "");
    EXPECT_EQ(record.m_strSideRatio, "");
    EXPECT_EQ(record.m_strPipeSize, "Ø318 mm");
    EXPECT_EQ(record.m_strDuctGradient, "= 0.61 Pa/m");
    EXPECT_EQ(record.m_strPipeGradient, "= 0.49 Pa/m");
    EXPECT_NE(record.m_dGradient, dPreviousGradient); // the new pipe's
}
} // namespace
