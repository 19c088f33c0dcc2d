#pragma once

#include "design/StandardSeries.h"

#include <array>
#include <string_view>

// The captions of the companion window, shared by the window and its plain-text summary.
inline constexpr std::string_view kDesignCaption = "Talvoro – Auslegung";

inline constexpr std::string_view kHeadingDetails = "Kennwerte der Druckgefälle";
inline constexpr std::string_view kHeadingStandard = "Normgrößen";
inline constexpr std::string_view kHeadingRun = "Druckverlust der Strecke";
inline constexpr std::string_view kHeadingTarget = "Auslegung auf ein Druckgefälle";
inline constexpr std::string_view kHeadingHeat = "Volumenstrom aus der Wärmeleistung (Wasser)";

inline constexpr std::string_view kLabelSeries = "Größenreihe Rohr";
// The inputs in the order of DesignInput, each with the unit it is read in.
inline constexpr std::array<std::string_view, 5> kInputLabels = {
    "Länge [m]", "Einzelwiderstände Σζ", "Ziel-Druckgefälle [Pa/m]", "Wärmeleistung [kW]", "Spreizung ΔT [K]",
};

// The entries of the pipe-series list, in the order of kPipeSeriesChoices.
inline constexpr std::array<SeriesId, 3> kPipeSeriesChoices = {SeriesId::Steel, SeriesId::Copper, SeriesId::Round};
inline constexpr std::array<std::string_view, 3> kPipeSeriesTexts = {
    "Stahlrohr, mittelschwer (DIN EN 10255)",
    "Kupferrohr (DIN EN 1057)",
    "Rundrohr (DIN EN 1506)",
};
