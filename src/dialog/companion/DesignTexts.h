#pragma once

#include "design/HeatOutput.h"
#include "design/StandardSeries.h"
#include "dialog/companion/DesignInputs.h"
#include "sizing/SizingRecord.h"

#include <array>
#include <optional>
#include <string>

// What a figure shows where there is none.
inline constexpr std::string_view kNoFigure = "–";

// The pipe series the list offers, in its order.
inline constexpr std::array<SeriesId, 3> kPipeSeriesChoices = {SeriesId::Steel, SeriesId::Copper, SeriesId::Round};

// The companion's texts for one cross-section: the duct or the round pipe of the calculation.
struct ShapeTexts
{
    std::string size;
    std::string hydraulicDiameter;
    std::string reynolds;
    std::string frictionFactor;
    std::string regime;
    std::string dynamicPressure;
    std::string gradient;
    std::string density;
    std::string viscosity;
    std::string roughness;
    std::string series;
    std::string standardSize;
    std::string standardVelocity;
    std::string standardGradient;
    std::string runFriction;
    std::string runFittings;
    std::string runTotal;
    std::string targetSize;
    std::string targetStandard;
};

// Everything the companion shows for the dialog's last calculation and its own inputs.
struct DesignTexts
{
    ShapeTexts duct;
    ShapeTexts pipe;
    SeriesId pipeSeries = SeriesId::Round; // the series the pipe's standard size comes from
    std::string targetNote;                // why a size misses the target, else empty
    std::string heatFlow;
    std::string heatNote;                  // why the flow cannot go into the dialog, else empty
    // The flow of the heat output, where the dialog can take it as its input.
    std::optional<HeatFlow> flowToTake;
};

// The pipe series in use: water takes the chosen one, air always round ducts.
SeriesId PipeSeriesFor(int nMedium, SeriesId waterPipeSeries);

// The position of a pipe series in kPipeSeriesChoices; 0 for a series the list does not offer.
int PipeSeriesIndex(SeriesId series);

// The figures behind the record's last calculation, its standard sizes, the run's loss, the
// sizes for a target gradient and the flow of a heat output, as the companion shows them.
DesignTexts DesignTextsFor(const CSizingRecord& record, const DesignInputs& inputs);
