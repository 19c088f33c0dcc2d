#include "numtext/SignificantDigits.h"

#include "numtext/CharConversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>

namespace
{
// One digit beyond the kept ones, written correctly rounded, decides the rounding
// unless it is a 5: that 5 may come from a value just below the half.
constexpr int kDecidingPrecision = SignificantDigits::kCount;
constexpr std::size_t kDecidingTextSize = 32;

// The exact decimal expansion of a double has at most 767 significant digits.
constexpr int kLongestExactPrecision = 766;
// Sign, first digit, point, kLongestExactPrecision digits and an exponent such as "e-324".
constexpr std::size_t kExactTextSize = 800;

// Binary place of the lowest mantissa bit of the smallest subnormal.
constexpr int kLowestBinaryPlace = std::numeric_limits<double>::min_exponent - std::numeric_limits<double>::digits;

// Takes the kept digits, the exponent and the first dropped digit from scientific
// text "d.ddd...e±x" with more than kCount digits.
char TakeDigits(const char* pFirst, const char* pLast, SignificantDigits& result)
{
    result.digits[0] = pFirst[0];
    std::copy_n(pFirst + 2, SignificantDigits::kCount - 1, result.digits.begin() + 1);
    const char cFirstDropped = pFirst[SignificantDigits::kCount + 1];

    const char* pExponent = std::find(pFirst + SignificantDigits::kCount + 2, pLast, 'e') + 1;
    if (*pExponent == '+')
        ++pExponent;
    std::from_chars(pExponent, pLast, result.nExponent);
    return cFirstDropped;
}

// Digits after the first that write dMagnitude exactly, at most one too many: its decimal
// places reach down to the lowest mantissa bit. Writing only these keeps typical values cheap.
int ExactPrecision(double dMagnitude, int nDecimalExponent)
{
    int nBinaryExponent = 0;
    std::frexp(dMagnitude, &nBinaryExponent);
    const int nLowestBit = std::max(nBinaryExponent - std::numeric_limits<double>::digits, kLowestBinaryPlace);
    const int nDecimalPlaces = std::max(-nLowestBit, 0);
    return std::clamp(nDecimalExponent + nDecimalPlaces, SignificantDigits::kCount, kLongestExactPrecision);
}

void RoundUpLastDigit(SignificantDigits& result)
{
    for (auto it = result.digits.rbegin(); it != result.digits.rend(); ++it)
    {
        if (*it != '9')
        {
            ++*it;
            return;
        }
        *it = '0';
    }
    result.digits[0] = '1';
    ++result.nExponent;
}
} // namespace

SignificantDigits RoundToSignificantDigits(double dMagnitude)
{
    SignificantDigits result;
    result.digits.fill('0');
    if (dMagnitude == 0.0)
        return result;

    char deciding[kDecidingTextSize];
    const char* pWritten = WriteScientific(deciding, deciding + kDecidingTextSize, dMagnitude, kDecidingPrecision);
    char cFirstDropped = TakeDigits(deciding, pWritten, result);

    if (cFirstDropped == '5')
    {
        char exact[kExactTextSize];
        const char* pExactWritten = WriteScientific(exact, exact + kExactTextSize, dMagnitude,
                                                    ExactPrecision(dMagnitude, result.nExponent));
        cFirstDropped = TakeDigits(exact, pExactWritten, result);
    }

    if (cFirstDropped >= '5')
        RoundUpLastDigit(result);
    return result;
}
