#include "cli/DesignRequest.h"

#include "cli/QuotedText.h"
#include "cli/TextMatch.h"
#include "numtext/ReadDecimalText.h"

#include <cmath>

bool DesignRequest::AsksForAny() const
{
    return details || standard || targetGradient || AsksForRun() || heatOutput;
}

DesignNumber ReadDesignNumber(std::string_view text)
{
    const std::string_view trimmed = TrimBlanks(text);
    const DecimalScan scan = ScanDecimalText(trimmed);
    if (trimmed.empty() || scan.begin != 0 || scan.end != trimmed.size())
        return {std::nullopt, QuotedText(text) + " is not a number"};
    if (!std::isfinite(scan.value))
        return {std::nullopt, QuotedText(text) + " is too large"};
    if (std::signbit(scan.value) && scan.value != 0.0)
        return {std::nullopt, QuotedText(text) + " is negative"};
    return {std::fabs(scan.value), {}};
}

std::optional<SeriesId> PipeSeriesByName(std::string_view name)
{
    const std::optional<SeriesId> series = SeriesByName(TrimBlanks(name));
    if (series == SeriesId::Rect)
        return std::nullopt;
    return series;
}
