#pragma once

#include "sizing/SizingFields.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The inputs of a calculation, in the order of their option and column names: the twelve of
// the dialog, then those of the design figures.
enum class Input
{
    Mode,
    Round,
    Litres,
    Medium,
    Material,
    Temperature,
    FlowM3h,
    FlowLs,
    Velocity,
    Side1,
    Side2,
    Diameter,
    Details,
    Standard,
    PipeSeries,
    TargetGradient,
    Length,
    Zeta,
    HeatOutput,
    TemperatureDifference,
};

inline constexpr std::size_t kInputCount = 20;

// Column names of the batch header; the option of each is "--" with hyphens for underscores.
inline constexpr std::array<std::string_view, kInputCount> kInputNames = {
    "mode",        "round",           "litres",   "medium",   "material",    "temperature",
    "flow_m3h",    "flow_ls",         "velocity", "side1",    "side2",       "diameter",
    "details",     "standard",        "pipe_series", "target_gradient", "length", "zeta",
    "heat_output", "temperature_difference",
};

// The seven edit fields, in the order of the JSON keys, which is the order of SizingField.
inline constexpr std::size_t kFieldCount = kSizingFieldCount;
inline constexpr std::size_t kFirstFieldInput = static_cast<std::size_t>(Input::Temperature);
inline constexpr std::size_t kFirstDesignInput = static_cast<std::size_t>(Input::Details);

inline constexpr std::array<std::string_view, kFieldCount> kFieldKeys = kSizingFieldKeys;

// The five result texts, in the order of the JSON keys.
inline constexpr std::size_t kResultCount = 5;
inline constexpr std::array<std::string_view, kResultCount> kResultKeys = {
    "duct_size", "duct_gradient", "pipe_size", "pipe_gradient", "side_ratio",
};

std::string_view InputName(Input input);

// "--flow-m3h" for Input::FlowM3h.
std::string OptionName(Input input);

// The field an input fills, none for mode, switches, medium, material and the design inputs.
std::optional<std::size_t> FieldOf(Input input);

// The input of a batch column name, ignoring case and surrounding blanks.
std::optional<Input> InputOfColumn(std::string_view name);
