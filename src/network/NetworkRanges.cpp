#include "network/NetworkRanges.h"

#include "network/NetworkInput.h"
#include "network/NetworkOptions.h"
#include "design/DesignInputs.h"
#include "formats/QuotedText.h"
#include "numtext/ShortestText.h"
#include "physics/PressureGradient.h"

#include <array>
#include <string>

namespace
{
// Flows of up to a million in either unit and losses of up to 100 000 Pa lie beyond any duct or
// pipe network, yet keep every sum of a network of millions of sections finite; so do a thousand
// times as many litres or kilograms per hour. A velocity limit
// starts at 0.01 m/s, the least one its two decimals show, and ends at 100 m/s, far above any
// duct's; side 2 and a min size in millimetres run from 1 mm to 10 m. The reserve is a share of the
// pressure, at most all of it again.
constexpr double kMostFlow = 1000000.0;           // m³/h or l/s
constexpr double kMostHourlyFlow = 1000000000.0;  // l/h or kg/h
constexpr double kMostLoss = 100000.0;            // Pa
constexpr double kLeastVelocityLimit = 0.01;      // m/s
constexpr double kMostVelocityLimit = 100.0;      // m/s
constexpr double kLeastSide = 1.0;                // mm
constexpr double kMostSide = 10000.0;             // mm
constexpr double kMostReservePercent = 100.0;

// The numbers that mean what a design input means share its range.
NetworkNumberRule LikeDesignInput(std::string_view name, DesignInput input)
{
    const DesignInputRule& rule = RuleOf(input);
    return {name, rule.unit, rule.dMin, rule.dMax};
}

const std::array<NetworkNumberRule, kNetworkNumberCount>& Rules()
{
    static const std::array<NetworkNumberRule, kNetworkNumberCount> rules = {{
        LikeDesignInput(kColumnLength, DesignInput::Length),
        LikeDesignInput(kColumnZeta, DesignInput::Zeta),
        {kColumnOutletPa, "Pa", 0.0, kMostLoss},
        {kColumnFlowM3h, "m³/h", 0.0, kMostFlow},
        {kColumnFlowLs, "l/s", 0.0, kMostFlow},
        LikeDesignInput(kColumnHeatOutput, DesignInput::HeatOutput),
        {kColumnSide2, "mm", kLeastSide, kMostSide},
        {kColumnMaxVelocity, "m/s", kLeastVelocityLimit, kMostVelocityLimit},
        LikeDesignInput(kColumnMaxGradient, DesignInput::TargetGradient),
        {kOptionTemperature, "°C", kMinMediumTemperature, kMaxMediumTemperature},
        {kOptionEquipmentPa, "Pa", 0.0, kMostLoss},
        {kOptionReserve, "%", 0.0, kMostReservePercent},
        LikeDesignInput(kOptionTemperatureDifference, DesignInput::TemperatureDifference),
        {kColumnMinSize, "mm", kLeastSide, kMostSide},
        {kColumnValvePa, "Pa", 0.0, kMostLoss},
        {kColumnFlowLh, "l/h", 0.0, kMostHourlyFlow},
        {kColumnMassFlowKgh, "kg/h", 0.0, kMostHourlyFlow},
    }};
    return rules;
}

// "0 to 100000 m"
std::string RangeText(const NetworkNumberRule& rule)
{
    std::string text = ShortestText(rule.dMin) + " to " + ShortestText(rule.dMax);
    if (!rule.unit.empty())
    {
        text += ' ';
        text += rule.unit;
    }
    return text;
}
} // namespace

const NetworkNumberRule& NetworkRuleOf(NetworkNumber number)
{
    return Rules()[static_cast<std::size_t>(number)];
}

DesignNumber ReadNetworkNumber(NetworkNumber number, std::string_view text)
{
    const DesignNumberReading reading = ReadDesignNumberText(text);
    if (reading.fault == DesignNumberFault::NotANumber)
        return ReadDesignNumber(text);
    const NetworkNumberRule& rule = NetworkRuleOf(number);
    if (!reading.value || *reading.value < rule.dMin || *reading.value > rule.dMax)
        return {std::nullopt, QuotedText(text) + " is outside " + RangeText(rule)};
    return {reading.value, {}};
}
