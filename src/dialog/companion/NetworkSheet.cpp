#include "dialog/companion/NetworkSheet.h"

#include "formats/CsvWriter.h"
#include "formats/Separator.h"
#include "formats/Utf8Input.h"
#include "numtext/AsciiCase.h"

#include <algorithm>

namespace
{
// Names of columns the network reads besides those a new network starts with.
constexpr SheetColumn kOtherInputColumns[] = {
    {"flow_ls", "Volumenstrom [l/s]"},
    {"min_size", "Mindestgröße"},
    {"shape", "Kanalform"},
    {"series", "Rohrreihe"},
};

// "row 3": the row numbers the window's table shows.
constexpr std::string_view kRowPlace = "row ";

template <typename Texts>
void AppendLine(std::string& out, const Texts& cells, char separator, std::string_view lineEnd = "\n")
{
    bool bFirst = true;
    for (const auto& cell : cells)
    {
        if (!bFirst)
            out += separator;
        bFirst = false;
        AppendCsvField(out, cell, separator);
    }
    out += lineEnd;
}
} // namespace

std::string InputCaption(std::string_view name)
{
    for (const SheetColumn& column : kNetworkInputColumns)
        if (EqualsIgnoringCase(name, column.name))
            return std::string(column.caption);
    for (const SheetColumn& column : kOtherInputColumns)
        if (EqualsIgnoringCase(name, column.name))
            return std::string(column.caption);
    return std::string(name);
}

NetworkTable NewNetworkTable()
{
    std::vector<std::string> columns;
    for (const SheetColumn& column : kNetworkInputColumns)
        columns.emplace_back(column.name);
    NetworkTable table(std::move(columns));
    InsertEmptyRow(table, 0);
    NameRowsByNumber(table);
    return table;
}

void NameRowsByNumber(NetworkTable& table)
{
    for (std::size_t i = 0; i < table.RowCount(); ++i)
        table.SetPlace(i, std::string(kRowPlace) + std::to_string(i + 1));
}

void InsertEmptyRow(NetworkTable& table, std::size_t nAt)
{
    table.InsertEmptyRows(nAt, 1);
}

void DeleteRows(NetworkTable& table, std::size_t nFirst, std::size_t nCount)
{
    table.EraseRows(nFirst, nCount);
}

std::size_t PasteBlock(NetworkTable& table, std::size_t nRow, std::size_t nColumn, const CellBlock& block)
{
    if (table.RowCount() < nRow + block.size())
        table.InsertEmptyRows(table.RowCount(), nRow + block.size() - table.RowCount());
    for (std::size_t i = 0; i < block.size(); ++i)
        for (std::size_t j = 0; j < block[i].size(); ++j)
            table.SetCell(nRow + i, nColumn + j, block[i][j]);
    return block.size();
}

std::string TabSeparatedText(const CellBlock& block)
{
    std::string out;
    for (const std::vector<std::string>& row : block)
        AppendLine(out, row, kTab);
    return out;
}

std::string NetworkInputCsv(const NetworkTable& table, const NetworkCsvStyle& style)
{
    std::string out;
    if (style.bByteOrderMark)
        out = kUtf8ByteOrderMark;
    AppendLine(out, table.Columns(), style.separator, style.LineEnd());
    for (std::size_t row = 0; row < table.RowCount(); ++row)
        AppendLine(out, table.Cells(row), style.separator, style.LineEnd());
    return out;
}
