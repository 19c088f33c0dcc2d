#include "network/NetworkInput.h"

#include "network/NetworkRanges.h"
#include "network/ParallelRows.h"
#include "design/HeatOutput.h"
#include "design/StandardSizes.h"
#include "formats/QuotedText.h"
#include "numtext/AsciiCase.h"
#include "numtext/Blanks.h"
#include "numtext/TextMatch.h"
#include "sizing/FlowUnits.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace
{
constexpr std::string_view kOutputPrefix = "out_";
constexpr std::string_view kWarningColumn = "warning";
constexpr std::string_view kTimesSign = "×";
constexpr char kTimesLetter = 'x';

// Where each input column stands in the table.
struct ColumnSet
{
    std::optional<std::size_t> id, parent, length, flowM3h, flowLs, heatOutput, zeta, outletPa, size, side2,
        maxVelocity, maxGradient, fittings;
};

struct ColumnSlot
{
    std::string_view name;
    std::optional<std::size_t> ColumnSet::*slot;
};

constexpr std::array<ColumnSlot, 13> kColumnSlots = {{
    {kColumnId, &ColumnSet::id},
    {kColumnParent, &ColumnSet::parent},
    {kColumnLength, &ColumnSet::length},
    {kColumnFlowM3h, &ColumnSet::flowM3h},
    {kColumnFlowLs, &ColumnSet::flowLs},
    {kColumnHeatOutput, &ColumnSet::heatOutput},
    {kColumnZeta, &ColumnSet::zeta},
    {kColumnOutletPa, &ColumnSet::outletPa},
    {kColumnSize, &ColumnSet::size},
    {kColumnSide2, &ColumnSet::side2},
    {kColumnMaxVelocity, &ColumnSet::maxVelocity},
    {kColumnMaxGradient, &ColumnSet::maxGradient},
    {kColumnFittings, &ColumnSet::fittings}, // read by ReadFittings; found here to be found once
}};

bool IsReserved(std::string_view name)
{
    return (name.size() >= kOutputPrefix.size() && EqualsIgnoringCase(name.substr(0, kOutputPrefix.size()), kOutputPrefix)) ||
           EqualsIgnoringCase(name, kWarningColumn);
}

ColumnSet FindColumns(const NetworkTable& table, NetworkErrors& errors)
{
    ColumnSet columns;
    for (std::size_t i = 0; i < table.Columns().size(); ++i)
    {
        const std::string_view name = TrimBlanks(table.Columns()[i]);
        if (IsReserved(name))
            errors.AddForTable(name, "is written by the output; rename or remove it");
        for (const ColumnSlot& slot : kColumnSlots)
        {
            if (!EqualsIgnoringCase(name, slot.name))
                continue;
            if (columns.*slot.slot)
                errors.AddForTable(slot.name, "appears twice");
            else
                columns.*slot.slot = i;
        }
    }
    if (!columns.id)
        errors.AddForTable(kColumnId, "missing: every section needs an id");
    if (!columns.length)
        errors.AddForTable(kColumnLength, "missing: every section needs a length");
    return columns;
}

// A size as the series writes it, for comparing: without blanks, lower case, "×" as "x", a
// decimal comma as a point.
std::string SizeKey(std::string_view text)
{
    std::string key;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text.substr(i).starts_with(kTimesSign))
        {
            key += kTimesLetter;
            i += kTimesSign.size() - 1;
        }
        else if (text[i] == ',')
            key += '.';
        else if (kBlanks.find(text[i]) == std::string_view::npos)
            key += LowerAscii(text[i]);
    }
    return key;
}

const StandardSize* SizeOfKey(SeriesId series, std::string_view key)
{
    for (const StandardSize& size : SeriesOf(series).sizes)
        if (SizeKey(size.nominal) == key)
            return &size;
    return nullptr;
}

// The smallest size of a series not below dSize, as the standard sizes round up; none beyond it.
const StandardSize* SizeNotBelow(SeriesId series, double dSize)
{
    const std::optional<StandardSize> size = SmallestSizeNotBelow(series, dSize);
    if (!size)
        return nullptr;
    const auto sizes = SeriesOf(series).sizes;
    return &*std::find_if(sizes.begin(), sizes.end(), [&](const StandardSize& s) { return s.dSize == size->dSize; });
}

// Side 1 (or the one size) and side 2 of a fixed size; none where the text is not a size of the series.
std::optional<std::pair<const StandardSize*, const StandardSize*>> ReadFixedSize(SeriesId series, std::string_view text)
{
    const std::string key = SizeKey(text);
    if (series != SeriesId::Rect)
    {
        const StandardSize* size = SizeOfKey(series, key);
        if (!size)
            return std::nullopt;
        return std::pair{size, nullptr};
    }
    const std::size_t times = key.find(kTimesLetter);
    if (times == std::string::npos)
        return std::nullopt;
    const StandardSize* side1 = SizeOfKey(series, std::string_view(key).substr(0, times));
    const StandardSize* side2 = SizeOfKey(series, std::string_view(key).substr(times + 1));
    if (!side1 || !side2)
        return std::nullopt;
    return std::pair{side1, side2};
}

