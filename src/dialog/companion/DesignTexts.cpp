#include "dialog/companion/DesignTexts.h"

#include "design/GradientFigures.h"
#include "design/RunLoss.h"
#include "design/StandardSizes.h"
#include "design/TargetGradient.h"
#include "dialog/companion/DesignLabels.h"
#include "sizing/NotZero.h"
#include "sizing/ResultTexts.h"
#include "numtext/FormatFixed.h"
#include "physics/PressureGradient.h"

#include <string_view>

namespace
{
constexpr int kDecimalsMillimetres = 1;
constexpr int kDecimalsReynolds = 0;
constexpr int kDecimalsFrictionFactor = 4;
constexpr int kDecimalsPascal = 2;
constexpr int kDecimalsGradient = 2;
constexpr int kDecimalsDensity = 3;
constexpr int kDecimalsViscosity = 3;
constexpr int kDecimalsRoughness = 4;
constexpr int kDecimalsVelocity = 2;
constexpr int kDecimalsRunLoss = 2;
constexpr int kDecimalsHeatFlow = 3;
constexpr int kDecimalsSpecificHeat = 3;
constexpr double kSquareMillimetresPerSquareMetre = 1000000.0;

constexpr std::string_view kOnlyForWater = "Nur für Wasser.";
constexpr std::string_view kFlowIsAResult =
    "Im Modus „Volumenstrom berechnen“ ist der Volumenstrom ein Ergebnis, keine Eingabe.";

std::string WithUnit(double dValue, int nDecimals, std::string_view unit)
{
    std::string text = FormatFixed(dValue, nDecimals);
    text += ' ';
    text += unit;
    return text;
}

std::string GradientOf(double dGradient)
{
    return WithUnit(dGradient, kDecimalsGradient, "Pa/m");
}

std::string OrNone(std::string text)
{
    return text.empty() ? std::string(kNoFigure) : text;
}

ShapeTexts NoFigures()
{
    const std::string none(kNoFigure);
    return {none, none, none, none, none, none, none, none, none, none,
            none, none, none, none, none, none, none, none, none};
}

FlowCase CaseOf(const CSizingRecord& r)
{
    return {r.m_nMedium, r.m_dTemperature, r.m_dRoughness, r.m_dFlowLs};
}

// Exactly where the calculation computed a gradient, with the arguments it used.
std::optional<GradientFigures> DuctFigures(const CSizingRecord& r)
{
    if (!IsNotZero(r.m_dSide1) || !IsNotZero(r.m_dSide2))
        return std::nullopt;
    return GradientFiguresOf(ShapeRect, r.m_nMedium, r.m_dVelocity, r.m_dSide1, r.m_dSide2, r.m_dRoughness,
                             r.m_dTemperature);
}

std::optional<GradientFigures> PipeFigures(const CSizingRecord& r)
{
    if (!IsNotZero(r.m_dDiameter))
        return std::nullopt;
    return GradientFiguresOf(ShapeRound, r.m_nMedium, r.m_dVelocity, r.m_dDiameter, 0.0, r.m_dRoughness,
                             r.m_dTemperature);
}

void ShowFigures(ShapeTexts& t, const GradientFigures& f)
{
    t.hydraulicDiameter = WithUnit(f.dHydraulicDiameter, kDecimalsMillimetres, "mm");
    t.reynolds = FormatFixed(f.dReynolds, kDecimalsReynolds);
    if (f.dFrictionFactor)
        t.frictionFactor = FormatFixed(*f.dFrictionFactor, kDecimalsFrictionFactor);
    if (f.regime)
        t.regime = RegimeText(*f.regime);
    t.dynamicPressure = WithUnit(f.dDynamicPressure, kDecimalsPascal, "Pa");
    t.gradient = GradientOf(f.dGradient);
    t.density = WithUnit(f.dDensity, kDecimalsDensity, "kg/m³");
    t.viscosity = WithUnit(f.dKinematicViscosity * kSquareMillimetresPerSquareMetre, kDecimalsViscosity, "mm²/s");
    t.roughness = WithUnit(f.dRoughness, kDecimalsRoughness, "mm");
}

template <class TStandard>
void ShowStandard(ShapeTexts& t, const std::optional<TStandard>& standard)
{
    if (!standard)
        return;
    t.standardSize = standard->strText;
    t.standardVelocity = WithUnit(standard->dVelocity, kDecimalsVelocity, "m/s");
    t.standardGradient = GradientOf(standard->dGradient);
}

void ShowRun(ShapeTexts& t, const GradientFigures& f, const DesignInputs& in)
{
    if (!in.dLength && !in.dZeta)
        return;
    const RunLoss loss = RunLossOf(f, in.dLength.value_or(0.0), in.dZeta.value_or(0.0));
    t.runFriction = WithUnit(loss.dFriction, kDecimalsRunLoss, "Pa");
    t.runFittings = WithUnit(loss.dFittings, kDecimalsRunLoss, "Pa");
    t.runTotal = WithUnit(loss.dTotal, kDecimalsRunLoss, "Pa");
}

template <class TStandard>
std::string StandardWithGradient(const std::optional<TStandard>& standard)
{
    if (!standard)
        return std::string(kNoFigure);
    return standard->strText + " = " + GradientOf(standard->dGradient);
}

void AddMiss(std::string& note, std::string_view heading, const TargetSize& size)
{
    if (!size.miss)
        return;
    if (!note.empty())
        note += ' ';
    note += heading;
    note += ": ";
    note += TargetMissText(*size.miss);
}

void ShowTarget(DesignTexts& texts, const CSizingRecord& r, const FlowCase& flow, double dTarget)
{
    const TargetSize pipe = DiameterForGradient(flow, dTarget);
    if (pipe.dSize)
        texts.pipe.targetSize = "Ø" + WithUnit(*pipe.dSize, kDecimalsMillimetres, "mm");
    texts.pipe.targetStandard = StandardWithGradient(SmallestPipeWithin(flow, texts.pipeSeries, dTarget));

    std::optional<TargetSize> duct;
    if (r.m_dSide2 > 0.0)
    {
        duct = Side1ForGradient(flow, r.m_dSide2, dTarget);
        if (duct->dSize)
            texts.duct.targetSize =
                "(" + FormatFixed(*duct->dSize, kDecimalsMillimetres) + "×" + r.m_strSide2 + ") mm";
        if (r.m_nMedium == MediumAir)
            texts.duct.targetStandard =
                StandardWithGradient(SmallestDuctWithin(flow, SizeAsShown(r.m_dSide2), dTarget));
    }

    if (duct && duct->miss && pipe.miss && *duct->miss == *pipe.miss)
    {
        texts.targetNote = TargetMissText(*pipe.miss);
        return;
    }
    if (duct)
        AddMiss(texts.targetNote, kHeadingDuct, *duct);
    AddMiss(texts.targetNote, kHeadingPipe, pipe);
}

void ShowHeat(DesignTexts& texts, const CSizingRecord& r, const DesignInputs& in)
{
    if (r.m_nMedium != MediumWater)
    {
        texts.heatNote = kOnlyForWater;
        return;
    }
    if (!in.dHeatOutput || !in.dTemperatureDifference)
        return;
    const std::optional<HeatFlow> heat =
        FlowForHeatOutput(*in.dHeatOutput, *in.dTemperatureDifference, r.m_dTemperature);
    if (!heat)
        return;
    texts.heatFlow = WithUnit(heat->dFlowM3h, kDecimalsHeatFlow, "m³/h") + " = " +
                     WithUnit(heat->dFlowLs, kDecimalsHeatFlow, "l/s") + " (c_p = " +
                     WithUnit(heat->dSpecificHeat, kDecimalsSpecificHeat, "kJ/(kg·K)") + ")";
    if (r.m_nMode == ModeFlow)
        texts.heatNote = kFlowIsAResult;
    else
        texts.flowToTake = heat;
}
} // namespace

