/*
 * Writes a sized network as one JSON object, building the text directly instead of through a
 * document tree. WriteNetworkJson appends the options, one object per section and the summary to a
 * single string and hands it to the stream in blocks. The helpers append to that same string,
 * directly or through JsonObject, so the order of calls is the order of the output, and an inner
 * object or list must be finished before the outer object gets its next key. Table rows and result
 * sections share one index.
 */
#include "network/NetworkJson.h"

#include "network/NetworkFluid.h"
#include "network/NetworkInput.h"
#include "network/WaterFlows.h"
#include "network/OutputBlocks.h"
#include "formats/JsonNumber.h"
#include "formats/JsonString.h"
#include "numtext/Blanks.h"
#include "sizing/InputNames.h"

#include <string>

namespace
{
constexpr std::string_view kNull = "null";

// Appends "key": to a JSON object being written, with the comma before every member but the first.
class JsonObject
{
public:
    // Only the opening brace is written here; the closing one needs a call to Close(), as no
    // destructor adds it. The string is held by reference and must outlive this object.
    explicit JsonObject(std::string& out) : m_out(out) { m_out += '{'; }

    // Returns the output string so that the caller can append the value right behind the colon.
    // Exactly one value must follow each call: Key("parent") += kNull gives "parent":null.
    std::string& Key(std::string_view key)
    {
        if (!m_first)
            m_out += ',';
        m_first = false;
        AppendJsonString(m_out, key);
        m_out += ':';
        return m_out;
    }

    void Number(std::string_view key, double value) { AppendJsonNumber(Key(key), value); }

    // An absent value still writes its key, with null, so the set of keys does not depend on the
    // value.
    void Number(std::string_view key, const std::optional<double>& value)
    {
        if (value)
            AppendJsonNumber(Key(key), *value);
        else
            Key(key) += kNull;
    }

    void Count(std::string_view key, std::size_t value) { Key(key) += std::to_string(value); }

    void String(std::string_view key, std::string_view value) { AppendJsonString(Key(key), value); }

    void Bool(std::string_view key, bool value) { Key(key) += value ? "true" : "false"; }

    void Close() { m_out += '}'; }

private:
    std::string& m_out;
    // Kept per object, so a nested object starts without a comma even when the outer one already
    // has members.
    bool m_first = true;
};

std::string_view ShapeName(NetworkShape shape)
{
    return shape == NetworkShape::Rect ? "rect" : "round";
}

// "valve_kv": [[1, 0.05], [2, 0.09]], null without a characteristic.
void AppendValveCharacteristic(std::string& out, const ValveCharacteristic& points)
{
    if (points.empty())
    {
        out += kNull;
        return;
    }
    out += '[';
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        out += i > 0 ? ",[" : "[";
        AppendJsonNumber(out, points[i].dStep);
        out += ',';
        AppendJsonNumber(out, points[i].dKv);
        out += ']';
    }
    out += ']';
}

void AppendValveOptions(JsonObject& json, const NetworkOptions& options)
{
    json.Number(kOptionValvePa, options.valvePa);
    AppendValveCharacteristic(json.Key(kOptionValveKv), options.valveKv);
}

// Water's property model as an option, then the properties it gives, which a file read back ignores.
void AppendProperties(JsonObject& json, const NetworkOptions& options)
{
    const FluidProperties fluid = NetworkFluid(options);
    json.String(kOptionProperties, PropertyModelName(options.properties));
    json.Number("density", fluid.dDensity);
    json.Number("kinematic_viscosity", fluid.dKinematicViscosity);
    json.Number("heat_capacity", NetworkHeatCapacity(options));
}

