#pragma once

#include "network/NetworkOptions.h"
#include "network/NetworkSizing.h"

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The keys of a section's texts, in the order of the CSV output's columns.
inline constexpr std::array<std::string_view, 12> kSectionTextKeys = {
    "flow_m3h",    "flow_ls",     "size",       "velocity",    "gradient", "friction_pa",
    "fittings_pa", "section_pa",  "path_pa",    "throttle_pa", "critical", "warning",
};
// Indices into kSectionTextKeys.
enum SectionText
{
    TextFlowM3h,
    TextFlowLs,
    TextSize,
    TextVelocity,
    TextGradient,
    TextFriction,
    TextFittings,
    TextSection,
    TextPath,
    TextThrottle,
    TextCritical,
    TextWarning,
};

using SectionTextRow = std::array<std::string, kSectionTextKeys.size()>;

// The codes of the fittings column, as the page and the window show them beside it.
inline constexpr std::string_view kFittingsHelp =
    "Formstücke: 2×B90/1,5 Bogen (r/d), K90 Knie, T T-Stück (TD Durchgang, TA Abzweig), U oder U30 Übergang, "
    "EIN Eintritt, AUS Austritt, Z2,5 ζ; mit + verbinden";

// The key of a section's fittings' Σζ, which a network with a fittings column adds to its texts.
inline constexpr std::string_view kFittingsZetaKey = "fittings_zeta";
inline constexpr int kDecimalsFittingsZeta = 2;

// The Σζ of a section's fittings as the outputs write it, "2.03"; for a network with a fittings
// column.
std::string FittingsZetaText(const NetworkResult& result, std::size_t row);

// A section's texts in the order of kSectionTextKeys, into texts (whose strings are reused).
void FillSectionTexts(const NetworkResult& result, std::size_t row, SectionTextRow& texts);

// A section's flow as the report writes it: "1200 m³/h (333.33 l/s)" of air, "652 l/h (643 kg/h)" of
// water; texts are the row's.
std::string SectionFlowText(const NetworkResult& result, std::size_t row, const SectionTextRow& texts);

// A section's figures as the report writes them, keyed by the CSV output's names without "out_":
// size, flow_m3h, flow_ls, velocity, gradient, friction_pa, fittings_pa, section_pa, path_pa,
// throttle_pa (empty without an outlet), critical ("1" or "0"), and warning (the row's warnings
// joined by "; ", empty without any); with a fittings column fittings_zeta as well; in a water
// network flow_lh, mass_flow_kgh and flow_hourly ("652 l/h (643 kg/h)"), and kv, presetting and
// authority (empty where the row has none) as well.
std::map<std::string, std::string> SectionOutputTexts(const NetworkResult& result, std::size_t row);

// The summary's texts in the report's order, keyed critical_path, critical_pa, pressure_pa,
// flow_m3h (a water network's in l/h and kg/h first), sections, length_m, and for water pump_duty,
// the pump's flow and head: "Förderstrom 0.65 m³/h, Förderhöhe 1.20 m (11.8 kPa)", and the
// properties it was computed with. A water network's pressures of 10 kPa and more are given in kPa
// as well: "11800.0 Pa (11.8 kPa)".
std::vector<std::pair<std::string, std::string>> SummaryTexts(const NetworkResult& result,
                                                              const NetworkOptions& options);

// The German caption of a summary key: "Ventilatordruck" for air and "Pumpendruck" for water ...
std::string SummaryCaption(std::string_view key, const NetworkOptions& options);

// The German head of a network: Medium, Rohrart, Temperatur des Mediums, Querschnitt, Auslegung and,
// where they apply, side 2, the min size, the two pipes, the equipment's loss and the reserve;
// "caption: text" each.
std::vector<std::pair<std::string, std::string>> HeadTexts(const NetworkOptions& options);

// How the report heads a network with a fittings column: "Formstücke" and the way the flow passes
// them, "als Zuluft" ...
std::pair<std::string, std::string> FittingsHeadText(const NetworkOptions& options);

// The errors as lines to show: the first kListedErrors, then how many more.
std::vector<std::string> ErrorLines(const std::vector<NetworkError>& errors);
