#pragma once

#include "physics/FluidProperties.h"

#include <optional>

// The water flow that carries a heat output, with the properties it was computed from.
struct HeatFlow
{
    double dFlowM3h;     // m³/h
    double dFlowLs;      // l/s
    double dDensity;     // kg/m³
    double dSpecificHeat; // kJ/(kg·K)
};

// Isobaric specific heat of liquid water at normal pressure in kJ/(kg·K), 0 to 100 °C;
// outside that range the nearest end of it.
double SpecificHeatOfWater(double dTemperature);

// flow = P / (ρ · c_p · ΔT) for a heat output in kW and a temperature difference in K, with ρ and c_p at
// dTemperature °C; none unless the output is finite and not negative and the difference positive and finite.
// With the calculation's own fits of water's density and heat capacity.
std::optional<HeatFlow> FlowForHeatOutput(double dOutputKw, double dTemperatureDifference, double dTemperature);

// The same with water's density and heat capacity by the model: the reference data of IAPWS-IF97
// or the fits above.
std::optional<HeatFlow> FlowForHeatOutput(double dOutputKw, double dTemperatureDifference, double dTemperature,
                                          PropertyModel model);
