#include "design/HeatOutput.h"

#include "physics/PressureGradient.h"
#include "physics/PressureGradientDetail.h"
#include "physics/ReferenceWater.h"

#include <algorithm>
#include <cmath>

namespace
{
// Isobaric specific heat of liquid water at 1 bar in kJ/(kg·K), a fit in powers of T^0.5 valid from 0 to
// 130 °C (https://adams-ale.readthedocs.io/en/latest/water/spheat.html); it stays within 0.03 % of
// tabulated values at normal pressure from 0 to 100 °C (0.06 % at 0 °C).
constexpr double kSpecificHeatT0 = 4.2174356;
constexpr double kSpecificHeatT1 = -0.0056181625;
constexpr double kSpecificHeatT15 = 0.0012992528;
constexpr double kSpecificHeatT2 = -0.00011535353;
constexpr double kSpecificHeatT25 = 4.14964e-06;

constexpr double kMinTemperature = 0.0;
constexpr double kMaxTemperature = 100.0;
constexpr double kSecondsPerHour = 3600.0;
constexpr double kLitresPerCubicMetre = 1000.0;
} // namespace

double SpecificHeatOfWater(double dTemperature)
{
    const double t = std::clamp(dTemperature, kMinTemperature, kMaxTemperature);
    const double dRoot = std::sqrt(t);
    return kSpecificHeatT0 + kSpecificHeatT1 * t + kSpecificHeatT15 * t * dRoot + kSpecificHeatT2 * t * t +
           kSpecificHeatT25 * t * t * dRoot;
}

std::optional<HeatFlow> FlowForHeatOutput(double dOutputKw, double dTemperatureDifference, double dTemperature)
{
    return FlowForHeatOutput(dOutputKw, dTemperatureDifference, dTemperature, PropertyModel::Fit);
}

std::optional<HeatFlow> FlowForHeatOutput(double dOutputKw, double dTemperatureDifference, double dTemperature,
                                          PropertyModel model)
{
    if (!std::isfinite(dOutputKw) || dOutputKw < 0.0 || !std::isfinite(dTemperatureDifference) ||
        dTemperatureDifference <= 0.0)
        return std::nullopt;

    const bool bReference = model == PropertyModel::Reference;
    const WaterProperties reference = bReference ? ReferenceWaterAt(dTemperature) : WaterProperties{};
    const double dDensity =
        bReference ? reference.dDensity : physics::detail::MediumDensity(MediumWater, dTemperature);
    const double dSpecificHeat = bReference ? reference.dHeatCapacity : SpecificHeatOfWater(dTemperature);
    // kW over kJ/(kg·K) · K gives kg/s; over kg/m³, m³/s.
    const double dCubicMetresPerSecond = dOutputKw / (dSpecificHeat * dTemperatureDifference) / dDensity;
    return HeatFlow{dCubicMetresPerSecond * kSecondsPerHour, dCubicMetresPerSecond * kLitresPerCubicMetre, dDensity,
                    dSpecificHeat};
}
