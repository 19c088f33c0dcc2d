/*
 * Turns option texts into typed NetworkOptions and converts between option names and enum values
 * in both directions. ApplyOptionTexts passes one OptionReader through the reading steps, which
 * note each problem and carry on, so a single call reports the problems of all options together.
 * The check of options against the medium comes last because it needs the values read before it. A
 * single table ties each option's name to its text member and serves the functions that override,
 * look up or list options.
 */
#include "network/NetworkOptions.h"

#include "network/NetworkRanges.h"
#include "formats/QuotedText.h"
#include "numtext/AsciiCase.h"
#include "numtext/Blanks.h"
#include "sizing/InputNames.h"

#include <array>

namespace
{
constexpr std::string_view kShapeRect = "rect";
constexpr std::string_view kShapeRound = "round";

constexpr std::string_view kPropertiesReference = "reference";
constexpr std::string_view kPropertiesFit = "fit";

constexpr std::string_view kFlowSupply = "supply";
constexpr std::string_view kFlowExhaust = "exhaust";

struct NamedFlow
{
    std::string_view name;
    AirFlow flow;
};

// The German names are accepted as input only; FlowDirectionName gives the English ones. The
// comparison ignores case, so "ZULUFT" is read as supply.
constexpr std::array<NamedFlow, 4> kFlowDirectionNames = {{
    {kFlowSupply, AirFlow::Supply},
    {kFlowExhaust, AirFlow::Exhaust},
    {"Zuluft", AirFlow::Supply},
    {"Abluft", AirFlow::Exhaust},
}};

// Gathers errors in the caller's vector, which must outlive the reader. Reading goes on after a
// failure, so one wrong option does not hide the next.
class OptionReader
{
public:
    explicit OptionReader(std::vector<NetworkError>& errors) : m_errors(errors) {}

    void Fail(std::string_view name, const std::string& problem)
    {
        // The name is stored twice, as a field of its own and at the start of the message, as in
        // "option two_pipe: is for water networks". Callers therefore pass only the problem.
        m_errors.push_back({std::nullopt, std::string(name), "option " + std::string(name) + ": " + problem});
    }

    // A number within its range; none (and an error) where the text is none or wrong.
    std::optional<double> Number(NetworkNumber kind, const std::optional<std::string>& text)
    {
        if (!text)
            return std::nullopt;
        const DesignNumber number = ReadNetworkNumber(kind, *text);
        // The name comes from the rule for this kind of number and not from kOptionSlots, so the
        // caller need not pass it.
        if (!number.value)
            Fail(NetworkRuleOf(kind).name, number.problem);
        return number.value;
    }

private:
    std::vector<NetworkError>& m_errors;
};

// An option without a row here is not overridden by OverrideOptionTexts and counts as not given in
// IsOptionGiven. The reading functions below name the members directly, so a new option needs a
// step there too. The array size must match the rows: with too few rows, the remaining slots would
// hold a null member pointer, which OverrideOptionTexts would use.
constexpr std::array<NetworkOptionSlot, 17> kOptionSlots = {{
    {kOptionMedium, &NetworkOptionTexts::medium},
    {kOptionTemperature, &NetworkOptionTexts::temperature},
    {kOptionMaterial, &NetworkOptionTexts::material},
    {kOptionShape, &NetworkOptionTexts::shape},
    {kOptionFlowDirection, &NetworkOptionTexts::flowDirection},
    {kOptionPipeSeries, &NetworkOptionTexts::pipeSeries},
    {kOptionMaxVelocity, &NetworkOptionTexts::maxVelocity},
    {kOptionMaxGradient, &NetworkOptionTexts::maxGradient},
    {kOptionSide2, &NetworkOptionTexts::side2},
    {kOptionEquipmentPa, &NetworkOptionTexts::equipmentPa},
    {kOptionReserve, &NetworkOptionTexts::reserve},
    {kOptionTwoPipe, &NetworkOptionTexts::twoPipe},
    {kOptionTemperatureDifference, &NetworkOptionTexts::temperatureDifference},
    {kOptionMinSize, &NetworkOptionTexts::minSize},
    {kOptionValvePa, &NetworkOptionTexts::valvePa},
    {kOptionValveKv, &NetworkOptionTexts::valveKv},
    {kOptionProperties, &NetworkOptionTexts::properties},
}};

void ReadFlowDirection(NetworkOptions& options, const std::string& text, OptionReader& reader)
{
    // The trimmed name is compared, while the message below quotes the text as it was given.
    const std::string_view name = TrimBlanks(text);
    for (const NamedFlow& entry : kFlowDirectionNames)
    {
        if (EqualsIgnoringCase(name, entry.name))
        {
            options.flowDirection = entry.flow;
            return;
        }
    }
    reader.Fail(kOptionFlowDirection,
                "unknown flow direction " + QuotedText(text) + "; use supply, exhaust, Zuluft or Abluft");
}

void ReadKinds(NetworkOptions& options, const NetworkOptionTexts& texts, OptionReader& reader)
{
    // An unknown medium leaves the earlier one in place, and CheckMedium then judges by that.
    // Starting from the defaults, medium "watr" with pipe_series "steel" gives two errors: the
    // unknown medium, and a pipe series given for air.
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
    // ShapeByName trims blanks itself, so the text goes in as it is, unlike the medium's and the
    // material's.
    if (texts.shape)
    {
        if (const std::optional<NetworkShape> shape = ShapeByName(*texts.shape))
            options.shape = *shape;
        else
            reader.Fail(kOptionShape, "unknown shape " + QuotedText(*texts.shape) + "; use rect or round");
    }
    if (texts.flowDirection)
        ReadFlowDirection(options, *texts.flowDirection, reader);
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
        // Tests whether the text is a switch value at all, not whether it is on: "no" yields an
        // optional that holds false, which takes this branch and turns the option off.
        if (const std::optional<bool> on = SwitchByText(TrimBlanks(*texts.twoPipe)))
            options.bTwoPipe = *on;
        else
            reader.Fail(kOptionTwoPipe,
                        QuotedText(*texts.twoPipe) + " is not a switch value; " + std::string(kSwitchValuesHint));
    }
    if (texts.properties)
    {
        if (const std::optional<PropertyModel> model = PropertyModelByName(*texts.properties))
            options.properties = *model;
        else
            reader.Fail(kOptionProperties,
                        "unknown property model " + QuotedText(*texts.properties) + "; use reference or fit");
    }
}

