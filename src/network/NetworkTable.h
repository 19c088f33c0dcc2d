#pragma once

#include "network/SectionArray.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The row of no section: the root's parent.
inline constexpr std::size_t kNoSection = std::numeric_limits<std::size_t>::max();

// A network as text: a header of column names (as written, case kept) and one row of cells per
// section, each row with its place for messages ("line 3" in a CSV file, "sections[2]" in a JSON
// file). Every row has one cell per column. The texts of all cells lie end to end in large blocks:
// a network of a million sections is held without a string or an allocation per cell.
class NetworkTable
{
public:
    NetworkTable() = default;
    explicit NetworkTable(std::vector<std::string> columns) : m_columns(std::move(columns)) {}

    const std::vector<std::string>& Columns() const { return m_columns; }
    // Each row keeps the cells of the columns it had, in order; the new ones are empty.
    void SetColumns(std::vector<std::string> columns);

    std::size_t RowCount() const { return m_places.size(); }
    bool Empty() const { return m_places.empty(); }

    std::string_view Place(std::size_t row) const { return TextOf(m_places[row]); }
    // Empty beyond the columns.
    std::string_view Cell(std::size_t row, std::size_t column) const;
    std::vector<std::string> Cells(std::size_t row) const;

    void SetPlace(std::size_t row, std::string_view place) { Replace(m_places[row], place); }
    // Cells beyond the columns are not kept.
    void SetCell(std::size_t row, std::size_t column, std::string_view text);

    // A row at the end from its cells in the order of the columns: missing cells are empty, cells
    // beyond the columns are dropped.
    template <typename Texts>
    void AppendRow(std::string_view place, const Texts& cells)
    {
        m_places.push_back(Store(place));
        std::size_t column = 0;
        for (const auto& cell : cells)
            if (column++ < m_columns.size())
                m_cells.push_back(Store(cell));
        for (; column < m_columns.size(); ++column)
            m_cells.push_back({});
    }

    void InsertEmptyRows(std::size_t at, std::size_t count);
    void EraseRows(std::size_t first, std::size_t count);

private:
    // A text in the blocks, at an offset that counts every block as kBlockBytes long; a text longer
    // than that has a block of its own and takes up the offsets of as many blocks as it needs.
    // Offsets of 32 bits keep a cell to 8 bytes; beyond 4 GiB of text a table refuses more with
    // std::length_error.
    struct Span
    {
        std::uint32_t nBegin = 0;
        std::uint32_t nSize = 0;
    };
    static constexpr std::size_t kBlockBytes = section_memory::kLargeBlockBytes;

    Span Store(std::string_view text);
    // In the old text's bytes where it fits, so that renaming and editing do not grow the buffer.
    void Replace(Span& span, std::string_view text);
    std::string_view TextOf(Span span) const;

    std::vector<std::string> m_columns;
    // Each block is reserved at its full length when made, so that adding to it moves nothing;
    // empty at the offsets a long text takes up beyond its own block.
    std::vector<SectionArray<char>> m_blocks;
    std::size_t m_nTextEnd = 0;                    // the offset where the next text goes
    SectionArray<Span> m_cells; // row by row, one for each column
    SectionArray<Span> m_places;
};

// What keeps a network from being computed. The message is the whole line shown to the user and
// names its place and column.
struct NetworkError
{
    std::optional<std::size_t> row; // a row of the NetworkTable; none for the file or an option
    std::string column;             // the column's or option's name; empty where none applies
    std::string message;
};

// The index of a column, its name compared without regard to case and surrounding blanks.
std::optional<std::size_t> ColumnIndex(const NetworkTable& table, std::string_view name);
