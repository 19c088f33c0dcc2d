#include "cli/BatchColumns.h"

#include "cli/QuotedText.h"

#include <array>
#include <unordered_map>

namespace
{
std::string TwiceMessage(std::string_view name, std::size_t first, std::size_t second)
{
    return "column " + QuotedText(name) + " appears twice, as columns " + std::to_string(first + 1) + " and " +
           std::to_string(second + 1);
}
} // namespace

std::variant<BatchColumns, std::string> ReadBatchColumns(const std::vector<std::string_view>& header)
{
    BatchColumns columns;
    columns.names.reserve(header.size());
    columns.inputs.reserve(header.size());
    std::unordered_map<std::string_view, std::size_t> columnOfName;
    std::array<std::optional<std::size_t>, kInputCount> columnOfInput;
    for (std::size_t i = 0; i < header.size(); ++i)
    {
        const auto [named, isNew] = columnOfName.emplace(header[i], i);
        if (!isNew)
            return TwiceMessage(header[i], named->second, i);

        const std::optional<Input> input = InputOfColumn(header[i]);
        if (input)
        {
            std::optional<std::size_t>& column = columnOfInput[static_cast<std::size_t>(*input)];
            if (column)
                return TwiceMessage(InputName(*input), *column, i);
            column = i;
        }
        columns.names.emplace_back(header[i]);
        columns.inputs.push_back(input);
    }
    return columns;
}
