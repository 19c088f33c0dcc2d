#pragma once

#include <version>

// The conversions under the number reader and writer. Where the C++ library has std::to_chars
// and std::from_chars for double they are used, being the fastest; elsewhere (Emscripten's
// libc++ has neither) the C library's snprintf and strtod in the C locale do the same job.
// Both write the same characters and read the same values; the tests compare them wherever
// both exist.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
inline constexpr bool kLibraryConvertsFloatingPoint = true;
#else
inline constexpr bool kLibraryConvertsFloatingPoint = false;
#endif

// Writes dMagnitude as "d.ddd...e±xx" with nPrecision digits after the point, correctly
// rounded, into [pFirst, pLast) and returns the end of the text. The buffer must hold the
// text and one more character.
char* WriteScientific(char* pFirst, char* pLast, double dMagnitude, int nPrecision);

// The correctly rounded value of the NUL-terminated number [pszNumber, pszEnd): an optional
// "-", digits with at most one ".", an optional exponent ("e", optional sign, digits). Beyond
// the range of a double it is ±infinity, below it the nearest subnormal or ±0.
double ReadNumber(const char* pszNumber, const char* pszEnd);

// The C library's forms of both, which every build has.
char* WriteScientificC(char* pFirst, char* pLast, double dMagnitude, int nPrecision);
double ReadNumberC(const char* pszNumber);
