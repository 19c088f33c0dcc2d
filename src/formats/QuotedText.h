#pragma once

#include <string>
#include <string_view>

// Input text made fit for a one-line message: control bytes (line breaks, escape sequences,
// NUL) appear as \xNN, so that no input can break the line or drive a terminal.
std::string WithoutControlBytes(std::string_view text);

// The same, in single quotes.
std::string QuotedText(std::string_view text);
