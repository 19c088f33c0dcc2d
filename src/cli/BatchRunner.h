#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

enum class BatchFormat
{
    Csv,
    JsonLines,
};

// Names of the twelve text columns that follow the input's columns in CSV output, and of
// the two after them.
inline constexpr std::string_view kOutputColumnPrefix = "out_";
inline constexpr std::string_view kErrorColumn = "error";
inline constexpr std::string_view kWarningColumn = "warning";

struct BatchSummary
{
    std::size_t rows = 0;
    std::size_t failedRows = 0;
    std::string headerError; // set when no row could be read: the input has no usable header
    bool inputFailed = false;
    bool outputFailed = false;
    std::string calculationFailure; // what stopped the calculation of the rows, from which row on
};

// Calculates every data row of a CSV input and writes one output row for each, in the
// input's order, as it goes: memory does not grow with the input's length. A row that
// cannot be calculated gets its error and the run goes on; a write that fails ends it, and
// nothing more is read. Rows are calculated on every core. Without a separator the header
// chooses one (ChooseSeparator); CSV output has the input's separator.
BatchSummary RunBatch(std::istream& input, std::ostream& output, BatchFormat format,
                      std::optional<char> separator = std::nullopt);
