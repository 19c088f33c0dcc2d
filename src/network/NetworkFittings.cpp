#include "network/NetworkFittings.h"

#include "network/NetworkFluid.h"
#include "network/NetworkInput.h"
#include "network/NetworkSizing.h"
#include "network/NetworkTree.h"
#include "design/GradientFigures.h"
#include "fittings/FittingsZeta.h"

#include <array>

namespace
{
// Each row's child with the largest flow and the one with the largest after it, the first in file
// order on a tie; kNoSection where there is none.
struct LargestChildren
{
    SectionArray<std::size_t> largest;
    SectionArray<std::size_t> second;
};

LargestChildren LargestChildrenOf(const NetworkTree& tree, const SectionArray<SectionFigures>& figures)
{
    LargestChildren children{SectionArray<std::size_t>(figures.size(), kNoSection),
                             SectionArray<std::size_t>(figures.size(), kNoSection)};
    for (std::size_t row = 0; row < figures.size(); ++row)
    {
        const std::size_t parent = tree.parents[row];
        if (parent == kNoSection)
            continue;
        std::size_t& largest = children.largest[parent];
        std::size_t& second = children.second[parent];
        const double dFlow = figures[row].dFlowLs;
        if (largest == kNoSection || dFlow > figures[largest].dFlowLs)
        {
            second = largest;
            largest = row;
        }
        else if (second == kNoSection || dFlow > figures[second].dFlowLs)
            second = row;
    }
    return children;
}

CrossSection CrossOf(const SectionFigures& figures)
{
    if (figures.side2)
        return {ShapeRect, figures.size->dSize, figures.side2->dSize};
    return {ShapeRound, figures.size->dSize, 0.0};
}

// The ways the flow passes a section's fittings: air one way, water as supply, and a two-pipe
// network's both, the return flowing back to the pump.
struct Passes
{
    std::array<FlowDirection, 2> directions;
    std::size_t nCount;
};

Passes PassesOf(const NetworkOptions& options)
{
    if (options.nMedium == MediumWater)
        return {{FlowDirection::FromParent, FlowDirection::ToParent}, options.bTwoPipe ? 2u : 1u};
    const FlowDirection direction =
        options.flowDirection == AirFlow::Supply ? FlowDirection::FromParent : FlowDirection::ToParent;
    return {{direction, direction}, 1u};
}

// What the fittings of a row see: its own figures, its parent's and, for a tee's run, the branch
// beside it.
FittingContext ContextOf(std::size_t row, const NetworkTree& tree, const LargestChildren& children,
                         const SectionArray<SectionFigures>& figures, double fd)
{
    const SectionFigures& own = figures[row];
    FittingContext context;
    context.section = {CrossOf(own), own.dVelocity, fd, own.dFlowLs};
    const std::size_t parent = tree.parents[row];
    if (parent == kNoSection)
        return context;
    const SectionFigures& before = figures[parent];
    context.parent = FittingParent{CrossOf(before), before.dVelocity, before.dFlowLs};
    const bool bLargest = children.largest[parent] == row;
    context.plainTee = bLargest ? TeeLeg::Run : TeeLeg::Branch;
    const std::size_t sibling = bLargest ? children.second[parent] : children.largest[parent];
    if (sibling != kNoSection)
        context.sibling = CrossOf(figures[sibling]);
    return context;
}

// The gradient's own figures of a sized section: its friction factor and velocity pressure.
std::optional<GradientFigures> GradientOf(const SectionFigures& figures, const FlowCase& flow)
{
    return GradientFiguresOf(figures.side2 ? ShapeRect : ShapeRound, flow, figures.dVelocity,
                             figures.size->dSize, figures.side2 ? figures.side2->dSize : 0.0);
}

// Each item's ζ over the passes into items, their sum into dSum; false after an error at the row.
bool ComputeItems(std::span<ListedFitting> items, FittingContext& context, const Passes& passes, std::size_t row,
                  NetworkErrors& errors, double& dSum)
{
    dSum = 0.0;
    for (ListedFitting& listed : items)
    {
        listed.dZeta = 0.0;
        for (std::size_t pass = 0; pass < passes.nCount; ++pass)
        {
            context.direction = passes.directions[pass];
            const FittingZeta zeta = ZetaOfFitting(listed.item, context);
            if (!zeta.problem.empty())
            {
                errors.AddAt(row, kColumnFittings, zeta.problem);
                return false;
            }
            listed.dZeta += zeta.dZeta;
        }
        dSum += listed.dZeta;
    }
    return true;
}
} // namespace

void AddFittings(const NetworkTree& tree, const NetworkOptions& options, NetworkResult& result, NetworkErrors& errors)
{
    NetworkFittings& fittings = *result.fittings;
    SectionArray<SectionFigures>& figures = result.sections;
    fittings.zeta.assign(figures.size(), 0.0);
    const LargestChildren children = LargestChildrenOf(tree, figures);
    const Passes passes = PassesOf(options);
    const FlowCase flow = NetworkFlowCase(options);
    for (std::size_t row = 0; row < figures.size(); ++row)
    {
        const std::span<ListedFitting> items = fittings.Of(row);
        if (items.empty())
            continue;
        SectionFigures& f = figures[row];
        // Sizing found these figures for the same arguments.
        const GradientFigures gradient = GradientOf(f, flow).value();
        FittingContext context = ContextOf(row, tree, children, figures, gradient.dFrictionFactor.value_or(0.0));
        double dZeta = 0.0;
        if (!ComputeItems(items, context, passes, row, errors, dZeta))
            continue;
        fittings.zeta[row] = dZeta;
        f.dFittings += dZeta * gradient.dDynamicPressure;
        f.dSection = f.dFriction + f.dFittings;
    }
}
