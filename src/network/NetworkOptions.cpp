#include "network/NetworkOptions.h"

#include "design/DesignNumber.h"
#include "formats/QuotedText.h"
#include "numtext/AsciiCase.h"
#include "numtext/Blanks.h"
#include "sizing/InputNames.h"

#include <array>

namespace
{
constexpr double kHighestTemperature = 100.0; // °C, as far as the water fit reaches
constexpr std::string_view kShapeRect = "rect";
constexpr std::string_view kShapeRound = "round";

class OptionReader
{
public:
    explicit OptionReader(std::vector<NetworkError>& errors) : m_errors(errors) {}

    void Fail(std::string_view name, const std::string& problem)
    {
        m_errors.push_back({std::nullopt, std::string(name), "option " + std::string(name) + ": " + problem});
    }

    // A design number; none (and an error) where the text is none or fails the test.
    template <typename Test>
    std::optional<double> Number(std::string_view name, const std::optional<std::string>& text, Test isValid,
                                 std::string_view requirement)
    {
        if (!text)
            return std::nullopt;
        const DesignNumber number = ReadDesignNumber(*text);
        if (!number.value)
        {
            Fail(name, number.problem);
            return std::nullopt;
        }
        if (!isValid(*number.value))
        {
            Fail(name, QuotedText(*text) + " " + std::string(requirement));
            return std::nullopt;
        }
        return number.value;
    }

private:
    std::vector<NetworkError>& m_errors;
};

bool IsAny(double)
{
    return true;
}

bool IsPositive(double value)
{
    return value > 0.0;
}

bool IsTemperature(double value)
{
    return value <= kHighestTemperature;
}

constexpr std::array<NetworkOptionSlot, 12> kOptionSlots = {{
    {kOptionMedium, &NetworkOptionTexts::medium},
    {kOptionTemperature, &NetworkOptionTexts::temperature},
    {kOptionMaterial, &NetworkOptionTexts::material},
    {kOptionShape, &NetworkOptionTexts::shape},
    {kOptionPipeSeries, &NetworkOptionTexts::pipeSeries},
    {kOptionMaxVelocity, &NetworkOptionTexts::maxVelocity},
    {kOptionMaxGradient, &NetworkOptionTexts::maxGradient},
    {kOptionSide2, &NetworkOptionTexts::side2},
    {kOptionEquipmentPa, &NetworkOptionTexts::equipmentPa},
    {kOptionReserve, &NetworkOptionTexts::reserve},
    {kOptionTwoPipe, &NetworkOptionTexts::twoPipe},
    {kOptionTemperatureDifference, &NetworkOptionTexts::temperatureDifference},
}};

void ReadKinds(NetworkOptions& options, const NetworkOptionTexts& texts, OptionReader& reader)
{
    if (texts.medium)
    {
        if (const std::optional<int> medium = MediumByName(TrimBlanks(*texts.medium)))
            options.nMedium = *medium;
        else
            reader.Fail(kOptionMedium, "unknown medium " + QuotedText(*texts.medium) + "; use air, water, Luft or Wasser");
    }
    if (texts.material)
    {
        if (const std::optional<int> material = MaterialByName(TrimBlanks(*texts.material)))
            options.nMaterial = *material;
        else
            reader.Fail(kOptionMaterial, "unknown material " + QuotedText(*texts.material) +
                                             "; use an index from 0 to 10 or a material's name");
    }
    if (texts.shape)
    {
        const std::string_view shape = TrimBlanks(*texts.shape);
        if (EqualsIgnoringCase(shape, kShapeRect))
            options.shape = NetworkShape::Rect;
        else if (EqualsIgnoringCase(shape, kShapeRound))
            options.shape = NetworkShape::Round;
        else
            reader.Fail(kOptionShape, "unknown shape " + QuotedText(*texts.shape) + "; use rect or round");
    }
    if (texts.pipeSeries)
    {
        if (const std::optional<SeriesId> series = PipeSeriesByName(*texts.pipeSeries))
            options.pipeSeries = *series;
        else
            reader.Fail(kOptionPipeSeries,
                        "unknown pipe series " + QuotedText(*texts.pipeSeries) + "; use steel, copper or round");
    }
    if (texts.twoPipe)
    {
        if (const std::optional<bool> on = SwitchByText(TrimBlanks(*texts.twoPipe)))
            options.bTwoPipe = *on;
        else
            reader.Fail(kOptionTwoPipe,
                        QuotedText(*texts.twoPipe) + " is not a switch value; " + std::string(kSwitchValuesHint));
    }
}

void ReadNumbers(NetworkOptions& options, const NetworkOptionTexts& texts, OptionReader& reader)
{
    if (const auto value = reader.Number(kOptionTemperature, texts.temperature, IsTemperature, "is above 100 °C"))
        options.dTemperature = *value;
    if (const auto value = reader.Number(kOptionMaxVelocity, texts.maxVelocity, IsPositive, "is not above 0"))
        options.maxVelocity = value;
    if (const auto value = reader.Number(kOptionMaxGradient, texts.maxGradient, IsPositive, "is not above 0"))
        options.maxGradient = value;
    if (const auto value = reader.Number(kOptionSide2, texts.side2, IsPositive, "is not above 0"))
        options.dSide2 = *value;
    if (const auto value = reader.Number(kOptionEquipmentPa, texts.equipmentPa, IsAny, ""))
        options.dEquipmentPa = *value;
    if (const auto value = reader.Number(kOptionReserve, texts.reserve, IsAny, ""))
        options.dReservePercent = *value;
    if (const auto value = reader.Number(kOptionTemperatureDifference, texts.temperatureDifference, IsPositive,
                                         "is not above 0"))
        options.temperatureDifference = value;
}

// Options of the other medium would be silently ignored.
void CheckMedium(const NetworkOptions& options, const NetworkOptionTexts& texts, OptionReader& reader)
{
    if (options.nMedium == MediumWater)
    {
        if (texts.shape)
            reader.Fail(kOptionShape, "is for air ducts; water networks take pipe_series");
        return;
    }
    if (texts.pipeSeries)
        reader.Fail(kOptionPipeSeries, "is for water pipes; air networks take shape");
    if (options.bTwoPipe)
        reader.Fail(kOptionTwoPipe, "is for water networks");
    if (texts.temperatureDifference)
        reader.Fail(kOptionTemperatureDifference, "is for water networks");
}
} // namespace

std::span<const NetworkOptionSlot> NetworkOptionSlots()
{
    return kOptionSlots;
}

void OverrideOptionTexts(NetworkOptionTexts& texts, const NetworkOptionTexts& over)
{
    for (const NetworkOptionSlot& slot : kOptionSlots)
        if (over.*slot.text)
            texts.*slot.text = over.*slot.text;
}

bool IsOptionGiven(const NetworkOptionTexts& texts, std::string_view name)
{
    for (const NetworkOptionSlot& slot : kOptionSlots)
        if (slot.name == name)
            return (texts.*slot.text).has_value();
    return false;
}

std::vector<NetworkError> ApplyOptionTexts(NetworkOptions& options, const NetworkOptionTexts& texts)
{
    std::vector<NetworkError> errors;
    OptionReader reader(errors);
    ReadKinds(options, texts, reader);
    ReadNumbers(options, texts, reader);
    CheckMedium(options, texts, reader);
    return errors;
}

SeriesId SectionSeries(const NetworkOptions& options)
{
    if (options.nMedium == MediumWater)
        return options.pipeSeries;
    return options.shape == NetworkShape::Rect ? SeriesId::Rect : SeriesId::Round;
}
