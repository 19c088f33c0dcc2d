#pragma once

#include <string_view>

// Blanks as the decimal reading skips them: space, tab, line feed, vertical tab, form feed
// and carriage return.
inline constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string_view TrimBlanks(std::string_view text);
