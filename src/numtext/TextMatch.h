#pragma once

#include "numtext/AsciiCase.h"
#include "numtext/Blanks.h"

#include <string_view>

bool IsBlank(std::string_view text);

// Equal but for the case of ASCII letters and "ß" written as "ss", so that a name with "ß"
// can be typed on any keyboard.
bool EqualsAsName(std::string_view a, std::string_view b);
