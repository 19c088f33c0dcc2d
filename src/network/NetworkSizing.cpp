#include "network/NetworkSizing.h"

#include "network/NetworkBalancing.h"
#include "network/NetworkErrors.h"
#include "network/NetworkFluid.h"
#include "network/NetworkInput.h"
#include "network/NetworkTree.h"
#include "network/ParallelRows.h"
#include "network/PumpHead.h"
#include "design/FlowCase.h"
#include "design/GradientFigures.h"
#include "design/RunLoss.h"
#include "design/StandardSizes.h"
#include "numtext/FormatFixed.h"
#include "sizing/FlowUnits.h"
#include "sizing/SizingRecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>

namespace
{
constexpr double kPipesPerTwoPipeSection = 2.0; // supply and return, of the same size
constexpr double kPercent = 100.0;
constexpr double kThrottleShareWarned = 0.5; // of the fan or pump pressure

// The limits that apply to one section: its own, else the network's.
struct Limits
{
    std::optional<double> velocity;
    std::optional<double> gradient;
};

Limits LimitsOf(const SectionInput& section, const NetworkOptions& options)
{
    return {section.maxVelocity ? section.maxVelocity : options.maxVelocity,
            section.maxGradient ? section.maxGradient : options.maxGradient};
}

bool Exceeds(const Limits& limits, double dVelocity, double dGradient)
{
    return (limits.velocity && dVelocity > *limits.velocity) || (limits.gradient && dGradient > *limits.gradient);
}

// "≤ 6.00 m/s and ≤ 1.00 Pa/m"
std::string LimitsText(const Limits& limits)
{
    std::string text;
    if (limits.velocity)
        text = "≤ " + FormatFixed(*limits.velocity, kDecimalsVelocity) + " m/s";
    if (limits.gradient)
        text += (text.empty() ? "≤ " : " and ≤ ") + FormatFixed(*limits.gradient, kDecimalsNetworkGradient) + " Pa/m";
    return text;
}

// The size a section gets.
struct ChosenSize
{
    const StandardSize* size = nullptr;
    const StandardSize* side2 = nullptr; // rectangular ducts
};

// The section's fixed size, or the smallest of the series from its least size on within its limits.
// Velocity and gradient fall as the size grows, so the sizes that miss a limit come first.
std::optional<ChosenSize> ChooseSize(const FlowCase& flow, const SectionInput& section, const Limits& limits)
{
    const SeriesId series = section.series;
    const StandardSize* side2 = series == SeriesId::Rect ? section.side2 : nullptr;
    const auto flowOf = [&](const StandardSize& size) {
        return side2 ? DuctFlowOf(flow, size, *side2) : PipeFlowOf(flow, size);
    };
    if (section.size)
        return ChosenSize{section.size, side2};
    std::span<const StandardSize> sizes = SeriesOf(series).sizes;
    if (section.least)
        sizes = sizes.subspan(static_cast<std::size_t>(section.least - sizes.data()));
    const auto within = std::partition_point(sizes.begin(), sizes.end(), [&](const StandardSize& size) {
        const SizeFlow figures = flowOf(size);
        return Exceeds(limits, figures.dVelocity, figures.dGradient);
    });
    if (within == sizes.end())
        return std::nullopt;
    return ChosenSize{&*within, side2};
}

std::string NoSizeText(const SectionInput& section, const SectionFigures& figures, const Limits& limits)
{
    std::string text = "no " + std::string(SeriesDescription(section.series));
    if (section.series == SeriesId::Rect)
        text += " with side 2 of " + std::string(section.side2->nominal) + " mm";
    return text + " carries " + FormatFixed(figures.dFlowM3h, kDecimalsFlowM3h) + " m³/h at " + LimitsText(limits);
}

// Sums the outlet flows from the outlets up, each unit apart, then gives each sum in both units.
void AddFlows(const SectionArray<SectionInput>& sections, const NetworkTree& tree, SectionArray<SectionFigures>& figures)
{
    for (std::size_t row = 0; row < sections.size(); ++row)
    {
        figures[row].dFlowM3h = sections[row].dOutletM3h;
        figures[row].dFlowLs = sections[row].dOutletLs;
    }
    for (auto it = tree.order.rbegin(); it != tree.order.rend(); ++it)
    {
        const std::size_t parent = tree.parents[*it];
        if (parent == kNoSection)
            continue;
        figures[parent].dFlowM3h += figures[*it].dFlowM3h;
        figures[parent].dFlowLs += figures[*it].dFlowLs;
    }
    for (std::size_t row = 0; row < sections.size(); ++row)
    {
        SectionFigures& f = figures[row];
        const double dM3h = f.dFlowM3h;
        const double dLs = f.dFlowLs;
        f.dFlowLs = dM3h * kLitresSecondPerCubicMetreHour + dLs;
        f.dFlowM3h = dM3h + dLs * kCubicMetresPerHourPerLitreSecond;
        f.bOutlet = sections[row].bOutlet;
        if (f.bOutlet)
            f.dOutletFlowM3h = sections[row].dOutletM3h + sections[row].dOutletLs * kCubicMetresPerHourPerLitreSecond;
    }
}

std::string WarningAbove(std::string_view what, double dValue, double dLimit, int nDecimals, std::string_view unit)
{
    return std::string(what) + " " + FormatFixed(dValue, nDecimals) + " " + std::string(unit) + " über der Grenze " +
           FormatFixed(dLimit, nDecimals) + " " + std::string(unit);
}

// A fixed size may miss the limits; that is worth a warning, not an error.
void WarnAboveLimits(const Limits& limits, std::size_t row, const SectionFigures& figures,
                     std::vector<SectionWarning>& warnings)
{
    if (limits.velocity && figures.dVelocity > *limits.velocity)
        warnings.push_back({row, WarningAbove("Geschwindigkeit", figures.dVelocity, *limits.velocity,
                                              kDecimalsVelocity, "m/s")});
    if (limits.gradient && figures.dGradient > *limits.gradient)
        warnings.push_back({row, WarningAbove("Druckgefälle", figures.dGradient, *limits.gradient,
                                              kDecimalsNetworkGradient, "Pa/m")});
}

// Sections sized by one job: a job takes milliseconds, far more than handing it to a thread costs,
// and a network that fits in one (every network the page edits does) is sized without starting any.
constexpr std::size_t kSectionsPerJob = 4096;

// The errors and warnings of a job's sections, in row order; its figures go straight to their rows.
struct SizingJob
{
    RowRange rows;
    std::vector<NetworkError> errors;
    std::vector<SectionWarning> warnings;
};

// Sizes the sections of rows and computes their losses; adds an error for each section without a size.
void SizeRows(const SectionArray<SectionInput>& sections, const NetworkOptions& options, RowRange rows,
              SectionArray<SectionFigures>& figures, NetworkErrors& errors, std::vector<SectionWarning>& warnings)
{
    const double dPipes = options.bTwoPipe ? kPipesPerTwoPipeSection : 1.0;
    FlowCase flow = NetworkFlowCase(options);
    for (std::size_t row = rows.first; row < rows.first + rows.count; ++row)
    {
        const SectionInput& section = sections[row];
        SectionFigures& f = figures[row];
        flow.dFlowLs = f.dFlowLs;
        const Limits limits = LimitsOf(section, options);
        const std::optional<ChosenSize> size = ChooseSize(flow, section, limits);
        if (!size)
        {
            errors.AddAt(row, kColumnSize, NoSizeText(section, f, limits));
            continue;
        }
        f.series = section.series;
        f.size = size->size;
        f.side2 = size->side2;
        f.dVelocity = f.side2 ? DuctVelocityOf(flow, *f.size, *f.side2) : PipeVelocityOf(flow, *f.size);
        // The gradient once, with the figures the losses need: the same double the search saw.
        const int nShape = f.side2 ? ShapeRect : ShapeRound;
        const std::optional<GradientFigures> gradient =
            GradientFiguresOf(nShape, flow, f.dVelocity, f.size->dSize, f.side2 ? f.side2->dSize : 0.0);
        if (!gradient)
        {
            errors.AddAt(row, kColumnSize, "no pressure gradient for a flow of " +
                                               FormatFixed(f.dFlowM3h, kDecimalsFlowM3h) + " m³/h in " + f.SizeText());
            continue;
        }
        f.dGradient = gradient->dGradient;
        const RunLoss run = RunLossOf(*gradient, section.dLength, section.dZeta);
        f.dZeta = section.dZeta;
        f.dFriction = dPipes * run.dFriction;
        f.dFittings = dPipes * run.dFittings;
        f.dSection = f.dFriction + f.dFittings;
        f.dOutletPa = section.dOutletPa;
        if (section.size)
            WarnAboveLimits(limits, row, f, warnings);
    }
}

// Once the flows are summed, each section's size and losses depend on its own figures alone: they are
// computed on every core, the errors and warnings gathered in row order.
void SizeSections(const NetworkTable& table, const SectionArray<SectionInput>& sections,
                  const NetworkOptions& options, std::size_t workers, NetworkResult& result, NetworkErrors& errors)
{
    ForRowsInOrder<SizingJob>(
        sections.size(), kSectionsPerJob, workers,
        [&](SizingJob& job, std::size_t) {
            NetworkErrors jobErrors(table);
            job.warnings.clear();
            SizeRows(sections, options, job.rows, result.sections, jobErrors, job.warnings);
            job.errors = jobErrors.Take();
        },
        [&](SizingJob& job) {
            errors.Append(std::move(job.errors));
            result.warnings.insert(result.warnings.end(), std::make_move_iterator(job.warnings.begin()),
                                   std::make_move_iterator(job.warnings.end()));
        });
}

// The loss to each section's end from the root down, which its children build on; then the outlets'
// own.
void AddPathLosses(const NetworkTree& tree, SectionArray<SectionFigures>& figures)
{
    for (const std::size_t row : tree.order)
    {
        const std::size_t parent = tree.parents[row];
        figures[row].nParentRow = parent;
        figures[row].dPathPa = (parent == kNoSection ? 0.0 : figures[parent].dPathPa) + figures[row].dSection;
    }
    for (SectionFigures& f : figures)
        if (f.bOutlet)
            f.dPathPa += f.dOutletPa;
}

// The outlet of the largest path loss and the rows from the root to it; the fan or pump pressure.
// A chain's critical path holds every row: its rows are counted before they are stored.
void MarkCriticalPath(const SectionArray<SectionInput>& sections, const NetworkTree& tree,
                      const NetworkOptions& options, NetworkResult& result)
{
    SectionArray<SectionFigures>& figures = result.sections;
    std::size_t critical = kNoSection;
    for (std::size_t row = 0; row < sections.size(); ++row)
        if (figures[row].bOutlet && (critical == kNoSection || figures[row].dPathPa > figures[critical].dPathPa))
            critical = row;

    NetworkSummary& summary = result.summary;
    std::size_t depth = 0;
    for (std::size_t row = critical; row != kNoSection; row = tree.parents[row])
        ++depth;
    summary.criticalRows.resize(depth);
    for (std::size_t row = critical; row != kNoSection; row = tree.parents[row])
    {
        figures[row].bCritical = true;
        summary.criticalRows[--depth] = row;
    }
    summary.criticalPath.reserve(summary.criticalRows.size());
    for (const std::size_t row : summary.criticalRows)
        summary.criticalPath.emplace_back(sections[row].id);
    summary.strCriticalOutlet = sections[critical].id;
    summary.dCriticalPa = figures[critical].dPathPa;
    summary.dPressurePa = (summary.dCriticalPa + options.dEquipmentPa) * (1.0 + options.dReservePercent / kPercent);
}

// Each outlet's throttling, with a warning where it is much. A chain warns at most of its outlets:
// the warnings are counted before they are stored, so that their array is not copied as it grows.
void AddThrottling(const NetworkOptions& options, NetworkResult& result)
{
    const double dWarnedAbove = kThrottleShareWarned * result.summary.dPressurePa;
    std::size_t warned = 0;
    for (SectionFigures& f : result.sections)
    {
        if (!f.bOutlet)
            continue;
        f.dThrottlePa = result.summary.dCriticalPa - f.dPathPa;
        warned += f.dThrottlePa > dWarnedAbove ? 1 : 0;
    }
    result.warnings.reserve(result.warnings.size() + warned);
    const std::string_view device = options.nMedium == MediumWater ? "Pumpendrucks" : "Ventilatordrucks";
    for (std::size_t row = 0; row < result.sections.size(); ++row)
    {
        const SectionFigures& f = result.sections[row];
        if (f.bOutlet && f.dThrottlePa > dWarnedAbove)
            result.warnings.push_back({row, "Drosselung " + FormatFixed(f.dThrottlePa, kDecimalsNetworkPressure) +
                                                " Pa über der Hälfte des " + std::string(device)});
    }
}

// The size's warnings came first; each row keeps its own in the order they were found. Where only
// one kind was found they are in order already, and sorting would copy them all.
void SortWarnings(std::vector<SectionWarning>& warnings)
{
    const auto byRow = [](const SectionWarning& a, const SectionWarning& b) { return a.row < b.row; };
    if (!std::is_sorted(warnings.begin(), warnings.end(), byRow))
        std::stable_sort(warnings.begin(), warnings.end(), byRow);
}

// The path losses from the root down; the critical outlet, the fan or pump pressure, each outlet's
// throttling and, in a water network, its valve.
void AddPaths(const SectionArray<SectionInput>& sections, const NetworkTree& tree, const NetworkOptions& options,
              NetworkResult& result)
{
    AddPathLosses(tree, result.sections);
    MarkCriticalPath(sections, tree, options, result);
    AddThrottling(options, result);
    if (options.nMedium == MediumWater)
        AddBalancing(sections, options, result);
    SortWarnings(result.warnings);
}

// Warnings against rows, both ways round, for the search of a row's warnings.
struct ByRow
{
    bool operator()(const SectionWarning& warning, std::size_t row) const { return warning.row < row; }
    bool operator()(std::size_t row, const SectionWarning& warning) const { return row < warning.row; }
};

void Summarise(const SectionArray<SectionInput>& sections, const NetworkTree& tree, const NetworkOptions& options,
               NetworkResult& result)
{
    NetworkSummary& summary = result.summary;
    if (options.nMedium == MediumWater)
        summary.dPumpHeadM = PumpHeadM(summary.dPressurePa, options);
    summary.dFlowM3h = result.sections[tree.root].dFlowM3h;
    summary.dFlowLs = result.sections[tree.root].dFlowLs;
    summary.nSections = sections.size();
    for (const SectionInput& section : sections)
        summary.dLengthM += section.dLength;
}

// A figure and how an error names it.
template <typename Figures>
struct NamedFigure
{
    std::string_view name;
    double Figures::*value;
};

constexpr std::array<NamedFigure<SectionFigures>, 10> kSectionFigures = {{
    {"flow", &SectionFigures::dFlowM3h},
    {"flow", &SectionFigures::dFlowLs},
    {"velocity", &SectionFigures::dVelocity},
    {"pressure gradient", &SectionFigures::dGradient},
    {"friction loss", &SectionFigures::dFriction},
    {"loss in fittings", &SectionFigures::dFittings},
    {"loss", &SectionFigures::dSection},
    {"outlet flow", &SectionFigures::dOutletFlowM3h},
    {"path loss", &SectionFigures::dPathPa},
    {"throttling", &SectionFigures::dThrottlePa},
}};

constexpr std::array<NamedFigure<NetworkSummary>, 6> kSummaryFigures = {{
    {"critical path loss", &NetworkSummary::dCriticalPa},
    {"fan or pump pressure", &NetworkSummary::dPressurePa},
    {"flow", &NetworkSummary::dFlowM3h},
    {"flow", &NetworkSummary::dFlowLs},
    {"length", &NetworkSummary::dLengthM},
    {"pump head", &NetworkSummary::dPumpHeadM},
}};

template <typename Figures, std::size_t N>
const NamedFigure<Figures>* FirstNonFinite(const Figures& figures, const std::array<NamedFigure<Figures>, N>& named)
{
    const auto it = std::find_if(named.begin(), named.end(), [&](const NamedFigure<Figures>& figure) {
        return !std::isfinite(figures.*figure.value);
    });
    return it == named.end() ? nullptr : &*it;
}

// A figure beyond the range of a double would be printed as a word, not as a number.
void CheckFinite(const NetworkResult& result, NetworkErrors& errors)
{
    for (std::size_t row = 0; row < result.sections.size(); ++row)
        if (const NamedFigure<SectionFigures>* figure = FirstNonFinite(result.sections[row], kSectionFigures))
            errors.AddAt(row, "", "the section's " + std::string(figure->name) + " is not a finite number");
    if (const NamedFigure<NetworkSummary>* figure = FirstNonFinite(result.summary, kSummaryFigures))
        errors.AddForTable("", "the network's " + std::string(figure->name) + " is not a finite number");
}

} // namespace

