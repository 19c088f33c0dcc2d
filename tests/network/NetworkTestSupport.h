#pragma once

#include "network/NetworkReaders.h"
#include "network/NetworkSizing.h"

#include <cstddef>
#include <string>
#include <string_view>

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
