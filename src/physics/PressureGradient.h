#pragma once

#include "physics/FluidProperties.h"

// Cross-section argument of PressureGradient.
enum DuctShape
{
    ShapeRect = 0,  // rectangular duct, sides dSide1 and dSide2
    ShapeRound = 1, // round pipe of diameter dSide1
};

// Medium argument of PressureGradient; also the medium list's selection index.
enum Medium
{
    MediumAir = 0,
    MediumWater = 1,
};

// The temperatures the fits of density and viscosity are made for, °C.
inline constexpr double kMinMediumTemperature = 0.0;
inline constexpr double kMaxMediumTemperature = 100.0;

// Friction pressure loss per metre of straight duct in Pa/m (Darcy-Weisbach on the
// hydraulic diameter). Sizes and roughness in mm, velocity in m/s, temperature in °C.
// Returns 0.0 at zero velocity and for arguments outside 0/1 indices or with a zero size.
double PressureGradient(int nShape, int nMedium, double dVelocity, double dSide1, double dSide2,
                        double dRoughness, double dTemperature);

// The same gradient for a fluid of given properties, as a network on reference water needs it.
double PressureGradientOf(int nShape, const FluidProperties& fluid, double dVelocity, double dSide1, double dSide2,
                          double dRoughness);
