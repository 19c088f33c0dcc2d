#pragma once

#include <string_view>

// Blanks as the decimal reading skips them: space, tab, line feed, vertical tab, form feed
// and carriage return.
inline constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string_view TrimBlanks(std::string_view text);

bool IsBlank(std::string_view text);

// Equal but for the case of ASCII letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Equal but for the case of ASCII letters and "ß" written as "ss", so that a name with "ß"
// can be typed on any keyboard.
bool EqualsAsName(std::string_view a, std::string_view b);
