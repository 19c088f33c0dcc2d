#pragma once

#include "network/NetworkSizing.h"
#include "network/NetworkTable.h"

#include <array>
#include <cstddef>
#include <ostream>
#include <string_view>

// The columns the CSV output adds after the input's; an input may not hold them.
inline constexpr std::array<std::string_view, 12> kNetworkOutputColumns = {
    "out_flow_m3h",  "out_flow_ls",  "out_size",    "out_velocity",    "out_gradient", "out_friction_pa",
    "out_fittings_pa", "out_section_pa", "out_path_pa", "out_throttle_pa", "out_critical", "warning",
};

// The column of the fittings' Σζ, after out_fittings_pa, in a network with a fittings column only.
inline constexpr std::string_view kNetworkFittingsZetaColumn = "out_fittings_zeta";

// A water network adds its valves' columns, kValveOutputColumns, after all of these.

// The input's columns and cells, then the figures' texts, each row in the given separator. The rows
// are formatted on the hardware's cores, or on workers threads, 1 for none beside the caller's.
void WriteNetworkCsv(std::ostream& out, const NetworkTable& table, const NetworkResult& result, char separator);
void WriteNetworkCsv(std::ostream& out, const NetworkTable& table, const NetworkResult& result, char separator,
                     std::size_t workers);
