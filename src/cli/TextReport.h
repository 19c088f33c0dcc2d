#pragma once

#include "cli/Calculation.h"
#include "cli/Request.h"

#include <string>

// The German block: one line per quantity, with the dialog's captions, texts and units.
std::string TextReport(const CalculationRequest& request, const CalculationResult& result);
