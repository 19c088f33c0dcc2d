#pragma once

#include "design/DesignNumber.h"

#include <cstddef>
#include <string_view>

// Every number a network is given, in its cells and its options; side2, max_velocity,
// max_gradient, min_size and valve_pa mean the same in both.
enum class NetworkNumber
{
    Length,
    Zeta,
    OutletPa,
    FlowM3h,
    FlowLs,
    HeatOutput,
    Side2,
    MaxVelocity,
    MaxGradient,
    Temperature,
    EquipmentPa,
    Reserve,
    TemperatureDifference,
    MinSize,
    ValvePa,
    FlowLh,
    MassFlowKgh,
};

inline constexpr std::size_t kNetworkNumberCount = 17;

// A number's column or option name and the values that make sense for it, in the unit it is read in.
struct NetworkNumberRule
{
    std::string_view name;
    std::string_view unit; // empty for a plain number
    double dMin;
    double dMax;
};

const NetworkNumberRule& NetworkRuleOf(NetworkNumber number);

// A design number within its rule's range, or what is wrong in a few words after the quoted text:
// "'1e308' is outside 0 to 100000 m".
DesignNumber ReadNetworkNumber(NetworkNumber number, std::string_view text);
