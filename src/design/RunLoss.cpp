#include "design/RunLoss.h"

RunLoss RunLossOf(const GradientFigures& figures, double dLength, double dZeta)
{
    const double dFriction = figures.dGradient * dLength;
    const double dFittings = dZeta * figures.dDynamicPressure;
    return {dLength, dZeta, dFriction, dFittings, dFriction + dFittings};
}
