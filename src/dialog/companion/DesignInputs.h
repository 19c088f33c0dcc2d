#pragma once

#include "design/StandardSeries.h"

#include <optional>
#include <string_view>

// The texts of the companion's inputs, as typed.
struct DesignInputTexts
{
    std::string_view length;                // m
    std::string_view zeta;                  // Σζ
    std::string_view targetGradient;        // Pa/m
    std::string_view heatOutput;            // kW
    std::string_view temperatureDifference; // K
};

// The inputs as numbers: none where a text holds no number or one beyond a double's range.
// A sign is dropped, as the dialog's fields drop it.
struct DesignInputs
{
    std::optional<double> dLength;
    std::optional<double> dZeta;
    std::optional<double> dTargetGradient;
    std::optional<double> dHeatOutput;
    std::optional<double> dTemperatureDifference;
    SeriesId waterPipeSeries = SeriesId::Steel; // the pipe series chosen for water
};

std::optional<double> ReadDesignInput(std::string_view text);

DesignInputs ReadDesignInputs(const DesignInputTexts& texts, SeriesId waterPipeSeries);
