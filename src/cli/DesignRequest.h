#pragma once

#include "design/StandardSeries.h"

#include <optional>
#include <string>
#include <string_view>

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

// A design number: a decimal in the notation of a field (a comma counts as the point) and nothing
// else but blanks around it, finite and not negative. Returns the value or what is wrong.
struct DesignNumber
{
    std::optional<double> value;
    std::string problem;
};
DesignNumber ReadDesignNumber(std::string_view text);

// The pipe series that --pipe-series names: steel, copper or round, case ignored.
std::optional<SeriesId> PipeSeriesByName(std::string_view name);
