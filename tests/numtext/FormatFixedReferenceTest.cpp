// Compares FormatFixed with a plain decimal-string model of its rounding, over doubles from
// the whole range, so that no shortcut of the fast implementation goes unnoticed.
#include "numtext/FormatFixed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace
{
// Adds one to the decimal digit string, returning true when it carries out of the front.
bool Increment(std::string& digits)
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

// The model: the exact expansion from the C library, cut to 17 digits with the 18th digit
// deciding, laid out on the decimal places, cut again with the first dropped place deciding.
std::string ModelFixed(double dValue, int nDecimals)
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

TEST(FormatFixedAgainstModel, AnyBitPattern)
{
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> decimals(0, 40);
    for (int n = 0; n < 20000; ++n)
    {
        const double dValue = std::bit_cast<double>(random());
        if (!std::isfinite(dValue))
            continue;
        const int nDecimals = decimals(random);
        ASSERT_EQ(FormatFixed(dValue, nDecimals), ModelFixed(dValue, nDecimals))
            << std::hexfloat << dValue << " with " << nDecimals;
    }
}

// Values as people type them (a few digits, a few decimals): their halves are where the
// two roundings matter.
TEST(FormatFixedAgainstModel, TypedValues)
{
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> mantissa(0, 9999999);
    std::uniform_int_distribution<int> scale(0, 7);
    std::uniform_int_distribution<int> decimals(0, 4);
    for (int n = 0; n < 20000; ++n)
    {
        const double dValue = static_cast<double>(mantissa(random)) / std::pow(10.0, scale(random));
        const int nDecimals = decimals(random);
        ASSERT_EQ(FormatFixed(dValue, nDecimals), ModelFixed(dValue, nDecimals))
            << dValue << " with " << nDecimals;
        ASSERT_EQ(FormatFixed(-dValue, nDecimals), ModelFixed(-dValue, nDecimals))
            << -dValue << " with " << nDecimals;
    }
}
} // namespace
