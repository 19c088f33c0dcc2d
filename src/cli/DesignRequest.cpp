#include "cli/DesignRequest.h"

#include "formats/QuotedText.h"
#include "cli/TextMatch.h"
#include "design/DesignNumber.h"

#include <string_view>

namespace
{
std::string_view FaultText(DesignNumberFault fault)
{
    switch (fault)
    {
    case DesignNumberFault::NotANumber:
        return " is not a number";
    case DesignNumberFault::TooLarge:
        return " is too large";
    case DesignNumberFault::Negative:
        break;
    }
    return " is negative";
}
} // namespace

DesignNumber ReadDesignNumber(std::string_view text)
{
    const DesignNumberReading read = ReadDesignNumberText(text);
    if (read.fault)
        return {std::nullopt, QuotedText(text) + std::string(FaultText(*read.fault))};
    return {read.value, {}};
}

std::optional<SeriesId> PipeSeriesByName(std::string_view name)
{
    const std::optional<SeriesId> series = SeriesByName(TrimBlanks(name));
    if (series == SeriesId::Rect)
        return std::nullopt;
    return series;
}
