#pragma once

// A plain decimal-string model of FormatFixed's rounding, built on the C library's exact
// expansion of a double, shared by the tests and the fuzz targets.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fixed_model
{
// Adds one to the decimal digit string, returning true when it carries out of the front.
inline bool Increment(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
    {
        if (*it != '9')
        {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

// The model for a finite dValue and nDecimals of 0 or more: the exact expansion from the C
// library, cut to 17 digits with the 18th digit deciding, laid out on the decimal places, cut
// again with the first dropped place deciding.
inline std::string ModelFixed(double dValue, int nDecimals)
{
    char exact[800];
    std::snprintf(exact, sizeof exact, "%.766e", std::fabs(dValue));
    std::string digits = std::string(1, exact[0]) + std::string(exact + 2, 16);
    int nExponent = std::atoi(std::strchr(exact, 'e') + 1);
    if (exact[18] >= '5' && Increment(digits))
    {
        digits.pop_back();
        digits.insert(digits.begin(), '1');
        ++nExponent;
    }

    // Places from the one above the highest integer digit down to one below the last decimal.
    const int nTop = std::max(nExponent, 0) + 1;
    std::string places;
    for (int nPlace = nTop; nPlace >= -nDecimals - 1; --nPlace)
    {
        const int i = nExponent - nPlace;
        places += (i >= 0 && i < 17) ? digits[static_cast<std::size_t>(i)] : '0';
    }
    const char cDropped = places.back();
    places.pop_back();
    if (cDropped >= '5')
        Increment(places);

    const std::size_t nIntegerPlaces = places.size() - static_cast<std::size_t>(nDecimals);
    std::string integer = places.substr(0, nIntegerPlaces);
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    std::string text(dValue < 0.0 ? "-" : "");
    text.append(integer);
    if (nDecimals > 0)
        text.append(".").append(places, nIntegerPlaces);
    return text;
}
} // namespace fixed_model
