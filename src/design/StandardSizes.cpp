#include "design/StandardSizes.h"

#include "sizing/CrossSection.h"
#include "sizing/SizingRecord.h"
#include "numtext/FormatFixed.h"
#include "numtext/ReadDecimalText.h"
#include "physics/PressureGradient.h"

#include <string>

std::string PipeText(SeriesId series, const StandardSize& size)
{
    switch (series)
    {
    case SeriesId::Steel:
        return std::string(size.nominal);
    case SeriesId::Copper:
        return std::string(size.nominal) + " mm";
    case SeriesId::Rect:
    case SeriesId::Round:
        break;
    }
    return "Ø" + std::string(size.nominal) + " mm";
}

std::string DuctText(const StandardSize& side1, const StandardSize& side2)
{
    return "(" + std::string(side1.nominal) + "×" + std::string(side2.nominal) + ") mm";
}

double DuctVelocityOf(const FlowCase& flow, const StandardSize& side1, const StandardSize& side2)
{
    return VelocityThrough(flow.dFlowLs, side1.dSize * side2.dSize);
}

double PipeVelocityOf(const FlowCase& flow, const StandardSize& size)
{
    return VelocityThrough(flow.dFlowLs, CircleArea(size.dSize));
}

SizeFlow DuctFlowOf(const FlowCase& flow, const StandardSize& side1, const StandardSize& side2)
{
    const double dVelocity = DuctVelocityOf(flow, side1, side2);
    return {dVelocity, GradientThrough(flow, ShapeRect, dVelocity, side1.dSize, side2.dSize)};
}

SizeFlow PipeFlowOf(const FlowCase& flow, const StandardSize& size)
{
    const double dVelocity = PipeVelocityOf(flow, size);
    return {dVelocity, GradientThrough(flow, ShapeRound, dVelocity, size.dSize, 0.0)};
}

double SizeAsShown(double dSize)
{
    std::string strNormalised;
    return ReadDecimalText(FormatFixed(dSize, kDecimalsSide), kDecimalsSide, strNormalised);
}

StandardDuct StandardDuctOf(const FlowCase& flow, const StandardSize& side1, const StandardSize& side2)
{
    const SizeFlow figures = DuctFlowOf(flow, side1, side2);
    return {side1, side2, figures.dVelocity, figures.dGradient, DuctText(side1, side2)};
}

StandardPipe StandardPipeOf(const FlowCase& flow, SeriesId series, const StandardSize& size)
{
    const SizeFlow figures = PipeFlowOf(flow, size);
    return {series, size, figures.dVelocity, figures.dGradient, PipeText(series, size)};
}

std::optional<StandardDuct> StandardDuctFor(const FlowCase& flow, double dSide1, double dSide2)
{
    const std::optional<StandardSize> side1 = SmallestSizeNotBelow(SeriesId::Rect, dSide1);
    const std::optional<StandardSize> side2 = SmallestSizeNotBelow(SeriesId::Rect, dSide2);
    if (!side1 || !side2)
        return std::nullopt;
    return StandardDuctOf(flow, *side1, *side2);
}

std::optional<StandardPipe> StandardPipeFor(const FlowCase& flow, SeriesId series, double dDiameter)
{
    const std::optional<StandardSize> size = SmallestSizeNotBelow(series, dDiameter);
    if (!size)
        return std::nullopt;
    return StandardPipeOf(flow, series, *size);
}

SeriesId DefaultPipeSeries(int nMedium)
{
    return nMedium == MediumWater ? SeriesId::Steel : SeriesId::Round;
}