// The options; the flow's direction only where it counts, for the fittings of an air network, and
// the min size only where one is given.
void AppendOptions(std::string& out, const NetworkOptions& options, bool bFittings)
{
    JsonObject json(out);
    json.String(kOptionMedium, kMediumNames[static_cast<std::size_t>(options.nMedium)]);
    json.Number(kOptionTemperature, options.dTemperature);
    // Written as the index, not as the material's name. The cast relies on the index not being
    // negative.
    json.Count(kOptionMaterial, static_cast<std::size_t>(options.nMaterial));
    // CheckMedium reports a shape given for water and a pipe series given for air, so writing both
    // would make these options fail when they are read back.
    if (options.nMedium == MediumWater)
        json.String(kOptionPipeSeries, SeriesOf(options.pipeSeries).name);
    else
        json.String(kOptionShape, ShapeName(options.shape));
    if (bFittings && options.nMedium != MediumWater)
        json.String(kOptionFlowDirection, FlowDirectionName(options.flowDirection));
    json.Number(kOptionMaxVelocity, options.maxVelocity);
    json.Number(kOptionMaxGradient, options.maxGradient);
    // A side of 0 means that none was given and goes out as null, not as a measured 0.
    json.Number(kOptionSide2, options.dSide2 > 0.0 ? std::optional<double>(options.dSide2) : std::nullopt);
    json.Number(kOptionEquipmentPa, options.dEquipmentPa);
    json.Number(kOptionReserve, options.dReservePercent);
    if (options.nMedium == MediumWater)
    {
        json.Bool(kOptionTwoPipe, options.bTwoPipe);
        json.Number(kOptionTemperatureDifference, options.temperatureDifference);
        AppendValveOptions(json, options);
        AppendProperties(json, options);
    }
    // The text as it was entered, trimmed, such as "DN 15", rather than the number read from it.
    if (options.minSize)
        json.String(kOptionMinSize, options.minSize->text);
    json.Close();
}

// Each cell goes out as a string just as the table holds it, numbers included. The object of its
// own keeps column names such as "id" or "zeta" apart from the computed members of the same name.
void AppendInput(std::string& out, const NetworkTable& table, std::size_t row)
{
    JsonObject json(out);
    for (std::size_t i = 0; i < table.Columns().size(); ++i)
        json.String(table.Columns()[i], table.Cell(row, i));
    json.Close();
}

// "fittings_zeta" and "fittings": [{"code": "B", "count": 2, "zeta": 0.42}, ...], each item's ζ
// with its count.
void AppendFittings(JsonObject& json, const NetworkFittings& fittings, std::size_t row)
{
    json.Number("fittings_zeta", fittings.zeta[row]);
    // Refers to the same text that json and each item write to, so json must not get another key
    // until the closing bracket is in place.
    std::string& list = json.Key("fittings");
    list += '[';
    // JsonObject sets commas between members only; those between the items of a list are set here.
    bool bFirst = true;
    for (const ListedFitting& listed : fittings.Of(row))
    {
        if (!bFirst)
            list += ',';
        bFirst = false;
        JsonObject item(list);
        item.String("code", FittingCode(listed.item.kind));
        item.Count("count", static_cast<std::size_t>(listed.item.nCount));
        item.Number("zeta", listed.dZeta);
        item.Close();
    }
    list += ']';
}

