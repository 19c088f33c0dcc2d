#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The seven edit fields of a calculation: the temperature 416, then the six edits whose
// role depends on mode and flags, 395 to 400.
enum SizingField
{
    FieldTemperature,
    FieldFlowM3h,
    FieldFlowLs,
    FieldVelocity,
    FieldSide1,
    FieldSide2,
    FieldDiameter,
};

inline constexpr std::size_t kSizingFieldCount = 7;

// The fields' names where they leave the dialog: talvoro-calc's options, columns and JSON
// members, and the page's element ids.
inline constexpr std::array<std::string_view, kSizingFieldCount> kSizingFieldKeys = {
    "temperature", "flow_m3h", "flow_ls", "velocity", "side1", "side2", "diameter",
};

// The texts of the seven fields by SizingField, as a calculation reads them.
using SizingFieldTexts = std::array<std::string_view, kSizingFieldCount>;

// One yes or no for each of the seven fields, by SizingField.
using SizingFieldSet = std::array<bool, kSizingFieldCount>;
