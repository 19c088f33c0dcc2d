#pragma once

#include "network/BalancingTexts.h"
#include "network/NetworkCsv.h"
#include "network/NetworkOptions.h"
#include "network/NetworkSizing.h"
#include "network/NetworkTable.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// One line of the summary as the page shows it.
struct NetworkSummaryLine
{
    std::string key; // critical_path, critical_pa, pressure_pa, flow_m3h, sections, length_m, pump_duty
    std::string caption;
    std::string text;

    bool operator==(const NetworkSummaryLine&) const = default;
};

// Option texts as the page's fields hold them: the lists' and the check box's by their names
// ("air", a material's index, "rect", "supply", "steel", "1" or "0"), numbers as given; a text that is
// no option value stays as it is, for the calculation to name.
NetworkOptionTexts FieldOptionTexts(const NetworkOptionTexts& texts);

// What the network page shows after a calculation: the figures of each row (keyed by the CSV
// output's names without "out_"), the summary, a water network's valves and the schematic, or,
// with any error, the error lines as talvoro-calc lists them and nothing else.
struct NetworkPageFigures
{
    std::vector<std::map<std::string, std::string>> rows;
    std::vector<NetworkSummaryLine> summary;
    BalancingTable balancing; // no columns but for water
    std::string strSvg;
    std::vector<std::string> errorLines;
    std::vector<NetworkError> errors; // every error, for marking its row or option
};

// The network page's state between its events: the table and options last calculated and
// their result, which the exports write.
class NetworkPage
{
public:
    // Reads the option texts over talvoro-calc's defaults and sizes the table. A table whose
    // every cell is blank is no network yet: no figures and no errors. A row without a place,
    // one typed on the page, is named by its line in the CSV export.
    const NetworkPageFigures& Calculate(NetworkTable table, const NetworkOptionTexts& optionTexts);

    const NetworkPageFigures& Figures() const { return m_figures; }

    // The last calculation as talvoro-calc --csv (in the style given), --json and --svg write it;
    // for a network with figures.
    std::string Csv(const NetworkCsvStyle& style) const;
    std::string Json() const;
    std::string Svg() const;

private:
    NetworkTable m_table;
    NetworkOptions m_options;
    NetworkResult m_result;
    NetworkPageFigures m_figures;
};
