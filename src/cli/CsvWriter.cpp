#include "cli/CsvWriter.h"

#include <algorithm>

namespace
{
// A plain test per byte: find_first_of searches its set once for every byte.
bool NeedsQuotes(char c)
{
    return c == ',' || c == '"' || c == '\r' || c == '\n';
}
} // namespace

void AppendCsvField(std::string& out, std::string_view field)
{
    if (std::none_of(field.begin(), field.end(), NeedsQuotes))
    {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field)
    {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}