int PipeSeriesIndex(SeriesId series)
{
    for (std::size_t i = 0; i < kPipeSeriesChoices.size(); ++i)
    {
        if (kPipeSeriesChoices[i] == series)
            return int(i);
    }
    return 0;
}

SeriesId PipeSeriesFor(int nMedium, SeriesId waterPipeSeries)
{
    return nMedium == MediumWater ? waterPipeSeries : DefaultPipeSeries(nMedium);
}

DesignTexts DesignTextsFor(const CSizingRecord& record, const DesignInputs& inputs)
{
    DesignTexts texts;
    texts.duct = NoFigures();
    texts.pipe = NoFigures();
    texts.pipeSeries = PipeSeriesFor(record.m_nMedium, inputs.waterPipeSeries);
    texts.heatFlow = kNoFigure;
    const FlowCase flow = CaseOf(record);
    if (record.m_nMedium == MediumAir)
        texts.duct.series = kDuctSeriesText;
    texts.pipe.series = kPipeSeriesTexts[PipeSeriesIndex(texts.pipeSeries)];
    texts.duct.size = OrNone(DuctSizeText(record.m_dSide1, record.m_dSide2, record.m_strSide1, record.m_strSide2));
    texts.pipe.size = OrNone(PipeSizeText(record.m_dDiameter, record.m_strDiameter));

    if (const std::optional<GradientFigures> duct = DuctFigures(record))
    {
        ShowFigures(texts.duct, *duct);
        if (record.m_nMedium == MediumAir)
            ShowStandard(texts.duct,
                         StandardDuctFor(flow, SizeAsShown(record.m_dSide1), SizeAsShown(record.m_dSide2)));
        ShowRun(texts.duct, *duct, inputs);
    }
    if (const std::optional<GradientFigures> pipe = PipeFigures(record))
    {
        ShowFigures(texts.pipe, *pipe);
        ShowStandard(texts.pipe, StandardPipeFor(flow, texts.pipeSeries, SizeAsShown(record.m_dDiameter)));
        ShowRun(texts.pipe, *pipe, inputs);
    }
    if (inputs.dTargetGradient)
        ShowTarget(texts, record, flow, *inputs.dTargetGradient);
    ShowHeat(texts, record, inputs);
    return texts;
}
