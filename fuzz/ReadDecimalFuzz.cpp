// ScanDecimalText and ReadDecimalText on any text: the span and value that the C library's
// correctly rounding strtod finds, and a normalised text of the documented form.
#include "BitPattern.h"
#include "FixedModel.h"
#include "FuzzCheck.h"
#include "numtext/FormatFixed.h"
#include "numtext/ReadDecimalText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <string_view>

namespace
{
constexpr int kMaxDecimals = 40;
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

using fuzz_check::Require;

// strtod in the C locale whatever the process locale is.
double StrtodC(const char* pText, char** ppEnd)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(pText, ppEnd, cLocale);
}

// The reference reading: strtod on a copy with commas as points and 'e' for the exponent
// letters 'd' and 'D', which the C library does not know. strtod also takes hexadecimal
// forms and infinity or not-a-number words, which are no number here: a hexadecimal form
// reads as its leading 0, a word as nothing.
DecimalScan ScanWithStrtod(std::string_view text)
{
    std::string copy(text);
    for (char& c : copy)
    {
        if (c == ',')
            c = '.';
        else if (c == 'd' || c == 'D')
            c = 'e';
    }

    const std::size_t nBegin = copy.find_first_not_of(kWhiteSpace);
    if (nBegin == std::string::npos)
        return {};
    const std::size_t nMantissa = nBegin + (copy[nBegin] == '+' || copy[nBegin] == '-' ? 1 : 0);
    if (nMantissa < copy.size() && !fuzz_check::IsDigit(copy[nMantissa]) && copy[nMantissa] != '.')
        return {};
    if (nMantissa + 1 < copy.size() && copy[nMantissa] == '0' && (copy[nMantissa + 1] == 'x' || copy[nMantissa + 1] == 'X'))
        copy.resize(nMantissa + 1);

    char* pEnd = nullptr;
    const double dValue = StrtodC(copy.c_str() + nBegin, &pEnd);
    const auto nEnd = static_cast<std::size_t>(pEnd - copy.c_str());
    if (nEnd == nBegin)
        return {};
    return {dValue, nBegin, nEnd};
}

void CheckScan(std::string_view text, const DecimalScan& reference)
{
    const DecimalScan scan = ScanDecimalText(text);
    Require(scan.begin <= scan.end && scan.end <= text.size(), "span within the text", text);
    Require(scan.begin == reference.begin && scan.end == reference.end, "same span as strtod", text);
    Require(BitsOfDouble(scan.value) == BitsOfDouble(reference.value),
            "same value as strtod, sign of zero included", text);
}

void CheckRead(std::string_view text, int nDecimals, const DecimalScan& reference)
{
    std::string strText;
    const double dValue = ReadDecimalText(text, nDecimals, strText);
    const double dExpected = reference.value == 0.0 ? 0.0 : std::fabs(reference.value);
    Require(BitsOfDouble(dValue) == BitsOfDouble(dExpected),
            "the magnitude, +0 for any zero", text);

    if (std::isinf(dValue))
    {
        Require(strText == kInfinityText, "infinity text without a sign", strText);
        return;
    }
    fuzz_check::RequireFixedForm(strText, nDecimals, false);
    Require(strText == fixed_model::ModelFixed(dValue, nDecimals), "normalised text as the string model writes it",
            strText);
    fuzz_check::RequireRereadsUnchanged(strText, nDecimals);
}
} // namespace

// Input: one byte choosing the count of decimals, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    if (nSize == 0)
        return 0;
    const int nDecimals = pData[0] % (kMaxDecimals + 1);
    const std::string_view text(reinterpret_cast<const char*>(pData + 1), nSize - 1);

    const DecimalScan reference = ScanWithStrtod(text);
    CheckScan(text, reference);
    CheckRead(text, nDecimals, reference);
    return 0;
}
