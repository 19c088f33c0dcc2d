#pragma once

#include "design/FlowCase.h"
#include "design/StandardSizes.h"

#include <optional>
#include <string_view>

// Why no size meets a target gradient.
enum class TargetMiss
{
    NoFlow,        // the flow is zero: every size has a gradient of 0
    FlowNotFinite, // the flow is infinite or not a number
    NoGradient,    // the case gives no gradient that is a number
    NoSide2,       // a duct's side 1 needs a side 2 that is not zero
    InvalidTarget, // the target is not a positive finite number
    TargetTooHigh, // even the smallest size stays below the target
    TargetTooLow,  // even the largest size stays above the target
    RegimeJump,    // the gradient jumps over the target where the flow turns laminar
};

// A size that meets the target, or why there is none.
struct TargetSize
{
    std::optional<double> dSize; // mm
    std::optional<TargetMiss> miss;
};

// The sizes a solver may consider, in mm: the side and diameter fields take five digits.
inline constexpr double kSmallestTargetSize = 1.0;
inline constexpr double kLargestTargetSize = 99999.0;

// The round diameter whose gradient is dTarget Pa/m at the case's flow, to 1e-9 relative
// (a bracketing solver on the gradient, which falls as the diameter grows).
TargetSize DiameterForGradient(const FlowCase& flow, double dTarget);

// The side 1 of a duct with side 2 dSide2 whose gradient is dTarget Pa/m, as DiameterForGradient.
TargetSize Side1ForGradient(const FlowCase& flow, double dSide2, double dTarget);

// The smallest pipe of the series whose gradient does not exceed dTarget; none where even the largest does,
// and for a target that is not a positive finite number.
std::optional<StandardPipe> SmallestPipeWithin(const FlowCase& flow, SeriesId series, double dTarget);

// The smallest standard duct whose gradient does not exceed dTarget: side 2 as the rect series gives
// it for dSide2 (pass it as shown), side 1 the smallest rect side that meets the target.
std::optional<StandardDuct> SmallestDuctWithin(const FlowCase& flow, double dSide2, double dTarget);

// A plain German sentence for a miss, such as "Ohne Volumenstrom hat jede Größe das Druckgefälle 0.".
std::string_view TargetMissText(TargetMiss miss);