void DropFigures(NetworkResult& result, std::vector<NetworkError> errors)
{
    result.sections.clear();
    result.warnings.clear();
    result.summary = {};
    result.fittings.reset();
    result.valves.reset();
    result.water.reset();
    result.errors = std::move(errors);
}

std::string SectionFigures::SizeText() const
{
    if (!size)
        return {};
    return side2 ? DuctText(*size, *side2) : PipeText(series, *size);
}

std::optional<double> SectionFigures::Side1() const
{
    return size && side2 ? std::optional(size->dSize) : std::nullopt;
}

std::optional<double> SectionFigures::Side2() const
{
    return size && side2 ? std::optional(side2->dSize) : std::nullopt;
}

std::optional<double> SectionFigures::Diameter() const
{
    return size && !side2 ? std::optional(size->dSize) : std::nullopt;
}

std::optional<double> SectionFigures::OutletFlowM3h() const
{
    return bOutlet ? std::optional(dOutletFlowM3h) : std::nullopt;
}

std::optional<double> SectionFigures::ThrottlePa() const
{
    return bOutlet ? std::optional(dThrottlePa) : std::nullopt;
}

std::optional<std::size_t> SectionFigures::ParentRow() const
{
    return nParentRow != kNoSection ? std::optional(nParentRow) : std::nullopt;
}

