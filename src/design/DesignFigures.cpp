#include "design/DesignFigures.h"

#include "physics/PressureGradient.h"

namespace
{
FlowCase FlowCaseOf(const CSizingRecord& r)
{
    return {r.m_nMedium, r.m_dTemperature, r.m_dRoughness, r.m_dFlowLs};
}

std::optional<GradientFigures> DuctFigures(const CSizingRecord& r, const RecalculationFigures& figures)
{
    if (!figures.ductGradient)
        return std::nullopt;
    return GradientFiguresOf(ShapeRect, r.m_nMedium, r.m_dVelocity, r.m_dSide1, r.m_dSide2, r.m_dRoughness,
                             r.m_dTemperature);
}

std::optional<GradientFigures> PipeFigures(const CSizingRecord& r, const RecalculationFigures& figures)
{
    if (!figures.pipeGradient)
        return std::nullopt;
    return GradientFiguresOf(ShapeRound, r.m_nMedium, r.m_dVelocity, r.m_dDiameter, 0.0, r.m_dRoughness,
                             r.m_dTemperature);
}

// Water has no duct: it is sized in pipes only.
bool HasDuct(const CSizingRecord& r)
{
    return r.m_nMedium != MediumWater;
}

SeriesId PipeSeriesOf(const DesignRequest& request, const CSizingRecord& r)
{
    return request.pipeSeries.value_or(DefaultPipeSeries(r.m_nMedium));
}

StandardSizesResult StandardSizesOf(const DesignRequest& request, const CSizingRecord& r)
{
    const FlowCase flow = FlowCaseOf(r);
    StandardSizesResult sizes;
    if (HasDuct(r))
        sizes.duct = StandardDuctFor(flow, SizeAsShown(r.m_dSide1), SizeAsShown(r.m_dSide2));
    sizes.pipe = StandardPipeFor(flow, PipeSeriesOf(request, r), SizeAsShown(r.m_dDiameter));
    return sizes;
}

TargetResult TargetOf(const DesignRequest& request, const CSizingRecord& r, double dTarget)
{
    const FlowCase flow = FlowCaseOf(r);
    TargetResult target{dTarget, DiameterForGradient(flow, dTarget), std::nullopt,
                        SmallestPipeWithin(flow, PipeSeriesOf(request, r), dTarget), std::nullopt};
    if (HasDuct(r))
    {
        const double dSide2 = SizeAsShown(r.m_dSide2);
        target.side1 = Side1ForGradient(flow, dSide2, dTarget);
        target.standardDuct = SmallestDuctWithin(flow, dSide2, dTarget);
    }
    return target;
}

std::optional<RunLoss> RunLossOrNone(const std::optional<GradientFigures>& figures, double dLength, double dZeta)
{
    if (!figures)
        return std::nullopt;
    return RunLossOf(*figures, dLength, dZeta);
}
} // namespace

bool DesignRequest::AsksForAny() const
{
    return details || standard || targetGradient || AsksForRun() || heatOutput;
}

DesignResult DesignFiguresOf(const DesignRequest& request, const CSizingRecord& r,
                             const RecalculationFigures& figures)
{
    DesignResult out;
    out.nMedium = r.m_nMedium;
    out.details = request.details;
    if (request.details || request.AsksForRun())
    {
        out.ductFigures = DuctFigures(r, figures);
        out.pipeFigures = PipeFigures(r, figures);
    }
    if (request.standard)
        out.standard = StandardSizesOf(request, r);
    if (request.targetGradient)
        out.target = TargetOf(request, r, *request.targetGradient);
    if (request.AsksForRun())
    {
        const double dLength = request.length.value_or(0.0);
        const double dZeta = request.zeta.value_or(0.0);
        out.run = RunResult{RunLossOrNone(out.ductFigures, dLength, dZeta), RunLossOrNone(out.pipeFigures, dLength, dZeta)};
    }
    if (request.heatOutput && request.temperatureDifference)
        if (const std::optional<HeatFlow> flow =
                FlowForHeatOutput(*request.heatOutput, *request.temperatureDifference, r.m_dTemperature))
            out.heat = HeatResult{*request.heatOutput, *request.temperatureDifference, flow->dSpecificHeat,
                                  flow->dFlowM3h, flow->dFlowLs};
    return out;
}
