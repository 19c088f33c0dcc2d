#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The row of no section: the root's parent.
inline constexpr std::size_t kNoSection = std::numeric_limits<std::size_t>::max();

// One section of a network as its file gives it: the cells in the order of the table's columns.
struct NetworkRow
{
    std::string strPlace; // "line 3" in a CSV file, "sections[2]" in a JSON file
    std::vector<std::string> cells;
};

// A network as text: a header of column names (as written, case kept) and one row per section.
struct NetworkTable
{
    std::vector<std::string> columns;
    std::vector<NetworkRow> rows;
};

// What keeps a network from being computed. The message is the whole line shown to the user and
// names its place and column.
struct NetworkError
{
    std::optional<std::size_t> row; // index into NetworkTable::rows; none for the file or an option
    std::string column;             // the column's or option's name; empty where none applies
    std::string message;
};

// The index of a column, its name compared without regard to case and surrounding blanks.
std::optional<std::size_t> ColumnIndex(const NetworkTable& table, std::string_view name);
