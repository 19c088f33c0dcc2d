#include "design/TargetGradient.h"

#include "dialog/logic/CrossSection.h"
#include "physics/PressureGradient.h"

#include <cmath>

namespace
{
constexpr double kSquareMetresPerSquareMillimetre = 0.000001;
constexpr double kCubicMetresPerLitre = 0.001;

// The bracket is narrowed until its ends differ by this fraction of the size.
constexpr double kRelativeTolerance = 1e-9;

// A bracket whose two gradients differ by more than this fraction straddles a jump, not a root: the
// Colebrook-White iteration alone moves the gradient by far less.
constexpr double kJumpTolerance = 0.001;

double VelocityThrough(double dFlowLs, double dAreaSquareMillimetres)
{
    return dFlowLs * kCubicMetresPerLitre / (dAreaSquareMillimetres * kSquareMetresPerSquareMillimetre);
}

double PipeGradient(const FlowCase& flow, double dDiameter)
{
    return PressureGradient(ShapeRound, flow.nMedium, VelocityThrough(flow.dFlowLs, CircleArea(dDiameter)),
                            dDiameter, 0.0, flow.dRoughness, flow.dTemperature);
}

double DuctGradient(const FlowCase& flow, double dSide1, double dSide2)
{
    return PressureGradient(ShapeRect, flow.nMedium, VelocityThrough(flow.dFlowLs, dSide1 * dSide2), dSide1,
                            dSide2, flow.dRoughness, flow.dTemperature);
}

TargetSize Missed(TargetMiss miss)
{
    return {std::nullopt, miss};
}

// Bisection on the size, halving the bracket's ratio each step: the gradient of a given flow falls as the
// size grows, so the root lies where it crosses the target between the smallest and largest size.
template <typename Gradient>
TargetSize SolveForGradient(const FlowCase& flow, double dTarget, Gradient gradientAt)
{
    if (!std::isfinite(dTarget) || dTarget <= 0.0)
        return Missed(TargetMiss::InvalidTarget);
    if (!std::isfinite(flow.dFlowLs) || flow.dFlowLs <= 0.0)
        return Missed(TargetMiss::NoFlow);

    double dSmall = kSmallestTargetSize;
    double dLarge = kLargestTargetSize;
    double dSmallGradient = gradientAt(dSmall);
    double dLargeGradient = gradientAt(dLarge);
    if (dSmallGradient < dTarget)
        return Missed(TargetMiss::TargetTooHigh);
    if (dLargeGradient > dTarget)
        return Missed(TargetMiss::TargetTooLow);

    while (dLarge - dSmall > kRelativeTolerance * dSmall)
    {
        const double dMiddle = std::sqrt(dSmall * dLarge);
        const double dMiddleGradient = gradientAt(dMiddle);
        if (dMiddleGradient > dTarget)
        {
            dSmall = dMiddle;
            dSmallGradient = dMiddleGradient;
        }
        else
        {
            dLarge = dMiddle;
            dLargeGradient = dMiddleGradient;
        }
    }
    if (dSmallGradient - dLargeGradient > kJumpTolerance * dTarget)
        return Missed(TargetMiss::RegimeJump);
    return {std::sqrt(dSmall * dLarge), std::nullopt};
}
} // namespace

TargetSize DiameterForGradient(const FlowCase& flow, double dTarget)
{
    return SolveForGradient(flow, dTarget, [&flow](double dDiameter) { return PipeGradient(flow, dDiameter); });
}

TargetSize Side1ForGradient(const FlowCase& flow, double dSide2, double dTarget)
{
    if (!std::isfinite(dSide2) || dSide2 <= 0.0)
        return Missed(TargetMiss::NoSide2);
    return SolveForGradient(flow, dTarget,
                            [&flow, dSide2](double dSide1) { return DuctGradient(flow, dSide1, dSide2); });
}

std::optional<StandardPipe> SmallestPipeWithin(const FlowCase& flow, SeriesId series, double dTarget)
{
    for (const StandardSize& size : SeriesOf(series).sizes)
    {
        StandardPipe pipe = StandardPipeOf(flow, series, size);
        if (pipe.dGradient <= dTarget)
            return pipe;
    }
    return std::nullopt;
}

std::optional<StandardDuct> SmallestDuctWithin(const FlowCase& flow, double dSide2, double dTarget)
{
    const std::optional<StandardSize> side2 = SmallestSizeNotBelow(SeriesId::Rect, dSide2);
    if (!side2)
        return std::nullopt;
    for (const StandardSize& side1 : SeriesOf(SeriesId::Rect).sizes)
    {
        StandardDuct duct = StandardDuctOf(flow, side1, *side2);
        if (duct.dGradient <= dTarget)
            return duct;
    }
    return std::nullopt;
}

std::string_view TargetMissText(TargetMiss miss)
{
    switch (miss)
    {
    case TargetMiss::NoFlow:
        return "Ohne Volumenstrom hat jede Größe das Druckgefälle 0.";
    case TargetMiss::NoSide2:
        return "Ohne Kanalseite 2 lässt sich keine Kanalseite 1 bestimmen.";
    case TargetMiss::InvalidTarget:
        return "Das Ziel-Druckgefälle muss größer als 0 sein.";
    case TargetMiss::TargetTooHigh:
        return "Schon die kleinste Größe bleibt unter dem Ziel-Druckgefälle.";
    case TargetMiss::TargetTooLow:
        return "Auch die größte Größe bleibt über dem Ziel-Druckgefälle.";
    case TargetMiss::RegimeJump:
        break;
    }
    return "Das Druckgefälle springt beim Übergang zur laminaren Strömung über das Ziel hinweg.";
}
