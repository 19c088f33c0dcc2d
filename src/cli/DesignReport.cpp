#include "cli/DesignReport.h"

#include "dialog/logic/ResultTexts.h"
#include "numtext/FormatFixed.h"
#include "numtext/ShortestText.h"

#include <array>

namespace
{
constexpr std::array<DesignLineSpec, 11> kDetailsLines = {{
    {"duct_hydraulic_diameter", "Hydraulischer Durchmesser Kanal"},
    {"duct_reynolds", "Reynolds-Zahl Kanal"},
    {"duct_friction_factor", "Rohrreibungszahl Kanal"},
    {"duct_dynamic_pressure", "Staudruck Kanal"},
    {"pipe_hydraulic_diameter", "Hydraulischer Durchmesser Rohr"},
    {"pipe_reynolds", "Reynolds-Zahl Rohr"},
    {"pipe_friction_factor", "Rohrreibungszahl Rohr"},
    {"pipe_dynamic_pressure", "Staudruck Rohr"},
    {"density", "Dichte"},
    {"kinematic_viscosity", "Kinematische Viskosität"},
    {"roughness", "Rauigkeit"},
}};

constexpr std::array<DesignLineSpec, 2> kStandardLines = {{
    {"standard_duct", "Normgröße Kanal"},
    {"standard_pipe", "Normgröße Rohr"},
}};

constexpr std::array<DesignLineSpec, 5> kTargetLines = {{
    {"target_gradient", "Ziel-Druckgefälle"},
    {"target_diameter", "Durchmesser für das Ziel"},
    {"target_side1", "Kanalseite 1 für das Ziel"},
    {"target_standard_pipe", "Normgröße Rohr für das Ziel"},
    {"target_standard_duct", "Normgröße Kanal für das Ziel"},
}};

constexpr std::array<DesignLineSpec, 2> kRunLines = {{
    {"run_duct", "Druckverlust der Strecke Kanal"},
    {"run_pipe", "Druckverlust der Strecke Rohr"},
}};

constexpr std::array<DesignLineSpec, 2> kHeatLines = {{
    {"heat_output", "Wärmeleistung"},
    {"specific_heat", "Spezifische Wärmekapazität"},
}};

constexpr std::array<DesignPiece, kDesignPieceCount> kPieces = {DesignPiece::Details, DesignPiece::Standard,
                                                              DesignPiece::Target, DesignPiece::Run,
                                                              DesignPiece::Heat};

// Decimals of the design texts; sizes as the dialog shows them.
constexpr int kDecimalsHydraulicDiameter = 1;
constexpr int kDecimalsReynolds = 0;
constexpr int kDecimalsFrictionFactor = 5;
constexpr int kDecimalsPressure = 2;
constexpr int kDecimalsDensity = 3;
constexpr int kDecimalsViscosity = 3;
constexpr int kDecimalsSpecificHeat = 4;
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
constexpr std::string_view kGradientTextLead = "= ";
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
    const std::string gradient = GradientShown(target.dGradient, design.nMedium);
    return {gradient.starts_with(kGradientTextLead) ? gradient.substr(kGradientTextLead.size()) : gradient,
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
            WithUnit(FormatFixed(heat.dSpecificHeat, kDecimalsSpecificHeat), "kJ/(kg·K)")};
}

void AppendFiguresJson(JsonAppender& json, const std::optional<GradientFigures>& figures)
{
    if (!figures)
    {
        json.Raw("null");
        return;
    }
    json.Raw(R"({"hydraulic_diameter_mm":)");
    json.Number(figures->dHydraulicDiameter);
    json.Raw(R"(,"reynolds":)");
    json.Number(figures->dReynolds);
    json.Raw(R"(,"friction_factor":)");
    json.NumberOrNull(figures->dFrictionFactor);
    json.Raw(R"(,"regime":)");
    if (figures->regime)
        json.String(RegimeName(*figures->regime));
    else
        json.Raw("null");
    json.Raw(R"(,"dynamic_pressure_pa":)");
    json.Number(figures->dDynamicPressure);
    json.Raw(R"(,"density_kg_m3":)");
    json.Number(figures->dDensity);
    json.Raw(R"(,"kinematic_viscosity_m2_s":)");
    json.Number(figures->dKinematicViscosity);
    json.Raw(R"(,"roughness_mm":)");
    json.Number(figures->dRoughness);
    json.Raw('}');
}

void AppendDuctJson(JsonAppender& json, const std::optional<StandardDuct>& duct)
{
    if (!duct)
    {
        json.Raw("null");
        return;
    }
    json.Raw(R"({"series":)");
    json.String(SeriesOf(SeriesId::Rect).name);
    json.Raw(R"(,"side1":)");
    json.Number(duct->side1.dSize);
    json.Raw(R"(,"side2":)");
    json.Number(duct->side2.dSize);
    json.Raw(R"(,"velocity":)");
    json.Number(duct->dVelocity);
    json.Raw(R"(,"gradient":)");
    json.Number(duct->dGradient);
    json.Raw(R"(,"text":)");
    json.String(duct->strText);
    json.Raw('}');
}

