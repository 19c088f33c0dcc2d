#pragma once

// Area of a circle from the square of its diameter: 3.14159265 / 4, deliberately not pi / 4,
// because the calculator's figures are defined with this value.
inline constexpr double kCircleAreaFactor = 0.7853981625;

// The reciprocal of kCircleAreaFactor: the square of a diameter from a circle's area.
inline constexpr double kCircleDiameterFactor = 1.273239546190051;

// Area of a circle of diameter dDiameter, in the square of the diameter's unit.
double CircleArea(double dDiameter);

// Diameter of the circle of area dArea, in the unit whose square dArea is given in.
double DiameterOfCircleArea(double dArea);

// Diameter of the round pipe with the cross-section area of a dSide1 × dSide2 duct.
double EquivalentDiameter(double dSide1, double dSide2);

// Side of the square with the cross-section area of a round pipe.
double EqualAreaSquareSide(double dDiameter);
