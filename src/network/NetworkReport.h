#pragma once

#include "network/NetworkOptions.h"
#include "network/NetworkSizing.h"
#include "network/NetworkTable.h"

#include <ostream>

// The German report: the head with medium, kind of section, temperature and limits, one line per
// section in the table's order, then the critical path and the summary.
void WriteNetworkReport(std::ostream& out, const NetworkTable& table, const NetworkResult& result,
                        const NetworkOptions& options);
