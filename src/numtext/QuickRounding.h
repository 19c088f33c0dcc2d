#pragma once

#include <cstdint>
#include <optional>

// dMagnitude rounded to nPlaces decimals, halves up, in units of the last place, from its
// product with a power of ten in double arithmetic instead of its exact expansion. It equals
// the rounding of the 17-significant-digit form, which FormatFixed writes, wherever it
// answers. It answers nothing where the value lies too close to a half of the last place for
// the two to be told apart, beyond 2^52 units or 22 decimals, and for a negative nPlaces.
std::optional<std::uint64_t> QuickRoundedUnits(double dMagnitude, int nPlaces);