void AppendSection(std::string& out, const NetworkTable& table, const NetworkResult& result, std::size_t row,
                   std::size_t idColumn)
{
    const SectionFigures& f = result.sections[row];
    JsonObject json(out);
    json.String("id", TrimBlanks(table.Cell(row, idColumn)));
    // The parent is found by its row and named by that row's trimmed id, so the name equals the
    // parent's own "id" member however the section's parent cell was written.
    if (f.nParentRow != kNoSection)
        json.String("parent", TrimBlanks(table.Cell(f.nParentRow, idColumn)));
    else
        json.Key("parent") += kNull;
    json.Number("flow_m3h", f.dFlowM3h);
    json.Number("flow_ls", f.dFlowLs);
    json.String("size", f.SizeText());
    json.Number("side1", f.Side1());
    json.Number("side2", f.Side2());
    json.Number("diameter", f.Diameter());
    json.Number("velocity", f.dVelocity);
    json.Number("gradient", f.dGradient);
    json.Number("friction_pa", f.dFriction);
    json.Number("zeta", f.dZeta);
    if (result.fittings)
        AppendFittings(json, *result.fittings, row);
    json.Number("fittings_pa", f.dFittings);
    json.Number("section_pa", f.dSection);
    json.Number("outlet_flow_m3h", f.OutletFlowM3h());
    json.Number("outlet_pa", f.dOutletPa);
    json.Number("path_pa", f.dPathPa);
    json.Number("throttle_pa", f.ThrottlePa());
    json.Bool("critical", f.bCritical);
    AppendInput(json.Key("input"), table, row);
    // Several warnings are joined into one string: "a" and "b" become "a; b". Without warnings the
    // member is left out instead of being null.
    if (const std::span<const SectionWarning> warnings = WarningsOf(result, row); !warnings.empty())
    {
        std::string warning;
        for (const SectionWarning& each : warnings)
            warning += (warning.empty() ? "" : "; ") + each.text;
        json.String("warning", warning);
    }
    // Keys and figures are paired by position, litres with key 0 and kilograms with key 1.
    // AppendSummary relies on the same order in kWaterFlowKeys.
    if (result.water)
    {
        const HourlyFlow flow = HourlyFlowOf(f.dFlowLs, result.water->fluid.dDensity);
        json.Number(kWaterFlowKeys[0], flow.dLitres);
        json.Number(kWaterFlowKeys[1], flow.dKilograms);
    }
    if (result.valves)
    {
        // Indexed by section row, not by a running number of outlets, so there must be an entry
        // for each row.
        const OutletValve& valve = result.valves->outlets[row];
        json.Number("kv", valve.Kv());
        json.Number("presetting", valve.Presetting());
        json.Number("authority", valve.Authority());
    }
    json.Close();
}

void AppendSummary(std::string& out, const NetworkResult& result)
{
    const NetworkSummary& summary = result.summary;
    JsonObject json(out);
    std::string& path = json.Key("critical_path");
    path += '[';
    for (std::size_t i = 0; i < summary.criticalPath.size(); ++i)
    {
        if (i > 0)
            path += ',';
        AppendJsonString(path, summary.criticalPath[i]);
    }
    path += ']';
    json.String("critical_outlet", summary.strCriticalOutlet);
    json.Number("critical_pa", summary.dCriticalPa);
    json.Number("pressure_pa", summary.dPressurePa);
    json.Number("flow_m3h", summary.dFlowM3h);
    json.Number("flow_ls", summary.dFlowLs);
    json.Count("sections", summary.nSections);
    json.Number("length_m", summary.dLengthM);
    if (result.water)
    {
        const HourlyFlow flow = HourlyFlowOf(summary.dFlowLs, result.water->fluid.dDensity);
        json.Number(kWaterFlowKeys[0], flow.dLitres);
        json.Number(kWaterFlowKeys[1], flow.dKilograms);
        // The same figure as "flow_m3h" above, given again beside the pump head.
        json.Number("pump_flow_m3h", summary.dFlowM3h);
        json.Number("pump_head_m", summary.dPumpHeadM);
    }
    json.Close();
}
} // namespace

void WriteNetworkJson(std::ostream& out, const NetworkTable& table, const NetworkResult& result,
                      const NetworkOptions& options)
{
    std::string text = "{\"network\":";
    // Whether the flow direction is written depends on the table having a fittings column, not on
    // what the cells contain.
    AppendOptions(text, options, ColumnIndex(table, kColumnFittings).has_value());
    text += ",\"sections\":[";
    // Without an id column the cells of the first column serve as ids.
    const std::size_t idColumn = ColumnIndex(table, kColumnId).value_or(0);
    for (std::size_t row = 0; row < result.sections.size(); ++row)
    {
        // Decided by the row and not by whether text is empty, since a block written just before
        // leaves it empty in the middle of the list.
        if (row > 0)
            text += ',';
        AppendSection(text, table, result, row, idColumn);
        // Checked after each whole section, so a block can exceed the limit by up to one section's
        // text. Memory for the text is thus bounded by a block and a section instead of growing
        // with the network.
        if (text.size() >= kOutputBlockBytes)
        {
            out << text;
            text.clear();
        }
    }
    text += "],\"summary\":";
    AppendSummary(text, result);
    text += "}\n";
    // Writes what is left since the last block, at least the summary. The stream's state is not
    // examined here, so a failed write shows only on out itself.
    out << text;
}
