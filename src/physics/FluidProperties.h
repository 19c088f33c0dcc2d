#pragma once

// What a pressure gradient needs of the fluid.
struct FluidProperties
{
    double dDensity;            // kg/m³
    double dKinematicViscosity; // mm²/s (10⁻⁶ m²/s)
};

// Where a network's water properties come from. Air takes its fits in both.
enum class PropertyModel
{
    Reference, // IAPWS-IF97 region 1 and the IAPWS 2008 viscosity at 0.3 MPa
    Fit,       // the calculation's own temperature fits
};

// The calculation's fits of a medium (a Medium) at a temperature in °C; zeros for an unknown medium.
FluidProperties MediumFits(int nMedium, double dTemperature);

// Water's reference properties or the fits, by the model; air's fits either way.
FluidProperties MediumProperties(int nMedium, double dTemperature, PropertyModel model);