void ReadNumbers(NetworkOptions& options, const NetworkOptionTexts& texts, OptionReader& reader)
{
    // These conditions ask whether a number was read, not whether it is nonzero, so a 0 within the
    // range replaces an earlier value.
    if (const auto value = reader.Number(NetworkNumber::Temperature, texts.temperature))
        options.dTemperature = *value;
    if (const auto value = reader.Number(NetworkNumber::MaxVelocity, texts.maxVelocity))
        options.maxVelocity = value;
    if (const auto value = reader.Number(NetworkNumber::MaxGradient, texts.maxGradient))
        options.maxGradient = value;
    if (const auto value = reader.Number(NetworkNumber::Side2, texts.side2))
        options.dSide2 = *value;
    if (const auto value = reader.Number(NetworkNumber::EquipmentPa, texts.equipmentPa))
        options.dEquipmentPa = *value;
    if (const auto value = reader.Number(NetworkNumber::Reserve, texts.reserve))
        options.dReservePercent = *value;
    if (const auto value = reader.Number(NetworkNumber::TemperatureDifference, texts.temperatureDifference))
        options.temperatureDifference = value;
    // Sizes such as "15x1" are not plain numbers and so bypass reader.Number. The text is copied
    // and kept beside the value because the JSON output writes the size in the user's wording.
    if (texts.minSize)
    {
        const std::string_view text = TrimBlanks(*texts.minSize);
        const DesignNumber size = ReadMinSize(text);
        if (size.value)
            options.minSize = MinSize{std::string(text), *size.value};
        else
            reader.Fail(kOptionMinSize, size.problem);
    }
    if (const auto value = reader.Number(NetworkNumber::ValvePa, texts.valvePa))
        options.valvePa = value;
}

void ReadValveKv(NetworkOptions& options, const NetworkOptionTexts& texts, OptionReader& reader)
{
    if (!texts.valveKv)
        return;
    // Not const, so that the points can be moved into options instead of copied. On failure the
    // earlier characteristic stays.
    ValveCharacteristicReading reading = ReadValveCharacteristic(TrimBlanks(*texts.valveKv));
    if (reading.points)
        options.valveKv = std::move(*reading.points);
    else
        reader.Fail(kOptionValveKv, reading.problem);
}

