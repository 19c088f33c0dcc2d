#pragma once

#include "design/DesignFigures.h"
#include "design/StandardSeries.h"

#include <optional>
#include <string>
#include <string_view>

// A design number as an option or a cell gives it (see ReadDesignNumberText): the value or what is wrong.
struct DesignNumber
{
    std::optional<double> value;
    std::string problem;
};
DesignNumber ReadDesignNumber(std::string_view text);

// The pipe series that --pipe-series names: steel, copper or round, case ignored.
std::optional<SeriesId> PipeSeriesByName(std::string_view name);
