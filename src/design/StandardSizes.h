#pragma once

#include "design/FlowCase.h"
#include "design/StandardSeries.h"

#include <optional>
#include <string>

// A standard rectangular duct for the case's flow: both sides from the rect series.
struct StandardDuct
{
    StandardSize side1;
    StandardSize side2;
    double dVelocity; // m/s
    double dGradient; // Pa/m
    std::string strText; // "(500×300) mm"
};

// A standard pipe for the case's flow.
struct StandardPipe
{
    SeriesId series;
    StandardSize size;
    double dVelocity; // m/s
    double dGradient; // Pa/m
    std::string strText; // "Ø450 mm" for round ducts, else the size's nominal name such as "DN 50"
};

// The velocity and gradient of one standard size, without its text: a search over a series tries
// many sizes and names only the one it keeps.
struct SizeFlow
{
    double dVelocity; // m/s
    double dGradient; // Pa/m
};

SizeFlow DuctFlowOf(const FlowCase& flow, const StandardSize& side1, const StandardSize& side2);
SizeFlow PipeFlowOf(const FlowCase& flow, const StandardSize& size);

// The velocity alone, in m/s, as the figures above compute it.
double DuctVelocityOf(const FlowCase& flow, const StandardSize& side1, const StandardSize& side2);
double PipeVelocityOf(const FlowCase& flow, const StandardSize& size);

// "(500×300) mm"
std::string DuctText(const StandardSize& side1, const StandardSize& side2);
// "Ø450 mm" for round ducts, "28×1.5 mm" for copper, else the size's nominal name such as "DN 50"
std::string PipeText(SeriesId series, const StandardSize& size);

// A size as the dialog shows it: rounded to whole millimetres, as its side and diameter fields do.
double SizeAsShown(double dSize);

// The standard duct whose sides are each the smallest rect side not below the given one (pass the
// sides as shown); none where either side has no standard size.
std::optional<StandardDuct> StandardDuctFor(const FlowCase& flow, double dSide1, double dSide2);

// The smallest pipe of the series whose inner diameter is not below dDiameter (pass it as shown);
// none where the series has none.
std::optional<StandardPipe> StandardPipeFor(const FlowCase& flow, SeriesId series, double dDiameter);

// The same figures for one given standard size, as the sizing for a target gradient needs them.
StandardDuct StandardDuctOf(const FlowCase& flow, const StandardSize& side1, const StandardSize& side2);
StandardPipe StandardPipeOf(const FlowCase& flow, SeriesId series, const StandardSize& size);

// Air uses round ducts, water steel tubes, unless the caller chooses another series.
SeriesId DefaultPipeSeries(int nMedium);
