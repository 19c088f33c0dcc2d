#pragma once

#include <istream>
#include <ostream>

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailedRows = 1; // a row failed, or input or output broke off
inline constexpr int kExitUsage = 2;

// The whole command: reads the arguments, calculates once or runs a batch, and returns the
// exit status. Standard input is used for "--batch -".
int RunTool(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);
