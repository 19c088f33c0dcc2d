#pragma once

#include "network/NetworkCsv.h"
#include "network/NetworkTable.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A column of the network window's table: its name in the file, or its key among a section's
// output texts, and its caption.
struct SheetColumn
{
    std::string_view name;
    std::string_view caption;
};

// The input columns a new network starts with, in the file's names.
inline constexpr std::array<SheetColumn, 12> kNetworkInputColumns = {{
    {"id", "Teilstrecke"},
    {"parent", "Vorgänger"},
    {"length", "Länge [m]"},
    {"flow_m3h", "Volumenstrom [m³/h]"},
    {"heat_output", "Wärmeleistung [kW]"},
    {"zeta", "Σζ"},
    {"outlet_pa", "Druckverlust Auslass [Pa]"},
    {"size", "Größe"},
    {"side2", "Kanalseite 2 [mm]"},
    {"max_velocity", "Höchstgeschwindigkeit [m/s]"},
    {"max_gradient", "Höchstes Druckgefälle [Pa/m]"},
    {"fittings", "Formstücke"},
}};

// The results after the input columns, keyed as the section's output texts.
inline constexpr std::array<SheetColumn, 8> kNetworkResultColumns = {{
    {"size", "Größe"},
    {"velocity", "Geschwindigkeit [m/s]"},
    {"gradient", "R [Pa/m]"},
    {"friction_pa", "R·L [Pa]"},
    {"fittings_pa", "Z [Pa]"},
    {"section_pa", "Teilstrecke [Pa]"},
    {"path_pa", "Strang [Pa]"},
    {"throttle_pa", "Drosselung [Pa]"},
}};

// A block of cells, row by row, as a spreadsheet copies it.
using CellBlock = std::vector<std::vector<std::string>>;

// The caption of an input column: the German one of a column the network reads, whatever
// the case of its name; any other column keeps its own name.
std::string InputCaption(std::string_view name);

// A network with the standard columns and one empty section.
NetworkTable NewNetworkTable();

// Rows are named by their number in the window, as messages name them.
void NameRowsByNumber(NetworkTable& table);

// An empty row (a cell per column) before row nAt.
void InsertEmptyRow(NetworkTable& table, std::size_t nAt);
void DeleteRows(NetworkTable& table, std::size_t nFirst, std::size_t nCount);

// Pastes a block with its first cell at the given row and column: rows are added as the block
// needs them, cells right of the last column are dropped. Returns the rows it wrote into.
std::size_t PasteBlock(NetworkTable& table, std::size_t nRow, std::size_t nColumn, const CellBlock& block);

// Tab-separated text, one line per row, quoted where a cell holds a tab, a quote or a line
// break, as spreadsheets read it.
std::string TabSeparatedText(const CellBlock& block);

// The input as a CSV file: header and rows in the given style's separator, byte order mark and
// line ends, one line each; the cells as they are.
std::string NetworkInputCsv(const NetworkTable& table, const NetworkCsvStyle& style);
