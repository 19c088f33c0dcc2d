#include "cli/DesignCalculation.h"

#include "design/DesignTexts.h"
#include "sizing/SizingRecord.h"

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
    return std::nullopt;
}

std::optional<std::string> ApplyHeatOutput(CalculationRequest& request, std::string& flowText, InputSpelling spelling)
{
    const DesignRequest& design = request.design;
    if (!design.heatOutput || !design.temperatureDifference)
        return std::nullopt;

    // The temperature as the calculation reads and clamps it.
    const double dTemperature = Calculate(request).record.m_dTemperature;
    const std::optional<std::string> text =
        HeatFlowFieldText(*design.heatOutput, *design.temperatureDifference, dTemperature, request.litres != 0);
    if (!text)
        return NameOf(Input::HeatOutput, spelling) + " and " + NameOf(Input::TemperatureDifference, spelling) +
               " give no finite flow";
    flowText = *text;
    request.fieldTexts[*FieldOf(FlowInput(request))] = flowText;
    return std::nullopt;
}

DesignResult CalculateDesign(const CalculationRequest& request, const CalculationResult& result)
{
    return DesignFiguresOf(request.design, result.record, result.figures);
}
