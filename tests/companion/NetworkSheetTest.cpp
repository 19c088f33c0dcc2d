#include "dialog/companion/NetworkSheet.h"

#include "formats/PastedCells.h"
#include "network/NetworkReaders.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
NetworkTable Sheet(std::vector<std::string> columns, std::vector<std::vector<std::string>> rows)
{
    NetworkTable table(std::move(columns));
    for (const std::vector<std::string>& cells : rows)
        table.AppendRow("", cells);
    return table;
}

std::vector<std::vector<std::string>> Cells(const NetworkTable& table)
{
    std::vector<std::vector<std::string>> cells;
    for (std::size_t row = 0; row < table.RowCount(); ++row)
        cells.push_back(table.Cells(row));
    return cells;
}
} // namespace

TEST(NetworkSheet, NamesKnownColumnsInGermanWhateverTheirCaseAndKeepsOthers)
{
    EXPECT_EQ(InputCaption("id"), "Teilstrecke");
    EXPECT_EQ(InputCaption("Outlet_PA"), "Druckverlust Auslass [Pa]");
    EXPECT_EQ(InputCaption("flow_ls"), "Volumenstrom [l/s]");
    EXPECT_EQ(InputCaption("Raum"), "Raum");
}

TEST(NetworkSheet, ANewNetworkHasTheStandardColumnsAndOneEmptyRow)
{
    const NetworkTable table = NewNetworkTable();
    ASSERT_EQ(table.Columns().size(), kNetworkInputColumns.size());
    for (std::size_t i = 0; i < table.Columns().size(); ++i)
        EXPECT_EQ(table.Columns()[i], kNetworkInputColumns[i].name);
    ASSERT_EQ(table.RowCount(), 1u);
    EXPECT_EQ(table.Cells(0), std::vector<std::string>(table.Columns().size()));
    EXPECT_EQ(table.Place(0), "row 1");
}

TEST(NetworkSheet, InsertsAndDeletesRowsWithinTheTable)
{
    NetworkTable table = Sheet({"id", "parent"}, {{"A", ""}, {"B", "A"}, {"C", "A"}});
    InsertEmptyRow(table, 1);
    InsertEmptyRow(table, 99);
    EXPECT_EQ(Cells(table), (std::vector<std::vector<std::string>>{{"A", ""}, {"", ""}, {"B", "A"}, {"C", "A"}, {"", ""}}));
    DeleteRows(table, 1, 2);
    EXPECT_EQ(Cells(table), (std::vector<std::vector<std::string>>{{"A", ""}, {"C", "A"}, {"", ""}}));
    DeleteRows(table, 2, 5);
    DeleteRows(table, 7, 1);
    EXPECT_EQ(Cells(table), (std::vector<std::vector<std::string>>{{"A", ""}, {"C", "A"}}));
    NameRowsByNumber(table);
    EXPECT_EQ(table.Place(1), "row 2");
}

TEST(NetworkSheet, PastesABlockAddingRowsAndDroppingCellsRightOfTheTable)
{
    NetworkTable table = Sheet({"id", "parent", "length"}, {{"A", "", "5"}, {"B", "A", "3"}});
    EXPECT_EQ(PasteBlock(table, 1, 1, {{"X", "7", "beyond"}, {"A"}, {"A", "2"}}), 3u);
    EXPECT_EQ(Cells(table), (std::vector<std::vector<std::string>>{
                                {"A", "", "5"}, {"B", "X", "7"}, {"", "A", ""}, {"", "A", "2"}}));
}

TEST(NetworkSheet, TabSeparatedTextReadsBackAsItWasCopied)
{
    const CellBlock blocks[] = {
        {{"A", "", "5"}, {"B", "A", "3,5"}},
        {{"Zuluft \"Nord\"", "a\tb"}, {"zwei\nZeilen", ""}},
        {{"ä ö ü ×"}},
    };
    for (const CellBlock& block : blocks)
        EXPECT_EQ(PastedCells(TabSeparatedText(block)), block);
    EXPECT_EQ(TabSeparatedText({{"A", ""}, {"B", "A"}}), "A\t\nB\tA\n");
    // As spreadsheets copy: CRLF, and no line break after the last row.
    EXPECT_EQ(PastedCells("id\tparent\r\nA\t\r\nB\tA"), (CellBlock{{"id", "parent"}, {"A", ""}, {"B", "A"}}));
}

// What a save writes, the network reader reads back cell for cell, in either separator.
TEST(NetworkSheet, TheInputCsvReadsBackAsTheSameTable)
{
    const NetworkTable table = Sheet({"id", "parent", "length", "room"},
                                     {{"Z", "", "8", "Technik; Keller"}, {"A", "Z", "2,5", "Büro \"Süd\""}});
    for (const char separator : {',', ';'})
    {
        std::istringstream input(NetworkInputCsv(table, separator));
        const NetworkReading reading = ReadNetworkCsv(input, std::nullopt);
        ASSERT_TRUE(reading.errors.empty()) << reading.errors.front().message;
        EXPECT_EQ(reading.separator, separator);
        EXPECT_EQ(reading.table.Columns(), table.Columns());
        EXPECT_EQ(Cells(reading.table), Cells(table));
    }
    EXPECT_EQ(NetworkInputCsv(Sheet({"id", "parent"}, {{"A", ""}}), ','), "id,parent\nA,\n");
}
