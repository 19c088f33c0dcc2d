#pragma once

#include "design/DesignFigures.h"
#include "design/DesignNumber.h"
#include "design/StandardSeries.h"
#include "cli/Inputs.h"
#include "sizing/InputNames.h"
#include "sizing/StartState.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// What one calculation is asked for. Inputs not given keep the dialog's start state; the
// field texts view strings that the caller keeps alive.
struct CalculationRequest
{
    int mode = kStartMode;
    int round = 0;
    int litres = 0;
    int medium = kStartMedium;
    int material = kStartMaterial;
    std::array<std::optional<std::string_view>, kFieldCount> fieldTexts;
    DesignRequest design;
};

// Sets one input from its text as an option or a cell gives it. Field texts are taken as
// they stand; the others are read ignoring case and surrounding blanks. Returns what is
// wrong with the text, or none.
std::optional<std::string> SetInput(CalculationRequest& request, Input input, std::string_view text);

// Names of the three modes, by CalcMode.
inline constexpr std::array<std::string_view, 3> kModeNames = {"flow", "velocity", "dimensions"};
