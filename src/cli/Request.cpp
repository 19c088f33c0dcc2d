#include "cli/Request.h"

#include "formats/QuotedText.h"

#include "cli/TextMatch.h"
#include "design/DesignInputs.h"
#include "physics/WallMaterials.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace
{
// German spreadsheets write "ja" and "nein".
constexpr std::array<std::string_view, 4> kSwitchOnTexts = {"1", "true", "yes", "ja"};
constexpr std::array<std::string_view, 4> kSwitchOffTexts = {"0", "false", "no", "nein"};
constexpr std::string_view kSwitchHint = " is not a switch value; use 1, 0, true, false, yes, no, ja or nein";

template <std::size_t N>
std::optional<int> IndexIgnoringCase(const std::array<std::string_view, N>& names, std::string_view text)
{
    for (std::size_t i = 0; i < N; ++i)
        if (EqualsIgnoringCase(names[i], text))
            return static_cast<int>(i);
    return std::nullopt;
}

// Spellings accepted besides the list texts, which keep the dialog's own: today's spelling
// of "Stahl, stark verostet". "Gusseisen" needs none, as "ss" stands for "ß" anyway.
struct ExtraSpelling
{
    std::string_view name;
    int material;
};
constexpr std::array<ExtraSpelling, 1> kExtraMaterialSpellings = {{{"Stahl, stark verrostet", 6}}};

std::optional<int> ParseMaterial(std::string_view text)
{
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    {
        int index = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
        if (ec == std::errc{} && end == text.data() + text.size() &&
            static_cast<std::size_t>(index) < kWallMaterialTexts.size())
            return index;
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kWallMaterialTexts.size(); ++i)
        if (EqualsAsName(kWallMaterialTexts[i], text))
            return static_cast<int>(i);
    for (const ExtraSpelling& spelling : kExtraMaterialSpellings)
        if (EqualsAsName(spelling.name, text))
            return spelling.material;
    return std::nullopt;
}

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

std::optional<double>& DesignNumberOf(DesignRequest& design, DesignInput input)
{
    switch (input)
    {
    case DesignInput::TargetGradient:
        return design.targetGradient;
    case DesignInput::Length:
        return design.length;
    case DesignInput::Zeta:
        return design.zeta;
    case DesignInput::HeatOutput:
        return design.heatOutput;
    case DesignInput::TemperatureDifference:
        break;
    }
    return design.temperatureDifference;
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
    DesignNumberOf(design, designInput) = reading.value;
    return std::nullopt;
}

std::optional<int> ParseSwitch(std::string_view text)
{
    if (IndexIgnoringCase(kSwitchOnTexts, text))
        return 1;
    if (IndexIgnoringCase(kSwitchOffTexts, text))
        return 0;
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
        if (const std::optional<int> medium = IndexIgnoringCase(kMediumNames, trimmed))
        {
            request.medium = *medium;
            return std::nullopt;
        }
        if (const std::optional<int> medium = IndexIgnoringCase(kMediumTexts, trimmed))
        {
            request.medium = *medium;
            return std::nullopt;
        }
        return "unknown medium " + QuotedText(text) + "; use air, water, Luft or Wasser";
    case Input::Material:
        if (const std::optional<int> material = ParseMaterial(trimmed))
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
        return QuotedText(text) + std::string(kSwitchHint);
    case Input::Details:
    case Input::Standard:
        if (const std::optional<int> on = ParseSwitch(trimmed))
        {
            (input == Input::Details ? request.design.details : request.design.standard) = *on != 0;
            return std::nullopt;
        }
        return QuotedText(text) + std::string(kSwitchHint);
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
