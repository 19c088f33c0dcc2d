#include "network/NetworkCsv.h"

#include "network/NetworkTexts.h"
#include "formats/CsvWriter.h"

#include <algorithm>
#include <string>

namespace
{
static_assert(kNetworkOutputColumns.size() == kSectionTextKeys.size(), "one output column per section text");

// The CSV is built in blocks of about this many bytes, so a large network streams out.
constexpr std::size_t kFlushBytes = std::size_t{1} << 16;

void AppendRecord(std::string& out, const std::vector<std::string>& first, const SectionTextRow& second,
                  char separator)
{
    bool isFirstField = true;
    const auto field = [&](std::string_view text) {
        if (!isFirstField)
            out += separator;
        isFirstField = false;
        AppendCsvField(out, text, separator);
    };
    for (const std::string& text : first)
        field(text);
    for (const std::string& text : second)
        field(text);
    out += '\n';
}
} // namespace

void WriteNetworkCsv(std::ostream& out, const NetworkTable& table, const NetworkResult& result, char separator)
{
    std::string text;
    SectionTextRow texts;
    std::copy(kNetworkOutputColumns.begin(), kNetworkOutputColumns.end(), texts.begin());
    AppendRecord(text, table.columns, texts, separator);
    for (std::size_t row = 0; row < result.sections.size(); ++row)
    {
        FillSectionTexts(result, row, texts);
        AppendRecord(text, table.rows[row].cells, texts, separator);
        if (text.size() >= kFlushBytes)
        {
            out << text;
            text.clear();
        }
    }
    out << text;
}
