#include "network/NetworkInput.h"

#include "network/NetworkFluid.h"
#include "network/NetworkRanges.h"
#include "network/ParallelRows.h"
#include "network/SizeTexts.h"
#include "design/HeatOutput.h"
#include "design/StandardSizes.h"
#include "formats/QuotedText.h"
#include "numtext/AsciiCase.h"
#include "numtext/Blanks.h"
#include "numtext/ShortestText.h"
#include "numtext/TextMatch.h"
#include "sizing/FlowUnits.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
constexpr std::string_view kOutputPrefix = "out_";
constexpr std::string_view kWarningColumn = "warning";

// Where each input column stands in the table.
struct ColumnSet
{
    std::optional<std::size_t> id, parent, length, flowM3h, flowLs, heatOutput, zeta, outletPa, size, side2,
        maxVelocity, maxGradient, fittings, minSize, shape, series, valvePa, flowLh, massFlowKgh;
};

struct ColumnSlot
{
    std::string_view name;
    std::optional<std::size_t> ColumnSet::*slot;
};

constexpr std::array<ColumnSlot, 19> kColumnSlots = {{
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
    {kColumnMinSize, &ColumnSet::minSize},
    {kColumnShape, &ColumnSet::shape},
    {kColumnSeries, &ColumnSet::series},
    {kColumnValvePa, &ColumnSet::valvePa},
    {kColumnFlowLh, &ColumnSet::flowLh},
    {kColumnMassFlowKgh, &ColumnSet::massFlowKgh},
}};

constexpr double kSecondsPerHour = 3600.0;
constexpr double kLitresPerCubicMetre = 1000.0;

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

