#pragma once

#include "cli/Inputs.h"
#include "cli/Request.h"
#include "sizing/Recalculation.h"
#include "sizing/SizingRecord.h"

#include <array>
#include <optional>
#include <string_view>

// The record after one calculation from the dialog's start state, with the figures behind
// the gradient and ratio texts: none where the dialog computes none.
struct CalculationResult
{
    CSizingRecord record;
    RecalculationFigures figures;
};

CalculationResult Calculate(const CalculationRequest& request);

// The record's values by kFieldKeys (its texts are FieldTextsOf), and its result texts by
// kResultKeys.
std::array<double, kFieldCount> FieldValues(const CSizingRecord& record);
std::array<std::string_view, kResultCount> ResultTexts(const CSizingRecord& record);
