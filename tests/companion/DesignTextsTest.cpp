#include "DesignCase.h"

#include "design/HeatOutput.h"
#include "design/TargetGradient.h"
#include "dialog/companion/DesignTexts.h"
#include "numtext/FormatFixed.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kSteelMaterial = 3; // "Stahl"

DesignInputs NoInputs(SeriesId waterPipeSeries = SeriesId::Steel)
{
    return ReadDesignInputs({"", "", "", "", ""}, waterPipeSeries);
}

double DuctGradient(const CSizingRecord& r)
{
    return PressureGradient(ShapeRect, r.m_nMedium, r.m_dVelocity, r.m_dSide1, r.m_dSide2, r.m_dRoughness,
                            r.m_dTemperature);
}
} // namespace

TEST(DesignTexts, WorkedExampleOfAir)
{
    const CSizingRecord record = DesignExampleRecord();
    ASSERT_EQ(record.m_strDuctSize, "(463×300) mm");
    const DesignTexts t = DesignTextsFor(record, ReadDesignInputs({"30", "2,5", "", "", ""}, SeriesId::Steel));

    EXPECT_EQ(t.duct.size, "(463×300) mm");
    EXPECT_EQ(t.pipe.size, "Ø421 mm");
    // 2ab / (a + b) of the sides as computed, and the pipe's own diameter.
    EXPECT_EQ(t.duct.hydraulicDiameter, "364.1 mm");
    EXPECT_EQ(t.pipe.hydraulicDiameter, "420.5 mm");
    EXPECT_EQ(t.duct.regime, "turbulent (Colebrook-White)");
    // ρv²/2 = 1.205 kg/m³ × (4 m/s)² / 2, the same in both: equal areas give equal velocities.
    EXPECT_EQ(t.duct.dynamicPressure, "9.64 Pa");
    EXPECT_EQ(t.pipe.dynamicPressure, "9.64 Pa");
    EXPECT_EQ(t.duct.density, "1.205 kg/m³");
    EXPECT_EQ(t.duct.roughness, "0.1500 mm");
    // The gradients are the dialog's, in Pa/m.
    EXPECT_EQ(t.duct.gradient, FormatFixed(DuctGradient(record), 2) + " Pa/m");
    EXPECT_EQ("= " + t.duct.gradient, record.m_strDuctGradient);
    EXPECT_EQ("= " + t.pipe.gradient, record.m_strPipeGradient);

    // The next standard sizes, with the velocity of the same flow in them.
    EXPECT_EQ(t.duct.series, "Rechteckkanal (DIN EN 1505)");
    EXPECT_EQ(t.pipe.series, "Rundrohr (DIN EN 1506)");
    EXPECT_EQ(t.duct.standardSize, "(500×300) mm");
    EXPECT_EQ(t.duct.standardVelocity, "3.70 m/s"); // 2000 / 3600 / (0.5 × 0.3)
    EXPECT_EQ(t.pipe.standardSize, "Ø450 mm");
    EXPECT_EQ(t.pipe.standardVelocity, "3.49 m/s"); // 2000 / 3600 / (π / 4 × 0.45²)

    // 30 m with Σζ = 2.5: R·L and 2.5 × 9.635 Pa.
    const double dFriction = DuctGradient(record) * 30.0;
    EXPECT_EQ(t.duct.runFriction, FormatFixed(dFriction, 2) + " Pa");
    EXPECT_EQ(t.duct.runFittings, "24.09 Pa");
    EXPECT_EQ(t.pipe.runFittings, "24.09 Pa");
    EXPECT_EQ(t.duct.runTotal, "40.01 Pa");

    // No target and air: nothing to show there.
    EXPECT_EQ(t.duct.targetSize, "–");
    EXPECT_EQ(t.pipe.targetStandard, "–");
    EXPECT_EQ(t.heatFlow, "–");
    EXPECT_EQ(t.heatNote, "Nur für Wasser.");
    EXPECT_FALSE(t.flowToTake);
}

TEST(DesignTexts, NothingWhereTheCalculationComputedNoGradient)
{
    const CSizingRecord record = DimensionsRecord(MediumAir, "0", "3,5", "300");
    const DesignTexts t = DesignTextsFor(record, ReadDesignInputs({"30", "2,5", "1", "", ""}, SeriesId::Steel));
    for (const ShapeTexts* pShape : {&t.duct, &t.pipe})
    {
        for (const std::string* pText : {&pShape->size, &pShape->hydraulicDiameter, &pShape->reynolds,
                                         &pShape->gradient, &pShape->standardSize, &pShape->runTotal,
                                         &pShape->targetSize})
            EXPECT_EQ(*pText, "–");
    }
    // Both miss the target for the same reason, which is said once.
    EXPECT_EQ(t.targetNote, TargetMissText(TargetMiss::NoFlow));
}

