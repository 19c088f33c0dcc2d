#include "numtext/CharConversion.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <system_error>

namespace
{
// Makes the C locale the calling thread's while it lives, so that "." is the decimal point.
class CLocaleScope
{
public:
    CLocaleScope() : m_previous(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(m_previous); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t CLocale()
    {
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
        return cLocale;
    }

    locale_t m_previous;
};
} // namespace

char* WriteScientificC(char* pFirst, char* pLast, double dMagnitude, int nPrecision)
{
    const CLocaleScope cLocale;
    const int nWritten = std::snprintf(pFirst, static_cast<std::size_t>(pLast - pFirst), "%.*e", nPrecision, dMagnitude);
    return pFirst + std::clamp<std::ptrdiff_t>(nWritten, 0, pLast - pFirst);
}

double ReadNumberC(const char* pszNumber)
{
    const CLocaleScope cLocale;
    return std::strtod(pszNumber, nullptr);
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
char* WriteScientific(char* pFirst, char* pLast, double dMagnitude, int nPrecision)
{
    return std::to_chars(pFirst, pLast, dMagnitude, std::chars_format::scientific, nPrecision).ptr;
}

// from_chars leaves the value alone out of range, where strtod's infinity, subnormal or zero is wanted.
double ReadNumber(const char* pszNumber, const char* pszEnd)
{
    double dValue = 0.0;
    if (std::from_chars(pszNumber, pszEnd, dValue).ec == std::errc::result_out_of_range)
        return ReadNumberC(pszNumber);
    return dValue;
}
#else
char* WriteScientific(char* pFirst, char* pLast, double dMagnitude, int nPrecision)
{
    return WriteScientificC(pFirst, pLast, dMagnitude, nPrecision);
}

double ReadNumber(const char* pszNumber, [[maybe_unused]] const char* pszEnd)
{
    return ReadNumberC(pszNumber);
}
#endif
