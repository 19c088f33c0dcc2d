#pragma once

#include <array>
#include <string_view>

// The texts of the network window.
inline constexpr std::string_view kNetworkCaption = "Talvoro – Netz";

inline constexpr std::string_view kLabelNetworkMedium = "Medium";
inline constexpr std::string_view kLabelNetworkTemperature = "Temperatur [°C]";
inline constexpr std::string_view kLabelNetworkMaterial = "Rohrart";
inline constexpr std::string_view kLabelNetworkShape = "Kanalform";
inline constexpr std::string_view kLabelNetworkFlowDirection = "Strömung";
inline constexpr std::string_view kLabelNetworkPipeSeries = "Rohrreihe";
inline constexpr std::string_view kLabelNetworkMaxVelocity = "Höchstgeschwindigkeit [m/s]";
inline constexpr std::string_view kLabelNetworkMaxGradient = "Höchstes Druckgefälle [Pa/m]";
inline constexpr std::string_view kLabelNetworkSide2 = "Kanalseite 2 [mm]";
inline constexpr std::string_view kLabelNetworkEquipment = "Druckverlust des Geräts [Pa]";
inline constexpr std::string_view kLabelNetworkReserve = "Reserve [%]";
inline constexpr std::string_view kLabelNetworkTwoPipe = "Zweirohrsystem";
inline constexpr std::string_view kLabelNetworkTemperatureDifference = "Spreizung [K]";
inline constexpr std::string_view kLabelNetworkValvePa = "Ventil-Δp [Pa]";
inline constexpr std::string_view kLabelNetworkValveKv = "Ventilkennlinie Stufe:kv";
inline constexpr std::string_view kLabelNetworkMinSize = "Mindestgröße";
inline constexpr std::string_view kLabelNetworkProperties = "Stoffwerte";
inline constexpr std::string_view kLabelNetworkTable = "Teilstrecken";
inline constexpr std::string_view kLabelNetworkSchematic = "Schema des Netzes";

// The entries of the duct-shape list, in the order of NetworkShape.
inline constexpr std::array<std::string_view, 2> kNetworkShapeTexts = {
    "Rechteckkanal (DIN EN 1505)",
    "Rundrohr (DIN EN 1506)",
};

// The entries of the flow-direction list, in the order of AirFlow.
inline constexpr std::array<std::string_view, 2> kNetworkFlowDirectionTexts = {
    "Zuluft",
    "Abluft",
};

// The entries of the list of water's properties, in the order of PropertyModel.
inline constexpr std::array<std::string_view, 2> kNetworkPropertiesTexts = {
    "Referenz (IAPWS-IF97)",
    "Näherung der Einzelrechnung",
};

// The caption of the column a water network adds after the results: its flows in l/h and kg/h.
inline constexpr std::string_view kNetworkWaterFlowCaption = "Volumenstrom [l/h (kg/h)]";

inline constexpr std::string_view kButtonNetworkOpen = "Öffnen…";
inline constexpr std::string_view kButtonNetworkSave = "Speichern";
inline constexpr std::string_view kButtonNetworkSaveAs = "Speichern unter…";
inline constexpr std::string_view kButtonNetworkCopyTable = "Tabelle kopieren";
inline constexpr std::string_view kButtonNetworkSaveSchematic = "Schema speichern…";
inline constexpr std::string_view kButtonNetworkClose = "Schließen";

inline constexpr std::string_view kMenuInsertRow = "Zeile einfügen\tEinfg";
inline constexpr std::string_view kMenuDeleteRow = "Zeile löschen\tEntf";
inline constexpr std::string_view kMenuCopyCells = "Kopieren\tStrg+C";
inline constexpr std::string_view kMenuPasteCells = "Einfügen\tStrg+V";

// What a figure holds while the network has no figures.
inline constexpr std::string_view kNetworkPlaceholder = "–";
