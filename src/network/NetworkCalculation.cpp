#include "network/NetworkCalculation.h"

#include "network/NetworkReaders.h"
#include "numtext/Blanks.h"
#include "formats/TextStream.h"

#include <new>
#include <stdexcept>
#include <utility>

namespace
{
constexpr std::string_view kNoMemory = "not enough memory for this network";
constexpr std::string_view kTooLarge = "the network is too large: ";
constexpr std::string_view kCannotRead = "cannot read the input: ";
constexpr std::string_view kFailed = "the network cannot be computed: ";

bool IsBlankTable(const NetworkTable& table)
{
    for (std::size_t row = 0; row < table.RowCount(); ++row)
        for (std::size_t column = 0; column < table.Columns().size(); ++column)
            if (!TrimBlanks(table.Cell(row, column)).empty())
                return false;
    return true;
}

void Fail(NetworkCalculation& calculation, std::string message)
{
    calculation.result = NetworkResult();
    calculation.result.errors.push_back({std::nullopt, {}, std::move(message)});
}

// The file's texts, then the front end's over them; a wrong text of the front end's own is told
// apart, since a command line reports it as a usage error. The options' errors come first.
void MergeOptions(NetworkCalculation& calculation, const NetworkFrontEndOptions& frontEnd)
{
    NetworkOptionTexts merged = calculation.fileOptions;
    OverrideOptionTexts(merged, frontEnd.texts);
    calculation.options = frontEnd.base;
    std::vector<NetworkError> errors = ApplyOptionTexts(calculation.options, merged);
    for (const NetworkError& error : errors)
        if (IsOptionGiven(frontEnd.texts, error.column))
            calculation.bFrontEndOptionWrong = true;
    errors.insert(errors.end(), calculation.result.errors.begin(), calculation.result.errors.end());
    calculation.result.errors = std::move(errors);
}

// Sizes unless the file itself could not be read; a wrong option keeps its default, so that its
// error is listed together with the cells' own.
void Size(NetworkCalculation& calculation)
{
    if (!calculation.bFileReadable)
        return;
    std::vector<NetworkError> errors = std::move(calculation.result.errors);
    calculation.result = SizeNetwork(calculation.table, calculation.options);
    if (errors.empty())
        return;
    errors.insert(errors.end(), calculation.result.errors.begin(), calculation.result.errors.end());
    DropFigures(calculation.result, std::move(errors));
}

// Runs a step of the calculation, turning any failure into its error.
template <typename Step>
void Guarded(NetworkCalculation& calculation, Step&& step)
{
    if (const std::optional<std::string> failure = FailureOf(std::forward<Step>(step)))
        Fail(calculation, *failure);
}

void TakeReading(NetworkCalculation& calculation, NetworkReading reading)
{
    calculation.table = std::move(reading.table);
    calculation.separator = reading.separator;
    calculation.bByteOrderMark = reading.bByteOrderMark;
    calculation.bCrLf = reading.bCrLf;
    calculation.fileOptions = std::move(reading.options);
    calculation.warnings = std::move(reading.warnings);
    calculation.bFileReadable = reading.errors.empty();
    calculation.result.errors = std::move(reading.errors);
}

void FromReading(NetworkCalculation& calculation, NetworkReading reading, const NetworkFrontEndOptions& frontEnd)
{
    TakeReading(calculation, std::move(reading));
    MergeOptions(calculation, frontEnd);
    Size(calculation);
}
} // namespace

std::string FailureMessage(const std::exception& failure)
{
    if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr)
        return std::string(kNoMemory);
    if (dynamic_cast<const std::length_error*>(&failure) != nullptr)
        return std::string(kTooLarge) + failure.what();
    if (dynamic_cast<const std::ios_base::failure*>(&failure) != nullptr)
        return std::string(kCannotRead) + failure.what();
    return std::string(kFailed) + failure.what();
}

NetworkCalculation CalculateNetworkFile(std::string_view fileName, std::istream& input,
                                        const NetworkFrontEndOptions& frontEnd)
{
    NetworkCalculation calculation;
    Guarded(calculation, [&] {
        FromReading(calculation, ReadNetworkFile(fileName, input, frontEnd.separator), frontEnd);
    });
    return calculation;
}

NetworkCalculation CalculateNetworkText(std::string_view fileName, std::string_view text,
                                        const NetworkFrontEndOptions& frontEnd)
{
    NetworkCalculation calculation;
    Guarded(calculation, [&] {
        TextStream input(text);
        FromReading(calculation, ReadNetworkFile(fileName, input, frontEnd.separator), frontEnd);
    });
    return calculation;
}

NetworkCalculation CalculateNetworkTable(NetworkTable table, const NetworkFrontEndOptions& frontEnd)
{
    NetworkCalculation calculation;
    calculation.table = std::move(table);
    calculation.separator = frontEnd.separator.value_or(calculation.separator);
    calculation.bFileReadable = true;
    Guarded(calculation, [&] {
        MergeOptions(calculation, frontEnd);
        if (!IsBlankTable(calculation.table))
            Size(calculation);
    });
    return calculation;
}

NetworkCalculation OpenNetworkFile(std::string_view fileName, std::istream& input)
{
    NetworkCalculation calculation;
    Guarded(calculation, [&] { TakeReading(calculation, ReadNetworkFile(fileName, input, std::nullopt)); });
    return calculation;
}

NetworkCalculation OpenNetworkText(std::string_view fileName, std::string_view text)
{
    TextStream input(text);
    return OpenNetworkFile(fileName, input);
}
