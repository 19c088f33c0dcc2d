#include "physics/PressureGradient.h"

#include "physics/GradientTerms.h"
#include "physics/PressureGradientDetail.h"

#include <cmath>

namespace
{
// Air: density by the ideal gas law at normal pressure, viscosity by a quadratic fit.
constexpr double kAirDensityNumerator = 352.989; // kg·K/m³
constexpr double kCelsiusToKelvin = 273.0;
constexpr double kAirViscosityT2 = 0.00008;
constexpr double kAirViscosityT1 = 0.0897;
constexpr double kAirViscosityT0 = 13.189;

// Water: quadratic density fit; quartic viscosity fit whose coefficients are in units of 0.01 mm²/s.
constexpr double kWaterDensityT0 = 1006.0;
constexpr double kWaterDensityT1 = 0.26;
constexpr double kWaterDensityT2 = 0.0022;
constexpr double kWaterViscosityT4 = 0.000001;
constexpr double kWaterViscosityT3 = 0.0003;
constexpr double kWaterViscosityT2 = 0.0378;
constexpr double kWaterViscosityT1 = 3.0473;
constexpr double kWaterViscosityT0 = 179.01;
constexpr double kWaterViscosityScale = 0.01;

constexpr double kMetresPerMillimetre = 0.001;
constexpr double kViscosityToSquareMetresPerSecond = 0.000001;

// The double nearest to 1 / 3.71, the divisor of the roughness term in Colebrook-White.
constexpr double kInverseColebrookDivisor = 0.2695417789757412;
constexpr double kColebrookLogFactor = -2.0;
constexpr double kColebrookReynoldsFactor = 2.51;
constexpr double kColebrookTolerance = 0.0001;
constexpr int kColebrookMaxUpdates = 100;

// From this Reynolds number on the flow counts as turbulent.
constexpr double kCriticalReynolds = 2320.0;
constexpr double kLaminarFactor = 64.0;
constexpr double kBlasiusFactor = 0.3164;

// A square as one rounded product. The library's pow(x, 2) is off by one unit in the last
// place for about one argument in a thousand, and optimising compilers replace it by this
// product anyway, so only the product gives the same figure in every build.
double Square(double dValue)
{
    return dValue * dValue;
}

bool IsDuctShape(int nShape)
{
    return nShape == ShapeRect || nShape == ShapeRound;
}

bool IsMedium(int nMedium)
{
    return nMedium == MediumAir || nMedium == MediumWater;
}
} // namespace

namespace physics::detail
{
double MediumDensity(int nMedium, double dTemperature)
{
    switch (nMedium)
    {
    case MediumAir:
        return kAirDensityNumerator / (dTemperature + kCelsiusToKelvin);
    case MediumWater:
        return kWaterDensityT0 - kWaterDensityT1 * dTemperature - kWaterDensityT2 * Square(dTemperature);
    default:
        return 0.0;
    }
}

double KinematicViscosity(int nMedium, double dTemperature)
{
    switch (nMedium)
    {
    case MediumAir:
        return kAirViscosityT2 * Square(dTemperature) + kAirViscosityT1 * dTemperature + kAirViscosityT0;
    case MediumWater:
        return (kWaterViscosityT4 * std::pow(dTemperature, 4) - kWaterViscosityT3 * std::pow(dTemperature, 3) +
                kWaterViscosityT2 * Square(dTemperature) - kWaterViscosityT1 * dTemperature + kWaterViscosityT0) *
               kWaterViscosityScale;
    default:
        return 0.0;
    }
}

double HydraulicDiameter(int nShape, double dSide1, double dSide2)
{
    switch (nShape)
    {
    case ShapeRect:
        return (dSide1 * dSide2 + dSide1 * dSide2) / (dSide1 + dSide2);
    case ShapeRound:
        return dSide1;
    default:
        return 0.0;
    }
}

double RelativeRoughness(double dRoughness, double dDiameter)
{
    return (dRoughness / dDiameter) * kInverseColebrookDivisor;
}

double ReynoldsNumber(double dDiameter, double dVelocity, double dViscosity)
{
    const double dDiameterMetres = dDiameter * kMetresPerMillimetre;
    return (dDiameterMetres * dVelocity) / (dViscosity * kViscosityToSquareMetresPerSecond);
}

double ColebrookStart(double dRelativeRoughness)
{
    return kColebrookLogFactor * std::log10(dRelativeRoughness);
}

double ColebrookUpdate(double dX, double dRelativeRoughness, double dReynolds)
{
    return kColebrookLogFactor * std::log10(dRelativeRoughness + kColebrookReynoldsFactor * dX / dReynolds);
}

ColebrookSolution SolveColebrook(double dRelativeRoughness, double dReynolds)
{
    ColebrookSolution solution{ColebrookStart(dRelativeRoughness), 0};
    for (;;)
    {
        const double dPrevious = solution.dX;
        solution.dX = ColebrookUpdate(dPrevious, dRelativeRoughness, dReynolds);
        ++solution.nUpdates;
        if (std::fabs(solution.dX - dPrevious) <= kColebrookTolerance || solution.nUpdates >= kColebrookMaxUpdates)
            return solution;
    }
}

FrictionRegime RegimeOf(double dReynolds, double dRelativeRoughness)
{
    if (dReynolds < kCriticalReynolds)
        return FrictionRegime::Laminar;
    if (dRelativeRoughness != 0.0)
        return FrictionRegime::Colebrook;
    return FrictionRegime::Blasius;
}

double FrictionFactorIn(FrictionRegime regime, double dReynolds, double dRelativeRoughness)
{
    switch (regime)
    {
    case FrictionRegime::Laminar:
        return kLaminarFactor / dReynolds;
    case FrictionRegime::Colebrook:
        return Square(1.0 / SolveColebrook(dRelativeRoughness, dReynolds).dX);
    case FrictionRegime::Blasius:
        break;
    }
    return kBlasiusFactor / std::pow(dReynolds, 0.25);
}

double FrictionFactor(double dReynolds, double dRelativeRoughness)
{
    return FrictionFactorIn(RegimeOf(dReynolds, dRelativeRoughness), dReynolds, dRelativeRoughness);
}
} // namespace physics::detail

