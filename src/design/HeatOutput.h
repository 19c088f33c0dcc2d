#pragma once

#include <optional>

// The water flow that carries a heat output, with the properties it was computed from.
struct HeatFlow
{
    double dFlowM3h;     // m³/h
    double dFlowLs;      // l/s
    double dDensity;     // kg/m³, the calculation's own water fit
    double dSpecificHeat; // kJ/(kg·K)
};

// Isobaric specific heat of liquid water at normal pressure in kJ/(kg·K), 0 to 100 °C;
// outside that range the nearest end of it.
double SpecificHeatOfWater(double dTemperature);

// flow = P / (ρ · c_p · ΔT) for a heat output in kW and a temperature difference in K, with ρ and c_p at
// dTemperature °C; none unless the output is finite and not negative and the difference positive and finite.
std::optional<HeatFlow> FlowForHeatOutput(double dOutputKw, double dTemperatureDifference, double dTemperature);
