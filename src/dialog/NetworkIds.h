#pragma once

// Identifiers of the network window "Talvoro – Netz" and of the commands that open it.
inline constexpr int IDD_NETWORK = 111;

inline constexpr int IDC_NETWORK_MEDIUM = 2400;
inline constexpr int IDC_NETWORK_TEMPERATURE = 2401;
inline constexpr int IDC_NETWORK_MATERIAL = 2402;
inline constexpr int IDC_NETWORK_SHAPE = 2403;
inline constexpr int IDC_NETWORK_PIPE_SERIES = 2404;
inline constexpr int IDC_NETWORK_SIDE2 = 2405;
inline constexpr int IDC_NETWORK_MAX_VELOCITY = 2406;
inline constexpr int IDC_NETWORK_MAX_GRADIENT = 2407;
inline constexpr int IDC_NETWORK_EQUIPMENT = 2408;
inline constexpr int IDC_NETWORK_RESERVE = 2409;
inline constexpr int IDC_NETWORK_TEMPERATURE_DIFFERENCE = 2410;
inline constexpr int IDC_NETWORK_TWO_PIPE = 2411;
inline constexpr int IDC_NETWORK_TABLE = 2412;
inline constexpr int IDC_NETWORK_ERRORS = 2413;
inline constexpr int IDC_NETWORK_SCHEMATIC = 2414;
inline constexpr int IDC_NETWORK_OPEN = 2415;
inline constexpr int IDC_NETWORK_SAVE = 2416;
inline constexpr int IDC_NETWORK_SAVE_AS = 2417;
inline constexpr int IDC_NETWORK_COPY_TABLE = 2418;
inline constexpr int IDC_NETWORK_SAVE_SCHEMATIC = 2419;
inline constexpr int IDC_NETWORK_FLOW_DIRECTION = 2420;
inline constexpr int IDC_NETWORK_FITTINGS_HELP = 2421;
inline constexpr int IDC_NETWORK_VALVE_PA = 2422;
inline constexpr int IDC_NETWORK_VALVE_KV = 2423;
// A water network's pump: its flow and head, below the summary.
inline constexpr int IDC_NETWORK_PUMP_DUTY = 2424;
// The table "Hydraulischer Abgleich" of a water network's valves.
inline constexpr int IDC_NETWORK_BALANCING = 2425;
inline constexpr int IDC_NETWORK_MIN_SIZE = 2426;
inline constexpr int IDC_NETWORK_PROPERTIES = 2427;
// The summary's lines, "caption: value", from this base plus the line.
inline constexpr int IDC_NETWORK_SUMMARY = 2430;
inline constexpr int kNetworkSummaryLines = 7;

// Commands of the sizing dialog's shortcut and right-click menu, and of the table's keys and menu.
inline constexpr int ID_NETWORK_SHOW = 32773;
inline constexpr int ID_NETWORK_INSERT_ROW = 32774;
inline constexpr int ID_NETWORK_DELETE_ROW = 32775;
inline constexpr int ID_NETWORK_COPY_CELLS = 32776;
inline constexpr int ID_NETWORK_PASTE_CELLS = 32777;