// Options of the other medium would be silently ignored.
void CheckMedium(const NetworkOptions& options, const NetworkOptionTexts& texts, OptionReader& reader)
{
    if (options.nMedium == MediumWater)
    {
        // The presence of a text is enough, whether or not it could be read: shape "oval" in a
        // water network gives one error from ReadKinds and another here.
        if (texts.shape)
            reader.Fail(kOptionShape, "is for air ducts; water networks take pipe_series");
        if (texts.flowDirection)
            reader.Fail(kOptionFlowDirection, "is for air ducts; water flows as supply, a two-pipe return as exhaust");
        return;
    }
    if (texts.pipeSeries)
        reader.Fail(kOptionPipeSeries, "is for water pipes; air networks take shape");
    // Unlike its neighbours this looks at the value and not at the text, so two_pipe "no" is
    // accepted for an air network, while a valve_pa is reported whatever its figure.
    if (options.bTwoPipe)
        reader.Fail(kOptionTwoPipe, "is for water networks");
    if (texts.temperatureDifference)
        reader.Fail(kOptionTemperatureDifference, "is for water networks");
    if (texts.valvePa)
        reader.Fail(kOptionValvePa, "is for water networks");
    if (texts.valveKv)
        reader.Fail(kOptionValveKv, "is for water networks");
}
} // namespace

std::span<const NetworkOptionSlot> NetworkOptionSlots()
{
    // The table is a constant with static storage, so the span stays valid for the whole run of
    // the program.
    return kOptionSlots;
}

void OverrideOptionTexts(NetworkOptionTexts& texts, const NetworkOptionTexts& over)
{
    // The member pointer selects the same field in both objects. With max_velocity "1.5" in texts
    // and "2" in over the result is "2"; where over has none, "1.5" stays. An empty string still
    // counts as given and replaces the earlier text.
    for (const NetworkOptionSlot& slot : kOptionSlots)
        if (over.*slot.text)
            texts.*slot.text = over.*slot.text;
}

// The name must match exactly, case included. An unknown name gives false, just like an option
// without a text.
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
    // ReadKinds has to run before CheckMedium, which uses the medium and the two-pipe switch that
    // it sets. Readable texts are applied even when others fail, so options may be partly changed
    // when errors are returned.
    ReadKinds(options, texts, reader);
    ReadNumbers(options, texts, reader);
    ReadValveKv(options, texts, reader);
    CheckMedium(options, texts, reader);
    return errors;
}

std::string_view FlowDirectionName(AirFlow flow)
{
    return flow == AirFlow::Supply ? kFlowSupply : kFlowExhaust;
}

std::string_view PropertyModelName(PropertyModel model)
{
    // Uses the same constants that PropertyModelByName compares with, so a written name reads back
    // as the same model.
    return model == PropertyModel::Reference ? kPropertiesReference : kPropertiesFit;
}

std::optional<PropertyModel> PropertyModelByName(std::string_view name)
{
    const std::string_view trimmed = TrimBlanks(name);
    if (EqualsIgnoringCase(trimmed, kPropertiesReference))
        return PropertyModel::Reference;
    if (EqualsIgnoringCase(trimmed, kPropertiesFit))
        return PropertyModel::Fit;
    return std::nullopt;
}

SeriesId SectionSeries(const NetworkOptions& options)
{
    // Shape and pipe series both hold a value at all times, so the medium decides which one
    // counts. The defaults give the rectangular series for air, although pipeSeries is set to
    // steel.
    if (options.nMedium == MediumWater)
        return options.pipeSeries;
    return ShapeSeries(options.shape);
}

std::optional<NetworkShape> ShapeByName(std::string_view name)
{
    const std::string_view shape = TrimBlanks(name);
    if (EqualsIgnoringCase(shape, kShapeRect))
        return NetworkShape::Rect;
    if (EqualsIgnoringCase(shape, kShapeRound))
        return NetworkShape::Round;
    return std::nullopt;
}

SeriesId ShapeSeries(NetworkShape shape)
{
    // Any shape other than Rect takes the round series, so a further shape would need its own case
    // here.
    return shape == NetworkShape::Rect ? SeriesId::Rect : SeriesId::Round;
}
