#pragma once

// The conversions between the two flow fields, as the calculation makes them.
inline constexpr double kCubicMetresPerHourPerLitreSecond = 3.6;
inline constexpr double kLitresSecondPerCubicMetreHour = 0.2777777777777778; // the double nearest 1 / 3.6
