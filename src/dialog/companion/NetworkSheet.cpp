#include "dialog/companion/NetworkSheet.h"

#include "formats/CsvWriter.h"
#include "formats/Separator.h"
#include "numtext/AsciiCase.h"

#include <algorithm>

namespace
{
// Names of columns the network reads besides those a new network starts with.
constexpr SheetColumn kOtherInputColumns[] = {
    {"flow_ls", "Volumenstrom [l/s]"},
};

// "row 3": the row numbers the window's table shows.
constexpr std::string_view kRowPlace = "row ";

void AppendLine(std::string& out, const std::vector<std::string>& cells, char separator)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        if (i > 0)
            out += separator;
        AppendCsvField(out, cells[i], separator);
    }
    out += '\n';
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
    NetworkTable table;
    for (const SheetColumn& column : kNetworkInputColumns)
        table.columns.emplace_back(column.name);
    InsertEmptyRow(table, 0);
    NameRowsByNumber(table);
    return table;
}

void NameRowsByNumber(NetworkTable& table)
{
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        table.rows[i].strPlace = std::string(kRowPlace) + std::to_string(i + 1);
}

void InsertEmptyRow(NetworkTable& table, std::size_t nAt)
{
    const auto at = table.rows.begin() + std::ptrdiff_t(std::min(nAt, table.rows.size()));
    table.rows.insert(at, NetworkRow{{}, std::vector<std::string>(table.columns.size())});
}

void DeleteRows(NetworkTable& table, std::size_t nFirst, std::size_t nCount)
{
    const std::size_t nBegin = std::min(nFirst, table.rows.size());
    const std::size_t nEnd = std::min(nBegin + nCount, table.rows.size());
    table.rows.erase(table.rows.begin() + std::ptrdiff_t(nBegin), table.rows.begin() + std::ptrdiff_t(nEnd));
}

std::size_t PasteBlock(NetworkTable& table, std::size_t nRow, std::size_t nColumn, const CellBlock& block)
{
    while (table.rows.size() < nRow + block.size())
        InsertEmptyRow(table, table.rows.size());
    for (std::size_t i = 0; i < block.size(); ++i)
    {
        std::vector<std::string>& cells = table.rows[nRow + i].cells;
        cells.resize(table.columns.size());
        for (std::size_t j = 0; j < block[i].size() && nColumn + j < cells.size(); ++j)
            cells[nColumn + j] = block[i][j];
    }
    return block.size();
}

std::string TabSeparatedText(const CellBlock& block)
{
    std::string out;
    for (const std::vector<std::string>& row : block)
        AppendLine(out, row, kTab);
    return out;
}

std::string NetworkInputCsv(const NetworkTable& table, char separator)
{
    std::string out;
    AppendLine(out, table.columns, separator);
    for (const NetworkRow& row : table.rows)
        AppendLine(out, row.cells, separator);
    return out;
}
