#pragma once

#include <string>

// The shortest decimal text, without an exponent, that reads back as exactly this value: "0.1",
// "2.5", "0.0000123"; of several such texts the one nearest the value, and a whole number
// with all its digits. A value that is not finite gives "inf" or "nan", after a "-" where its
// sign is set.
std::string ShortestText(double value);

// The same text from the C library's conversions, which every build has; ShortestText uses it
// where the C++ library cannot write a double (Emscripten's libc++).
std::string ShortestTextC(double value);
