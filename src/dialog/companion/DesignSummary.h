#pragma once

#include "dialog/companion/DesignView.h"

#include <string>

// A plain-text summary of the calculation and the companion's figures, for a report, an e-mail or
// a spreadsheet: one line for each figure, its caption and its text after a tab; a blank line and a
// heading of its own before each piece of the figures.
std::string DesignSummary(const DesignView& view);
