#include "design/GradientFigures.h"

namespace
{
constexpr double kSquareMetresPerSquareMillimetre = 0.000001;
constexpr double kHalf = 0.5;

std::optional<GradientFigures> FiguresOf(const std::optional<GradientTerms>& terms, double dVelocity,
                                         double dRoughness)
{
    if (!terms)
        return std::nullopt;

    GradientFigures figures{};
    figures.dHydraulicDiameter = terms->dHydraulicDiameter;
    figures.dReynolds = terms->dReynolds;
    figures.dFrictionFactor = terms->dFrictionFactor;
    figures.regime = terms->regime;
    figures.dDynamicPressure = kHalf * terms->dDensity * dVelocity * dVelocity;
    figures.dDensity = terms->dDensity;
    figures.dKinematicViscosity = terms->dViscosity * kSquareMetresPerSquareMillimetre;
    figures.dRoughness = dRoughness;
    figures.dGradient = terms->dGradient;
    return figures;
}
} // namespace

std::optional<GradientFigures> GradientFiguresOf(int nShape, int nMedium, double dVelocity, double dSide1,
                                                 double dSide2, double dRoughness, double dTemperature)
{
    return FiguresOf(PressureGradientTerms(nShape, nMedium, dVelocity, dSide1, dSide2, dRoughness, dTemperature),
                     dVelocity, dRoughness);
}

std::optional<GradientFigures> GradientFiguresOf(int nShape, const FlowCase& flow, double dVelocity, double dSide1,
                                                 double dSide2)
{
    if (!flow.fluid)
        return GradientFiguresOf(nShape, flow.nMedium, dVelocity, dSide1, dSide2, flow.dRoughness, flow.dTemperature);
    return FiguresOf(PressureGradientTermsOf(nShape, *flow.fluid, dVelocity, dSide1, dSide2, flow.dRoughness),
                     dVelocity, flow.dRoughness);
}

std::string_view RegimeName(FrictionRegime regime)
{
    switch (regime)
    {
    case FrictionRegime::Laminar:
        return "laminar";
    case FrictionRegime::Blasius:
        return "blasius";
    case FrictionRegime::Colebrook:
        break;
    }
    return "colebrook";
}

std::string_view RegimeText(FrictionRegime regime)
{
    switch (regime)
    {
    case FrictionRegime::Laminar:
        return "laminar";
    case FrictionRegime::Blasius:
        return "turbulent, glatt (Blasius)";
    case FrictionRegime::Colebrook:
        break;
    }
    return "turbulent (Colebrook-White)";
}
