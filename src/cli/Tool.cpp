#include "cli/Tool.h"

#include "cli/BatchRunner.h"
#include "cli/Calculation.h"
#include "cli/CommandLine.h"
#include "cli/DesignCalculation.h"
#include "cli/DesignReport.h"
#include "cli/FieldWarnings.h"
#include "cli/JsonReport.h"
#include "cli/NetworkRun.h"
#include "formats/QuotedText.h"
#include "cli/TextReport.h"
#include "design/StandardSeries.h"
#include "numtext/ShortestText.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <variant>

namespace
{
constexpr std::string_view kStandardInputName = "-";
constexpr std::string_view kPrefix = "talvoro-calc: ";

int Fail(std::ostream& err, std::string_view message, int status)
{
    err << kPrefix << message << '\n';
    return status;
}

int Finish(std::ostream& out, std::ostream& err, int status)
{
    out.flush();
    if (!out)
        return Fail(err, "cannot write the output", kExitFailedRows);
    return status;
}

int CalculateOnce(const CommandLine& commandLine, std::ostream& out, std::ostream& err)
{
    CalculationRequest request;
    request.round = commandLine.round ? 1 : 0;
    request.litres = commandLine.litres ? 1 : 0;
    request.design.details = commandLine.details;
    request.design.standard = commandLine.standard;
    for (std::size_t i = 0; i < kInputCount; ++i)
    {
        if (!commandLine.inputs[i])
            continue;
        const auto input = static_cast<Input>(i);
        if (std::optional<std::string> problem = SetInput(request, input, *commandLine.inputs[i]))
            return Fail(err, OptionName(input) + ": " + *problem, kExitUsage);
    }
    if (std::optional<std::string> problem = DesignProblem(request, InputSpelling::Option))
        return Fail(err, *problem, kExitUsage);
    std::string heatFlowText;
    if (std::optional<std::string> problem = ApplyHeatOutput(request, heatFlowText, InputSpelling::Option))
        return Fail(err, *problem, kExitUsage);

    const CalculationResult result = Calculate(request);
    for (const FieldWarning& warning : FieldWarnings(request, result.record))
        err << kPrefix << "warning: "
            << WarningText(warning, OptionName(static_cast<Input>(kFirstFieldInput + warning.field)), request,
                           result.record, InputSpelling::Option)
            << '\n';

    if (!request.design.AsksForAny())
    {
        if (commandLine.json)
            out << CalculationJson(result) << '\n';
        else
            out << TextReport(request, result);
        return Finish(out, err, kExitSuccess);
    }
    const DesignResult design = CalculateDesign(request, result);
    if (commandLine.json)
        out << CalculationJson(result, design) << '\n';
    else
        out << TextReport(request, result) << DesignTextReport(design);
    return Finish(out, err, kExitSuccess);
}

int ListSeries(std::string_view name, bool json, std::ostream& out, std::ostream& err)
{
    const std::optional<SeriesId> id = SeriesByName(name);
    if (!id)
        return Fail(err, "--list-series: unknown series " + QuotedText(name) + "; use rect, round, steel or copper",
                    kExitUsage);
    out << SeriesListing(SeriesOf(*id), json);
    return Finish(out, err, kExitSuccess);
}

int RunBatchFrom(std::istream& input, const CommandLine& commandLine, std::ostream& out, std::ostream& err)
{
    const BatchSummary summary =
        RunBatch(input, out, commandLine.json ? BatchFormat::JsonLines : BatchFormat::Csv, commandLine.separator);
    if (!summary.headerError.empty())
        return Fail(err, summary.headerError, kExitUsage);
    if (!summary.calculationFailure.empty())
        return Fail(err, "the calculation failed from " + summary.calculationFailure + "; the rows before are written",
                    kExitFailedRows);
    if (summary.outputFailed)
        return Fail(err, "cannot write the output", kExitFailedRows);
    if (summary.inputFailed)
        return Fail(err, "cannot read the rest of the input after row " + std::to_string(summary.rows),
                    kExitFailedRows);
    if (summary.failedRows > 0)
        return Fail(err, std::to_string(summary.failedRows) + " of " + std::to_string(summary.rows) + " rows failed",
                    kExitFailedRows);
    return kExitSuccess;
}

int Batch(const CommandLine& commandLine, std::istream& in, std::ostream& out, std::ostream& err)
{
    const std::string& path = *commandLine.batch;
    if (path == kStandardInputName)
        return RunBatchFrom(in, commandLine, out, err);

    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return Fail(err, "--batch: cannot read " + QuotedText(path) + ": it is a directory", kExitUsage);
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Fail(err, "--batch: cannot open " + QuotedText(path) + ": " + std::strerror(errno), kExitUsage);
    return RunBatchFrom(file, commandLine, out, err);
}
} // namespace

int RunTool(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err)
{
    std::variant<CommandLine, CommandLineExit> parsed = ParseCommandLine(argc, argv);
    if (const CommandLineExit* exit = std::get_if<CommandLineExit>(&parsed))
    {
        if (exit->status != kExitSuccess)
            return Fail(err, WithoutControlBytes(exit->text), exit->status);
        out << exit->text;
        return Finish(out, err, kExitSuccess);
    }
    const CommandLine& commandLine = std::get<CommandLine>(parsed);
    if (commandLine.network)
        return RunNetwork(commandLine, in, out, err);
    if (commandLine.listSeries)
        return ListSeries(*commandLine.listSeries, commandLine.json, out, err);
    return commandLine.batch ? Batch(commandLine, in, out, err) : CalculateOnce(commandLine, out, err);
}
