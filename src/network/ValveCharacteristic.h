#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One point of a radiator valve's presetting characteristic: at this step the valve passes kv m³/h
// at a loss of 1 bar.
struct ValvePoint
{
    double dStep = 0.0;
    double dKv = 0.0; // m³/h

    bool operator==(const ValvePoint&) const = default;
};

// The points in rising order of both step and kv; straight between them.
using ValveCharacteristic = std::vector<ValvePoint>;

// A characteristic, or what is wrong with its text in a few words.
struct ValveCharacteristicReading
{
    std::optional<ValveCharacteristic> points;
    std::string problem;
};

// "1:0.05,2:0.09,3:0.14": step and kv joined by a colon, the points by commas, or by semicolons
// where the numbers carry a decimal comma ("1:0,05;2:0,09"). At least two points, steps and kv
// both strictly rising.
ValveCharacteristicReading ReadValveCharacteristic(std::string_view text);

// The text ReadValveCharacteristic reads back to the same points: "1:0.05,2:0.09".
std::string ValveCharacteristicText(const ValveCharacteristic& points);

// The step at which the characteristic gives kv, straight between its points; outside it, its
// nearest end, told by bOutside.
struct Presetting
{
    double dStep = 0.0;
    bool bOutside = false;
};
Presetting PresettingFor(const ValveCharacteristic& points, double dKv);
