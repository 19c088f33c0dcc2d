#include "network/NetworkTable.h"

#include "numtext/AsciiCase.h"
#include "numtext/Blanks.h"

std::optional<std::size_t> ColumnIndex(const NetworkTable& table, std::string_view name)
{
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        if (EqualsIgnoringCase(TrimBlanks(table.columns[i]), name))
            return i;
    return std::nullopt;
}
