#include "design/TargetGradient.h"

#include "sizing/CrossSection.h"
#include "physics/PressureGradient.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace
{
// The bracket is narrowed until its ends differ by this fraction of the size (in logarithms of the size,
// where a difference of 1e-9 is a ratio of 1 + 1e-9).
constexpr double kRelativeTolerance = 1e-9;

// A bracket whose two gradients differ by more than this fraction straddles a jump, not a root: the
// Colebrook-White iteration alone moves the gradient by far less.
constexpr double kJumpTolerance = 0.001;

double PipeGradient(const FlowCase& flow, double dDiameter)
{
    return GradientThrough(flow, ShapeRound, VelocityThrough(flow.dFlowLs, CircleArea(dDiameter)), dDiameter, 0.0);
}

double DuctGradient(const FlowCase& flow, double dSide1, double dSide2)
{
    return GradientThrough(flow, ShapeRect, VelocityThrough(flow.dFlowLs, dSide1 * dSide2), dSide1, dSide2);
}

TargetSize Missed(TargetMiss miss)
{
    return {std::nullopt, miss};
}

// One end of the bracket: the logarithm of its size and of its gradient over the target. The gradient
// falls as the size grows, so the small end's ratio is positive and the large end's negative.
struct BracketEnd
{
    double dLogSize;
    double dLogRatio;
};

// The point where the straight line between the ends crosses zero, or none where there is no such line.
double FalsePosition(double dSmallLogSize, double dSmallWeight, double dLargeLogSize, double dLargeWeight)
{
    return dSmallLogSize + (dLargeLogSize - dSmallLogSize) * dSmallWeight / (dSmallWeight - dLargeWeight);
}

// Every this many steps the bracket must have halved, or the next step bisects it.
constexpr int kStepsPerCheck = 4;

// A new point keeps this distance from the ends, so that a bracket that closes in on the root from one
// side also closes from the other.
constexpr double kEndDistance = kRelativeTolerance / 4.0;

// Regula falsi with the Illinois modification on the logarithms of gradient and size, between which the
// relation is nearly a straight line (R ∝ d⁻⁵ in turbulent flow, d⁻⁴ in laminar flow); where the bracket
// shrinks slowly, as across the jump where the flow turns laminar, it bisects instead. The bracket
// always holds the root, and the loop ends when its ends differ by the tolerance.
template <typename Gradient>
TargetSize SolveForGradient(const FlowCase& flow, double dTarget, Gradient gradientAt)
{
    if (!std::isfinite(dTarget) || dTarget <= 0.0)
        return Missed(TargetMiss::InvalidTarget);
    if (!std::isfinite(flow.dFlowLs))
        return Missed(TargetMiss::FlowNotFinite);
    if (flow.dFlowLs <= 0.0)
        return Missed(TargetMiss::NoFlow);

    const double dSmallestGradient = gradientAt(kSmallestTargetSize);
    const double dLargestGradient = gradientAt(kLargestTargetSize);
    if (!std::isfinite(dSmallestGradient) || !std::isfinite(dLargestGradient))
        return Missed(TargetMiss::NoGradient);
    if (dSmallestGradient < dTarget)
        return Missed(TargetMiss::TargetTooHigh);
    if (dLargestGradient > dTarget)
        return Missed(TargetMiss::TargetTooLow);

    const double dLogTarget = std::log(dTarget);
    BracketEnd small{std::log(kSmallestTargetSize), std::log(dSmallestGradient) - dLogTarget};
    BracketEnd large{std::log(kLargestTargetSize), std::log(dLargestGradient) - dLogTarget};
    double dSmallWeight = small.dLogRatio;
    double dLargeWeight = large.dLogRatio;
    int nLastMoved = 0; // +1 the small end, -1 the large end
    double dCheckedWidth = large.dLogSize - small.dLogSize;
    for (int nStep = 1; large.dLogSize - small.dLogSize > kRelativeTolerance; ++nStep)
    {
        const double dWidth = large.dLogSize - small.dLogSize;
        const double dMiddle = small.dLogSize + dWidth / 2.0;
        double dNext = FalsePosition(small.dLogSize, dSmallWeight, large.dLogSize, dLargeWeight);
        if (nStep % kStepsPerCheck == 0)
        {
            if (dWidth > dCheckedWidth / 2.0)
                dNext = dMiddle;
            dCheckedWidth = dWidth;
        }
        if (!std::isfinite(dNext))
            dNext = dMiddle;
        dNext = std::clamp(dNext, small.dLogSize + kEndDistance, large.dLogSize - kEndDistance);

        const BracketEnd next{dNext, std::log(gradientAt(std::exp(dNext))) - dLogTarget};
        if (next.dLogRatio > 0.0)
        {
            small = next;
            dSmallWeight = next.dLogRatio;
            if (nLastMoved > 0)
                dLargeWeight /= 2.0;
            nLastMoved = 1;
        }
        else
        {
            large = next;
            dLargeWeight = next.dLogRatio;
            if (nLastMoved < 0)
                dSmallWeight /= 2.0;
            nLastMoved = -1;
        }
    }
    if (std::exp(small.dLogRatio) - std::exp(large.dLogRatio) > kJumpTolerance)
        return Missed(TargetMiss::RegimeJump);
    return {std::exp(small.dLogSize + (large.dLogSize - small.dLogSize) / 2.0), std::nullopt};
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

namespace
{
// A gradient that is not a number meets no target, and no size meets a target that is not one.
bool Exceeds(double dGradient, double dTarget)
{
    return !(dGradient <= dTarget);
}

bool IsUsableTarget(double dTarget)
{
    return std::isfinite(dTarget) && dTarget > 0.0;
}
} // namespace

// The gradient of a flow falls from each size of a series to the next, so the sizes within the target
// follow those above it, and the first of them is found by halving.
std::optional<StandardPipe> SmallestPipeWithin(const FlowCase& flow, SeriesId series, double dTarget)
{
    if (!IsUsableTarget(dTarget))
        return std::nullopt;
    const std::span<const StandardSize> sizes = SeriesOf(series).sizes;
    const auto within = std::partition_point(sizes.begin(), sizes.end(), [&](const StandardSize& size)
                                             { return Exceeds(PipeFlowOf(flow, size).dGradient, dTarget); });
    if (within == sizes.end())
        return std::nullopt;
    return StandardPipeOf(flow, series, *within);
}

std::optional<StandardDuct> SmallestDuctWithin(const FlowCase& flow, double dSide2, double dTarget)
{
    const std::optional<StandardSize> side2 = SmallestSizeNotBelow(SeriesId::Rect, dSide2);
    if (!side2 || !IsUsableTarget(dTarget))
        return std::nullopt;
    const std::span<const StandardSize> sides = SeriesOf(SeriesId::Rect).sizes;
    const auto within = std::partition_point(sides.begin(), sides.end(), [&](const StandardSize& side1)
                                             { return Exceeds(DuctFlowOf(flow, side1, *side2).dGradient, dTarget); });
    if (within == sides.end())
        return std::nullopt;
    return StandardDuctOf(flow, *within, *side2);
}

std::string_view TargetMissText(TargetMiss miss)
{
    switch (miss)
    {
    case TargetMiss::NoFlow:
        return "Ohne Volumenstrom hat jede Größe das Druckgefälle 0.";
    case TargetMiss::FlowNotFinite:
        return "Für einen Volumenstrom, der keine endliche Zahl ist, lässt sich keine Größe bestimmen.";
    case TargetMiss::NoGradient:
        return "Für diese Werte lässt sich kein Druckgefälle berechnen.";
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
