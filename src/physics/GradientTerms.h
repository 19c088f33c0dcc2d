#pragma once

#include "physics/FluidProperties.h"

#include <optional>

// How the friction factor was found.
enum class FrictionRegime
{
    Laminar,   // 64 / Re, below the critical Reynolds number
    Blasius,   // turbulent flow along a smooth wall
    Colebrook, // turbulent flow along a rough wall, Colebrook-White
};

// Every intermediate figure of one PressureGradient, as it computed them. Units as there:
// lengths in mm, velocity in m/s, viscosity in mm²/s (10⁻⁶ m²/s).
struct GradientTerms
{
    double dDensity;            // kg/m³
    double dViscosity;          // mm²/s
    double dHydraulicDiameter;  // mm
    double dRelativeRoughness;  // k / (3.71 · d)
    double dReynolds;
    // None at rest, where 64 / Re has no value and the gradient is 0.
    std::optional<double> dFrictionFactor;
    std::optional<FrictionRegime> regime;
    double dGradient; // Pa/m, bit for bit what PressureGradient returns
};

// The terms behind PressureGradient with the same arguments; none exactly where it returns 0.0
// because there is nothing to compute (unknown shape or medium, or a zero size).
std::optional<GradientTerms> PressureGradientTerms(int nShape, int nMedium, double dVelocity, double dSide1,
                                                   double dSide2, double dRoughness, double dTemperature);

// The same terms for a fluid of given properties in place of a medium at a temperature: the one
// computation both run, so that a medium's fits given here yield the same doubles.
std::optional<GradientTerms> PressureGradientTermsOf(int nShape, const FluidProperties& fluid, double dVelocity,
                                                     double dSide1, double dSide2, double dRoughness);
