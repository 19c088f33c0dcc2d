#include "formats/CsvWriter.h"

#include <algorithm>

namespace
{
// A plain test per byte: find_first_of searches its set once for every byte.
bool NeedsQuotes(char c, char separator)
{
    return c == separator || c == '"' || c == '\r' || c == '\n';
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
