#pragma once

#include "design/DesignFigures.h"
#include "design/DesignInputs.h"
#include "design/StandardSeries.h"
#include "sizing/Recalculation.h"
#include "sizing/SizingRecord.h"

#include <array>
#include <cstddef>
#include <string>

// The names the dialog's two lists show for the record's medium and wall material.
struct ListTexts
{
    std::string medium;
    std::string material;
};

// What the companion shows its figures for: the dialog's last calculation, the texts of the
// companion's inputs and the pipe series chosen for water.
struct DesignView
{
    CSizingRecord record;
    RecalculationFigures figures;
    ListTexts lists;
    std::array<std::string, kDesignInputCount> inputs;
    SeriesId waterPipeSeries = SeriesId::Steel;

    // Water takes the chosen series, air its default.
    SeriesId PipeSeries() const;
    DesignForm Form() const;
    DesignResult Design(const DesignForm& form) const;
};

// The position of a pipe series in kPipeSeriesChoices; 0 for a series the list does not offer.
std::size_t PipeSeriesIndex(SeriesId series);
