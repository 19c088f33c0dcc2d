#pragma once

#include "design/DesignFigures.h"
#include "design/StandardSeries.h"

#include <optional>
#include <string>
#include <string_view>

// The pipe series that --pipe-series names: steel, copper or round, case ignored.
std::optional<SeriesId> PipeSeriesByName(std::string_view name);
