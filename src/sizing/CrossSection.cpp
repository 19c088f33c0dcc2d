#include "sizing/CrossSection.h"

#include <cmath>

// The products keep their operands in one fixed order, because the last digit of a
// shown size can depend on it.

double CircleArea(double dDiameter)
{
    return dDiameter * dDiameter * kCircleAreaFactor;
}

double DiameterOfCircleArea(double dArea)
{
    return std::sqrt(dArea * kCircleDiameterFactor);
}

double EquivalentDiameter(double dSide1, double dSide2)
{
    return DiameterOfCircleArea(dSide2 * dSide1);
}

double EqualAreaSquareSide(double dDiameter)
{
    return std::sqrt(CircleArea(dDiameter));
}
