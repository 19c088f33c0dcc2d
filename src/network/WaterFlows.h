#pragma once

#include "network/NetworkSizing.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// A water network's sections also give their flow as heating engineers read it, in whole litres and
// kilograms per hour, after every other figure: these keys, and in the CSV output "out_" and these.
inline constexpr std::array<std::string_view, 2> kWaterFlowKeys = {"flow_lh", "mass_flow_kgh"};
inline constexpr std::array<std::string_view, 2> kWaterFlowColumns = {"out_flow_lh", "out_mass_flow_kgh"};

// The key of the text "652 l/h (643 kg/h)" that the page and the window show in a water network's flow
// column.
inline constexpr std::string_view kWaterFlowTextKey = "flow_hourly";

struct HourlyFlow
{
    double dLitres;    // l/h
    double dKilograms; // kg/h, at the network's density
};

// A flow in l/s in l/h and kg/h at a density in kg/m³.
HourlyFlow HourlyFlowOf(double dFlowLs, double dDensity);

// The texts of kWaterFlowKeys, "652" and "643", of a water network's section.
std::array<std::string, 2> WaterFlowTexts(const NetworkWater& water, const SectionFigures& figures);

// "652 l/h (643 kg/h)"
std::string HourlyFlowText(const NetworkWater& water, double dFlowLs);

// The report's, the page's and the window's words on a water network's properties: "Referenz
// (IAPWS-IF97, IAPWS 2008) bei 3 bar: ρ = 985.65 kg/m³, ν = 0.5045 mm²/s".
std::string PropertiesText(const NetworkWater& water);
