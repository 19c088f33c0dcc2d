#pragma once

#include "design/FlowCase.h"
#include "physics/GradientTerms.h"

#include <optional>
#include <string_view>

// The figures behind one pressure gradient, for a report or a check by hand.
struct GradientFigures
{
    double dHydraulicDiameter;            // mm
    double dReynolds;
    std::optional<double> dFrictionFactor; // none at rest
    std::optional<FrictionRegime> regime;  // none at rest
    double dDynamicPressure;              // ρv²/2 in Pa
    double dDensity;                      // kg/m³
    double dKinematicViscosity;           // m²/s
    double dRoughness;                    // mm
    double dGradient;                     // Pa/m, the same double as PressureGradient gives
};

// The figures of PressureGradient with the same arguments (see physics/PressureGradient.h),
// from the same computation; none where it computes nothing.
std::optional<GradientFigures> GradientFiguresOf(int nShape, int nMedium, double dVelocity, double dSide1,
                                                 double dSide2, double dRoughness, double dTemperature);

// The same figures for a case's flow through one cross-section: with the case's fluid where it has one.
std::optional<GradientFigures> GradientFiguresOf(int nShape, const FlowCase& flow, double dVelocity, double dSide1,
                                                 double dSide2);

// "laminar", "blasius" or "colebrook".
std::string_view RegimeName(FrictionRegime regime);

// The regime as a German reader knows it: "laminar", "turbulent, glatt (Blasius)", "turbulent (Colebrook-White)".
std::string_view RegimeText(FrictionRegime regime);
