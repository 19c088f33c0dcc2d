#pragma once

#include <string>
#include <string_view>

// What a field shows for a value that is not a finite number, whatever its decimals.
inline constexpr std::string_view kInfinityText = "unendlich";
inline constexpr std::string_view kNotANumberText = "ungültig";

// Fixed-point text with exactly nDecimals digits after the point (none and no point for 0).
// Rounds the exact value to 17 significant digits, halves up, then that decimal to
// nDecimals, halves up. Digits beyond the 17th significant one are written as '0'.
// A "-" comes before every value below zero, also when its text rounds to zero
// (-0.001 with 2 decimals gives "-0.00"); negative zero is not below zero and gives "0.00".
// A negative nDecimals counts as 0. Infinity and not-a-number give kInfinityText (after
// a "-" when negative) and kNotANumberText. The process locale plays no part.
std::string FormatFixed(double dValue, int nDecimals);
