#include "network/NetworkSizing.h"

#include "network/NetworkErrors.h"
#include "network/NetworkInput.h"
#include "network/NetworkTree.h"
#include "design/FlowCase.h"
#include "design/GradientFigures.h"
#include "design/RunLoss.h"
#include "design/StandardSizes.h"
#include "numtext/FormatFixed.h"
#include "physics/WallMaterials.h"
#include "sizing/FlowUnits.h"
#include "sizing/SizingRecord.h"

#include <algorithm>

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

// The size a section gets, with its velocity and gradient as the standard sizes compute them.
struct ChosenSize
{
    std::string strSize;
    int nShape = ShapeRound;
    double dSide1 = 0.0; // mm: side 1, or the diameter
    double dSide2 = 0.0; // mm, rectangular ducts
    double dVelocity = 0.0;
    double dGradient = 0.0;
};

ChosenSize FromDuct(StandardDuct duct)
{
    return {std::move(duct.strText), ShapeRect, duct.side1.dSize, duct.side2.dSize, duct.dVelocity, duct.dGradient};
}

ChosenSize FromPipe(StandardPipe pipe)
{
    return {std::move(pipe.strText), ShapeRound, pipe.size.dSize, 0.0, pipe.dVelocity, pipe.dGradient};
}

// The section's fixed size, or the smallest of the series within its limits. Velocity and gradient
// fall as the size grows, so the sizes that miss a limit come first.
std::optional<ChosenSize> ChooseSize(const FlowCase& flow, SeriesId series, const SectionInput& section,
                                     const Limits& limits)
{
    if (series == SeriesId::Rect)
    {
        const StandardSize& side2 = *section.side2;
        if (section.size)
            return FromDuct(StandardDuctOf(flow, *section.size, side2));
        const auto sides = SeriesOf(series).sizes;
        const auto within = std::partition_point(sides.begin(), sides.end(), [&](const StandardSize& side1) {
            const StandardDuct duct = StandardDuctOf(flow, side1, side2);
            return Exceeds(limits, duct.dVelocity, duct.dGradient);
        });
        if (within == sides.end())
            return std::nullopt;
        return FromDuct(StandardDuctOf(flow, *within, side2));
    }
    if (section.size)
        return FromPipe(StandardPipeOf(flow, series, *section.size));
    const auto sizes = SeriesOf(series).sizes;
    const auto within = std::partition_point(sizes.begin(), sizes.end(), [&](const StandardSize& size) {
        const StandardPipe pipe = StandardPipeOf(flow, series, size);
        return Exceeds(limits, pipe.dVelocity, pipe.dGradient);
    });
    if (within == sizes.end())
        return std::nullopt;
    return FromPipe(StandardPipeOf(flow, series, *within));
}

std::string NoSizeText(SeriesId series, const SectionInput& section, const SectionFigures& figures,
                       const Limits& limits)
{
    std::string text = "no " + std::string(SeriesDescription(series));
    if (series == SeriesId::Rect)
        text += " with side 2 of " + std::string(section.side2->nominal) + " mm";
    return text + " carries " + FormatFixed(figures.dFlowM3h, kDecimalsFlowM3h) + " m³/h at " + LimitsText(limits);
}

// Sums the outlet flows from the outlets up, each unit apart.
void AddFlows(const std::vector<SectionInput>& sections, const NetworkTree& tree, std::vector<SectionFigures>& figures)
{
    std::vector<double> m3h(sections.size());
    std::vector<double> ls(sections.size());
    for (std::size_t row = 0; row < sections.size(); ++row)
    {
        m3h[row] = sections[row].dOutletM3h;
        ls[row] = sections[row].dOutletLs;
    }
    for (auto it = tree.order.rbegin(); it != tree.order.rend(); ++it)
    {
        const std::size_t parent = tree.parents[*it];
        if (parent == kNoSection)
            continue;
        m3h[parent] += m3h[*it];
        ls[parent] += ls[*it];
    }
    for (std::size_t row = 0; row < sections.size(); ++row)
    {
        figures[row].dFlowLs = m3h[row] * kLitresSecondPerCubicMetreHour + ls[row];
        figures[row].dFlowM3h = m3h[row] + ls[row] * kCubicMetresPerHourPerLitreSecond;
        if (sections[row].bOutlet)
        {
            figures[row].outletFlowLs =
                sections[row].dOutletM3h * kLitresSecondPerCubicMetreHour + sections[row].dOutletLs;
            figures[row].outletFlowM3h =
                sections[row].dOutletM3h + sections[row].dOutletLs * kCubicMetresPerHourPerLitreSecond;
        }
    }
}

std::string WarningAbove(std::string_view what, double dValue, double dLimit, int nDecimals, std::string_view unit)
{
    return std::string(what) + " " + FormatFixed(dValue, nDecimals) + " " + std::string(unit) + " über der Grenze " +
           FormatFixed(dLimit, nDecimals) + " " + std::string(unit);
}

// A fixed size may miss the limits; that is worth a warning, not an error.
void WarnAboveLimits(const Limits& limits, SectionFigures& figures)
{
    if (limits.velocity && figures.dVelocity > *limits.velocity)
        figures.warnings.push_back(WarningAbove("Geschwindigkeit", figures.dVelocity, *limits.velocity,
                                                kDecimalsVelocity, "m/s"));
    if (limits.gradient && figures.dGradient > *limits.gradient)
        figures.warnings.push_back(WarningAbove("Druckgefälle", figures.dGradient, *limits.gradient,
                                                kDecimalsNetworkGradient, "Pa/m"));
}

