#include "cli/DesignRequest.h"

#include "cli/TextMatch.h"

#include <string_view>

std::optional<SeriesId> PipeSeriesByName(std::string_view name)
{
    const std::optional<SeriesId> series = SeriesByName(TrimBlanks(name));
    if (series == SeriesId::Rect)
        return std::nullopt;
    return series;
}
