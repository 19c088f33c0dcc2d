#include "design/FlowCase.h"

#include "physics/PressureGradient.h"

namespace
{
constexpr double kSquareMetresPerSquareMillimetre = 0.000001;
constexpr double kCubicMetresPerLitre = 0.001;
} // namespace

double VelocityThrough(double dFlowLs, double dAreaSquareMillimetres)
{
    const double dArea = dAreaSquareMillimetres * kSquareMetresPerSquareMillimetre;
    return dArea > 0.0 ? dFlowLs * kCubicMetresPerLitre / dArea : 0.0;
}

double GradientThrough(const FlowCase& flow, int nShape, double dVelocity, double dSide1, double dSide2)
{
    if (flow.fluid)
        return PressureGradientOf(nShape, *flow.fluid, dVelocity, dSide1, dSide2, flow.dRoughness);
    return PressureGradient(nShape, flow.nMedium, dVelocity, dSide1, dSide2, flow.dRoughness, flow.dTemperature);
}
