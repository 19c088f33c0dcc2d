#include "network/ValveCharacteristic.h"

#include "design/DesignNumber.h"
#include "formats/QuotedText.h"
#include "numtext/ShortestText.h"

#include <algorithm>

namespace
{
constexpr char kPointJoint = ',';
constexpr char kPointJointWithDecimalComma = ';';
constexpr char kStepKvJoint = ':';
constexpr std::size_t kLeastPoints = 2;

// The pieces of text between the joints.
std::vector<std::string_view> Split(std::string_view text, char joint)
{
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;)
    {
        const std::size_t end = text.find(joint, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

std::optional<ValvePoint> ReadPoint(std::string_view text, std::string& problem)
{
    const std::size_t colon = text.find(kStepKvJoint);
    if (colon == std::string_view::npos)
    {
        problem = QuotedText(text) + " is no point step:kv";
        return std::nullopt;
    }
    const DesignNumber step = ReadDesignNumber(text.substr(0, colon));
    const DesignNumber kv = ReadDesignNumber(text.substr(colon + 1));
    if (!step.value || !kv.value)
    {
        problem = "point " + QuotedText(text) + ": " + (step.value ? kv.problem : step.problem);
        return std::nullopt;
    }
    return ValvePoint{*step.value, *kv.value};
}

bool Rising(const ValveCharacteristic& points)
{
    return std::adjacent_find(points.begin(), points.end(), [](const ValvePoint& a, const ValvePoint& b) {
               return b.dStep <= a.dStep || b.dKv <= a.dKv;
           }) == points.end();
}
} // namespace

ValveCharacteristicReading ReadValveCharacteristic(std::string_view text)
{
    const char joint = text.find(kPointJointWithDecimalComma) != std::string_view::npos ? kPointJointWithDecimalComma
                                                                                         : kPointJoint;
    ValveCharacteristicReading reading;
    ValveCharacteristic points;
    for (const std::string_view piece : Split(text, joint))
    {
        const std::optional<ValvePoint> point = ReadPoint(piece, reading.problem);
        if (!point)
            return reading;
        points.push_back(*point);
    }
    if (points.size() < kLeastPoints)
        reading.problem = "a valve characteristic needs at least two points step:kv";
    else if (!Rising(points))
        reading.problem = "steps and kv must both rise from point to point";
    else
        reading.points = std::move(points);
    return reading;
}

std::string ValveCharacteristicText(const ValveCharacteristic& points)
{
    std::string text;
    for (const ValvePoint& point : points)
    {
        if (!text.empty())
            text += kPointJoint;
        text += ShortestText(point.dStep) + kStepKvJoint + ShortestText(point.dKv);
    }
    return text;
}

Presetting PresettingFor(const ValveCharacteristic& points, double dKv)
{
    if (dKv < points.front().dKv)
        return {points.front().dStep, true};
    if (dKv > points.back().dKv)
        return {points.back().dStep, true};
    const auto upper = std::lower_bound(points.begin(), points.end(), dKv,
                                        [](const ValvePoint& point, double kv) { return point.dKv < kv; });
    if (upper == points.begin())
        return {upper->dStep, false};
    const ValvePoint& lower = *(upper - 1);
    const double dShare = (dKv - lower.dKv) / (upper->dKv - lower.dKv);
    return {lower.dStep + dShare * (upper->dStep - lower.dStep), false};
}
