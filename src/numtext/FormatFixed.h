#pragma once

#include <string>
#include <string_view>

// What a field shows for a value that is not a finite number, whatever its decimals.
inline constexpr std::string_view kInfinityText = "unendlich";
inline constexpr std::string_view kNotANumberText = "ungültig";

// Fixed-point text with exactly nDecimals digits after the point (none and no point for 0).
// Rounds the exact value to 17 significant digits, halves up, then that decimal to
// nDecimals, halves up. Infinity and not-a-number give kInfinityText (after a "-" when
// negative) and kNotANumberText.
std::string FormatFixed(double dValue, int nDecimals);
