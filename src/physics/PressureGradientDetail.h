#pragma once

#include "physics/GradientTerms.h"

// The steps PressureGradient is built from, each checkable on its own figures. Units as in PressureGradient:
// lengths in mm, velocity in m/s, temperature in °C, viscosity in mm²/s (10⁻⁶ m²/s).
namespace physics::detail
{
// Density in kg/m³; 0.0 for a medium index that is not a Medium.
double MediumDensity(int nMedium, double dTemperature);

// Kinematic viscosity in mm²/s; 0.0 for a medium index that is not a Medium.
double KinematicViscosity(int nMedium, double dTemperature);

// Hydraulic diameter in mm; 0.0 for a shape index that is not a DuctShape.
double HydraulicDiameter(int nShape, double dSide1, double dSide2);

// The roughness term k / (3.71 · d) of the Colebrook-White equation.
double RelativeRoughness(double dRoughness, double dDiameter);

double ReynoldsNumber(double dDiameter, double dVelocity, double dViscosity);

// Which relation gives the friction factor: laminar below the critical Reynolds number, Blasius for a smooth
// wall, Colebrook-White otherwise.
FrictionRegime RegimeOf(double dReynolds, double dRelativeRoughness);

// The friction factor by the relation of the regime.
double FrictionFactorIn(FrictionRegime regime, double dReynolds, double dRelativeRoughness);

// Darcy friction factor: laminar below the critical Reynolds number, from there on Colebrook-White, or Blasius
// when the wall is smooth (relative roughness 0).
double FrictionFactor(double dReynolds, double dRelativeRoughness);

// Colebrook-White as a fixed-point iteration on x = 1/√λ.
double ColebrookStart(double dRelativeRoughness);
double ColebrookUpdate(double dX, double dRelativeRoughness, double dReynolds);

struct ColebrookSolution
{
    double dX;    // the last iterate, also when the update limit ended the loop
    int nUpdates; // 1 to 100
};
ColebrookSolution SolveColebrook(double dRelativeRoughness, double dReynolds);
} // namespace physics::detail
