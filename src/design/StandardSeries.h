#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// The standard size series the design figures round up to.
enum class SeriesId
{
    Rect,   // rectangular duct sides
    Round,  // circular duct nominal diameters
    Steel,  // medium-series steel tubes
    Copper, // copper tubes
};

inline constexpr std::size_t kSeriesCount = 4;

// One size of a series: its name in the series and its size in mm (a side or an inner diameter).
struct StandardSize
{
    std::string_view nominal; // "500", "DN 50", "54×2"
    double dSize;             // mm
};

struct StandardSeries
{
    SeriesId id;
    std::string_view name; // "rect", "round", "steel", "copper"
    std::span<const StandardSize> sizes; // ascending by size
};

// Every series, in the order of SeriesId.
std::span<const StandardSeries> AllSeries();

const StandardSeries& SeriesOf(SeriesId id);

// The series of a name as AllSeries gives it, case ignored; none for any other text.
std::optional<SeriesId> SeriesByName(std::string_view name);

// The pipe series that --pipe-series names: steel, copper or round, case and surrounding blanks ignored.
std::optional<SeriesId> PipeSeriesByName(std::string_view name);

// The smallest size of the series not below dSize; none beyond the series' largest size and for a
// size that is not a positive finite number.
std::optional<StandardSize> SmallestSizeNotBelow(SeriesId id, double dSize);
