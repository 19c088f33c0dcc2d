#include "design/DesignInputs.h"

#include "design/DesignNumber.h"
#include "numtext/Blanks.h"
#include "numtext/ShortestText.h"
#include "physics/PressureGradient.h"
#include "sizing/SizingRecord.h"

namespace
{
// Plausible values: a run of up to 100 km, fittings of up to Σζ = 1000, a target gradient of 0.001 to
// 100 000 Pa/m, a heat output of up to 100 MW carried at a temperature difference of 0.1 to 100 K.
constexpr std::array<DesignInputRule, kDesignInputCount> kInputs = {{
    {"length", "Länge", "m", 0.0, 100000.0, DesignPiece::Run},
    {"zeta", "Σζ", "", 0.0, 1000.0, DesignPiece::Run},
    {"target_gradient", "Ziel-Druckgefälle", "Pa/m", 0.001, 100000.0, DesignPiece::Target},
    {"heat_output", "Wärmeleistung", "kW", 0.0, 100000.0, DesignPiece::Heat},
    {"temperature_difference", "Spreizung ΔT", "K", 0.1, 100.0, DesignPiece::Heat},
}};

constexpr std::string_view kOnlyForWater = "Nur für Wasser.";
constexpr std::string_view kFlowIsAResult =
    "Im Modus „Volumenstrom berechnen“ ist der Volumenstrom ein Ergebnis, keine Eingabe.";
constexpr std::string_view kTakenInLitres =
    "Übernommen wird der Volumenstrom in l/s, mit den zwei Nachkommastellen des l/s-Felds.";

std::string RangeText(const DesignInputRule& rule)
{
    std::string text = ShortestText(rule.dMin) + " bis " + ShortestText(rule.dMax);
    if (!rule.unit.empty())
    {
        text += ' ';
        text += rule.unit;
    }
    return text;
}

bool IsHeatInput(DesignInput input)
{
    return RuleOf(input).piece == DesignPiece::Heat;
}

// A piece with an unusable input is asked for with none of its inputs, so that it computes nothing.
void DropPiece(DesignRequest& request, DesignPiece piece)
{
    for (std::size_t i = 0; i < kDesignInputCount; ++i)
    {
        const auto input = static_cast<DesignInput>(i);
        if (RuleOf(input).piece == piece)
            DesignValueOf(request, input).reset();
    }
}
} // namespace

std::optional<double>& DesignValueOf(DesignRequest& request, DesignInput input)
{
    switch (input)
    {
    case DesignInput::Length:
        return request.length;
    case DesignInput::Zeta:
        return request.zeta;
    case DesignInput::TargetGradient:
        return request.targetGradient;
    case DesignInput::HeatOutput:
        return request.heatOutput;
    case DesignInput::TemperatureDifference:
        break;
    }
    return request.temperatureDifference;
}

const DesignInputRule& RuleOf(DesignInput input)
{
    return kInputs[static_cast<std::size_t>(input)];
}

std::string NotANumberMessage(DesignInput input)
{
    const DesignInputRule& rule = RuleOf(input);
    return std::string(rule.name) + ": keine Zahl (" + RangeText(rule) + ")";
}

std::string OutsideRangeMessage(DesignInput input)
{
    const DesignInputRule& rule = RuleOf(input);
    return std::string(rule.name) + ": außerhalb von " + RangeText(rule);
}

bool IsWithinRange(DesignInput input, double dValue)
{
    const DesignInputRule& rule = RuleOf(input);
    return dValue >= rule.dMin && dValue <= rule.dMax;
}

DesignInputReading ReadDesignInput(DesignInput input, std::string_view text)
{
    if (TrimBlanks(text).empty())
        return {};
    const DesignNumberReading reading = ReadDesignNumberText(text);
    if (reading.fault == DesignNumberFault::NotANumber)
        return {std::nullopt, NotANumberMessage(input)};
    if (!reading.value || !IsWithinRange(input, *reading.value))
        return {std::nullopt, OutsideRangeMessage(input)};
    return {reading.value, {}};
}

DesignForm ReadDesignForm(const DesignInputTexts& texts, int nMedium, std::optional<SeriesId> pipeSeries)
{
    const bool bWater = nMedium == MediumWater;
    DesignForm form;
    form.request.details = true;
    form.request.standard = true;
    if (bWater)
        form.request.pipeSeries = pipeSeries;
    for (std::size_t i = 0; i < kDesignInputCount; ++i)
    {
        const auto input = static_cast<DesignInput>(i);
        if (IsHeatInput(input) && !bWater)
            continue;
        DesignInputReading reading = ReadDesignInput(input, texts[i]);
        DesignValueOf(form.request, input) = reading.value;
        form.messages[i] = std::move(reading.message);
    }
    for (const DesignPiece piece : {DesignPiece::Run, DesignPiece::Target, DesignPiece::Heat})
        if (HasUnusableInput(form, piece))
            DropPiece(form.request, piece);
    return form;
}

bool HasUnusableInput(const DesignForm& form, DesignPiece piece)
{
    for (std::size_t i = 0; i < kDesignInputCount; ++i)
        if (kInputs[i].piece == piece && !form.messages[i].empty())
            return true;
    return false;
}

std::vector<std::string> SectionTexts(const DesignForm& form, const DesignResult& design, DesignPiece piece)
{
    if (HasUnusableInput(form, piece))
        return std::vector<std::string>(LinesOf(piece).size(), std::string(kNoFigure));
    if (!IsRequested(design, piece))
        return {};
    return PieceTexts(design, piece);
}

bool TakesHeatFlow(int nMedium, int nMode)
{
    return nMedium == MediumWater && nMode != ModeFlow;
}

std::string_view HeatTransferNote(int nMedium, int nMode)
{
    if (nMedium != MediumWater)
        return kOnlyForWater;
    if (nMode == ModeFlow)
        return kFlowIsAResult;
    return kTakenInLitres;
}
