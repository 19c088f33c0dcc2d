#pragma once

#include "design/DesignNumber.h"
#include "design/StandardSeries.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The standard sizes as a network's cells and options name them.

// Side 1 (or the one size) and side 2 of a fixed size as the size column gives it: a nominal as the
// series writes it, blanks, case, "×" or "x" and a decimal comma aside ("DN 25", "28x1,5", "250"),
// a rectangular duct's as "500x300"; none where the text is not a size of the series.
std::optional<std::pair<const StandardSize*, const StandardSize*>> ReadFixedSize(SeriesId series, std::string_view text);

// The smallest size of the series not below dSize mm, as the standard sizes round up; none beyond it.
const StandardSize* SizeNotBelow(SeriesId series, double dSize);

// The least size a section may take: its text as given, for the outputs to repeat, and its size in
// mm, side 1 of a rectangular duct or an inner diameter.
struct MinSize
{
    std::string text;
    double dSize = 0.0;
};

// A min size is a size of any series as the size column writes it, "DN 15", "15x1", "100", or a
// number of mm; a diameter sign and the unit may stand around it as the outputs write them,
// "Ø100 mm". It holds in every series by its millimetres, so that one min size serves a
// network of several series: DN 15 (16.1 mm inside) in copper is 22×1 (20 mm), the first not
// narrower. The size in mm, or what is wrong in a few words after the quoted text.
DesignNumber ReadMinSize(std::string_view text);