TEST(DesignTexts, WaterHasNoDuctSeriesAndTakesTheChosenPipeSeries)
{
    // 2 m³/h at 1 m/s beside 20 mm: Ø27 mm.
    const CSizingRecord record = DimensionsRecord(MediumWater, "2", "1", "20", kSteelMaterial);
    ASSERT_EQ(record.m_strPipeSize, "Ø27 mm");

    const DesignTexts steel = DesignTextsFor(record, NoInputs(SeriesId::Steel));
    EXPECT_EQ(steel.duct.series, "–");
    EXPECT_EQ(steel.duct.standardSize, "–");
    EXPECT_EQ(steel.pipeSeries, SeriesId::Steel);
    EXPECT_EQ(steel.pipe.series, "Stahlrohr, mittelschwer (DIN EN 10255)");
    // DN 25, 33.7 × 3.2 mm: 27.3 mm inside.
    EXPECT_EQ(steel.pipe.standardSize, "DN 25");
    EXPECT_EQ(steel.pipe.standardVelocity, "0.95 m/s");

    const DesignTexts copper = DesignTextsFor(record, NoInputs(SeriesId::Copper));
    EXPECT_EQ(copper.pipe.series, "Kupferrohr (DIN EN 1057)");
    EXPECT_NE(copper.pipe.standardSize, "–");
    EXPECT_NE(copper.pipe.standardSize, steel.pipe.standardSize);

    // Beyond the largest steel tube there is none.
    const DesignTexts large = DesignTextsFor(DimensionsRecord(MediumWater, "2000", "4", "300"), NoInputs());
    EXPECT_EQ(large.pipe.standardSize, "–");
}

TEST(DesignTexts, AirAlwaysTakesRoundDucts)
{
    EXPECT_EQ(PipeSeriesFor(MediumAir, SeriesId::Copper), SeriesId::Round);
    EXPECT_EQ(PipeSeriesFor(MediumWater, SeriesId::Copper), SeriesId::Copper);
    for (std::size_t i = 0; i < kPipeSeriesChoices.size(); ++i)
        EXPECT_EQ(PipeSeriesIndex(kPipeSeriesChoices[i]), int(i));
}

TEST(DesignTexts, TargetGradientGivesTheSizesThatMeetIt)
{
    const CSizingRecord record = DesignExampleRecord();
    const DesignTexts t = DesignTextsFor(record, ReadDesignInputs({"", "", "1", "", ""}, SeriesId::Steel));
    const FlowCase flow{MediumAir, 20.0, record.m_dRoughness, record.m_dFlowLs};
    const TargetSize pipe = DiameterForGradient(flow, 1.0);
    const TargetSize duct = Side1ForGradient(flow, 300.0, 1.0);
    ASSERT_TRUE(pipe.dSize && duct.dSize);
    EXPECT_EQ(t.pipe.targetSize, "Ø" + FormatFixed(*pipe.dSize, 1) + " mm");
    EXPECT_EQ(t.duct.targetSize, "(" + FormatFixed(*duct.dSize, 1) + "×300) mm");
    // The standard sizes at or below the target, each with its gradient.
    EXPECT_EQ(t.duct.targetStandard, "(400×300) mm = 0.75 Pa/m");
    EXPECT_EQ(t.pipe.targetStandard, "Ø400 mm = 0.57 Pa/m");
    EXPECT_EQ(t.targetNote, "");
}

TEST(DesignTexts, HeatOutputGivesAFlowTheDialogCanTakeUnlessItComputesTheFlow)
{
    const DesignInputs inputs = ReadDesignInputs({"", "", "", "10", "20"}, SeriesId::Steel);
    const std::optional<HeatFlow> heat = FlowForHeatOutput(10.0, 20.0, 20.0);
    ASSERT_TRUE(heat);

    const DesignTexts t = DesignTextsFor(DimensionsRecord(MediumWater, "2", "1", "20"), inputs);
    ASSERT_TRUE(t.flowToTake);
    EXPECT_EQ(t.flowToTake->dFlowM3h, heat->dFlowM3h);
    EXPECT_EQ(t.heatFlow, FormatFixed(heat->dFlowM3h, 3) + " m³/h = " + FormatFixed(heat->dFlowLs, 3) +
                              " l/s (c_p = " + FormatFixed(heat->dSpecificHeat, 3) + " kJ/(kg·K))");
    EXPECT_EQ(t.heatNote, "");

    CSizingRecord computesFlow = DimensionsRecord(MediumWater, "2", "1", "20");
    computesFlow.m_nMode = ModeFlow;
    const DesignTexts flowMode = DesignTextsFor(computesFlow, inputs);
    EXPECT_EQ(flowMode.heatFlow, t.heatFlow);
    EXPECT_FALSE(flowMode.flowToTake);
    EXPECT_NE(flowMode.heatNote, "");

    // A difference of 0 K carries no heat.
    const DesignInputs noDifferenceInputs = ReadDesignInputs({"", "", "", "10", "0"}, SeriesId::Steel);
    const DesignTexts noDifference = DesignTextsFor(DimensionsRecord(MediumWater, "2", "1", "20"), noDifferenceInputs);
    EXPECT_EQ(noDifference.heatFlow, "–");
    EXPECT_FALSE(noDifference.flowToTake);
}
