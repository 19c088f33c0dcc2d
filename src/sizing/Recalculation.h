#pragma once

#include "SizingFields.h"
#include "SizingRecord.h"

#include <optional>

// The texts the record holds for the seven edits, as the fields show them after a data
// exchange towards the controls. The views point into the record.
SizingFieldTexts FieldTextsOf(const CSizingRecord& record);

// The figures behind the result texts of one calculation; none where it computed none.
// The record keeps only the last gradient; both are here.
struct RecalculationFigures
{
    std::optional<double> ductGradient; // Pa/m
    std::optional<double> pipeGradient; // Pa/m
    std::optional<double> sideRatio;
};

// One calculation up to the point where it touches a window: reads the fields that
// FieldsReadFor names for the record's mode and flags, computes the missing quantities
// and builds every field and result text. Gradient texts and m_dGradient keep their values where no gradient
// can be computed. The texts may view the record's own strings (FieldTextsOf).
RecalculationFigures RecalculateRecord(CSizingRecord& record, const SizingFieldTexts& texts);
