#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Where a decimal number starts and ends in a text (commas counting as points) and its
// signed value. begin == end when the text holds no number at its start; value is then 0.
struct DecimalScan
{
    double value = 0.0;
    std::size_t begin = 0;
    std::size_t end = 0;
};

DecimalScan ScanDecimalText(std::string_view text);

// Reads the magnitude of the leading decimal number of text and writes its normalised
// form with nDecimals decimals to strText. The returned value keeps all its digits.
double ReadDecimalText(std::string_view text, int nDecimals, std::string& strText);