void AppendPipeJson(JsonAppender& json, const std::optional<StandardPipe>& pipe)
{
    if (!pipe)
    {
        json.Raw("null");
        return;
    }
    json.Raw(R"({"series":)");
    json.String(SeriesOf(pipe->series).name);
    json.Raw(R"(,"nominal":)");
    json.String(pipe->size.nominal);
    json.Raw(R"(,"diameter":)");
    json.Number(pipe->size.dSize);
    json.Raw(R"(,"velocity":)");
    json.Number(pipe->dVelocity);
    json.Raw(R"(,"gradient":)");
    json.Number(pipe->dGradient);
    json.Raw(R"(,"text":)");
    json.String(pipe->strText);
    json.Raw('}');
}

void AppendRunJson(JsonAppender& json, const std::optional<RunLoss>& run)
{
    if (!run)
    {
        json.Raw("null");
        return;
    }
    json.Raw(R"({"length_m":)");
    json.Number(run->dLength);
    json.Raw(R"(,"zeta":)");
    json.Number(run->dZeta);
    json.Raw(R"(,"friction_pa":)");
    json.Number(run->dFriction);
    json.Raw(R"(,"fittings_pa":)");
    json.Number(run->dFittings);
    json.Raw(R"(,"total_pa":)");
    json.Number(run->dTotal);
    json.Raw('}');
}

void AppendTargetJson(JsonAppender& json, const TargetResult& target)
{
    json.Raw(R"({"gradient":)");
    json.Number(target.dGradient);
    json.Raw(R"(,"diameter":)");
    json.NumberOrNull(target.diameter.dSize);
    json.Raw(R"(,"side1":)");
    json.NumberOrNull(target.side1 ? target.side1->dSize : std::optional<double>());
    json.Raw(R"(,"standard_pipe":)");
    AppendPipeJson(json, target.standardPipe);
    json.Raw(R"(,"standard_duct":)");
    AppendDuctJson(json, target.standardDuct);
    json.Raw('}');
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

std::optional<DesignPiece> PieceOf(Input input)
{
    switch (input)
    {
    case Input::Details:
        return DesignPiece::Details;
    case Input::Standard:
        return DesignPiece::Standard;
    case Input::TargetGradient:
        return DesignPiece::Target;
    case Input::Length:
    case Input::Zeta:
        return DesignPiece::Run;
    case Input::HeatOutput:
    case Input::TemperatureDifference:
        return DesignPiece::Heat;
    default:
        break;
    }
    return std::nullopt;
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

std::vector<std::string> DesignTexts(const DesignResult& design, DesignPiece piece)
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

std::string DesignTextReport(const DesignResult& design)
{
    std::string out;
    for (const DesignPiece piece : kPieces)
    {
        if (!IsRequested(design, piece))
            continue;
        const std::vector<std::string> texts = DesignTexts(design, piece);
        const std::span<const DesignLineSpec> lines = LinesOf(piece);
        for (std::size_t i = 0; i < lines.size(); ++i)
        {
            out += lines[i].caption;
            out += ':';
            if (!texts[i].empty())
            {
                out += ' ';
                out += texts[i];
            }
            out += '\n';
        }
    }
    return out;
}

void AppendDesignMembers(JsonAppender& json, const DesignResult& design)
{
    if (design.details)
    {
        json.Raw(R"(,"details":{"duct":)");
        AppendFiguresJson(json, design.ductFigures);
        json.Raw(R"(,"pipe":)");
        AppendFiguresJson(json, design.pipeFigures);
        json.Raw('}');
    }
    if (design.standard)
    {
        json.Raw(R"(,"standard":{"duct":)");
        AppendDuctJson(json, design.standard->duct);
        json.Raw(R"(,"pipe":)");
        AppendPipeJson(json, design.standard->pipe);
        json.Raw('}');
    }
    if (design.target)
    {
        json.Raw(R"(,"target":)");
        AppendTargetJson(json, *design.target);
    }
    if (design.run)
    {
        json.Raw(R"(,"run":{"duct":)");
        AppendRunJson(json, design.run->duct);
        json.Raw(R"(,"pipe":)");
        AppendRunJson(json, design.run->pipe);
        json.Raw('}');
    }
    if (design.heat)
    {
        json.Raw(R"(,"heat":{"output_kw":)");
        json.Number(design.heat->dOutput);
        json.Raw(R"(,"temperature_difference_k":)");
        json.Number(design.heat->dTemperatureDifference);
        json.Raw(R"(,"specific_heat_kj_kgk":)");
        json.Number(design.heat->dSpecificHeat);
        json.Raw('}');
    }
}

std::string CalculationJson(const CalculationResult& result, const DesignResult& design)
{
    std::string text;
    JsonAppender json(text);
    json.Raw('{');
    AppendCalculationMembers(json, result);
    AppendDesignMembers(json, design);
    json.Raw('}');
    return text;
}

std::string SeriesListing(const StandardSeries& series, bool json)
{
    std::string text;
    if (!json)
    {
        for (const StandardSize& size : series.sizes)
        {
            text += size.nominal;
            text += '\t';
            text += ShortestText(size.dSize);
            text += '\n';
        }
        return text;
    }
    JsonAppender appender(text);
    appender.Raw('[');
    for (const StandardSize& size : series.sizes)
    {
        if (&size != series.sizes.data())
            appender.Raw(',');
        appender.Raw(R"({"nominal":)");
        appender.String(size.nominal);
        appender.Raw(R"(,"size":)");
        appender.Number(size.dSize);
        appender.Raw('}');
    }
    appender.Raw("]\n");
    return text;
}
