#include "network/NetworkCsv.h"

#include "network/BalancingTexts.h"
#include "network/NetworkTexts.h"
#include "network/ParallelRows.h"
#include "network/WaterFlows.h"
#include "formats/CsvWriter.h"
#include "formats/Utf8Input.h"

#include <algorithm>
#include <optional>
#include <string>

namespace
{
static_assert(kNetworkOutputColumns.size() == kSectionTextKeys.size(), "one output column per section text");

// Rows formatted by one job, some hundred kilobytes of text: a large network streams out, and
// formatting a job takes far longer than handing it to a thread. A table that fits in one (every
// table the page writes) is written without starting any.
constexpr std::size_t kRowsPerJob = 4096;

// The text of a job's rows; the row of texts is kept for the next rows.
struct CsvJob
{
    RowRange rows;
    SectionTextRow texts;
    std::string fittingsZeta;
    std::array<std::string, kWaterFlowKeys.size()> waterFlows;
    ValveTextRow valves;
    std::string text;
};

// A figure in the style's decimal mark; the warnings are text.
void AppendFigure(std::string& out, std::size_t text, std::string_view figure, const NetworkCsvStyle& style)
{
    if (text == TextWarning)
        AppendCsvField(out, figure, style.separator);
    else
        AppendCsvNumberField(out, figure, style.separator, style.bDecimalComma);
}

// Figures after those already in the record.
template <typename Texts>
void AppendFigures(std::string& out, const Texts& texts, const NetworkCsvStyle& style)
{
    for (const auto& text : texts)
    {
        out += style.separator;
        AppendCsvNumberField(out, text, style.separator, style.bDecimalComma);
    }
}

// The input's cells of a row, or its column names for the header, then the figures' texts with the
// fittings' Σζ, where there is one, after their loss, and a water network's flows in l/h and kg/h and
// its valves last.
template <typename InputTexts, typename WaterTexts, typename ValveTexts>
void AppendRecord(std::string& out, std::size_t inputCount, const InputTexts& input, const SectionTextRow& figures,
                  std::optional<std::string_view> fittingsZeta, const WaterTexts* water, const ValveTexts* valves,
                  const NetworkCsvStyle& style)
{
    const char separator = style.separator;
    for (std::size_t i = 0; i < inputCount; ++i)
    {
        AppendCsvField(out, input(i), separator);
        out += separator;
    }
    for (std::size_t i = 0; i < figures.size(); ++i)
    {
        if (i > 0)
            out += separator;
        AppendFigure(out, i, figures[i], style);
        if (i == TextFittings && fittingsZeta)
        {
            out += separator;
            AppendFigure(out, i, *fittingsZeta, style);
        }
    }
    if (water)
        AppendFigures(out, *water, style);
    if (valves)
        AppendFigures(out, *valves, style);
    out += style.LineEnd();
}
} // namespace

NetworkCsvStyle CsvStyleOf(const NetworkCalculation& calculation)
{
    NetworkCsvStyle style(calculation.separator);
    style.bByteOrderMark = calculation.bByteOrderMark;
    style.bCrLf = calculation.bCrLf;
    return style;
}

void WriteNetworkCsv(std::ostream& out, const NetworkTable& table, const NetworkResult& result,
                     const NetworkCsvStyle& style)
{
    WriteNetworkCsv(out, table, result, style, NetworkWorkers());
}

void WriteNetworkCsv(std::ostream& out, const NetworkTable& table, const NetworkResult& result,
                     const NetworkCsvStyle& style, std::size_t workers)
{
    std::string header;
    if (style.bByteOrderMark)
        header = kUtf8ByteOrderMark;
    SectionTextRow texts;
    std::copy(kNetworkOutputColumns.begin(), kNetworkOutputColumns.end(), texts.begin());
    const std::size_t width = table.Columns().size();
    const bool bFittings = result.fittings.has_value();
    const bool bValves = result.valves.has_value();
    AppendRecord(header, width, [&](std::size_t column) { return std::string_view(table.Columns()[column]); }, texts,
                 bFittings ? std::optional(kNetworkFittingsZetaColumn) : std::nullopt,
                 result.water ? &kWaterFlowColumns : nullptr, bValves ? &kValveOutputColumns : nullptr, style);
    out << header;
    ForRowsInOrder<CsvJob>(
        result.sections.size(), kRowsPerJob, workers,
        [&](CsvJob& job, std::size_t) {
            job.text.clear();
            for (std::size_t row = job.rows.first; row < job.rows.first + job.rows.count; ++row)
            {
                FillSectionTexts(result, row, job.texts);
                if (bFittings)
                    job.fittingsZeta = FittingsZetaText(result, row);
                if (result.water)
                    job.waterFlows = WaterFlowTexts(*result.water, result.sections[row]);
                if (bValves)
                    FillValveTexts(result, row, job.valves);
                AppendRecord(job.text, width, [&](std::size_t column) { return table.Cell(row, column); }, job.texts,
                             bFittings ? std::optional<std::string_view>(job.fittingsZeta) : std::nullopt,
                             result.water ? &job.waterFlows : nullptr, bValves ? &job.valves : nullptr, style);
            }
        },
        [&](CsvJob& job) { out << job.text; });
}