// Reads the cells of one row.
class RowReader
{
public:
    RowReader(const NetworkTable& table, const ColumnSet& columns, const NetworkOptions& options,
              const StandardSize* optionSide2, NetworkErrors& errors)
        : m_table(table), m_columns(columns), m_options(options), m_optionSide2(optionSide2), m_errors(errors),
          m_networkSeries(SectionSeries(options)), m_dDensity(NetworkDensity(options))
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
        ReadSeries(section);
        ReadValveLoss(section);
        ReadSize(section);
        ReadLeast(section);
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
        const bool lh = !IsBlank(Cell(m_columns.flowLh));
        const bool kgh = !IsBlank(Cell(m_columns.massFlowKgh));
        if (!m3h && !ls && !heat && !lh && !kgh)
            return;
        // A flow that is given but wrong has its own error; the row still counts as an outlet.
        section.bOutlet = true;
        if (m3h + ls + heat + lh + kgh > 1)
        {
            FailTwoFlows(heat ? kColumnHeatOutput : kgh ? kColumnMassFlowKgh : lh ? kColumnFlowLh : kColumnFlowLs);
            return;
        }
        const std::optional<double> flow = m3h  ? Number(m_columns.flowM3h, NetworkNumber::FlowM3h)
                                           : ls ? Number(m_columns.flowLs, NetworkNumber::FlowLs)
                                           : lh ? HourlyFlowLs(m_columns.flowLh, NetworkNumber::FlowLh, kColumnFlowLh)
                                           : kgh ? HourlyFlowLs(m_columns.massFlowKgh, NetworkNumber::MassFlowKgh,
                                                                kColumnMassFlowKgh)
                                                 : HeatFlowLs();
        if (!flow)
            return;
        (m3h ? section.dOutletM3h : section.dOutletLs) = *flow;
        section.bOutlet = *flow > 0.0;
    }

    // Air's message names the columns air reads.
    void FailTwoFlows(std::string_view column)
    {
        Fail(column, m_options.nMedium == MediumWater
                         ? "one outlet flow per row: give flow_m3h, flow_ls, flow_lh, mass_flow_kgh or heat_output, "
                           "not two of them"
                         : "one outlet flow per row: give flow_m3h, flow_ls or heat_output, not two of them");
    }

    // A flow in l/h, or in kg/h at the network's density, in l/s.
    std::optional<double> HourlyFlowLs(const std::optional<std::size_t>& column, NetworkNumber kind,
                                       std::string_view name)
    {
        if (m_options.nMedium != MediumWater)
        {
            Fail(name, "flows in l/h and kg/h are for water networks");
            return std::nullopt;
        }
        const std::optional<double> flow = Number(column, kind);
        if (!flow)
            return std::nullopt;
        const double dLitresPerHour = kind == NetworkNumber::MassFlowKgh ? *flow / m_dDensity * kLitresPerCubicMetre
                                                                         : *flow;
        return dLitresPerHour / kSecondsPerHour;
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
        const std::optional<HeatFlow> flow = FlowForHeatOutput(*output, *m_options.temperatureDifference,
                                                               m_options.dTemperature, m_options.properties);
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

    // A section of an air network may be of the other shape, one of a water network of another series.
    void ReadSeries(SectionInput& section)
    {
        section.series = m_networkSeries;
        const bool water = m_options.nMedium == MediumWater;
        const std::string_view shape = TrimBlanks(Cell(m_columns.shape));
        if (!shape.empty())
        {
            if (water)
                Fail(kColumnShape, "is for air ducts; water sections take series");
            else if (const std::optional<NetworkShape> own = ShapeByName(shape))
                section.series = ShapeSeries(*own);
            else
                Fail(kColumnShape, "unknown shape " + QuotedText(shape) + "; use rect or round");
        }
        const std::string_view series = TrimBlanks(Cell(m_columns.series));
        if (!series.empty())
        {
            if (!water)
                Fail(kColumnSeries, "is for water pipes; air sections take shape");
            else if (const std::optional<SeriesId> own = PipeSeriesByName(series))
                section.series = *own;
            else
                Fail(kColumnSeries, "unknown pipe series " + QuotedText(series) + "; use steel, copper or round");
        }
    }

    // The valve's share of the outlet's loss, which holds it: all of it where neither the cell nor
    // the network gives one.
    void ReadValveLoss(SectionInput& section)
    {
        const std::optional<double> own = Number(m_columns.valvePa, NetworkNumber::ValvePa);
        if (own && m_options.nMedium != MediumWater)
        {
            Fail(kColumnValvePa, "valves are balanced in water networks");
            return;
        }
        if (own && !section.bOutlet)
        {
            Fail(kColumnValvePa, "a valve's loss belongs on a row with an outlet flow");
            return;
        }
        if (!section.bOutlet || m_options.nMedium != MediumWater)
            return;
        const std::optional<double> valve = own ? own : m_options.valvePa;
        section.dValvePa = valve.value_or(section.dOutletPa);
        if (section.dValvePa > section.dOutletPa)
            Fail(kColumnValvePa, "the valve's loss of " + ShortestText(section.dValvePa) + " Pa" +
                                     (own ? "" : " (the network's valve_pa)") + " is above the outlet's outlet_pa of " +
                                     ShortestText(section.dOutletPa) + " Pa, which includes it");
    }

    void ReadSize(SectionInput& section)
    {
        const SeriesId series = section.series;
        const std::string_view sizeText = TrimBlanks(Cell(m_columns.size));
        if (!sizeText.empty())
        {
            if (const auto fixed = ReadFixedSize(series, sizeText))
                std::tie(section.size, section.side2) = *fixed;
            else
                Fail(kColumnSize, QuotedText(sizeText) + " is not a size of a " +
                                      std::string(SeriesDescription(series)));
        }
        const bool side2Given = !IsBlank(Cell(m_columns.side2));
        if (side2Given && series != SeriesId::Rect)
        {
            Fail(kColumnSide2, "side 2 is for rectangular ducts");
            return;
        }
        if (side2Given && !sizeText.empty())
        {
            Fail(kColumnSide2, "a fixed size gives its side 2 itself");
            return;
        }
        if (series != SeriesId::Rect || !sizeText.empty())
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

    // The section's own min size, else the network's, in the section's series. A fixed size wins
    // over both; its own min_size is still read, a wrong cell being wrong either way.
    void ReadLeast(SectionInput& section)
    {
        const std::string_view text = TrimBlanks(Cell(m_columns.minSize));
        if (text.empty())
        {
            if (m_options.minSize && !section.size)
                section.least = OptionLeast(section.series);
            return;
        }
        const DesignNumber minSize = ReadMinSize(text);
        if (!minSize.value)
        {
            Fail(kColumnMinSize, minSize.problem);
            return;
        }
        if (section.size)
            return;
        section.least = SizeNotBelow(section.series, *minSize.value);
        if (!section.least)
            Fail(kColumnMinSize, AboveSeriesText(text, section.series));
    }

    // The network's min size in a series, found once for each series its sections use; above
    // every size of one, it is one error of the option.
    const StandardSize* OptionLeast(SeriesId series)
    {
        std::optional<const StandardSize*>& least = m_optionLeast[static_cast<std::size_t>(series)];
        if (!least)
        {
            least = SizeNotBelow(series, m_options.minSize->dSize);
            if (!*least)
                m_errors.Append({{std::nullopt, std::string(kOptionMinSize),
                                  "option " + std::string(kOptionMinSize) + ": " +
                                      AboveSeriesText(m_options.minSize->text, series)}});
        }
        return *least;
    }

    static std::string AboveSeriesText(std::string_view text, SeriesId series)
    {
        return QuotedText(text) + " is above every size of a " + std::string(SeriesDescription(series));
    }

    const NetworkTable& m_table;
    const ColumnSet& m_columns;
    const NetworkOptions& m_options;
    const StandardSize* m_optionSide2;
    NetworkErrors& m_errors;
    SeriesId m_networkSeries;
    std::array<std::optional<const StandardSize*>, kSeriesCount> m_optionLeast;
    double m_dDensity; // kg/m³, for mass flows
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

// A job's errors after those of the jobs before it. Each job's readers report the network's min
// size beyond a series where they first meet it; only the first job's report is kept, where the
// rows read one by one would have given it.
void AppendJobErrors(std::vector<NetworkError> jobErrors, std::vector<std::string>& networkMessages,
                     NetworkErrors& errors)
{
    const auto repeated = [&](const NetworkError& error) {
        if (error.row)
            return false;
        if (std::find(networkMessages.begin(), networkMessages.end(), error.message) != networkMessages.end())
            return true;
        networkMessages.push_back(error.message);
        return false;
    };
    jobErrors.erase(std::remove_if(jobErrors.begin(), jobErrors.end(), repeated), jobErrors.end());
    errors.Append(std::move(jobErrors));
}

// The network's side 2 rounded up to the series, for a rectangular network or an air network whose
// sections may be made rectangular; none where not given or beyond it.
const StandardSize* OptionSide2(const NetworkOptions& options, bool bShapeColumn, NetworkErrors& errors)
{
    const bool bRectSections = SectionSeries(options) == SeriesId::Rect || (options.nMedium != MediumWater && bShapeColumn);
    if (!bRectSections || options.dSide2 <= 0.0)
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
    const StandardSize* optionSide2 = OptionSide2(options, columns.shape.has_value(), errors);
    SectionArray<SectionInput> sections(table.RowCount());
    std::vector<std::string> networkMessages;
    ForRowsInOrder<ReadingJob>(
        table.RowCount(), kRowsPerReadingJob, workers,
        [&](ReadingJob& job, std::size_t) {
            NetworkErrors jobErrors(table);
            RowReader reader(table, columns, options, optionSide2, jobErrors);
            for (std::size_t row = job.rows.first; row < job.rows.first + job.rows.count; ++row)
                sections[row] = reader.Read(row);
            job.errors = jobErrors.Take();
        },
        [&](ReadingJob& job) { AppendJobErrors(std::move(job.errors), networkMessages, errors); });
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
