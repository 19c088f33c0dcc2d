#pragma once

#include "network/NetworkOptions.h"
#include "network/NetworkSizing.h"
#include "network/NetworkTable.h"

#include <string>

// The network as an SVG 1.1 schematic: a tree from the root on the left to the outlets on the
// right, each section one <g data-section="ID"> (with class="critical" on the critical path)
// holding its line and its label of id, size and flow; each outlet marked with its throttling.
std::string NetworkSvg(const NetworkTable& table, const NetworkResult& result, const NetworkOptions& options);
