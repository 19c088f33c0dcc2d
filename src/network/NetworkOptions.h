#pragma once

#include "network/NetworkTable.h"
#include "network/SizeTexts.h"
#include "network/ValveCharacteristic.h"
#include "design/StandardSeries.h"
#include "physics/FluidProperties.h"
#include "physics/PressureGradient.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The kind of air duct a network is built of; water networks use a pipe series instead.
enum class NetworkShape
{
    Rect,  // rectangular ducts: side 2 fixed, side 1 from the rect series
    Round, // round ducts
};

// Which way air flows through a network's fittings: from the fan to the outlets, or from the
// inlets to the fan. Water flows as supply; a two-pipe network's return flows as exhaust.
enum class AirFlow
{
    Supply,
    Exhaust,
};

// How a whole network is computed; the defaults are talvoro-calc's.
struct NetworkOptions
{
    int nMedium = MediumAir;
    double dTemperature = 20.0; // °C
    int nMaterial = 0;          // index into the wall materials
    NetworkShape shape = NetworkShape::Rect;
    AirFlow flowDirection = AirFlow::Supply;
    SeriesId pipeSeries = SeriesId::Steel;
    std::optional<double> maxVelocity; // m/s
    std::optional<double> maxGradient; // Pa/m
    double dSide2 = 0.0;               // mm, the fixed side of rectangular ducts; 0: none given
    double dEquipmentPa = 0.0;         // Pa, the unit's own loss, added to the fan or pump pressure
    double dReservePercent = 0.0;      // design reserve on the fan or pump pressure
    bool bTwoPipe = false;             // supply and return: friction and fittings count twice
    std::optional<double> temperatureDifference; // K, for heat outputs
    std::optional<MinSize> minSize;    // no section sized below it but one with a min_size of its own
    std::optional<double> valvePa;     // Pa, the valves' share of outlet_pa; none: all of it
    ValveCharacteristic valveKv;       // water networks: the valves' presetting; empty: none
    PropertyModel properties = PropertyModel::Reference; // water's; air keeps its fits
};

// The network's options as texts, as a command line or a JSON file's "network" object gives them;
// an option not given keeps its value.
struct NetworkOptionTexts
{
    std::optional<std::string> medium;      // air, water, Luft, Wasser
    std::optional<std::string> temperature;
    std::optional<std::string> material;    // index or name
    std::optional<std::string> shape;       // rect, round
    std::optional<std::string> flowDirection; // supply, exhaust, Zuluft, Abluft
    std::optional<std::string> pipeSeries;  // steel, copper, round
    std::optional<std::string> maxVelocity;
    std::optional<std::string> maxGradient;
    std::optional<std::string> side2;
    std::optional<std::string> equipmentPa;
    std::optional<std::string> reserve;
    std::optional<std::string> twoPipe;     // 1, 0, true, false, yes, no
    std::optional<std::string> temperatureDifference;
    std::optional<std::string> minSize;     // DN 15, 15x1, 100 or a number of mm
    std::optional<std::string> valvePa;
    std::optional<std::string> valveKv;     // "1:0.05,2:0.09,3:0.14"
    std::optional<std::string> properties;  // reference, fit
};

// The names of the options as the "network" object and the JSON output write them.
inline constexpr std::string_view kOptionMedium = "medium";
inline constexpr std::string_view kOptionTemperature = "temperature";
inline constexpr std::string_view kOptionMaterial = "material";
inline constexpr std::string_view kOptionShape = "shape";
inline constexpr std::string_view kOptionFlowDirection = "flow_direction";
inline constexpr std::string_view kOptionPipeSeries = "pipe_series";
inline constexpr std::string_view kOptionMaxVelocity = "max_velocity";
inline constexpr std::string_view kOptionMaxGradient = "max_gradient";
inline constexpr std::string_view kOptionSide2 = "side2";
inline constexpr std::string_view kOptionEquipmentPa = "equipment_pa";
inline constexpr std::string_view kOptionReserve = "reserve";
inline constexpr std::string_view kOptionTwoPipe = "two_pipe";
inline constexpr std::string_view kOptionTemperatureDifference = "temperature_difference";
inline constexpr std::string_view kOptionMinSize = "min_size";
inline constexpr std::string_view kOptionValvePa = "valve_pa";
inline constexpr std::string_view kOptionValveKv = "valve_kv";
inline constexpr std::string_view kOptionProperties = "properties";

// An option's name and where its text is held.
struct NetworkOptionSlot
{
    std::string_view name;
    std::optional<std::string> NetworkOptionTexts::*text;
};

// Every option, in the order of the names above.
std::span<const NetworkOptionSlot> NetworkOptionSlots();

// Texts given later win: the command line's over the file's.
void OverrideOptionTexts(NetworkOptionTexts& texts, const NetworkOptionTexts& over);

// Whether the option of a name (kOptionMedium ...) has a text.
bool IsOptionGiven(const NetworkOptionTexts& texts, std::string_view name);

// Reads every given text into options; numbers strictly, as design numbers (a comma counts as the
// point; not a number or outside the option's range is an error). Returns one error per unreadable
// text, naming the option; options stays unchanged where its text is wrong.
std::vector<NetworkError> ApplyOptionTexts(NetworkOptions& options, const NetworkOptionTexts& texts);

// "supply" or "exhaust", as the JSON output writes the flow direction.
std::string_view FlowDirectionName(AirFlow flow);

// "reference" or "fit", as the options and the JSON output write the property model.
std::string_view PropertyModelName(PropertyModel model);

// The model of a name, "reference" or "fit" in any case; none for another text.
std::optional<PropertyModel> PropertyModelByName(std::string_view name);

// The series that an unsized section is chosen from.
SeriesId SectionSeries(const NetworkOptions& options);

// The duct shape of a name, rect or round, case and surrounding blanks ignored; none for any other text.
std::optional<NetworkShape> ShapeByName(std::string_view name);

// The series of the ducts of a shape.
SeriesId ShapeSeries(NetworkShape shape);
