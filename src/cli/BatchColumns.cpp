#include "cli/BatchColumns.h"

#include "cli/BatchRunner.h"
#include "formats/QuotedText.h"
#include "numtext/TextMatch.h"

#include <array>
#include <unordered_map>

namespace
{
std::string TwiceMessage(std::string_view name, std::size_t first, std::size_t second)
{
    return "column " + QuotedText(name) + " appears twice, as columns " + std::to_string(first + 1) + " and " +
           std::to_string(second + 1);
}

// An input column of an output's name would appear twice in the output, and once more in
// every later run that reads it; matched as input names are, ignoring case and blanks.
bool IsOutputName(std::string_view name)
{
    const std::string_view trimmed = TrimBlanks(name);
    return EqualsIgnoringCase(trimmed, kErrorColumn) || EqualsIgnoringCase(trimmed, kWarningColumn) ||
           EqualsIgnoringCase(trimmed.substr(0, kOutputColumnPrefix.size()), kOutputColumnPrefix);
}

std::string ReservedMessage(std::string_view name, std::size_t column)
{
    return "column " + QuotedText(name) + " (column " + std::to_string(column + 1) +
           ") is reserved: the output adds its own error, warning and out_* columns; rename or remove it";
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
        if (IsOutputName(header[i]))
            return ReservedMessage(header[i], i);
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
