#pragma once

#include <string>

// The shortest decimal text, without an exponent, that reads back as exactly this value: "0.1",
// "2.5", "0.0000123". A value that is not finite gives "inf" or "nan".
std::string ShortestText(double value);
