#pragma once

#include "design/GradientFigures.h"

// The pressure loss of a run of straight duct with its fittings, in Pa.
struct RunLoss
{
    double dLength;   // m
    double dZeta;     // sum of the fittings' loss coefficients Σζ
    double dFriction; // R · L
    double dFittings; // Σζ · ρv²/2
    double dTotal;    // friction and fittings
};

// The loss of dLength metres with fittings of Σζ = dZeta, at the gradient and dynamic pressure of figures.
RunLoss RunLossOf(const GradientFigures& figures, double dLength, double dZeta);
