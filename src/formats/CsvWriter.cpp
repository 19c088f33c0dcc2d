#include "formats/CsvWriter.h"

#include <algorithm>

namespace
{
// A plain test per byte: find_first_of searches its set once for every byte.
bool NeedsQuotes(char c, char separator)
{
    return c == separator || c == '"' || c == '\r' || c == '\n';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits with at most one point between digits, after an optional minus.
bool IsPlainDecimal(std::string_view text)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const bool hasFraction = point != std::string_view::npos;
    return !whole.empty() && std::all_of(whole.begin(), whole.end(), IsDigit) && (!hasFraction || !fraction.empty()) &&
           std::all_of(fraction.begin(), fraction.end(), IsDigit);
}
} // namespace

void AppendCsvField(std::string& out, std::string_view field, char separator)
{
    if (std::none_of(field.begin(), field.end(), [separator](char c) { return NeedsQuotes(c, separator); }))
    {
        out += field;
        return;
    }
    out += '"';
    for (std::size_t quote = field.find('"'); quote != std::string_view::npos; quote = field.find('"'))
    {
        out.append(field.substr(0, quote + 1));
        out += '"';
        field.remove_prefix(quote + 1);
    }
    out += field;
    out += '"';
}

void AppendCsvNumberField(std::string& out, std::string_view field, char separator, bool decimalComma)
{
    if (!decimalComma || !IsPlainDecimal(field))
    {
        AppendCsvField(out, field, separator);
        return;
    }
    std::string withComma(field);
    std::replace(withComma.begin(), withComma.end(), '.', ',');
    AppendCsvField(out, withComma, separator);
}