// Sizes every section and computes its losses; adds an error for each section without a size.
void SizeSections(const std::vector<SectionInput>& sections, const NetworkOptions& options,
                  std::vector<SectionFigures>& figures, NetworkErrors& errors)
{
    const SeriesId series = SectionSeries(options);
    const double dPipes = options.bTwoPipe ? kPipesPerTwoPipeSection : 1.0;
    FlowCase flow{options.nMedium, options.dTemperature, WallRoughness(options.nMaterial), 0.0};
    for (std::size_t row = 0; row < sections.size(); ++row)
    {
        const SectionInput& section = sections[row];
        SectionFigures& f = figures[row];
        flow.dFlowLs = f.dFlowLs;
        const Limits limits = LimitsOf(section, options);
        std::optional<ChosenSize> size = ChooseSize(flow, series, section, limits);
        if (!size)
        {
            errors.AddAt(row, kColumnSize, NoSizeText(series, section, f, limits));
            continue;
        }
        f.strSize = std::move(size->strSize);
        if (size->nShape == ShapeRect)
        {
            f.side1 = size->dSide1;
            f.side2 = size->dSide2;
        }
        else
            f.diameter = size->dSide1;
        f.dVelocity = size->dVelocity;
        f.dGradient = size->dGradient;
        const std::optional<GradientFigures> gradient = GradientFiguresOf(
            size->nShape, flow.nMedium, f.dVelocity, size->dSide1, size->dSide2, flow.dRoughness, flow.dTemperature);
        if (!gradient)
        {
            errors.AddAt(row, kColumnSize, "no pressure gradient for a flow of " +
                                               FormatFixed(f.dFlowM3h, kDecimalsFlowM3h) + " m³/h in " + f.strSize);
            continue;
        }
        const RunLoss run = RunLossOf(*gradient, section.dLength, section.dZeta);
        f.dZeta = section.dZeta;
        f.dFriction = dPipes * run.dFriction;
        f.dFittings = dPipes * run.dFittings;
        f.dSection = f.dFriction + f.dFittings;
        f.dOutletPa = section.dOutletPa;
        if (section.size)
            WarnAboveLimits(limits, f);
    }
}

// The path losses from the root down; the critical outlet, the fan or pump pressure and each outlet's
// throttling.
void AddPaths(const std::vector<SectionInput>& sections, const NetworkTree& tree, const NetworkOptions& options,
              NetworkResult& result)
{
    std::vector<SectionFigures>& figures = result.sections;
    std::vector<double> toEnd(sections.size());
    for (const std::size_t row : tree.order)
    {
        const std::size_t parent = tree.parents[row];
        toEnd[row] = (parent == kNoSection ? 0.0 : toEnd[parent]) + figures[row].dSection;
        if (parent != kNoSection)
            figures[row].parentRow = parent;
        figures[row].dPathPa = toEnd[row] + (sections[row].bOutlet ? sections[row].dOutletPa : 0.0);
    }

    std::size_t critical = kNoSection;
    for (std::size_t row = 0; row < sections.size(); ++row)
        if (sections[row].bOutlet && (critical == kNoSection || figures[row].dPathPa > figures[critical].dPathPa))
            critical = row;

    NetworkSummary& summary = result.summary;
    for (std::size_t row = critical; row != kNoSection; row = tree.parents[row])
    {
        figures[row].bCritical = true;
        summary.criticalRows.push_back(row);
    }
    std::reverse(summary.criticalRows.begin(), summary.criticalRows.end());
    summary.criticalPath.reserve(summary.criticalRows.size());
    for (const std::size_t row : summary.criticalRows)
        summary.criticalPath.emplace_back(sections[row].id);
    summary.strCriticalOutlet = sections[critical].id;
    summary.dCriticalPa = figures[critical].dPathPa;
    summary.dPressurePa = (summary.dCriticalPa + options.dEquipmentPa) * (1.0 + options.dReservePercent / kPercent);

    const std::string_view device = options.nMedium == MediumWater ? "Pumpendrucks" : "Ventilatordrucks";
    for (std::size_t row = 0; row < sections.size(); ++row)
    {
        if (!sections[row].bOutlet)
            continue;
        figures[row].throttlePa = summary.dCriticalPa - figures[row].dPathPa;
        if (*figures[row].throttlePa > kThrottleShareWarned * summary.dPressurePa)
            figures[row].warnings.push_back("Drosselung " + FormatFixed(*figures[row].throttlePa, kDecimalsNetworkPressure) +
                                            " Pa über der Hälfte des " + std::string(device));
    }
}

void Summarise(const std::vector<SectionInput>& sections, const NetworkTree& tree, NetworkResult& result)
{
    NetworkSummary& summary = result.summary;
    summary.dFlowM3h = result.sections[tree.root].dFlowM3h;
    summary.dFlowLs = result.sections[tree.root].dFlowLs;
    summary.nSections = sections.size();
    for (const SectionInput& section : sections)
        summary.dLengthM += section.dLength;
}
} // namespace

NetworkResult SizeNetwork(const NetworkTable& table, const NetworkOptions& options)
{
    NetworkResult result;
    NetworkErrors errors(table);
    if (table.rows.empty())
    {
        errors.AddForTable("", "the network has no sections");
        result.errors = errors.Take();
        return result;
    }
    const std::vector<SectionInput> sections = ReadSections(table, options, errors);
    const std::optional<NetworkTree> tree = BuildTree(sections, errors);
    if (!tree)
    {
        result.errors = errors.Take();
        return result;
    }
    result.sections.resize(sections.size());
    AddFlows(sections, *tree, result.sections);
    SizeSections(sections, options, result.sections, errors);
    if (!errors.Empty())
    {
        result.sections.clear();
        result.errors = errors.Take();
        return result;
    }
    AddPaths(sections, *tree, options, result);
    Summarise(sections, *tree, result);
    return result;
}
