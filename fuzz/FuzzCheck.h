#pragma once

// Property checks shared by the fuzz targets. A failed check prints what it saw and aborts,
// which libFuzzer reports as a crash and keeps as an artifact.
#include "FixedModel.h"
#include "numtext/ReadDecimalText.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz_check
{
inline void Require(bool bHolds, const char* pWhat, std::string_view seen)
{
    if (bHolds)
        return;
    std::fprintf(stderr, "Property broken: %s\nText: \"%.*s\"\n", pWhat, static_cast<int>(seen.size()),
                 seen.data());
    std::abort();
}

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A '-' exactly when bNegative, then an integer part without leading zeros ('0' alone for
// values below 1), then for nDecimals above 0 a point and exactly nDecimals digits.
inline void RequireFixedForm(std::string_view text, int nDecimals, bool bNegative)
{
    const std::string_view whole = text;
    Require(!text.empty() && (text.front() == '-') == bNegative, "a '-' exactly for a negative value", whole);
    if (bNegative)
        text.remove_prefix(1);

    std::size_t nIntegerDigits = 0;
    while (nIntegerDigits < text.size() && IsDigit(text[nIntegerDigits]))
        ++nIntegerDigits;
    Require(nIntegerDigits > 0, "at least one integer digit", whole);
    Require(nIntegerDigits == 1 || text.front() != '0', "no leading zero", whole);
    text.remove_prefix(nIntegerDigits);

    if (nDecimals == 0)
    {
        Require(text.empty(), "nothing after the integer part without decimals", whole);
        return;
    }
    Require(text.size() == static_cast<std::size_t>(nDecimals) + 1 && text.front() == '.',
            "a point and exactly the requested decimals", whole);
    for (const char c : text.substr(1))
        Require(IsDigit(c), "only digits after the point", whole);
}

// Digits from the first non-zero one to the last one written, trailing zeros included: the
// second rounding works on those places.
inline int PlacesFromFirstNonZero(std::string_view text)
{
    const std::size_t nFirst = text.find_first_of("123456789");
    if (nFirst == std::string_view::npos)
        return 0;
    const std::string_view places = text.substr(nFirst);
    return static_cast<int>(places.size()) - (places.find('.') == std::string_view::npos ? 0 : 1);
}

// Reading a finite fixed-point text back and writing it with the same decimals gives its
// magnitude's text again. A double keeps DBL_DIG decimal places in the normal range; with
// more, the nearest double's 17-digit form may end in a 5 that the second rounding carries
// ("8322584659.860600" comes back as "8322584659.860601"), so only such texts are bound.
inline void RequireRereadsUnchanged(std::string_view text, int nDecimals)
{
    const std::string_view magnitude = text.substr(text.front() == '-' ? 1 : 0);
    std::string strReread;
    const double dValue = ReadDecimalText(text, nDecimals, strReread);
    if (PlacesFromFirstNonZero(magnitude) > DBL_DIG || (dValue != 0.0 && dValue < DBL_MIN))
        return;
    Require(strReread == magnitude, "reading and writing again gives the same text", text);
}
} // namespace fuzz_check
