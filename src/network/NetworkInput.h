#pragma once

#include "network/NetworkErrors.h"
#include "network/NetworkFittings.h"
#include "network/NetworkOptions.h"
#include "network/NetworkTable.h"
#include "design/StandardSeries.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// The input column names, case-blind.
inline constexpr std::string_view kColumnId = "id";
inline constexpr std::string_view kColumnParent = "parent";
inline constexpr std::string_view kColumnLength = "length";
inline constexpr std::string_view kColumnFlowM3h = "flow_m3h";
inline constexpr std::string_view kColumnFlowLs = "flow_ls";
inline constexpr std::string_view kColumnHeatOutput = "heat_output";
inline constexpr std::string_view kColumnZeta = "zeta";
inline constexpr std::string_view kColumnOutletPa = "outlet_pa";
inline constexpr std::string_view kColumnSize = "size";
inline constexpr std::string_view kColumnSide2 = "side2";
inline constexpr std::string_view kColumnMaxVelocity = "max_velocity";
inline constexpr std::string_view kColumnMaxGradient = "max_gradient";
inline constexpr std::string_view kColumnFittings = "fittings";
inline constexpr std::string_view kColumnMinSize = "min_size";
inline constexpr std::string_view kColumnShape = "shape";   // an air section's own: rect or round
inline constexpr std::string_view kColumnSeries = "series"; // a water section's own: steel, copper or round
inline constexpr std::string_view kColumnValvePa = "valve_pa";
inline constexpr std::string_view kColumnFlowLh = "flow_lh";
inline constexpr std::string_view kColumnMassFlowKgh = "mass_flow_kgh";

// One section's cells, read and checked one by one. The views point into the table. Kept small:
// a network holds one per section.
struct SectionInput
{
    std::string_view id;
    std::string_view parent;
    double dLength = 0.0;
    // The outlet's flow, in the units given: the section's flow sums each unit apart, so that a
    // flow given in m³/h converts to l/s exactly as a single calculation converts it.
    double dOutletM3h = 0.0;
    double dOutletLs = 0.0;
    bool bOutlet = false;
    double dZeta = 0.0;
    double dOutletPa = 0.0;
    double dValvePa = 0.0; // the valve's share of dOutletPa: its own cell's, the network's or all of it
    // Sizes point into the standard series. A fixed size: side 1 of a rectangular duct, or the one
    // size of a round duct or pipe; none for a section to be sized.
    const StandardSize* size = nullptr;
    // A rectangular duct's side 2: the fixed size's, or the one given rounded up to the series.
    const StandardSize* side2 = nullptr;
    // The smallest size an unsized section may take, from its min_size or the network's; none
    // for the series' smallest.
    const StandardSize* least = nullptr;
    SeriesId series = SeriesId::Round; // the network's, or the section's own shape or series
    std::optional<double> maxVelocity;
    std::optional<double> maxGradient;
};

// Reads every row, adding an error for each cell that is wrong and for columns that are missing
// or reserved for the output; the rows on workers threads (see ForRowsInOrder), the errors in row
// order either way.
SectionArray<SectionInput> ReadSections(const NetworkTable& table, const NetworkOptions& options,
                                       NetworkErrors& errors, std::size_t workers);

// The items of every section's fittings cell, an error at each cell that is no list of fittings;
// none for a table without a fittings column.
std::optional<NetworkFittings> ReadFittings(const NetworkTable& table, NetworkErrors& errors);

// "round duct of DIN EN 1506", for messages.
std::string_view SeriesDescription(SeriesId series);
