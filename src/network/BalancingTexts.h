#pragma once

#include "network/NetworkOptions.h"
#include "network/NetworkSizing.h"
#include "network/NetworkTable.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The decimals a valve's figures are written with.
inline constexpr int kDecimalsKv = 3;         // m³/h
inline constexpr int kDecimalsPresetting = 1; // a tenth of a step, as presettings are set
inline constexpr int kDecimalsAuthority = 2;

// The keys of an outlet valve's texts, which a water network adds after every other text of its
// sections, and their CSV columns.
inline constexpr std::array<std::string_view, 3> kValveTextKeys = {"kv", "presetting", "authority"};
inline constexpr std::array<std::string_view, 3> kValveOutputColumns = {"out_kv", "out_presetting", "out_authority"};
using ValveTextRow = std::array<std::string, kValveTextKeys.size()>;
// Indices into kValveTextKeys.
enum ValveText
{
    TextKv,
    TextPresetting,
    TextAuthority,
};

// The warnings of a valve.
inline constexpr std::string_view kNoValveLossWarning =
    "kein kv-Wert: das Ventil hat weder eigenen Druckverlust noch Drosselung";
inline constexpr std::string_view kOutsideCharacteristicWarning = "Voreinstellung außerhalb der Ventilkennlinie";
std::string OutsideCharacteristicWarning(double dKv, const ValveCharacteristic& points);
std::string LowAuthorityWarning(double dAuthority);

// A row's valve texts in the order of kValveTextKeys, empty where the row has none; for a network
// with valves.
void FillValveTexts(const NetworkResult& result, std::size_t row, ValveTextRow& texts);

// The same keyed by kValveTextKeys, into a row's keyed texts; nothing for a network without valves.
void AddValveTexts(const NetworkResult& result, std::size_t row, std::map<std::string, std::string>& keyed);

// The table "Hydraulischer Abgleich": one row per outlet of a water network, its id, the name the
// table gives it (a room, raum or name column), its heat output where the table has heat outputs,
// its flow in l/h, the valve's loss, the throttling, kv, the presetting where the network has a
// characteristic, and the authority.
struct BalancingColumn
{
    std::string key; // id, name, heat_output, flow_lh, valve_pa, throttle_pa, kv, presetting, authority
    std::string caption;
    bool bNumber = true; // aligned to the right
};

struct BalancingTable
{
    std::vector<BalancingColumn> columns;
    std::vector<std::vector<std::string>> rows; // one text per column
};

inline constexpr std::string_view kBalancingTitle = "Hydraulischer Abgleich";

// The table's rows one by one, for an output that writes them as they come: a network may have a
// million outlets.
class BalancingRows
{
public:
    // For a network with valves.
    BalancingRows(const NetworkTable& table, const NetworkResult& result, const NetworkOptions& options);

    const std::vector<BalancingColumn>& Columns() const { return m_columns; }
    // The texts of an outlet's row into cells (whose strings are reused), one per column.
    void Fill(std::size_t row, std::vector<std::string>& cells);

private:
    const NetworkTable& m_table;
    const NetworkResult& m_result;
    std::optional<std::size_t> m_idColumn;
    std::optional<std::size_t> m_nameColumn;
    std::optional<std::size_t> m_heatColumn;
    bool m_bPresetting;
    std::vector<BalancingColumn> m_columns;
    ValveTextRow m_valveTexts;
};

// The whole table, for the page and the window; empty (no columns) for a network without valves.
BalancingTable BalancingTableOf(const NetworkTable& table, const NetworkResult& result,
                                const NetworkOptions& options);
