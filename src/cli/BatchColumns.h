#pragma once

#include "cli/Inputs.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The columns of a batch header: their names as given, and the input each one fills
// (none for an id or any other column, which is passed through).
struct BatchColumns
{
    std::vector<std::string> names;
    std::vector<std::optional<Input>> inputs;
    // One for each column passed through whose name looks like a slip for an input's.
    std::vector<std::string> warnings;

    bool ReadsAny() const;
};

// What a header of which no column is read gets: the names it could have used.
std::string NoColumnReadMessage();

// The columns of a header, or what is wrong with it: a column named twice, by its name as
// given or by the input it fills, would make a row ambiguous, and a column with a name of
// the output (error, warning, out_*) would make the output's header ambiguous.
std::variant<BatchColumns, std::string> ReadBatchColumns(const std::vector<std::string_view>& header);
