#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Where a decimal number starts and ends in a text (commas counting as points) and its
// signed value. The span [begin, end) starts at the sign or the first mantissa character,
// after any leading white space. begin == end (both 0) when the text holds no number at
// its start; value is then 0.
struct DecimalScan
{
    double value = 0.0;
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Accepts an optional sign, digits with at most one point or comma, and an optional
// exponent (e, E, d or D, optional sign, digits). The value is the correctly rounded
// double, ±infinity beyond the range of a double and ±0 below it; no hexadecimal forms,
// no infinity or not-a-number words. The process locale plays no part.
DecimalScan ScanDecimalText(std::string_view text);

// The span alone, with value 0, for a caller that needs only where the number lies.
DecimalScan ScanDecimalSpan(std::string_view text);

// Reads the magnitude of the leading decimal number of text and writes its normalised
// form with nDecimals decimals to strText. The returned value keeps all its digits.
double ReadDecimalText(std::string_view text, int nDecimals, std::string& strText);
