#include "numtext/ReadDecimalText.h"

#include "numtext/FormatFixed.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace
{
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Exponent digits beyond this only push a number further out of range.
constexpr std::int64_t kExponentCeiling = 1'000'000'000;

// Numbers up to this length are converted from a copy on the stack.
constexpr std::size_t kStackCopyLength = 64;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsPoint(char c)
{
    return c == '.' || c == ',';
}

bool IsExponentLetter(char c)
{
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

// The conversion takes only "." and "e" and no leading "+".
char ForConversion(char c)
{
    if (c == ',')
        return '.';
    if (c == 'd' || c == 'D')
        return 'e';
    return c;
}

// Correctly rounded value of an accepted number. bLarge tells, for a number beyond the
// range of a double, whether it overflows (true) or underflows (false).
double ConvertNumber(std::string_view number, bool bNegative, bool bLarge)
{
    if (number.front() == '+')
        number.remove_prefix(1);

    char stackCopy[kStackCopyLength];
    std::string heapCopy;
    char* pCopy = stackCopy;
    if (number.size() > kStackCopyLength)
    {
        heapCopy.resize(number.size());
        pCopy = heapCopy.data();
    }
    std::transform(number.begin(), number.end(), pCopy, ForConversion);

    double dValue = 0.0;
    if (std::from_chars(pCopy, pCopy + number.size(), dValue).ec == std::errc::result_out_of_range)
    {
        dValue = bLarge ? std::numeric_limits<double>::infinity() : 0.0;
        if (bNegative)
            dValue = -dValue;
    }
    return dValue;
}
} // namespace

DecimalScan ScanDecimalText(std::string_view text)
{
    DecimalScan scan;
    const std::size_t nBegin = text.find_first_not_of(kWhiteSpace);
    if (nBegin == std::string_view::npos)
        return scan;

    std::size_t i = nBegin;
    const bool bNegative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-')
        ++i;

    // Decimal place of the first non-zero mantissa digit (0 for the units), which tells
    // overflow from underflow.
    std::int64_t nIntegerDigits = 0;
    std::int64_t nMantissaDigits = 0;
    std::int64_t nFirstNonZero = -1;
    bool bPointTaken = false;
    for (; i < text.size(); ++i)
    {
        const char c = text[i];
        if (IsDigit(c))
        {
            if (nFirstNonZero < 0 && c != '0')
                nFirstNonZero = nMantissaDigits;
            ++nMantissaDigits;
            if (!bPointTaken)
                ++nIntegerDigits;
        }
        else if (IsPoint(c) && !bPointTaken)
        {
            bPointTaken = true;
        }
        else
        {
            break;
        }
    }
    if (nMantissaDigits == 0)
        return scan;

    std::int64_t nExponent = 0;
    if (i < text.size() && IsExponentLetter(text[i]))
    {
        std::size_t j = i + 1;
        const bool bNegativeExponent = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && IsDigit(text[j]))
        {
            for (; j < text.size() && IsDigit(text[j]); ++j)
                nExponent = std::min(nExponent * 10 + (text[j] - '0'), kExponentCeiling);
            if (bNegativeExponent)
                nExponent = -nExponent;
            i = j;
        }
    }

    const std::int64_t nLeadPlace = nIntegerDigits - 1 - nFirstNonZero;
    scan.begin = nBegin;
    scan.end = i;
    scan.value = ConvertNumber(text.substr(nBegin, i - nBegin), bNegative, nLeadPlace + nExponent > 0);
    return scan;
}

double ReadDecimalText(std::string_view text, int nDecimals, std::string& strText)
{
    double dValue = ScanDecimalText(text).value;
    if (dValue < 0.0)
        dValue *= -1.0;
    else if (!(dValue > 0.0))
        dValue = 0.0;
    strText = FormatFixed(dValue, nDecimals);
    return dValue;
}
