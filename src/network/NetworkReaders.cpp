/*
 * Turns a network given as CSV or JSON into a NetworkReading. The name or the first byte decides
 * the format; JSON goes on to ReadJsonNetwork, while CSV is read record by record here. A fault in
 * the CSV header ends the reading with that one error, whereas a faulty row is noted and reading
 * goes on. The reader's findings on byte order mark, line ends and encoding are copied once the
 * records are through.
 */
#include "network/NetworkReaders.h"

#include "formats/CsvReader.h"
#include "formats/QuotedText.h"
#include "formats/Separator.h"
#include "formats/TextStream.h"
#include "network/JsonNetworkReader.h"
#include "network/TableReading.h"
#include "numtext/AsciiCase.h"
#include "numtext/Blanks.h"

#include <string>
#include <unordered_map>
#include <utility>

namespace
{
constexpr std::string_view kLinePlace = "line ";
constexpr std::string_view kJsonExtension = ".json";

std::string CountText(std::size_t count)
{
    // Zero takes the plural as well: "0 fields", "1 field", "2 fields".
    return std::to_string(count) + (count == 1 ? " field" : " fields");
}

// The first column whose name an earlier one has, as ColumnIndex compares them.
std::optional<NetworkError> RepeatedColumn(const std::vector<std::string>& names)
{
    std::unordered_map<std::string, std::size_t> firstOfKey;
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        // try_emplace leaves an existing entry alone, so first still holds the earlier column.
        // Indices count from 0 and the message from 1: a key at 0 and again at 2 is reported as
        // columns 1 and 3.
        const auto [first, added] = firstOfKey.try_emplace(ColumnKey(names[i]), i);
        if (!added)
            return NetworkError{std::nullopt, std::string(TrimBlanks(names[i])),
                                "malformed header: column " + QuotedText(names[i]) + " appears twice, as columns " +
                                    std::to_string(first->second + 1) + " and " + std::to_string(i + 1)};
    }
    return std::nullopt;
}

NetworkReading ReadCsvRecords(CsvReader& reader, std::optional<char> separator)
{
    // The separator must be settled before the first Next, which already splits the header with
    // it.
    if (!separator)
    {
        std::variant<char, std::string> chosen = ChooseSeparator(reader.PreviewFirstRecord());
        if (const std::string* problem = std::get_if<std::string>(&chosen))
            return FileError("malformed header: " + *problem);
        separator = std::get<char>(chosen);
    }
    reader.SetSeparator(*separator);
    CsvRecord record;
    if (!reader.Next(record))
        return FileError(reader.ReadFailed() ? "cannot read the input" : "the input holds no header line");
    if (!record.error.empty())
        return FileError("malformed header: " + record.error);

    NetworkReading reading;
    reading.separator = *separator;
    reading.table.SetColumns({record.fields.begin(), record.fields.end()});
    if (std::optional<NetworkError> repeated = RepeatedColumn(reading.table.Columns()))
    {
        // A fresh reading, so that the error comes with neither columns nor rows.
        NetworkReading header;
        header.errors.push_back(std::move(*repeated));
        return header;
    }
    const std::size_t width = reading.table.Columns().size();
    while (reader.Next(record))
    {
        const std::string place = std::string(kLinePlace) + std::to_string(record.line);
        // Counts the row about to be added, so the limit is tested before the table grows. Past it
        // reading stops; the rows and errors so far are kept.
        const std::size_t rows = reading.table.RowCount() + 1;
        if (!CellsFit(rows, width, reader.BytesRead()))
        {
            reading.errors.push_back(
                {std::nullopt, {}, TooManyCellsMessage(place, rows, width, reader.BytesRead())});
            return reading;
        }
        // Before the append, RowCount is the index of the row being read: with three rows stored,
        // the fourth's error gets row 3. A faulty row is still appended, which keeps later indices
        // in step.
        if (!record.error.empty())
            reading.errors.push_back({reading.table.RowCount(), {}, record.error});
        else if (record.fields.size() != width)
            reading.errors.push_back({reading.table.RowCount(), {},
                                      place + ": " + CountText(record.fields.size()) + " where the header has " +
                                          std::to_string(width)});
        reading.table.AppendRow(place, record.fields);
    }
    // Next returns false at the end and on a failed read alike, so the two are told apart here.
    if (reader.ReadFailed())
        reading.errors.push_back({std::nullopt, {}, "cannot read the input"});
    return reading;
}
} // namespace

NetworkReading ReadNetworkCsv(std::istream& input, std::optional<char> separator)
{
    CsvReader reader(input);
    NetworkReading reading = ReadCsvRecords(reader, separator);
    reading.bByteOrderMark = reader.HadByteOrderMark();
    reading.bCrLf = reader.EndsLinesWithCrLf();
    if (reader.ReadAsWindows1252())
        reading.warnings.emplace_back(kReadAsWindows1252Warning);
    return reading;
}

NetworkReading ReadNetworkJson(std::istream& input)
{
    Utf8Input text(input);
    return ReadJsonNetwork(text);
}

NetworkReading ReadNetworkJson(std::string_view text)
{
    TextStream input(text);
    return ReadNetworkJson(input);
}

bool IsJsonFileName(std::string_view fileName)
{
    // The length is tested first, as the subtraction would wrap for a shorter name. For "a.json"
    // it gives 6 - 5 = 1, where the extension starts.
    return fileName.size() >= kJsonExtension.size() &&
           EqualsIgnoringCase(fileName.substr(fileName.size() - kJsonExtension.size()), kJsonExtension);
}

NetworkReading ReadNetworkFile(std::string_view fileName, std::istream& input, std::optional<char> separator)
{
    // peek leaves the byte in the stream for the reader that follows. The separator plays no part
    // for JSON.
    if (IsJsonFileName(fileName) || input.peek() == '{')
        return ReadNetworkJson(input);
    return ReadNetworkCsv(input, separator);
}
