#pragma once

#include <string_view>

// The captions of the companion window, shared by the window and its plain-text summary.
inline constexpr std::string_view kDesignCaption = "Talvoro – Auslegung";
inline constexpr std::string_view kHeadingDuct = "Kanal";
inline constexpr std::string_view kHeadingPipe = "Rohr";

inline constexpr std::string_view kHeadingFigures = "Kennwerte des Druckgefälles";
inline constexpr std::string_view kLabelSize = "Querschnitt";
inline constexpr std::string_view kLabelHydraulicDiameter = "Hydraulischer Durchmesser";
inline constexpr std::string_view kLabelReynolds = "Reynolds-Zahl";
inline constexpr std::string_view kLabelFrictionFactor = "Rohrreibungszahl λ";
inline constexpr std::string_view kLabelRegime = "Strömung";
inline constexpr std::string_view kLabelDynamicPressure = "Dynamischer Druck ρv²/2";
inline constexpr std::string_view kLabelGradient = "Druckgefälle";
inline constexpr std::string_view kLabelDensity = "Dichte";
inline constexpr std::string_view kLabelViscosity = "Kinematische Viskosität";
inline constexpr std::string_view kLabelRoughness = "Rauigkeit";

inline constexpr std::string_view kHeadingStandard = "Normgröße";
inline constexpr std::string_view kLabelSeries = "Größenreihe";
inline constexpr std::string_view kLabelStandardSize = "Nächste Normgröße";
inline constexpr std::string_view kLabelStandardVelocity = "Geschwindigkeit";
inline constexpr std::string_view kLabelStandardGradient = "Druckgefälle";

inline constexpr std::string_view kHeadingRun = "Druckverlust der Strecke";
inline constexpr std::string_view kLabelLength = "Länge [m]";
inline constexpr std::string_view kLabelZeta = "Summe der Einzelwiderstände Σζ";
inline constexpr std::string_view kLabelRunFriction = "Reibung R·L";
inline constexpr std::string_view kLabelRunFittings = "Einzelwiderstände Σζ·ρv²/2";
inline constexpr std::string_view kLabelRunTotal = "Gesamt";

inline constexpr std::string_view kHeadingTarget = "Auslegung auf ein Druckgefälle";
inline constexpr std::string_view kLabelTargetGradient = "Ziel-Druckgefälle [Pa/m]";
inline constexpr std::string_view kLabelTargetSize = "Größe mit diesem Gefälle";
inline constexpr std::string_view kLabelTargetStandard = "Kleinste Normgröße darunter";

inline constexpr std::string_view kHeadingHeat = "Volumenstrom aus der Wärmeleistung (Wasser)";
inline constexpr std::string_view kLabelHeatOutput = "Wärmeleistung [kW]";
inline constexpr std::string_view kLabelTemperatureDifference = "Spreizung ΔT [K]";
inline constexpr std::string_view kLabelHeatFlow = "Volumenstrom";

inline constexpr std::string_view kDuctSeriesText = "Rechteckkanal (DIN EN 1505)";
// The entries of the pipe-series list, in the order of kPipeSeriesChoices.
inline constexpr std::string_view kPipeSeriesTexts[] = {
    "Stahlrohr, mittelschwer (DIN EN 10255)",
    "Kupferrohr (DIN EN 1057)",
    "Rundrohr (DIN EN 1506)",
};