// Reads the cells of one row.
class RowReader
{
public:
    RowReader(const NetworkTable& table, const ColumnSet& columns, const NetworkOptions& options,
              const StandardSize* optionSide2, NetworkErrors& errors)
        : m_table(table), m_columns(columns), m_options(options), m_optionSide2(optionSide2), m_errors(errors),
          m_series(SectionSeries(options))
    {
    }

    SectionInput Read(std::size_t row)
    {
        m_row = row;
        SectionInput section;
        section.id = TrimBlanks(Cell(m_columns.id));
        if (m_columns.id && section.id.empty())
            Fail(kColumnId, "no id");
        section.parent = TrimBlanks(Cell(m_columns.parent));
        if (m_columns.length)
        {
            if (const std::optional<double> length = Number(m_columns.length, NetworkNumber::Length))
                section.dLength = *length;
            else if (IsBlank(Cell(m_columns.length)))
                Fail(kColumnLength, "no length");
        }
        ReadOutlet(section);
        section.dZeta = Number(m_columns.zeta, NetworkNumber::Zeta).value_or(0.0);
        ReadOutletLoss(section);
        ReadSize(section);
        section.maxVelocity = Number(m_columns.maxVelocity, NetworkNumber::MaxVelocity);
        section.maxGradient = Number(m_columns.maxGradient, NetworkNumber::MaxGradient);
        if (!section.size && !section.maxVelocity && !section.maxGradient && !m_options.maxVelocity &&
            !m_options.maxGradient)
            Fail(kColumnSize, "neither a size nor a limit to size it by: give size, or max_velocity or "
                              "max_gradient here or for the network");
        return section;
    }

private:
    std::string_view Cell(const std::optional<std::size_t>& column) const
    {
        return column ? m_table.Cell(m_row, *column) : std::string_view();
    }

    void Fail(std::string_view column, std::string_view problem) { m_errors.AddAt(m_row, column, problem); }

    // A number within its range; none for a blank cell and for an error.
    std::optional<double> Number(const std::optional<std::size_t>& column, NetworkNumber kind)
    {
        const std::string_view text = Cell(column);
        if (IsBlank(text))
            return std::nullopt;
        const DesignNumber number = ReadNetworkNumber(kind, text);
        if (!number.value)
            Fail(NetworkRuleOf(kind).name, number.problem);
        return number.value;
    }

    void ReadOutlet(SectionInput& section)
    {
        const bool m3h = !IsBlank(Cell(m_columns.flowM3h));
        const bool ls = !IsBlank(Cell(m_columns.flowLs));
        const bool heat = !IsBlank(Cell(m_columns.heatOutput));
        if (!m3h && !ls && !heat)
            return;
        // A flow that is given but wrong has its own error; the row still counts as an outlet.
        section.bOutlet = true;
        if (m3h + ls + heat > 1)
        {
            Fail(heat ? kColumnHeatOutput : kColumnFlowLs,
                 "one outlet flow per row: give flow_m3h, flow_ls or heat_output, not two of them");
            return;
        }
        const std::optional<double> flow = m3h  ? Number(m_columns.flowM3h, NetworkNumber::FlowM3h)
                                           : ls ? Number(m_columns.flowLs, NetworkNumber::FlowLs)
                                                : HeatFlowLs();
        if (!flow)
            return;
        (m3h ? section.dOutletM3h : section.dOutletLs) = *flow;
        section.bOutlet = *flow > 0.0;
    }

    std::optional<double> HeatFlowLs()
    {
        if (m_options.nMedium != MediumWater)
        {
            Fail(kColumnHeatOutput, "heat outputs are for water networks");
            return std::nullopt;
        }
        const std::optional<double> output = Number(m_columns.heatOutput, NetworkNumber::HeatOutput);
        if (!output)
            return std::nullopt;
        if (!m_options.temperatureDifference)
        {
            Fail(kColumnHeatOutput, "a heat output needs the network's temperature_difference");
            return std::nullopt;
        }
        const std::optional<HeatFlow> flow =
            FlowForHeatOutput(*output, *m_options.temperatureDifference, m_options.dTemperature);
        return flow ? std::optional<double>(flow->dFlowLs) : std::nullopt;
    }

    void ReadOutletLoss(SectionInput& section)
    {
        const std::optional<double> loss = Number(m_columns.outletPa, NetworkNumber::OutletPa);
        if (!loss)
            return;
        if (!section.bOutlet)
            Fail(kColumnOutletPa, "an outlet's loss belongs on a row with an outlet flow");
        section.dOutletPa = *loss;
    }