std::span<const SectionWarning> WarningsOf(const NetworkResult& result, std::size_t row)
{
    const std::span<const SectionWarning> all(result.warnings);
    const auto [first, last] = std::equal_range(all.begin(), all.end(), row, ByRow{});
    return all.subspan(static_cast<std::size_t>(first - all.begin()), static_cast<std::size_t>(last - first));
}

NetworkResult SizeNetwork(const NetworkTable& table, const NetworkOptions& options)
{
    return SizeNetwork(table, options, NetworkWorkers());
}

NetworkResult SizeNetwork(const NetworkTable& table, const NetworkOptions& options, std::size_t workers)
{
    NetworkResult result;
    NetworkErrors errors(table);
    if (table.Empty())
    {
        errors.AddForTable("", "the network has no sections");
        result.errors = errors.Take();
        return result;
    }
    const SectionArray<SectionInput> sections = ReadSections(table, options, errors, workers);
    result.fittings = ReadFittings(table, errors);
    const std::optional<NetworkTree> tree = BuildTree(sections, errors);
    if (!tree)
    {
        DropFigures(result, errors.Take());
        return result;
    }
    result.sections.resize(sections.size());
    AddFlows(sections, *tree, result.sections);
    SizeSections(table, sections, options, workers, result, errors);
    if (result.fittings && errors.Empty())
        AddFittings(*tree, options, result, errors);
    if (!errors.Empty())
    {
        DropFigures(result, errors.Take());
        return result;
    }
    AddPaths(sections, *tree, options, result);
    Summarise(sections, *tree, options, result);
    if (options.nMedium == MediumWater)
        result.water = NetworkWater{options.properties, NetworkFluid(options), NetworkHeatCapacity(options)};
    CheckFinite(result, errors);
    if (!errors.Empty())
        DropFigures(result, errors.Take());
    return result;
}
