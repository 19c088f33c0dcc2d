#include "numtext/QuickRounding.h"

#include "numtext/ExactPowersOfTen.h"

#include <cmath>
#include <cstddef>

namespace
{
// Below this every whole number is a double, so the whole part of a product is exact.
constexpr double kMaxUnits = 0x1p52;

// The 17-digit form lies within half a unit of its 17th digit of the exact value, so within
// 0.5e-16 of it relative, and the fraction computed below is off by at most 2^-53. Farther
// from a half than twice both, the exact value and the 17-digit form round alike.
constexpr double kRelativeMargin = 1e-16;
constexpr double kAbsoluteMargin = 0x1p-52;
constexpr double kHalf = 0.5;
} // namespace

std::optional<std::uint64_t> QuickRoundedUnits(double dMagnitude, int nPlaces)
{
    if (nPlaces < 0 || nPlaces > kMaxExactPowerOfTen || !(dMagnitude >= 0.0))
        return std::nullopt;
    const double dScale = kExactPowersOfTen[static_cast<std::size_t>(nPlaces)];
    // The exact product is dHigh + dLow: the fused multiply-add gives what the rounding lost.
    const double dHigh = dMagnitude * dScale;
    if (!(dHigh < kMaxUnits))
        return std::nullopt;
    const double dLow = std::fma(dMagnitude, dScale, -dHigh);
    const double dWhole = std::floor(dHigh);
    // The exact product's fraction, rounded once; dLow may put it just below 0, which rounds down all the same.
    const double dFraction = (dHigh - dWhole) + dLow;

    const double dMargin = dHigh * kRelativeMargin + kAbsoluteMargin;
    if (std::fabs(dFraction - kHalf) <= dMargin)
        return std::nullopt;
    return static_cast<std::uint64_t>(dWhole) + (dFraction > kHalf ? 1 : 0);
}
