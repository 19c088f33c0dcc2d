#pragma once

#include <string>
#include <string_view>
#include <vector>

// The cells of a block copied from a spreadsheet: rows of tab-separated cells, quoted where a
// cell holds a tab, a quote or a line break.
std::vector<std::vector<std::string>> PastedCells(std::string_view text);
