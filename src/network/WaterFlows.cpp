#include "network/WaterFlows.h"

#include "numtext/FormatFixed.h"

namespace
{
constexpr double kSecondsPerHour = 3600.0;
constexpr double kLitresPerCubicMetre = 1000.0;
constexpr int kDecimalsHourlyFlow = 0;
constexpr int kDecimalsDensity = 2;
constexpr int kDecimalsViscosity = 4;
} // namespace

HourlyFlow HourlyFlowOf(double dFlowLs, double dDensity)
{
    const double dLitres = dFlowLs * kSecondsPerHour;
    return {dLitres, dLitres / kLitresPerCubicMetre * dDensity};
}

std::array<std::string, 2> WaterFlowTexts(const NetworkWater& water, const SectionFigures& figures)
{
    const HourlyFlow flow = HourlyFlowOf(figures.dFlowLs, water.fluid.dDensity);
    return {FormatFixed(flow.dLitres, kDecimalsHourlyFlow), FormatFixed(flow.dKilograms, kDecimalsHourlyFlow)};
}

std::string HourlyFlowText(const NetworkWater& water, double dFlowLs)
{
    const HourlyFlow flow = HourlyFlowOf(dFlowLs, water.fluid.dDensity);
    return FormatFixed(flow.dLitres, kDecimalsHourlyFlow) + " l/h (" +
           FormatFixed(flow.dKilograms, kDecimalsHourlyFlow) + " kg/h)";
}

std::string PropertiesText(const NetworkWater& water)
{
    const FluidProperties& fluid = water.fluid;
    const std::string_view source = water.model == PropertyModel::Reference
                                        ? "Referenz (IAPWS-IF97, IAPWS 2008) bei 3 bar"
                                        : "Näherung der Einzelrechnung";
    return std::string(source) + ": ρ = " + FormatFixed(fluid.dDensity, kDecimalsDensity) + " kg/m³, ν = " +
           FormatFixed(fluid.dKinematicViscosity, kDecimalsViscosity) + " mm²/s";
}
