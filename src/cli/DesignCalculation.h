#pragma once

#include "cli/Calculation.h"
#include "cli/FieldWarnings.h"
#include "cli/Request.h"
#include "design/GradientFigures.h"
#include "design/HeatOutput.h"
#include "design/RunLoss.h"
#include "design/StandardSizes.h"
#include "design/TargetGradient.h"

#include <optional>
#include <string>

struct StandardSizesResult
{
    std::optional<StandardDuct> duct;
    std::optional<StandardPipe> pipe;
};

struct TargetResult
{
    double dGradient; // Pa/m, as asked
    TargetSize diameter;
    std::optional<TargetSize> side1; // none for water, which has no duct
    std::optional<StandardPipe> standardPipe;
    std::optional<StandardDuct> standardDuct;
};

struct RunResult
{
    std::optional<RunLoss> duct;
    std::optional<RunLoss> pipe;
};

struct HeatResult
{
    double dOutput;               // kW
    double dTemperatureDifference; // K
    double dSpecificHeat;         // kJ/(kg·K)
};

// The design figures of one calculation; each piece only where it was asked for. The figures behind
// the gradients are none where the calculation computed no gradient.
struct DesignResult
{
    int nMedium = 0;
    bool details = false;
    std::optional<GradientFigures> ductFigures;
    std::optional<GradientFigures> pipeFigures;
    std::optional<StandardSizesResult> standard;
    std::optional<TargetResult> target;
    std::optional<RunResult> run;
    std::optional<HeatResult> heat;
};

// What makes the design inputs of a request unusable together, named as options or as columns.
std::optional<std::string> DesignProblem(const CalculationRequest& request, InputSpelling spelling);

// Puts the flow that carries the requested heat output into the request's flow field (l/s with
// --litres, else m³/h) at full precision; flowText keeps the text the request views. Returns what is
// wrong where the output and difference give no finite flow. Does nothing without a heat output.
std::optional<std::string> ApplyHeatOutput(CalculationRequest& request, std::string& flowText, InputSpelling spelling);

DesignResult CalculateDesign(const CalculationRequest& request, const CalculationResult& result);
