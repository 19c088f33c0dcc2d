#pragma once

#include <string>
#include <string_view>

// Appends one CSV field, quoted (with doubled quotes) when it holds the separator, a quote
// or a line break, so that every field reads back as written.
void AppendCsvField(std::string& out, std::string_view field, char separator = ',');
