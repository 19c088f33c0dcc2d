#include "formats/PastedCells.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace
{
using Cells = std::vector<std::vector<std::string>>;

struct PasteCase
{
    std::string_view name;
    std::string_view text;
    Cells cells;
};

const PasteCase kPasteCases[] = {
    {"rows in CRLF with a final break", "A\t\t12,5\r\nB\tA\t8\r\n", {{"A", "", "12,5"}, {"B", "A", "8"}}},
    {"rows in LF without a final break", "A\tx\nB\ty", {{"A", "x"}, {"B", "y"}}},
    {"one cell", "250", {{"250"}}},
    {"empty cells at the ends", "\tA\t", {{"", "A", ""}}},
    {"quoted tab, quote and break", "\"a\tb\"\t\"say \"\"so\"\"\"\t\"two\nlines\"\nC\tD",
     {{"a\tb", "say \"so\"", "two\nlines"}, {"C", "D"}}},
    {"empty cells of one column", "A\n\nB\n\n\nC\n", {{"A"}, {""}, {"B"}, {""}, {""}, {"C"}}},
    {"an empty cell after a quoted break", "\"x\r\ny\"\n\nz\n", {{"x\r\ny"}, {""}, {"z"}}},
};

TEST(PastedCells, SplitsASpreadsheetsBlockIntoRowsAndCells)
{
    for (const PasteCase& paste : kPasteCases)
        EXPECT_EQ(PastedCells(paste.text), paste.cells) << paste.name;
}
} // namespace
