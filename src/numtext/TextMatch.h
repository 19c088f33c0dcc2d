#pragma once

#include "numtext/AsciiCase.h"
#include "numtext/Blanks.h"

#include <cstddef>
#include <string_view>

bool IsBlank(std::string_view text);

// Equal but for the case of ASCII letters and "ß" written as "ss", so that a name with "ß"
// can be typed on any keyboard.
bool EqualsAsName(std::string_view a, std::string_view b);

// The number of single-byte insertions, deletions, substitutions and swaps of neighbours that
// turn a into b, ignoring the case of ASCII letters; a typing slip is one or two of them.
std::size_t EditDistanceIgnoringCase(std::string_view a, std::string_view b);
