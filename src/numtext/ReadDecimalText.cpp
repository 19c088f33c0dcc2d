#include "numtext/ReadDecimalText.h"

#include "numtext/CharConversion.h"
#include "numtext/FormatFixed.h"

#include <algorithm>
#include <cstdint>

namespace
{
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Numbers up to this length (with their terminating NUL) are converted from a copy on the stack.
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

// Correctly rounded value of an accepted number.
double ConvertNumber(std::string_view number)
{
    if (number.front() == '+')
        number.remove_prefix(1);

    char stackCopy[kStackCopyLength];
    std::string heapCopy;
    char* pCopy = stackCopy;
    if (number.size() >= kStackCopyLength)
    {
        heapCopy.resize(number.size() + 1);
        pCopy = heapCopy.data();
    }
    std::transform(number.begin(), number.end(), pCopy, ForConversion);
    pCopy[number.size()] = '\0';
    return ReadNumber(pCopy, pCopy + number.size());
}
} // namespace

DecimalScan ScanDecimalSpan(std::string_view text)
{
    DecimalScan scan;
    const std::size_t nBegin = text.find_first_not_of(kWhiteSpace);
    if (nBegin == std::string_view::npos)
        return scan;

    std::size_t i = nBegin;
    if (text[i] == '+' || text[i] == '-')
        ++i;

    std::int64_t nMantissaDigits = 0;
    bool bPointTaken = false;
    for (; i < text.size(); ++i)
    {
        const char c = text[i];
        if (IsDigit(c))
            ++nMantissaDigits;
        else if (IsPoint(c) && !bPointTaken)
            bPointTaken = true;
        else
            break;
    }
    if (nMantissaDigits == 0)
        return scan;

    if (i < text.size() && IsExponentLetter(text[i]))
    {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && IsDigit(text[j]))
        {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }

    scan.begin = nBegin;
    scan.end = i;
    return scan;
}

DecimalScan ScanDecimalText(std::string_view text)
{
    DecimalScan scan = ScanDecimalSpan(text);
    if (scan.begin < scan.end)
        scan.value = ConvertNumber(text.substr(scan.begin, scan.end - scan.begin));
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
