#include "design/StandardSeries.h"

#include "numtext/AsciiCase.h"
#include "numtext/Blanks.h"

#include <array>
#include <cmath>

namespace
{
// Side lengths of rectangular sheet-metal ducts, EN 1505:1997 (preferred nominal sizes a and b).
constexpr std::array<StandardSize, 15> kRectSides = {{
    {"100", 100.0},   {"150", 150.0},   {"200", 200.0},   {"250", 250.0},   {"300", 300.0},
    {"400", 400.0},   {"500", 500.0},   {"600", 600.0},   {"800", 800.0},   {"1000", 1000.0},
    {"1200", 1200.0}, {"1400", 1400.0}, {"1600", 1600.0}, {"1800", 1800.0}, {"2000", 2000.0},
}};

// Nominal (inner) diameters of circular sheet-metal ducts, EN 1506:2007: the main series 63 to 1250 with
// the standard's additional sizes 150, 300, 355, 450, 560, 710, 900 and 1120
// (as listed at https://www.luka.nl/manual/quality-standards-for-air-ducts/circular-ducts-made-of-galvanised-steel
// and https://www.kmw.pl/ebook/spiro5en/files/basic-html/page4.html).
constexpr std::array<StandardSize, 22> kRoundDiameters = {{
    {"63", 63.0},     {"80", 80.0},     {"100", 100.0},   {"125", 125.0},   {"150", 150.0},
    {"160", 160.0},   {"200", 200.0},   {"250", 250.0},   {"300", 300.0},   {"315", 315.0},
    {"355", 355.0},   {"400", 400.0},   {"450", 450.0},   {"500", 500.0},   {"560", 560.0},
    {"630", 630.0},   {"710", 710.0},   {"800", 800.0},   {"900", 900.0},   {"1000", 1000.0},
    {"1120", 1120.0}, {"1250", 1250.0},
}};

// Inner diameters of medium-series steel tubes, EN 10255:2004 series M: outside diameter less twice the
// wall, DN 10 17.2×2.3 to DN 150 165.1×5.0 (walls to DN 50 as in the table at
// https://www.tuspipe.com/products/pressure-pipe/en-10255/; DN 65 to 150: 3.6, 4.0, 4.5, 5.0 and 5.0 mm).
constexpr std::array<StandardSize, 12> kSteelDiameters = {{
    {"DN 10", 12.6},  {"DN 15", 16.1},  {"DN 20", 21.7},   {"DN 25", 27.3},   {"DN 32", 36.0},   {"DN 40", 41.9},
    {"DN 50", 53.1},  {"DN 65", 68.9},  {"DN 80", 80.9},   {"DN 100", 105.3}, {"DN 125", 129.7}, {"DN 150", 155.1},
}};

// Inner diameters of copper tubes for water and heating, EN 1057: outside diameter × wall from 12×1 to
// 108×2.5, the sizes of German installation practice (walls of 1 mm up to 22 mm, 1.5 mm for 28 to 42 mm,
// 2 mm for 54 to 88.9 mm, 2.5 mm for 108 mm; https://halcor.com/products/copper-tubes/talos-gas/ lists the inner diameters).
constexpr std::array<StandardSize, 12> kCopperDiameters = {{
    {"12×1", 10.0},   {"15×1", 13.0},   {"18×1", 16.0},   {"22×1", 20.0},     {"28×1.5", 25.0},   {"35×1.5", 32.0},
    {"42×1.5", 39.0}, {"54×2", 50.0},   {"64×2", 60.0},   {"76.1×2", 72.1},   {"88.9×2", 84.9},   {"108×2.5", 103.0},
}};

constexpr std::array<StandardSeries, kSeriesCount> kSeries = {{
    {SeriesId::Rect, "rect", kRectSides},
    {SeriesId::Round, "round", kRoundDiameters},
    {SeriesId::Steel, "steel", kSteelDiameters},
    {SeriesId::Copper, "copper", kCopperDiameters},
}};
} // namespace

std::span<const StandardSeries> AllSeries()
{
    return kSeries;
}

const StandardSeries& SeriesOf(SeriesId id)
{
    return kSeries[static_cast<std::size_t>(id)];
}

std::optional<SeriesId> SeriesByName(std::string_view name)
{
    for (const StandardSeries& series : kSeries)
        if (EqualsIgnoringCase(series.name, name))
            return series.id;
    return std::nullopt;
}

std::optional<SeriesId> PipeSeriesByName(std::string_view name)
{
    const std::optional<SeriesId> series = SeriesByName(TrimBlanks(name));
    if (series == SeriesId::Rect)
        return std::nullopt;
    return series;
}

std::optional<StandardSize> SmallestSizeNotBelow(SeriesId id, double dSize)
{
    if (!std::isfinite(dSize) || dSize <= 0.0)
        return std::nullopt;
    for (const StandardSize& size : SeriesOf(id).sizes)
        if (size.dSize >= dSize)
            return size;
    return std::nullopt;
}
