#pragma once

#include <string>
#include <string_view>

// Appends one CSV field, quoted (with doubled quotes) when it holds the separator, a quote
// or a line break, so that every field reads back as written.
void AppendCsvField(std::string& out, std::string_view field, char separator = ',');

// Appends a field as AppendCsvField does, but a plain decimal number ("555.56", "-0.5") with a
// decimal comma when decimalComma is set, as spreadsheets read numbers where the comma is the
// decimal mark; any other text keeps its points.
void AppendCsvNumberField(std::string& out, std::string_view field, char separator, bool decimalComma);
