#pragma once

#include "design/GradientFigures.h"
#include "design/HeatOutput.h"
#include "design/RunLoss.h"
#include "design/StandardSeries.h"
#include "design/StandardSizes.h"
#include "design/TargetGradient.h"
#include "sizing/Recalculation.h"
#include "sizing/SizingRecord.h"

#include <optional>

// The design figures one calculation is asked for beside the dialog's results.
struct DesignRequest
{
    bool details = false;
    bool standard = false;
    std::optional<SeriesId> pipeSeries; // none: the medium's default
    std::optional<double> targetGradient; // Pa/m
    std::optional<double> length;         // m
    std::optional<double> zeta;           // Σζ
    std::optional<double> heatOutput;     // kW
    std::optional<double> temperatureDifference; // K

    bool AsksForAny() const;
    bool AsksForRun() const { return length || zeta; }
};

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
    double dFlowM3h;              // the flow that carries the output
    double dFlowLs;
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

// The figures asked for, from the record after a calculation and what that calculation computed.
DesignResult DesignFiguresOf(const DesignRequest& request, const CSizingRecord& record,
                             const RecalculationFigures& figures);
