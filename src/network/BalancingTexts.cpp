#include "network/BalancingTexts.h"

#include "network/NetworkBalancing.h"
#include "network/NetworkInput.h"
#include "network/NetworkRanges.h"
#include "numtext/AsciiCase.h"
#include "numtext/Blanks.h"
#include "numtext/FormatFixed.h"
#include "numtext/ShortestText.h"

#include <cmath>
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

} // namespace

std::string OutsideCharacteristicWarning(double dKv, const ValveCharacteristic& points)
{
    const bool bBelow = dKv < points.front().dKv;
    const double dEnd = bBelow ? points.front().dKv : points.back().dKv;
    return std::string(kOutsideCharacteristicWarning) + ": kv " + FormatFixed(dKv, kDecimalsKv) +
           (bBelow ? " unter " : " über ") + FormatFixed(dEnd, kDecimalsKv) + " m³/h";
}

// One decimal more than the authority's own, cut rather than rounded, so that an authority just
// below the limit does not read as the limit itself.
std::string LowAuthorityWarning(double dAuthority)
{
    constexpr int nDecimals = kDecimalsAuthority + 1;
    const double dScale = std::pow(10.0, nDecimals);
    return "Ventilautorität " + FormatFixed(std::floor(dAuthority * dScale) / dScale, nDecimals) +
           " unter der Grenze " + ShortestText(kLeastValveAuthority);
}

void FillValveTexts(const NetworkResult& result, std::size_t row, ValveTextRow& texts)
{
    const OutletValve& valve = result.valves->outlets[row];
    texts[TextKv] = ValveFigureText(valve.Kv(), kDecimalsKv);
    texts[TextPresetting] = ValveFigureText(valve.Presetting(), kDecimalsPresetting);
    texts[TextAuthority] = ValveFigureText(valve.Authority(), kDecimalsAuthority);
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

BalancingRows::BalancingRows(const NetworkTable& table, const NetworkResult& result, const NetworkOptions& options)
    : m_table(table), m_result(result), m_idColumn(ColumnIndex(table, kColumnId)), m_nameColumn(NameColumn(table)),
      m_heatColumn(ColumnIndex(table, kColumnHeatOutput)), m_bPresetting(!options.valveKv.empty())
{
    m_columns = {{"id", "Teilstrecke", false}};
    if (m_nameColumn)
        m_columns.push_back({"name", NameCaption(table.Columns()[*m_nameColumn]), false});
    if (m_heatColumn)
        m_columns.push_back({"heat_output", "Wärmeleistung kW"});
    m_columns.push_back({"flow_lh", "Volumenstrom l/h"});
    m_columns.push_back({"valve_pa", "Ventil Δp Pa"});
    m_columns.push_back({"throttle_pa", "Drosselung Pa"});
    m_columns.push_back({"kv", "kv m³/h"});
    if (m_bPresetting)
        m_columns.push_back({"presetting", "Voreinstellung"});
    m_columns.push_back({"authority", "Autorität"});
}

void BalancingRows::Fill(std::size_t row, std::vector<std::string>& cells)
{
    const SectionFigures& f = m_result.sections[row];
    FillValveTexts(m_result, row, m_valveTexts);
    cells.resize(m_columns.size());
    std::size_t i = 0;
    cells[i++] = m_idColumn ? TrimBlanks(m_table.Cell(row, *m_idColumn)) : std::string_view();
    if (m_nameColumn)
        cells[i++] = TrimBlanks(m_table.Cell(row, *m_nameColumn));
    if (m_heatColumn)
        cells[i++] = HeatOutputText(m_table.Cell(row, *m_heatColumn));
    cells[i++] = FormatFixed(f.dOutletFlowM3h * kLitresPerCubicMetre, kDecimalsFlowLh);
    cells[i++] = FormatFixed(m_result.valves->outlets[row].dValvePa, kDecimalsNetworkPressure);
    cells[i++] = FormatFixed(f.dThrottlePa, kDecimalsNetworkPressure);
    cells[i++] = m_valveTexts[TextKv];
    if (m_bPresetting)
        cells[i++] = m_valveTexts[TextPresetting];
    cells[i] = m_valveTexts[TextAuthority];
}

BalancingTable BalancingTableOf(const NetworkTable& table, const NetworkResult& result, const NetworkOptions& options)
{
    BalancingTable balancing;
    if (!result.valves)
        return balancing;
    BalancingRows rows(table, result, options);
    balancing.columns = rows.Columns();
    for (std::size_t row = 0; row < result.sections.size(); ++row)
        if (result.sections[row].bOutlet)
            rows.Fill(row, balancing.rows.emplace_back());
    return balancing;
}
