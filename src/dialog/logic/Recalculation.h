#pragma once

#include "SizingRecord.h"

#include <optional>
#include <string_view>

// The current texts of the seven edit fields, as a calculation reads them.
struct SizingFieldTexts
{
    std::string_view temperature; // 416
    std::string_view flowM3h;     // 395
    std::string_view flowLs;      // 396
    std::string_view velocity;    // 397
    std::string_view side1;       // 398
    std::string_view side2;       // 399
    std::string_view diameter;    // 400
};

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

// One calculation up to the point where it touches a window: reads the inputs of the
// record's mode from the texts, computes the missing quantities and builds every field
// and result text. Gradient texts and m_dGradient keep their values where no gradient
// can be computed. The texts may view the record's own strings (FieldTextsOf).
RecalculationFigures RecalculateRecord(CSizingRecord& record, const SizingFieldTexts& texts);
