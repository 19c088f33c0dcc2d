#pragma once

#include "cli/CommandLine.h"

#include <istream>
#include <ostream>

// Reads the network of commandLine.network ("-": in), sizes it and writes the report, CSV or JSON
// to out and the schematic to commandLine.svg; returns the exit status. Errors go to err.
int RunNetwork(const CommandLine& commandLine, std::istream& in, std::ostream& out, std::ostream& err);
