#include "network/BalancingTexts.h"

#include "network/NetworkBalancing.h"
#include "network/NetworkInput.h"
#include "network/NetworkRanges.h"
#include "numtext/AsciiCase.h"
#include "numtext/Blanks.h"
#include "numtext/FormatFixed.h"
#include "numtext/ShortestText.h"

#include <optional>

namespace
{
constexpr double kLitresPerCubicMetre = 1000.0;
constexpr int kDecimalsFlowLh = 0; // whole litres, as heating engineers read a radiator's flow

// The columns that name an outlet, as a table may carry them beside its figures.
constexpr std::array<std::string_view, 3> kNameColumns = {"room", "raum", "name"};

std::string ValveFigureText(const std::optional<double>& value, int nDecimals)
{
    return value ? FormatFixed(*value, nDecimals) : std::string();
}

std::optional<std::size_t> NameColumn(const NetworkTable& table)
{
    for (std::size_t i = 0; i < table.Columns().size(); ++i)
        for (const std::string_view name : kNameColumns)
            if (EqualsIgnoringCase(TrimBlanks(table.Columns()[i]), name))
                return i;
    return std::nullopt;
}

std::string NameCaption(std::string_view column)
{
    return EqualsIgnoringCase(TrimBlanks(column), "name") ? "Name" : "Raum";
}

// A heat output as its cell gives it, with a point for a decimal comma: "1.25".
std::string HeatOutputText(std::string_view cell)
{
    const DesignNumber number = ReadNetworkNumber(NetworkNumber::HeatOutput, cell);
    return number.value ? ShortestText(*number.value) : std::string();
}

std::vector<BalancingColumn> Columns(const NetworkTable& table, const NetworkOptions& options,
                                     const std::optional<std::size_t>& nameColumn, bool bHeatOutput)
{
    std::vector<BalancingColumn> columns = {{"id", "Teilstrecke", false}};
    if (nameColumn)
        columns.push_back({"name", NameCaption(table.Columns()[*nameColumn]), false});
    if (bHeatOutput)
        columns.push_back({"heat_output", "Wärmeleistung kW"});
    columns.push_back({"flow_lh", "Volumenstrom l/h"});
    columns.push_back({"valve_pa", "Ventil Δp Pa"});
    columns.push_back({"throttle_pa", "Drosselung Pa"});
    columns.push_back({"kv", "kv m³/h"});
    if (!options.valveKv.empty())
        columns.push_back({"presetting", "Voreinstellung"});
    columns.push_back({"authority", "Autorität"});
    return columns;
}
} // namespace

std::string OutsideCharacteristicWarning(double dKv, const ValveCharacteristic& points)
{
    const bool bBelow = dKv < points.front().dKv;
    const double dEnd = bBelow ? points.front().dKv : points.back().dKv;
    return std::string(kOutsideCharacteristicWarning) + ": kv " + FormatFixed(dKv, kDecimalsKv) +
           (bBelow ? " unter " : " über ") + FormatFixed(dEnd, kDecimalsKv) + " m³/h";
}

// One decimal more than the authority's own, so that an authority just below the limit does not
// read as the limit itself.
std::string LowAuthorityWarning(double dAuthority)
{
    return "Ventilautorität " + FormatFixed(dAuthority, kDecimalsAuthority + 1) + " unter der Grenze " +
           ShortestText(kLeastValveAuthority);
}

void FillValveTexts(const NetworkResult& result, std::size_t row, ValveTextRow& texts)
{
    const OutletValve& valve = result.valves->outlets[row];
    texts[0] = ValveFigureText(valve.Kv(), kDecimalsKv);
    texts[1] = ValveFigureText(valve.Presetting(), kDecimalsPresetting);
    texts[2] = ValveFigureText(valve.Authority(), kDecimalsAuthority);
}

void AddValveTexts(const NetworkResult& result, std::size_t row, std::map<std::string, std::string>& keyed)
{
    if (!result.valves)
        return;
    ValveTextRow texts;
    FillValveTexts(result, row, texts);
    for (std::size_t i = 0; i < texts.size(); ++i)
        keyed.emplace(kValveTextKeys[i], std::move(texts[i]));
}

BalancingTable BalancingTableOf(const NetworkTable& table, const NetworkResult& result, const NetworkOptions& options)
{
    BalancingTable balancing;
    if (!result.valves)
        return balancing;
    const std::optional<std::size_t> nameColumn = NameColumn(table);
    const std::optional<std::size_t> idColumn = ColumnIndex(table, kColumnId);
    const std::optional<std::size_t> heatColumn = ColumnIndex(table, kColumnHeatOutput);
    balancing.columns = Columns(table, options, nameColumn, heatColumn.has_value());
    ValveTextRow valveTexts;
    for (std::size_t row = 0; row < result.sections.size(); ++row)
    {
        const SectionFigures& f = result.sections[row];
        if (!f.bOutlet)
            continue;
        FillValveTexts(result, row, valveTexts);
        std::vector<std::string> cells = {std::string(TrimBlanks(table.Cell(row, *idColumn)))};
        if (nameColumn)
            cells.emplace_back(TrimBlanks(table.Cell(row, *nameColumn)));
        if (heatColumn)
            cells.push_back(HeatOutputText(table.Cell(row, *heatColumn)));
        cells.push_back(FormatFixed(f.dOutletFlowM3h * kLitresPerCubicMetre, kDecimalsFlowLh));
        cells.push_back(FormatFixed(result.valves->outlets[row].dValvePa, kDecimalsNetworkPressure));
        cells.push_back(FormatFixed(f.dThrottlePa, kDecimalsNetworkPressure));
        cells.push_back(valveTexts[0]);
        if (!options.valveKv.empty())
            cells.push_back(valveTexts[1]);
        cells.push_back(valveTexts[2]);
        balancing.rows.push_back(std::move(cells));
    }
    return balancing;
}