std::optional<GradientTerms> PressureGradientTermsOf(int nShape, const FluidProperties& fluid, double dVelocity,
                                                     double dSide1, double dSide2, double dRoughness)
{
    using namespace physics::detail;

    // Without a duct of non-zero size there is nothing to compute.
    if (!IsDuctShape(nShape) || dSide1 == 0.0 || (nShape == ShapeRect && dSide2 == 0.0))
        return std::nullopt;

    GradientTerms terms{};
    terms.dDensity = fluid.dDensity;
    terms.dViscosity = fluid.dKinematicViscosity;
    terms.dHydraulicDiameter = HydraulicDiameter(nShape, dSide1, dSide2);
    terms.dRelativeRoughness = RelativeRoughness(dRoughness, terms.dHydraulicDiameter);
    terms.dReynolds = ReynoldsNumber(terms.dHydraulicDiameter, dVelocity, terms.dViscosity);
    // 64 / Re has no value at rest; the laminar gradient tends to 0 with the velocity.
    if (dVelocity == 0.0)
    {
        terms.dGradient = 0.0;
        return terms;
    }

    const FrictionRegime regime = RegimeOf(terms.dReynolds, terms.dRelativeRoughness);
    const double dLambda = FrictionFactorIn(regime, terms.dReynolds, terms.dRelativeRoughness);
    const double dDiameterMetres = terms.dHydraulicDiameter * kMetresPerMillimetre;
    terms.regime = regime;
    terms.dFrictionFactor = dLambda;
    terms.dGradient = (Square(dVelocity) * terms.dDensity * dLambda) / (2.0 * dDiameterMetres);
    return terms;
}

std::optional<GradientTerms> PressureGradientTerms(int nShape, int nMedium, double dVelocity, double dSide1,
                                                   double dSide2, double dRoughness, double dTemperature)
{
    // Without a known medium there is nothing to compute.
    if (!IsMedium(nMedium))
        return std::nullopt;
    return PressureGradientTermsOf(nShape, MediumFits(nMedium, dTemperature), dVelocity, dSide1, dSide2, dRoughness);
}

double PressureGradient(int nShape, int nMedium, double dVelocity, double dSide1, double dSide2, double dRoughness,
                        double dTemperature)
{
    const std::optional<GradientTerms> terms =
        PressureGradientTerms(nShape, nMedium, dVelocity, dSide1, dSide2, dRoughness, dTemperature);
    return terms ? terms->dGradient : 0.0;
}

double PressureGradientOf(int nShape, const FluidProperties& fluid, double dVelocity, double dSide1, double dSide2,
                          double dRoughness)
{
    const std::optional<GradientTerms> terms =
        PressureGradientTermsOf(nShape, fluid, dVelocity, dSide1, dSide2, dRoughness);
    return terms ? terms->dGradient : 0.0;
}
