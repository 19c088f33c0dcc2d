#include "cli/DesignReport.h"

#include "numtext/ShortestText.h"

#include <array>

namespace
{
constexpr std::array<DesignPiece, kDesignPieceCount> kPieces = {DesignPiece::Details, DesignPiece::Standard,
                                                              DesignPiece::Target, DesignPiece::Run,
                                                              DesignPiece::Heat};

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

std::string DesignTextReport(const DesignResult& design)
{
    std::string out;
    for (const DesignPiece piece : kPieces)
    {
        if (!IsRequested(design, piece))
            continue;
        const std::vector<std::string> texts = PieceTexts(design, piece);
        const std::span<const DesignLineSpec> lines = LinesOf(piece);
        for (std::size_t i = 0; i < lines.size(); ++i)
        {
            if (!ShowsLine(design.nMedium, lines[i]))
                continue;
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
