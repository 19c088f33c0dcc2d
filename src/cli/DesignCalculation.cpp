#include "cli/DesignCalculation.h"

#include "dialog/logic/SizingRecord.h"
#include "numtext/ShortestText.h"
#include "physics/PressureGradient.h"

#include <cmath>

namespace
{
std::string NameOf(Input input, InputSpelling spelling)
{
    return spelling == InputSpelling::Option ? OptionName(input) : std::string(InputName(input));
}

bool IsGiven(const CalculationRequest& request, Input input)
{
    return request.fieldTexts[*FieldOf(input)].has_value();
}

Input FlowInput(const CalculationRequest& request)
{
    return request.litres != 0 ? Input::FlowLs : Input::FlowM3h;
}

FlowCase FlowCaseOf(const CSizingRecord& r)
{
    return {r.m_nMedium, r.m_dTemperature, r.m_dRoughness, r.m_dFlowLs};
}

std::optional<GradientFigures> DuctFigures(const CSizingRecord& r, const CalculationResult& result)
{
    if (!result.figures.ductGradient)
        return std::nullopt;
    return GradientFiguresOf(ShapeRect, r.m_nMedium, r.m_dVelocity, r.m_dSide1, r.m_dSide2, r.m_dRoughness,
                             r.m_dTemperature);
}

std::optional<GradientFigures> PipeFigures(const CSizingRecord& r, const CalculationResult& result)
{
    if (!result.figures.pipeGradient)
        return std::nullopt;
    return GradientFiguresOf(ShapeRound, r.m_nMedium, r.m_dVelocity, r.m_dDiameter, 0.0, r.m_dRoughness,
                             r.m_dTemperature);
}

// Water has no duct: it is sized in pipes only.
bool HasDuct(const CSizingRecord& r)
{
    return r.m_nMedium != MediumWater;
}

SeriesId PipeSeriesOf(const CalculationRequest& request)
{
    return request.design.pipeSeries.value_or(DefaultPipeSeries(request.medium));
}

StandardSizesResult StandardSizesOf(const CalculationRequest& request, const CSizingRecord& r)
{
    const FlowCase flow = FlowCaseOf(r);
    StandardSizesResult sizes;
    if (HasDuct(r))
        sizes.duct = StandardDuctFor(flow, SizeAsShown(r.m_dSide1), SizeAsShown(r.m_dSide2));
    sizes.pipe = StandardPipeFor(flow, PipeSeriesOf(request), SizeAsShown(r.m_dDiameter));
    return sizes;
}

TargetResult TargetOf(const CalculationRequest& request, const CSizingRecord& r, double dTarget)
{
    const FlowCase flow = FlowCaseOf(r);
    TargetResult target{dTarget, DiameterForGradient(flow, dTarget), std::nullopt,
                        SmallestPipeWithin(flow, PipeSeriesOf(request), dTarget), std::nullopt};
    if (HasDuct(r))
    {
        const double dSide2 = SizeAsShown(r.m_dSide2);
        target.side1 = Side1ForGradient(flow, dSide2, dTarget);
        target.standardDuct = SmallestDuctWithin(flow, dSide2, dTarget);
    }
    return target;
}

std::optional<RunLoss> RunLossOrNone(const std::optional<GradientFigures>& figures, double dLength, double dZeta)
{
    if (!figures)
        return std::nullopt;
    return RunLossOf(*figures, dLength, dZeta);
}
} // namespace

std::optional<std::string> DesignProblem(const CalculationRequest& request, InputSpelling spelling)
{
    const DesignRequest& design = request.design;
    const std::string heat = NameOf(Input::HeatOutput, spelling);
    const std::string difference = NameOf(Input::TemperatureDifference, spelling);
    if (design.heatOutput.has_value() != design.temperatureDifference.has_value())
        return design.heatOutput ? heat + " needs " + difference : difference + " needs " + heat;
    if (!design.heatOutput)
        return std::nullopt;
    if (request.medium != MediumWater)
        return heat + " is for water only";
    for (const Input flow : {Input::FlowM3h, Input::FlowLs})
        if (IsGiven(request, flow))
            return heat + " cannot be combined with " + NameOf(flow, spelling) + ": it gives the flow";
    if (request.mode == ModeFlow)
        return heat + " gives the flow, which the flow mode computes; use the velocity or dimensions mode";
    if (*design.temperatureDifference <= 0.0)
        return difference + " must be greater than 0";
    return std::nullopt;
}

std::optional<std::string> ApplyHeatOutput(CalculationRequest& request, std::string& flowText, InputSpelling spelling)
{
    const DesignRequest& design = request.design;
    if (!design.heatOutput || !design.temperatureDifference)
        return std::nullopt;

    // The temperature as the calculation reads and clamps it.
    const double dTemperature = Calculate(request).record.m_dTemperature;
    const std::optional<HeatFlow> flow =
        FlowForHeatOutput(*design.heatOutput, *design.temperatureDifference, dTemperature);
    const std::string noFlow = NameOf(Input::HeatOutput, spelling) + " and " +
                               NameOf(Input::TemperatureDifference, spelling) + " give no finite flow";
    if (!flow)
        return noFlow;
    const double dFlow = request.litres != 0 ? flow->dFlowLs : flow->dFlowM3h;
    if (!std::isfinite(dFlow))
        return noFlow;
    flowText = ShortestText(dFlow);
    request.fieldTexts[*FieldOf(FlowInput(request))] = flowText;
    return std::nullopt;
}

DesignResult CalculateDesign(const CalculationRequest& request, const CalculationResult& result)
{
    const DesignRequest& design = request.design;
    const CSizingRecord& r = result.record;
    DesignResult out;
    out.nMedium = r.m_nMedium;
    out.details = design.details;
    if (design.details || design.AsksForRun())
    {
        out.ductFigures = DuctFigures(r, result);
        out.pipeFigures = PipeFigures(r, result);
    }
    if (design.standard)
        out.standard = StandardSizesOf(request, r);
    if (design.targetGradient)
        out.target = TargetOf(request, r, *design.targetGradient);
    if (design.AsksForRun())
    {
        const double dLength = design.length.value_or(0.0);
        const double dZeta = design.zeta.value_or(0.0);
        out.run = RunResult{RunLossOrNone(out.ductFigures, dLength, dZeta), RunLossOrNone(out.pipeFigures, dLength, dZeta)};
    }
    if (design.heatOutput && design.temperatureDifference)
        if (const std::optional<HeatFlow> flow =
                FlowForHeatOutput(*design.heatOutput, *design.temperatureDifference, r.m_dTemperature))
            out.heat = HeatResult{*design.heatOutput, *design.temperatureDifference, flow->dSpecificHeat};
    return out;
}
