#pragma once

#include "network/NetworkFittings.h"
#include "network/NetworkOptions.h"
#include "network/NetworkTable.h"
#include "network/OutletValves.h"
#include "design/StandardSeries.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The decimals of a network's texts: heating networks are sized in Pa/m as well.
inline constexpr int kDecimalsNetworkPressure = 1; // Pa
inline constexpr int kDecimalsNetworkGradient = 2; // Pa/m

// The figures of one section. Kept small and free of owned memory: a network of a million sections
// holds a million of them; what is absent is told by a flag or a null pointer, and the accessors
// give it as an optional.
struct SectionFigures
{
    double dFlowM3h = 0.0; // the section's flow: its outlet's and all downstream
    double dFlowLs = 0.0;
    const StandardSize* size = nullptr;  // side 1 of a rectangular duct, else the diameter's size
    const StandardSize* side2 = nullptr; // rectangular ducts only
    double dVelocity = 0.0;  // m/s
    double dGradient = 0.0;  // Pa/m, as PressureGradient gives it
    double dFriction = 0.0;  // R · L, twice for two pipes
    double dZeta = 0.0;      // Σζ
    double dFittings = 0.0;  // Σζ · ρv²/2, twice for two pipes
    double dSection = 0.0;   // friction and fittings
    double dOutletFlowM3h = 0.0; // 0 without an outlet
    double dOutletPa = 0.0;  // the outlet device's loss
    double dPathPa = 0.0;    // root to the section's end, with the outlet's loss where it has one
    double dThrottlePa = 0.0; // 0 without an outlet
    std::size_t nParentRow = kNoSection;
    SeriesId series = SeriesId::Round;
    bool bOutlet = false;
    bool bCritical = false;  // on the critical path

    // As the standard sizes write it: "(500×300) mm", "Ø250 mm", "DN 25", "28×1.5 mm".
    std::string SizeText() const;
    std::optional<double> Side1() const;    // mm, rectangular ducts
    std::optional<double> Side2() const;    // mm, rectangular ducts
    std::optional<double> Diameter() const; // mm, round ducts and pipes
    std::optional<double> OutletFlowM3h() const;
    std::optional<double> ThrottlePa() const;
    std::optional<std::size_t> ParentRow() const; // none for the root
};

// A fixed size beyond its limits, or an outlet that must throttle much: a German sentence.
struct SectionWarning
{
    std::size_t row;
    std::string text;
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
    double dPumpHeadM = 0.0;   // water networks: the pump's pressure as a head of the medium
};

// The properties a water network's figures were computed with.
struct NetworkWater
{
    PropertyModel model;
    FluidProperties fluid;
    double dHeatCapacity; // kJ/(kg·K), what its heat outputs were turned into flows with
};

// Figures for every row, in the table's order, or the errors that keep the network from being
// computed: with any error there are no figures.
struct NetworkResult
{
    SectionArray<SectionFigures> sections;
    std::vector<SectionWarning> warnings; // by row, few
    NetworkSummary summary;
    std::vector<NetworkError> errors;
    std::optional<NetworkFittings> fittings; // a network with a fittings column only
    std::optional<NetworkValves> valves;     // water networks only
    std::optional<NetworkWater> water;       // a water network's only
};

// With any error a result keeps no figures: it is left with the errors alone.
void DropFigures(NetworkResult& result, std::vector<NetworkError> errors);

// The warnings of one row, in the order they were found.
std::span<const SectionWarning> WarningsOf(const NetworkResult& result, std::size_t row);

// At most this many errors are listed one by one; the rest are counted.
inline constexpr std::size_t kListedErrors = 20;

// The sections' sizes and losses are computed on the hardware's cores; workers asks for so many
// threads, 1 for none beside the caller's. The figures are the same to the bit either way.
NetworkResult SizeNetwork(const NetworkTable& table, const NetworkOptions& options);
NetworkResult SizeNetwork(const NetworkTable& table, const NetworkOptions& options, std::size_t workers);
