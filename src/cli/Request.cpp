#include "cli/Request.h"

#include "formats/QuotedText.h"

#include "numtext/TextMatch.h"
#include "design/DesignInputs.h"
#include "sizing/InputNames.h"

#include <utility>

namespace
{
DesignInput DesignInputOf(Input input)
{
    switch (input)
    {
    case Input::TargetGradient:
        return DesignInput::TargetGradient;
    case Input::Length:
        return DesignInput::Length;
    case Input::Zeta:
        return DesignInput::Zeta;
    case Input::HeatOutput:
        return DesignInput::HeatOutput;
    default:
        break;
    }
    return DesignInput::TemperatureDifference;
}

// A value that is no number or lies outside the input's range is refused with the message that the
// design sections show beside the field; an option or a cell given blank asks for a number too.
std::optional<std::string> SetDesignNumber(DesignRequest& design, Input input, std::string_view text)
{
    const DesignInput designInput = DesignInputOf(input);
    DesignInputReading reading = ReadDesignInput(designInput, text);
    if (!reading.value)
        return QuotedText(text) + ": " +
               (reading.message.empty() ? NotANumberMessage(designInput) : std::move(reading.message));
    DesignValueOf(design, designInput) = reading.value;
    return std::nullopt;
}

std::optional<int> ParseSwitch(std::string_view text)
{
    if (const std::optional<bool> on = SwitchByText(text))
        return *on ? 1 : 0;
    return std::nullopt;
}
} // namespace

std::optional<std::string> SetInput(CalculationRequest& request, Input input, std::string_view text)
{
    const std::string_view trimmed = TrimBlanks(text);
    switch (input)
    {
    case Input::Mode:
        if (const std::optional<int> mode = IndexIgnoringCase(kModeNames, trimmed))
        {
            request.mode = *mode;
            return std::nullopt;
        }
        return "unknown mode " + QuotedText(text) + "; use flow, velocity or dimensions";
    case Input::Medium:
        if (const std::optional<int> medium = MediumByName(trimmed))
        {
            request.medium = *medium;
            return std::nullopt;
        }
        return "unknown medium " + QuotedText(text) + "; use air, water, Luft or Wasser";
    case Input::Material:
        if (const std::optional<int> material = MaterialByName(trimmed))
        {
            request.material = *material;
            return std::nullopt;
        }
        return "unknown material " + QuotedText(text) + "; use an index from 0 to 10 or a name that --help lists";
    case Input::Round:
    case Input::Litres:
        if (const std::optional<int> on = ParseSwitch(trimmed))
        {
            (input == Input::Round ? request.round : request.litres) = *on;
            return std::nullopt;
        }
        return QuotedText(text) + " is not a switch value; " + std::string(kSwitchValuesHint);
    case Input::Details:
    case Input::Standard:
        if (const std::optional<int> on = ParseSwitch(trimmed))
        {
            (input == Input::Details ? request.design.details : request.design.standard) = *on != 0;
            return std::nullopt;
        }
        return QuotedText(text) + " is not a switch value; " + std::string(kSwitchValuesHint);
    case Input::PipeSeries:
        if (const std::optional<SeriesId> series = PipeSeriesByName(trimmed))
        {
            request.design.pipeSeries = *series;
            return std::nullopt;
        }
        return "unknown pipe series " + QuotedText(text) + "; use steel, copper or round";
    case Input::TargetGradient:
    case Input::Length:
    case Input::Zeta:
    case Input::HeatOutput:
    case Input::TemperatureDifference:
        return SetDesignNumber(request.design, input, text);
    default:
        break;
    }
    request.fieldTexts[*FieldOf(input)] = text;
    return std::nullopt;
}
