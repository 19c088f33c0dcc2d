#include "dialog/SizingTemplate.h"

#include "dialog/ControlIds.h"

#include <string_view>

namespace
{
constexpr int kDialogWidth = 302;
constexpr int kDialogHeight = 160;
// What the result texts hold until the first exchange replaces it.
constexpr std::string_view kPlaceholder = "Static";

using enum ControlKind;

// Creation order: the tab order, and the first control lies on top.
constexpr ControlTemplate kControls[] = {
    {Edit, IDC_FLOW_M3H, "", 59, 10, 46, 12, WS_TABSTOP, "Volumenstrom [m³/h]"},
    {Edit, IDC_FLOW_LS, "", 59, 24, 46, 12, WS_TABSTOP, "Volumenstrom [l/s]"},
    {Edit, IDC_VELOCITY, "", 70, 50, 35, 12, WS_TABSTOP, "Geschwindigkeit [m/s]"},
    {Edit, IDC_SIDE1, "", 59, 75, 46, 12, WS_TABSTOP, "Kanalseite 1 [mm]"},
    {Edit, IDC_SIDE2, "", 59, 89, 46, 12, WS_TABSTOP, "Kanalseite 2 [mm]"},
    {Edit, IDC_DIAMETER, "", 59, 106, 46, 12, WS_TABSTOP, "Durchmesser [mm]"},
    {DropDownList, IDC_MEDIUM, "", 196, 9, 95, 101, WS_TABSTOP, "Medium"},
    {DropDownList, IDC_MATERIAL, "", 196, 24, 95, 101, WS_TABSTOP, "Rohrart"},
    {Edit, IDC_TEMPERATURE, "", 245, 40, 30, 12, WS_TABSTOP, "Temperatur des Mediums [°C]"},
    {DefPushButton, IDC_CALC, "", 156, 130, 140, 12, WS_TABSTOP},
    {PushButton, IDC_EXIT, "Talvoro beenden", 156, 144, 140, 12, WS_TABSTOP},
    {AutoRadioButton, IDC_MODE_FLOW, "", 130, 11, 9, 10, WS_GROUP, "Volumenstrom berechnen"},
    {AutoRadioButton, IDC_MODE_VELOCITY, "", 130, 51, 9, 10, 0, "Geschwindigkeit berechnen"},
    {AutoRadioButton, IDC_MODE_DIMENSIONS, "", 130, 83, 9, 10, 0, "Kanalseite 1 und Durchmesser berechnen"},
    {AutoCheckBox, IDC_LITRES, "", 130, 26, 9, 8, WS_TABSTOP, "Volumenstrom in l/s eingeben"},
    {AutoCheckBox, IDC_ROUND, "Check1", 130, 107, 10, 10, WS_TABSTOP, "Rundrohr mit Durchmesser statt Kanal"},
    {Label, IDC_LBL_FLOW_M3H, "Volumenstrom", 11, 11, 45, 8, WS_GROUP},
    {Label, IDC_STATIC, "[m³/h]", 107, 11, 20, 8, WS_GROUP},
    {GroupBox, IDC_STATIC, "", 5, 1, 140, 40, 0},
    {Label, IDC_LBL_FLOW_LS, "Volumenstrom", 11, 25, 45, 8, WS_GROUP},
    {Label, IDC_STATIC, "[l/s]", 107, 25, 20, 8, WS_GROUP},
    {Label, IDC_LBL_VELOCITY, "Geschwindigkeit", 11, 51, 54, 8, WS_GROUP},
    {Label, IDC_STATIC, "[m/s]", 107, 51, 20, 8, WS_GROUP},
    {GroupBox, IDC_STATIC, "", 5, 41, 140, 24, 0},
    {Label, IDC_LBL_SIDE1, "Kanalseite 1", 11, 76, 45, 8, WS_GROUP},
    {Label, IDC_STATIC, "[mm]", 107, 76, 20, 8, WS_GROUP},
    {GroupBox, IDC_STATIC, "", 5, 65, 140, 59, 0},
    {Label, IDC_LBL_SIDE2, "Kanalseite 2", 11, 92, 45, 8, WS_GROUP},
    {Label, IDC_STATIC, "[mm]", 107, 90, 20, 8, WS_GROUP},
    {Label, IDC_LBL_DIAMETER, "Durchmesser", 11, 107, 44, 8, WS_GROUP},
    {Label, IDC_STATIC, "[mm]", 107, 107, 20, 8, WS_GROUP},
    {Label, IDC_LBL_MATERIAL, "Rohrart", 162, 26, 24, 8, WS_GROUP},
    {GroupBox, IDC_STATIC, "", 156, 1, 140, 55, 0},
    {Label, IDC_LBL_TEMPERATURE, "Temperatur des Mediums", 162, 41, 80, 8, WS_GROUP},
    {Label, IDC_STATIC, "[°C]", 278, 41, 13, 8, WS_GROUP},
    {Label, IDC_LBL_MEDIUM, "Medium", 162, 11, 26, 8, WS_GROUP},
    {Label, IDC_LBL_DUCT_GRADIENT, "Druckgefälle Kanal", 163, 64, 61, 8, WS_GROUP},
    {Label, IDC_DUCT_SIZE, kPlaceholder, 228, 64, 65, 8, WS_GROUP},
    {Label, IDC_DUCT_GRADIENT, kPlaceholder, 163, 74, 131, 8, WS_GROUP},
    {Label, IDC_LBL_PIPE_GRADIENT, "Druckgefälle Rohr", 163, 103, 58, 8, WS_GROUP},
    {Label, IDC_PIPE_GRADIENT, kPlaceholder, 163, 113, 129, 8, WS_GROUP},
    {Label, IDC_PIPE_SIZE, kPlaceholder, 225, 103, 63, 8, WS_GROUP},
    {GroupBox, IDC_STATIC, "", 156, 57, 141, 38, 0},
    {GroupBox, IDC_STATIC, "", 156, 96, 141, 29, 0},
    {Label, IDC_LBL_SIDE_RATIO, "Kanal-Seitenverhältnis", 163, 84, 72, 8, WS_GROUP},
    {Label, IDC_SIDE_RATIO, kPlaceholder, 236, 84, 59, 8, WS_GROUP},
    {Picture, IDC_BANNER, "", 6, 128, 63, 27, 0, "Webseite des Herstellers öffnen"},
    {GroupBox, IDC_STATIC, "", 5, 124, 140, 32, 0},
};

// The Tab key passes over the radio buttons, so every switch has a key of its own.
constexpr ControlShortcut kShortcuts[] = {
    {IDC_MODE_FLOW, "Alt+1"}, {IDC_MODE_VELOCITY, "Alt+2"}, {IDC_MODE_DIMENSIONS, "Alt+3"},
    {IDC_LITRES, "Alt+L"},    {IDC_ROUND, "Alt+R"},
};

// A result says what it is only through the caption over or beside it.
constexpr ControlCaption kResultCaptions[] = {
    {IDC_DUCT_SIZE, IDC_LBL_DUCT_GRADIENT}, {IDC_DUCT_GRADIENT, IDC_LBL_DUCT_GRADIENT},
    {IDC_SIDE_RATIO, IDC_LBL_SIDE_RATIO},   {IDC_PIPE_SIZE, IDC_LBL_PIPE_GRADIENT},
    {IDC_PIPE_GRADIENT, IDC_LBL_PIPE_GRADIENT},
};
} // namespace

const DialogTemplate kSizingTemplate{IDD_SIZING, "Talvoro",  kDialogWidth,   kDialogHeight,
                                     kControls,  kShortcuts, kResultCaptions};
