#pragma once

#include "network/NetworkReaders.h"
#include "network/NetworkSizing.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The table of a CSV text; the test fails where the text itself is malformed.
NetworkTable TableOf(std::string_view csv);

NetworkResult SizeCsv(std::string_view csv, const NetworkOptions& options);

// The row of an id in a table.
std::size_t RowOf(const NetworkTable& table, std::string_view id);

// Options of an air network of round ducts with a velocity limit.
NetworkOptions RoundAirOptions(double dMaxVelocity);

// A chain of count sections (each the parent of the next) or a star (one root with count - 1
// outlets), each outlet with the flow_m3h text given and each section 1 m long.
NetworkTable ChainTable(std::size_t count, const std::string& outletFlow);
NetworkTable StarTable(std::size_t count, const std::string& outletFlow);

// The flows of sections worked by hand, summed from the outlets up: a section has its outlet's
// dOutletLs and the index of its parent (-1 for the root), and children come after their parents.
template <typename HandSection>
std::vector<double> HandFlows(const std::vector<HandSection>& sections)
{
    std::vector<double> flows(sections.size());
    for (std::size_t i = sections.size(); i-- > 0;)
    {
        flows[i] += sections[i].dOutletLs;
        if (sections[i].parent >= 0)
            flows[static_cast<std::size_t>(sections[i].parent)] += flows[i];
    }
    return flows;
}
