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
    const std::size_t used = m_nTextEnd % kBlockBytes;
    if (used == 0 || used + text.size() > kBlockBytes)
    {
        // A new block at the next block's offset; a long text gets one of its own size.
        const std::size_t begin = (m_nTextEnd + kBlockBytes - 1) / kBlockBytes * kBlockBytes;
        const std::size_t blocks = (text.size() + kBlockBytes - 1) / kBlockBytes;
        if (begin + blocks * kBlockBytes > kMostTextBytes)
            throw std::length_error("the network's cells hold more than 4 GiB of text");
        m_blocks.resize(begin / kBlockBytes + blocks);
        m_blocks[begin / kBlockBytes].reserve(std::max(text.size(), kBlockBytes));
        m_nTextEnd = begin;
    }
    const Span span{static_cast<std::uint32_t>(m_nTextEnd), static_cast<std::uint32_t>(text.size())};
    SectionArray<char>& block = m_blocks[m_nTextEnd / kBlockBytes];
    block.insert(block.end(), text.begin(), text.end());
    // After a long text the next one starts a block of its own.
    m_nTextEnd = text.size() > kBlockBytes ? m_nTextEnd + (text.size() + kBlockBytes - 1) / kBlockBytes * kBlockBytes
                                           : m_nTextEnd + text.size();
    return span;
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
