#include "design/DesignTexts.h"

#include "sizing/ExactFieldText.h"
#include "sizing/ResultTexts.h"
#include "numtext/FormatFixed.h"
#include "numtext/ShortestText.h"
#include "physics/PressureGradient.h"

#include <array>
#include <cmath>

namespace
{
constexpr std::array<DesignLineSpec, 11> kDetailsLines = {{
    {"duct_hydraulic_diameter", "Hydraulischer Durchmesser Kanal", true},
    {"duct_reynolds", "Reynolds-Zahl Kanal", true},
    {"duct_friction_factor", "Rohrreibungszahl Kanal", true},
    {"duct_dynamic_pressure", "Staudruck Kanal", true},
    {"pipe_hydraulic_diameter", "Hydraulischer Durchmesser Rohr"},
    {"pipe_reynolds", "Reynolds-Zahl Rohr"},
    {"pipe_friction_factor", "Rohrreibungszahl Rohr"},
    {"pipe_dynamic_pressure", "Staudruck Rohr"},
    {"density", "Dichte"},
    {"kinematic_viscosity", "Kinematische Viskosität"},
    {"roughness", "Rauigkeit"},
}};

constexpr std::array<DesignLineSpec, 2> kStandardLines = {{
    {"standard_duct", "Normgröße Kanal", true},
    {"standard_pipe", "Normgröße Rohr"},
}};

constexpr std::array<DesignLineSpec, 5> kTargetLines = {{
    {"target_gradient", "Ziel-Druckgefälle"},
    {"target_diameter", "Durchmesser für das Ziel"},
    {"target_side1", "Kanalseite 1 für das Ziel", true},
    {"target_standard_pipe", "Normgröße Rohr für das Ziel"},
    {"target_standard_duct", "Normgröße Kanal für das Ziel", true},
}};

constexpr std::array<DesignLineSpec, 2> kRunLines = {{
    {"run_duct", "Druckverlust der Strecke Kanal", true},
    {"run_pipe", "Druckverlust der Strecke Rohr"},
}};

constexpr std::array<DesignLineSpec, 3> kHeatLines = {{
    {"heat_output", "Wärmeleistung"},
    {"specific_heat", "Spezifische Wärmekapazität"},
    {"heat_flow", "Volumenstrom der Wärmeleistung"},
}};

// Decimals of the design texts; sizes as the dialog shows them.
constexpr int kDecimalsHydraulicDiameter = 1;
constexpr int kDecimalsReynolds = 0;
constexpr int kDecimalsFrictionFactor = 5;
constexpr int kDecimalsPressure = 2;
constexpr int kDecimalsDensity = 3;
constexpr int kDecimalsViscosity = 3;
constexpr int kDecimalsSpecificHeat = 4;
constexpr int kDecimalsHeatFlow = 3;
constexpr double kSquareMillimetresPerSquareMetre = 1000000.0;

constexpr std::string_view kNone = "keine";
constexpr std::string_view kAtRest = "keine, das Medium ruht";

std::string WithUnit(std::string text, std::string_view unit)
{
    text += ' ';
    text += unit;
    return text;
}

// "= 0.44 Pa/m", or "= 3.30 mbar/m" for water, as the dialog writes a gradient.
std::string GradientShown(double dGradient, int nMedium)
{
    return GradientText(dGradient, nMedium).value_or(std::string());
}

std::string SizeWithFlow(const std::string& size, double dVelocity, double dGradient, int nMedium)
{
    return size + " bei " + WithUnit(FormatFixed(dVelocity, kDecimalsVelocity), "m/s") + " " +
           GradientShown(dGradient, nMedium);
}

std::string DuctText(const std::optional<StandardDuct>& duct, int nMedium)
{
    return duct ? SizeWithFlow(duct->strText, duct->dVelocity, duct->dGradient, nMedium) : std::string(kNone);
}

std::string PipeText(const std::optional<StandardPipe>& pipe, int nMedium)
{
    return pipe ? SizeWithFlow(pipe->strText, pipe->dVelocity, pipe->dGradient, nMedium) : std::string(kNone);
}

std::string SizeText(const TargetSize& size)
{
    return size.dSize ? WithUnit(FormatFixed(*size.dSize, kDecimalsSide), "mm") : std::string(TargetMissText(*size.miss));
}

std::string FrictionFactorText(const GradientFigures& figures)
{
    if (!figures.dFrictionFactor || !figures.regime)
        return std::string(kAtRest);
    return FormatFixed(*figures.dFrictionFactor, kDecimalsFrictionFactor) + ", " +
           std::string(RegimeText(*figures.regime));
}

void AppendFigureTexts(std::vector<std::string>& texts, const std::optional<GradientFigures>& figures)
{
    if (!figures)
    {
        texts.resize(texts.size() + 4);
        return;
    }
    texts.push_back(WithUnit(FormatFixed(figures->dHydraulicDiameter, kDecimalsHydraulicDiameter), "mm"));
    texts.push_back(FormatFixed(figures->dReynolds, kDecimalsReynolds));
    texts.push_back(FrictionFactorText(*figures));
    texts.push_back(WithUnit(FormatFixed(figures->dDynamicPressure, kDecimalsPressure), "Pa"));
}

std::vector<std::string> DetailsTexts(const DesignResult& design)
{
    std::vector<std::string> texts;
    AppendFigureTexts(texts, design.ductFigures);
    AppendFigureTexts(texts, design.pipeFigures);
    const std::optional<GradientFigures>& any = design.ductFigures ? design.ductFigures : design.pipeFigures;
    if (!any)
    {
        texts.resize(texts.size() + 3);
        return texts;
    }
    texts.push_back(WithUnit(FormatFixed(any->dDensity, kDecimalsDensity), "kg/m³"));
    texts.push_back(
        WithUnit(FormatFixed(any->dKinematicViscosity * kSquareMillimetresPerSquareMetre, kDecimalsViscosity), "mm²/s"));
    texts.push_back(WithUnit(ShortestText(any->dRoughness), "mm"));
    return texts;
}

std::vector<std::string> TargetTexts(const DesignResult& design)
{
    const TargetResult& target = *design.target;
    // The target is echoed in Pa/m, the unit it is read in, whatever the medium.
    return {WithUnit(FormatFixed(target.dGradient, kDecimalsResult), "Pa/m"),
            SizeText(target.diameter),
            target.side1 ? SizeText(*target.side1) : std::string(),
            PipeText(target.standardPipe, design.nMedium),
            target.side1 ? DuctText(target.standardDuct, design.nMedium) : std::string()};
}

std::string RunText(const std::optional<RunLoss>& run)
{
    if (!run)
        return {};
    return WithUnit(FormatFixed(run->dTotal, kDecimalsPressure), "Pa") + " (" + ShortestText(run->dLength) +
           " m: " + WithUnit(FormatFixed(run->dFriction, kDecimalsPressure), "Pa") + ", Σζ = " +
           ShortestText(run->dZeta) + ": " + WithUnit(FormatFixed(run->dFittings, kDecimalsPressure), "Pa") + ")";
}

std::vector<std::string> HeatTexts(const HeatResult& heat)
{
    return {ShortestText(heat.dOutput) + " kW bei ΔT = " + ShortestText(heat.dTemperatureDifference) + " K",
            WithUnit(FormatFixed(heat.dSpecificHeat, kDecimalsSpecificHeat), "kJ/(kg·K)"),
            WithUnit(FormatFixed(heat.dFlowM3h, kDecimalsHeatFlow), "m³/h") + " = " +
                WithUnit(FormatFixed(heat.dFlowLs, kDecimalsHeatFlow), "l/s")};
}
} // namespace

