#pragma once

#include "network/NetworkOptions.h"
#include "network/NetworkSizing.h"
#include "network/NetworkTable.h"

#include <ostream>

// {"network": {...options}, "sections": [...], "summary": {...}}, numbers at full precision; read
// back by ReadNetworkJson it gives the same figures.
void WriteNetworkJson(std::ostream& out, const NetworkTable& table, const NetworkResult& result,
                      const NetworkOptions& options);
