#pragma once

#include "cli/Calculation.h"
#include "cli/FieldWarnings.h"
#include "cli/Request.h"
#include "design/DesignFigures.h"

#include <optional>
#include <string>

// What makes the design inputs of a request unusable together, named as options or as columns.
std::optional<std::string> DesignProblem(const CalculationRequest& request, InputSpelling spelling);

// Puts the flow that carries the requested heat output into the request's flow field (l/s with
// --litres, else m³/h) at full precision; flowText keeps the text the request views. Returns what is
// wrong where the output and difference give no finite flow. Does nothing without a heat output.
std::optional<std::string> ApplyHeatOutput(CalculationRequest& request, std::string& flowText, InputSpelling spelling);

// The design figures the request asks for, from its calculation.
DesignResult CalculateDesign(const CalculationRequest& request, const CalculationResult& result);