    void ReadSize(SectionInput& section)
    {
        const std::string_view sizeText = TrimBlanks(Cell(m_columns.size));
        if (!sizeText.empty())
        {
            if (const auto fixed = ReadFixedSize(m_series, sizeText))
                std::tie(section.size, section.side2) = *fixed;
            else
                Fail(kColumnSize, QuotedText(sizeText) + " is not a size of a " +
                                      std::string(SeriesDescription(m_series)));
        }
        const bool side2Given = !IsBlank(Cell(m_columns.side2));
        if (side2Given && m_series != SeriesId::Rect)
        {
            Fail(kColumnSide2, "side 2 is for rectangular ducts");
            return;
        }
        if (side2Given && !sizeText.empty())
        {
            Fail(kColumnSide2, "a fixed size gives its side 2 itself");
            return;
        }
        if (m_series != SeriesId::Rect || !sizeText.empty())
            return;
        if (side2Given)
            section.side2 = Side2(Number(m_columns.side2, NetworkNumber::Side2), Cell(m_columns.side2));
        else if (m_optionSide2)
            section.side2 = m_optionSide2;
        else
            Fail(kColumnSide2, "a rectangular duct without a fixed size needs side 2, here or for the network");
    }

    const StandardSize* Side2(const std::optional<double>& side2, std::string_view text)
    {
        if (!side2)
            return nullptr;
        const StandardSize* size = SizeNotBelow(SeriesId::Rect, SizeAsShown(*side2));
        if (!size)
            Fail(kColumnSide2, QuotedText(text) + " is above every side of a " +
                                   std::string(SeriesDescription(SeriesId::Rect)));
        return size;
    }

    const NetworkTable& m_table;
    const ColumnSet& m_columns;
    const NetworkOptions& m_options;
    const StandardSize* m_optionSide2;
    NetworkErrors& m_errors;
    SeriesId m_series;
    std::size_t m_row = 0;
};

// Rows read by one job: each row's cells are read apart from the others', so a large table is read
// on every core; a table the page edits fits in one job.
constexpr std::size_t kRowsPerReadingJob = 4096;

// The errors of a job's rows, in row order; its sections go straight to their rows.
struct ReadingJob
{
    RowRange rows;
    std::vector<NetworkError> errors;
};

// The network's side 2 rounded up to the series; none where not given or beyond it.
const StandardSize* OptionSide2(const NetworkOptions& options, NetworkErrors& errors)
{
    if (SectionSeries(options) != SeriesId::Rect || options.dSide2 <= 0.0)
        return nullptr;
    const StandardSize* size = SizeNotBelow(SeriesId::Rect, SizeAsShown(options.dSide2));
    if (!size)
        errors.AddForTable("", "option side2: above every side of a " + std::string(SeriesDescription(SeriesId::Rect)));
    return size;
}
} // namespace

SectionArray<SectionInput> ReadSections(const NetworkTable& table, const NetworkOptions& options,
                                       NetworkErrors& errors, std::size_t workers)
{
    const ColumnSet columns = FindColumns(table, errors);
    const StandardSize* optionSide2 = OptionSide2(options, errors);
    SectionArray<SectionInput> sections(table.RowCount());
    ForRowsInOrder<ReadingJob>(
        table.RowCount(), kRowsPerReadingJob, workers,
        [&](ReadingJob& job, std::size_t) {
            NetworkErrors jobErrors(table);
            RowReader reader(table, columns, options, optionSide2, jobErrors);
            for (std::size_t row = job.rows.first; row < job.rows.first + job.rows.count; ++row)
                sections[row] = reader.Read(row);
            job.errors = jobErrors.Take();
        },
        [&](ReadingJob& job) { errors.Append(std::move(job.errors)); });
    return sections;
}

std::optional<NetworkFittings> ReadFittings(const NetworkTable& table, NetworkErrors& errors)
{
    const std::optional<std::size_t> column = ColumnIndex(table, kColumnFittings);
    if (!column)
        return std::nullopt;
    NetworkFittings fittings;
    fittings.first.reserve(table.RowCount() + 1);
    fittings.first.push_back(0);
    for (std::size_t row = 0; row < table.RowCount(); ++row)
    {
        const FittingsReading reading = ParseFittings(table.Cell(row, *column));
        if (!reading.error.empty())
            errors.AddAt(row, kColumnFittings, reading.error);
        for (const FittingItem& item : reading.items)
            fittings.items.push_back({item});
        fittings.first.push_back(fittings.items.size());
    }
    return fittings;
}

std::string_view SeriesDescription(SeriesId series)
{
    switch (series)
    {
    case SeriesId::Rect:
        return "rectangular duct of DIN EN 1505";
    case SeriesId::Round:
        return "round duct of DIN EN 1506";
    case SeriesId::Steel:
        return "steel tube of DIN EN 10255";
    case SeriesId::Copper:
        break;
    }
    return "copper tube of DIN EN 1057";
}
