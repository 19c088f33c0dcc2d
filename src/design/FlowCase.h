#pragma once

#include "physics/FluidProperties.h"

#include <optional>

// What every design figure shares: one volume flow of one medium at one temperature along one wall.
struct FlowCase
{
    int nMedium = 0;           // a Medium
    double dTemperature = 0.0; // °C, 0 to 100 as the calculation clamps it
    double dRoughness = 0.0;   // mm, as WallRoughness gives it
    double dFlowLs = 0.0;      // volume flow in l/s, at full precision
    // The fluid's properties where given; none: the medium's fits at the temperature.
    std::optional<FluidProperties> fluid = std::nullopt;
};

// The mean velocity in m/s of a flow in l/s through an area in mm²; 0 where the area is not positive.
double VelocityThrough(double dFlowLs, double dAreaSquareMillimetres);

// The pressure gradient in Pa/m of the case at a velocity through one cross-section (see
// physics/PressureGradient.h): of its fluid where it has one, else of its medium at its temperature.
double GradientThrough(const FlowCase& flow, int nShape, double dVelocity, double dSide1, double dSide2);
