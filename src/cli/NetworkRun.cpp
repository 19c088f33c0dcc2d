#include "cli/NetworkRun.h"

#include "cli/Tool.h"
#include "cli/WholeFileWriter.h"
#include "formats/QuotedText.h"
#include "network/NetworkCalculation.h"
#include "network/NetworkCsv.h"
#include "network/NetworkJson.h"
#include "network/NetworkReport.h"
#include "network/NetworkSvg.h"
#include "network/NetworkTexts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
constexpr std::string_view kStandardInputName = "-";
constexpr std::string_view kPrefix = "talvoro-calc: ";

int Fail(std::ostream& err, std::string_view message, int status)
{
    err << kPrefix << WithoutControlBytes(message) << '\n';
    return status;
}

int FailWithErrors(std::ostream& err, const std::vector<NetworkError>& errors, int status)
{
    for (const std::string& line : ErrorLines(errors))
        err << kPrefix << WithoutControlBytes(line) << '\n';
    return status;
}

int WriteSvg(const std::string& path, const NetworkCalculation& calculation, std::ostream& err)
{
    const std::string error = WriteFileWhole(path, [&](std::ostream& file) {
        WriteNetworkSvg(file, calculation.table, calculation.result, calculation.options);
    });
    if (!error.empty())
        return Fail(err, "--svg: cannot write " + QuotedText(path) + ": " + error, kExitFailedRows);
    return kExitSuccess;
}

std::vector<NetworkError> OptionErrors(const std::vector<NetworkError>& errors, const NetworkOptionTexts& given)
{
    std::vector<NetworkError> options;
    std::copy_if(errors.begin(), errors.end(), std::back_inserter(options), [&](const NetworkError& error) {
        return !error.row && IsOptionGiven(given, error.column);
    });
    return options;
}

void Warn(std::ostream& err, const std::vector<std::string>& warnings)
{
    for (const std::string& warning : warnings)
        err << kPrefix << "warning: " << WithoutControlBytes(warning) << '\n';
}

// The file's own style, but with the point where the command line keeps it.
NetworkCsvStyle CsvStyle(const CommandLine& commandLine, const NetworkCalculation& calculation)
{
    NetworkCsvStyle style = CsvStyleOf(calculation);
    if (commandLine.decimalPoint)
        style.bDecimalComma = false;
    return style;
}

int WriteOutputs(const CommandLine& commandLine, const NetworkCalculation& calculation, std::ostream& out,
                 std::ostream& err)
{
    if (commandLine.json)
        WriteNetworkJson(out, calculation.table, calculation.result, calculation.options);
    else if (commandLine.csv)
        WriteNetworkCsv(out, calculation.table, calculation.result, CsvStyle(commandLine, calculation));
    else
        WriteNetworkReport(out, calculation.table, calculation.result, calculation.options);
    out.flush();
    if (!out)
        return Fail(err, "cannot write the output", kExitFailedRows);
    if (commandLine.svg)
        return WriteSvg(*commandLine.svg, calculation, err);
    return kExitSuccess;
}

int SizeAndWrite(std::istream& input, const CommandLine& commandLine, std::ostream& out, std::ostream& err)
{
    NetworkFrontEndOptions frontEnd;
    frontEnd.texts = commandLine.networkOptions;
    frontEnd.separator = commandLine.separator;
    const NetworkCalculation calculation = CalculateNetworkFile(*commandLine.network, input, frontEnd);
    Warn(err, calculation.warnings);
    // A wrong option of the command line is a usage error, told alone: the cells' errors under a
    // default in its place would mislead. One of the file is an error of the network.
    if (calculation.bFrontEndOptionWrong)
        return FailWithErrors(err, OptionErrors(calculation.result.errors, commandLine.networkOptions), kExitUsage);
    if (!calculation.result.errors.empty())
        return FailWithErrors(err, calculation.result.errors, kExitFailedRows);
    int status = kExitSuccess;
    if (const std::optional<std::string> failure =
            FailureOf([&] { status = WriteOutputs(commandLine, calculation, out, err); }))
        return Fail(err, *failure, kExitFailedRows);
    return status;
}
} // namespace

int RunNetwork(const CommandLine& commandLine, std::istream& in, std::ostream& out, std::ostream& err)
{
    const std::string& path = *commandLine.network;
    if (path == kStandardInputName)
        return SizeAndWrite(in, commandLine, out, err);

    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return Fail(err, "--network: cannot read " + QuotedText(path) + ": it is a directory", kExitUsage);
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Fail(err, "--network: cannot open " + QuotedText(path) + ": " + std::strerror(errno), kExitUsage);
    return SizeAndWrite(file, commandLine, out, err);
}
