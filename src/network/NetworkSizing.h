#pragma once

#include "network/NetworkOptions.h"
#include "network/NetworkTable.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The decimals of a network's texts: heating networks are sized in Pa/m as well.
inline constexpr int kDecimalsNetworkPressure = 1; // Pa
inline constexpr int kDecimalsNetworkGradient = 2; // Pa/m

// The figures of one section.
struct SectionFigures
{
    double dFlowM3h = 0.0; // the section's flow: its outlet's and all downstream
    double dFlowLs = 0.0;
    std::string strSize;           // as the standard sizes write it: "(500×300) mm", "Ø250 mm", "DN 25", "28×1.5 mm"
    std::optional<double> side1;   // mm, rectangular ducts
    std::optional<double> side2;   // mm, rectangular ducts
    std::optional<double> diameter; // mm, round ducts and pipes
    double dVelocity = 0.0;  // m/s
    double dGradient = 0.0;  // Pa/m, as PressureGradient gives it
    double dFriction = 0.0;  // R · L, twice for two pipes
    double dZeta = 0.0;      // Σζ
    double dFittings = 0.0;  // Σζ · ρv²/2, twice for two pipes
    double dSection = 0.0;   // friction and fittings
    std::optional<double> outletFlowM3h; // none without an outlet
    std::optional<double> outletFlowLs;
    double dOutletPa = 0.0;  // the outlet device's loss
    double dPathPa = 0.0;    // root to the section's end, with the outlet's loss where it has one
    std::optional<double> throttlePa; // none without an outlet
    bool bCritical = false;  // on the critical path
    std::optional<std::size_t> parentRow; // none for the root
    std::vector<std::string> warnings; // German sentences
};

struct NetworkSummary
{
    std::vector<std::size_t> criticalRows;  // rows of the critical path, from the root
    std::vector<std::string> criticalPath;  // their ids
    std::string strCriticalOutlet;          // the id of the critical outlet's section
    double dCriticalPa = 0.0;  // the critical path's loss
    double dPressurePa = 0.0;  // fan or pump: with the equipment and the reserve
    double dFlowM3h = 0.0;     // the root's flow
    double dFlowLs = 0.0;
    std::size_t nSections = 0;
    double dLengthM = 0.0;
};

// Figures for every row, in the table's order, or the errors that keep the network from being
// computed: with any error there are no figures.
struct NetworkResult
{
    std::vector<SectionFigures> sections;
    NetworkSummary summary;
    std::vector<NetworkError> errors;
};

// At most this many errors are listed one by one; the rest are counted.
inline constexpr std::size_t kListedErrors = 20;

NetworkResult SizeNetwork(const NetworkTable& table, const NetworkOptions& options);
