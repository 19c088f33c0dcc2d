#pragma once

#include <string>

// The fewest significant digits that read back as exactly a double's magnitude:
// the magnitude is 0.d1d2d3... rounded, written as d1.d2d3... × 10^nExponent.
struct ShortestDigits
{
    std::string digits;
    int nExponent = 0;
};

// From the C++ library's shortest conversion where it has one, else from the C library.
ShortestDigits ShortestDigitsOf(double dMagnitude);
// The C library's way, which every build has: the first precision whose text reads back.
ShortestDigits ShortestDigitsOfC(double dMagnitude);

// The shortest text without an exponent that reads back as dValue: "0.1", "30", "0.0000123".
// Not a finite value: "inf", "-inf" or "nan".
std::string ShortestText(double dValue);

// The shorter of the fixed text and the scientific one ("1e+20"), the fixed one where both are
// as long, as std::to_chars writes a double without a format.
std::string ShortestCompactText(double dValue);