std::span<const DesignLineSpec> LinesOf(DesignPiece piece)
{
    switch (piece)
    {
    case DesignPiece::Details:
        return kDetailsLines;
    case DesignPiece::Standard:
        return kStandardLines;
    case DesignPiece::Target:
        return kTargetLines;
    case DesignPiece::Run:
        return kRunLines;
    case DesignPiece::Heat:
        break;
    }
    return kHeatLines;
}

bool ShowsLine(int nMedium, const DesignLineSpec& line)
{
    return !line.duct || nMedium != MediumWater;
}

bool IsRequested(const DesignResult& design, DesignPiece piece)
{
    switch (piece)
    {
    case DesignPiece::Details:
        return design.details;
    case DesignPiece::Standard:
        return design.standard.has_value();
    case DesignPiece::Target:
        return design.target.has_value();
    case DesignPiece::Run:
        return design.run.has_value();
    case DesignPiece::Heat:
        break;
    }
    return design.heat.has_value();
}

std::vector<std::string> PieceTexts(const DesignResult& design, DesignPiece piece)
{
    switch (piece)
    {
    case DesignPiece::Details:
        return DetailsTexts(design);
    case DesignPiece::Standard:
        return {design.nMedium == MediumWater ? std::string() : DuctText(design.standard->duct, design.nMedium),
                PipeText(design.standard->pipe, design.nMedium)};
    case DesignPiece::Target:
        return TargetTexts(design);
    case DesignPiece::Run:
        return {RunText(design.run->duct), RunText(design.run->pipe)};
    case DesignPiece::Heat:
        break;
    }
    return HeatTexts(*design.heat);
}

std::optional<std::string> HeatFlowFieldText(double dOutputKw, double dTemperatureDifference, double dTemperature,
                                             bool bLitres)
{
    const std::optional<HeatFlow> flow = FlowForHeatOutput(dOutputKw, dTemperatureDifference, dTemperature);
    if (!flow)
        return std::nullopt;
    const double dFlow = bLitres ? flow->dFlowLs : flow->dFlowM3h;
    if (!std::isfinite(dFlow))
        return std::nullopt;
    return ExactFieldText(dFlow);
}
