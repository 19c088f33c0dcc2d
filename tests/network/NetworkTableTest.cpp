#include "network/NetworkTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Cells = std::vector<std::string>;

std::vector<Cells> AllCells(const NetworkTable& table)
{
    std::vector<Cells> rows;
    for (std::size_t row = 0; row < table.RowCount(); ++row)
        rows.push_back(table.Cells(row));
    return rows;
}

TEST(NetworkTable, RowsHaveOneCellForEachColumn)
{
    NetworkTable table({"id", "parent", "length"});
    table.AppendRow("line 2", Cells{"A"});
    table.AppendRow("line 3", Cells{"B", "A", "4", "beyond the columns"});
    EXPECT_EQ(AllCells(table), (std::vector<Cells>{{"A", "", ""}, {"B", "A", "4"}}));
    EXPECT_EQ(table.Place(1), "line 3");
    EXPECT_EQ(table.Cell(1, 3), "");

    table.SetColumns({"id", "parent", "length", "zeta"});
    EXPECT_EQ(AllCells(table), (std::vector<Cells>{{"A", "", "", ""}, {"B", "A", "4", ""}}));
    table.SetColumns({"id", "parent"});
    EXPECT_EQ(AllCells(table), (std::vector<Cells>{{"A", ""}, {"B", "A"}}));
}

TEST(NetworkTable, EditsChangeOnlyTheirCell)
{
    NetworkTable table({"id", "length"});
    table.AppendRow("line 2", Cells{"A", "10"});
    table.AppendRow("line 3", Cells{"B", "20"});
    table.SetCell(0, 1, "7");                  // shorter: in the old bytes
    table.SetCell(1, 1, "a much longer text"); // longer: stored anew
    table.SetCell(1, 0, table.Cell(1, 0));     // its own text
    table.SetCell(0, 5, "no such column");
    table.SetPlace(0, "row 1");
    EXPECT_EQ(AllCells(table), (std::vector<Cells>{{"A", "7"}, {"B", "a much longer text"}}));
    EXPECT_EQ(table.Place(0), "row 1");
    EXPECT_EQ(table.Place(1), "line 3");

    table.InsertEmptyRows(1, 2);
    table.SetCell(2, 0, "N");
    EXPECT_EQ(AllCells(table), (std::vector<Cells>{{"A", "7"}, {"", ""}, {"N", ""}, {"B", "a much longer text"}}));
    table.EraseRows(0, 2);
    EXPECT_EQ(AllCells(table), (std::vector<Cells>{{"N", ""}, {"B", "a much longer text"}}));
    table.EraseRows(1, 10);
    EXPECT_EQ(table.RowCount(), 1u);
}

// Texts fill blocks of a mebibyte: cells that cross a block's end, and cells longer than a block,
// keep their bytes, and so do the cells after them.
TEST(NetworkTable, LongAndManyTextsKeepTheirBytes)
{
    NetworkTable table({"id", "note"});
    std::vector<Cells> expected;
    for (std::size_t row = 0; row < 40000; ++row)
    {
        const std::size_t length = row % 7 == 0 && row % 1000 == 0 ? (std::size_t{5} << 19) + row : row % 61;
        Cells cells{"s" + std::to_string(row), std::string(length, char('a' + row % 26))};
        table.AppendRow("line " + std::to_string(row + 2), cells);
        expected.push_back(std::move(cells));
    }
    EXPECT_EQ(AllCells(table), expected);
    EXPECT_EQ(table.Place(39999), "line 40001");
}
} // namespace
