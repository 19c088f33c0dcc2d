#pragma once

#include "network/NetworkCalculation.h"
#include "network/NetworkSizing.h"
#include "network/NetworkTable.h"
#include "formats/Separator.h"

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

// How a network's CSV is written. A separator alone makes a file as spreadsheets read it: after ';'
// the figures have a decimal comma, as where the comma is the decimal mark, else a point.
struct NetworkCsvStyle
{
    // Implicit: a separator says the rest.
    constexpr NetworkCsvStyle(char fieldSeparator = kComma)
        : separator(fieldSeparator), bDecimalComma(fieldSeparator == kSemicolon)
    {
    }

    char separator;
    bool bDecimalComma;          // the figures among the out_* cells: "277,78"
    bool bByteOrderMark = false; // a UTF-8 byte order mark before the header
    bool bCrLf = false;          // each line ends in CR LF, else in LF

    constexpr std::string_view LineEnd() const { return bCrLf ? "\r\n" : "\n"; }
};

// The style of the file a calculation read, to write it back alike: its separator with the decimal
// mark that goes with it, its byte order mark and its line ends. A JSON file's is ',' and LF.
NetworkCsvStyle CsvStyleOf(const NetworkCalculation& calculation);

// The input's columns and cells as they are, then the figures' texts, each row in the given style.
// The rows are formatted on the hardware's cores, or on workers threads, 1 for none beside the
// caller's.
void WriteNetworkCsv(std::ostream& out, const NetworkTable& table, const NetworkResult& result,
                     const NetworkCsvStyle& style);
void WriteNetworkCsv(std::ostream& out, const NetworkTable& table, const NetworkResult& result,
                     const NetworkCsvStyle& style, std::size_t workers);
