#include "network/NetworkTable.h"

#include "numtext/AsciiCase.h"
#include "numtext/Blanks.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace
{
constexpr std::size_t kMostTextBytes = std::numeric_limits<std::uint32_t>::max();
} // namespace

void NetworkTable::SetColumns(std::vector<std::string> columns)
{
    const std::size_t oldWidth = m_columns.size();
    const std::size_t newWidth = columns.size();
    m_columns = std::move(columns);
    if (oldWidth == newWidth)
        return;
    SectionArray<Span> cells(RowCount() * newWidth);
    for (std::size_t row = 0; row < RowCount(); ++row)
        std::copy_n(m_cells.begin() + std::ptrdiff_t(row * oldWidth), std::min(oldWidth, newWidth),
                    cells.begin() + std::ptrdiff_t(row * newWidth));
    m_cells = std::move(cells);
}

std::string_view NetworkTable::Cell(std::size_t row, std::size_t column) const
{
    if (column >= m_columns.size())
        return {};
    return TextOf(m_cells[row * m_columns.size() + column]);
}

std::vector<std::string> NetworkTable::Cells(std::size_t row) const
{
    std::vector<std::string> cells;
    cells.reserve(m_columns.size());
    for (std::size_t column = 0; column < m_columns.size(); ++column)
        cells.emplace_back(Cell(row, column));
    return cells;
}

void NetworkTable::SetCell(std::size_t row, std::size_t column, std::string_view text)
{
    if (column < m_columns.size())
        Replace(m_cells[row * m_columns.size() + column], text);
}

void NetworkTable::InsertEmptyRows(std::size_t at, std::size_t count)
{
    at = std::min(at, RowCount());
    m_places.insert(m_places.begin() + std::ptrdiff_t(at), count, Span{});
    m_cells.insert(m_cells.begin() + std::ptrdiff_t(at * m_columns.size()), count * m_columns.size(), Span{});
}

void NetworkTable::EraseRows(std::size_t first, std::size_t count)
{
    const std::size_t begin = std::min(first, RowCount());
    const std::size_t end = begin + std::min(count, RowCount() - begin);
    m_places.erase(m_places.begin() + std::ptrdiff_t(begin), m_places.begin() + std::ptrdiff_t(end));
    const std::size_t width = m_columns.size();
    m_cells.erase(m_cells.begin() + std::ptrdiff_t(begin * width), m_cells.begin() + std::ptrdiff_t(end * width));
}

std::string_view NetworkTable::TextOf(Span span) const
{
    if (span.nSize == 0)
        return {};
    return {m_blocks[span.nBegin / kBlockBytes].data() + span.nBegin % kBlockBytes, span.nSize};
}

NetworkTable::Span NetworkTable::Store(std::string_view text)
{
    if (text.empty())
        return {};
    if (m_blocks.empty() || m_blocks.back().size() + text.size() > m_blocks.back().capacity())
        AddBlock(text.size());
    SectionArray<char>& block = m_blocks.back();
    const std::size_t begin = (m_blocks.size() - 1) * kBlockBytes + block.size();
    block.insert(block.end(), text.begin(), text.end());
    return {static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(text.size())};
}

void NetworkTable::AddBlock(std::size_t textBytes)
{
    const std::size_t first = m_blocks.size();
    const std::size_t offsets = std::max<std::size_t>(1, (textBytes + kBlockBytes - 1) / kBlockBytes);
    if ((first + offsets) * kBlockBytes > kMostTextBytes)
        throw std::length_error("the network's cells hold more than 4 GiB of text");
    m_blocks.resize(first + offsets);
    m_blocks[first].reserve(std::max(textBytes, first == 0 ? kFirstBlockBytes : kBlockBytes));
}

void NetworkTable::Replace(Span& span, std::string_view text)
{
    if (text.size() > span.nSize)
    {
        span = Store(text);
        return;
    }
    // The text may be this cell's own.
    std::char_traits<char>::move(m_blocks[span.nBegin / kBlockBytes].data() + span.nBegin % kBlockBytes, text.data(),
                                 text.size());
    span.nSize = static_cast<std::uint32_t>(text.size());
}

std::optional<std::size_t> ColumnIndex(const NetworkTable& table, std::string_view name)
{
    const std::vector<std::string>& columns = table.Columns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (EqualsIgnoringCase(TrimBlanks(columns[i]), name))
            return i;
    return std::nullopt;
}
