#include "numtext/FormatFixed.h"

#include "numtext/QuickRounding.h"
#include "numtext/SignificantDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

namespace
{
std::string NonFiniteText(double dValue)
{
    if (std::isnan(dValue))
        return std::string(kNotANumberText);
    std::string strText;
    if (dValue < 0.0)
        strText = "-";
    strText += kInfinityText;
    return strText;
}

// "-00.000" for the digits to be written into: the sign when negative, zeros up to the point
// at nPoint, and a point with nPlaces zeros when there are decimals.
std::string ZeroText(std::size_t nPoint, std::size_t nPlaces, bool bNegative)
{
    std::string strText(nPoint + (nPlaces > 0 ? 1 + nPlaces : 0), '0');
    if (bNegative)
        strText[0] = '-';
    if (nPlaces > 0)
        strText[nPoint] = '.';
    return strText;
}

// nUnits of the last place written with nPlaces decimals and at least one integer digit.
std::string TextOfUnits(std::uint64_t nUnits, int nPlaces, bool bNegative)
{
    char digits[std::numeric_limits<std::uint64_t>::digits10 + 1];
    const char* pEnd = std::to_chars(digits, digits + sizeof digits, nUnits).ptr;
    const auto nDigits = static_cast<std::size_t>(pEnd - digits);
    const auto nDecimals = static_cast<std::size_t>(nPlaces);
    const std::size_t nIntegerDigits = nDigits > nDecimals ? nDigits - nDecimals : 1;
    const std::size_t nPoint = (bNegative ? 1 : 0) + nIntegerDigits;
    std::string strText = ZeroText(nPoint, nDecimals, bNegative);
    // The digits fill the places from the last one up, across the point.
    std::size_t nPosition = strText.size();
    for (std::size_t i = nDigits; i > 0; --i)
    {
        if (--nPosition == nPoint)
            --nPosition;
        strText[nPosition] = digits[i - 1];
    }
    return strText;
}

// The 17-digit form's rounding, from the exact expansion of the value.
std::string ExactText(double dValue, std::int64_t nPlaces)
{
    SignificantDigits rounded = RoundToSignificantDigits(std::fabs(dValue));

    // Digit i stands at the decimal place nLeadPlace - i; places below -nPlaces are dropped,
    // the first of them deciding.
    //
    // Worked example, 0.006 with 2 decimals: the digits are 60000000000000001 with exponent
    // -3, so the lead digit 6 stands at place -3 and the last place kept is -2. No digit
    // reaches it (nDigitsToLastPlace = -3 + 1 + 2 = 0), so all are dropped and the first of
    // them, the 6, rounds up; with no digit left to carry into, the carry becomes a lead digit
    // 1 one place higher, at -2. Written below, a digit of place -2 goes to position
    // nPoint - (-2) = 3 of "0.00", which gives "0.01".
    std::int64_t nLeadPlace = rounded.nExponent;
    const std::int64_t nDigitsToLastPlace = nLeadPlace + 1 + nPlaces;
    std::int64_t nDigits = SignificantDigits::kCount;
    if (nDigitsToLastPlace < SignificantDigits::kCount)
    {
        // Below the lead digit lie implicit zeros, so a value far below the last place drops to 0.
        const char cFirstDropped = nDigitsToLastPlace >= 0 ? rounded.digits[nDigitsToLastPlace] : '0';
        nDigits = std::max<std::int64_t>(nDigitsToLastPlace, 0);
        if (cFirstDropped >= '5')
        {
            std::int64_t i = nDigits - 1;
            while (i >= 0 && rounded.digits[i] == '9')
                rounded.digits[i--] = '0';
            if (i >= 0)
            {
                ++rounded.digits[i];
            }
            else
            {
                rounded.digits[0] = '1';
                nDigits = 1;
                ++nLeadPlace;
            }
        }
    }

    const bool bNegative = dValue < 0.0;
    const std::int64_t nIntegerDigits = nLeadPlace >= 0 ? nLeadPlace + 1 : 1;
    const std::int64_t nPoint = (bNegative ? 1 : 0) + nIntegerDigits;
    std::string strText = ZeroText(static_cast<std::size_t>(nPoint), static_cast<std::size_t>(nPlaces), bNegative);
    for (std::int64_t i = 0; i < nDigits; ++i)
    {
        const std::int64_t nPlace = nLeadPlace - i;
        const std::int64_t nPosition = nPlace >= 0 ? nPoint - 1 - nPlace : nPoint - nPlace;
        strText[static_cast<std::size_t>(nPosition)] = rounded.digits[i];
    }
    return strText;
}
} // namespace

std::string FormatFixed(double dValue, int nDecimals)
{
    if (!std::isfinite(dValue))
        return NonFiniteText(dValue);
    const int nPlaces = std::max(nDecimals, 0);
    if (const std::optional<std::uint64_t> nUnits = QuickRoundedUnits(std::fabs(dValue), nPlaces))
        return TextOfUnits(*nUnits, nPlaces, dValue < 0.0);
    return ExactText(dValue, nPlaces);
}
