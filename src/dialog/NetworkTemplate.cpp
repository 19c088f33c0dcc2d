/*
 * Lays out the network window as constant data: a fixed table of controls, each with its kind,
 * identifier, text, position, size and style. Small constexpr helpers turn a column and line, or a
 * button's position, into coordinates, so the table names grid places instead of numbers. The
 * finished table goes into one dialog template at the end. The vertical positions from the
 * fittings line down are fixed numbers, so a change to the option lines does not move what stands
 * below them.
 */
#include "dialog/NetworkTemplate.h"

#include "dialog/NetworkIds.h"
#include "dialog/companion/NetworkLabels.h"
#include "network/BalancingTexts.h"
#include "network/NetworkTexts.h"

#include <string_view>

namespace
{
constexpr int kDialogWidth = 664;
constexpr int kDialogHeight = 620;
constexpr int kMargin = 7;
// 650 units, the width between the margins; full-width controls run from x = 7 to 657.
constexpr int kFullWidth = kDialogWidth - 2 * kMargin;

// The options: three columns of a caption and its control, six lines.
constexpr int kCaptionWidth = 98;
constexpr int kControlWidth = 112;
// A caption and its control take 98 + 112 = 210, so a step of 218 leaves 8 between columns. The
// third column starts at 443 and ends at 653, inside the right margin at 657.
constexpr int kColumnStep = 218;
constexpr int kLineStep = 16;
constexpr int kFirstLine = 8;
constexpr int kTextHeight = 8;
constexpr int kEditHeight = 12;
// As in a Win32 dialog template, the height counts the opened list, so 80 may exceed the line step
// of 16.
constexpr int kListHeight = 80;
// The sixth line starts at 8 + 5 * 16 = 88 and its edit ends at 100; a seventh line would leave
// the frame and run into the fittings codes at 107.
constexpr int kOptionsFrameHeight = 104;

// The codes of the fittings column, on a line of their own above the table.
constexpr int kFittingsHelpY = 107;
constexpr int kTableY = 118;
// Ends at 118 + 154 = 272, just above the error line at 275.
constexpr int kTableHeight = 154;
constexpr int kErrorsY = 275;

constexpr int kLowerY = 288;
constexpr int kSummaryWidth = 190;
constexpr int kSummaryLineStep = 12;
constexpr int kSchematicX = kMargin + kSummaryWidth + 6;
// The schematic starts one summary step below kLowerY, at 300, and so ends at 492, before the
// balancing caption at 496.
constexpr int kSchematicHeight = 192;

// A water network's valves below the schematic.
constexpr int kBalancingCaptionY = 496;
constexpr int kBalancingY = 506;
// Ends at 506 + 92 = 598, which leaves 2 units above the buttons.
constexpr int kBalancingHeight = 92;

constexpr int kButtonY = 600;
constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 14;
// Position 4 starts at 367 and ends at 451. The close button is set from the right edge at 573, so
// position 5 would still fit, but position 6, at 547, would overlap it.
constexpr int kButtonStep = 90;

using enum ControlKind;

constexpr int ColumnX(int nColumn)
{
    return kMargin + nColumn * kColumnStep;
}

constexpr int LineY(int nLine)
{
    return kFirstLine + nLine * kLineStep;
}

constexpr ControlTemplate Caption(std::string_view text, int nColumn, int nLine)
{
    // Two units down centre the text of height 8 on an edit of height 12.
    return {Label, IDC_STATIC, text, ColumnX(nColumn), LineY(nLine) + 2, kCaptionWidth, kTextHeight, WS_GROUP};
}

constexpr ControlTemplate Input(int nId, std::string_view name, int nColumn, int nLine)
{
    // The name repeats the caption's text because the caption is created much later in the table,
    // not directly before its control. Both entries must be given the same column and line to
    // stand side by side.
    return {Edit, nId, "", ColumnX(nColumn) + kCaptionWidth, LineY(nLine), kControlWidth, kEditHeight, WS_TABSTOP, name};
}

constexpr ControlTemplate List(int nId, std::string_view name, int nColumn, int nLine)
{
    return {DropDownList, nId, "", ColumnX(nColumn) + kCaptionWidth, LineY(nLine), kControlWidth, kListHeight, WS_TABSTOP, name};
}

constexpr ControlTemplate Button(int nId, std::string_view text, int nPosition)
{
    return {PushButton, nId, text, kMargin + nPosition * kButtonStep, kButtonY, kButtonWidth, kButtonHeight, WS_TABSTOP};
}

// The critical path takes the whole width, the other lines stand beside the schematic.
constexpr ControlTemplate SummaryLine(int nLine)
{
    const int nWidth = nLine == 0 ? kFullWidth : kSummaryWidth;
    // Identifiers run from 2430 to 2436 for the seven lines. A further line needs its own entry in
    // kControls as well as a higher kNetworkSummaryLines, which also moves the pump's line down
    // from 372.
    return {Label, IDC_NETWORK_SUMMARY + nLine, "", kMargin, kLowerY + nLine * kSummaryLineStep, nWidth, kTextHeight, WS_GROUP};
}

// Creation order: the tab order runs through the options line by line, the table, the buttons.
constexpr ControlTemplate kControls[] = {
    List(IDC_NETWORK_MEDIUM, kLabelNetworkMedium, 0, 0),
    Input(IDC_NETWORK_TEMPERATURE, kLabelNetworkTemperature, 1, 0),
    List(IDC_NETWORK_MATERIAL, kLabelNetworkMaterial, 2, 0),
    List(IDC_NETWORK_SHAPE, kLabelNetworkShape, 0, 1),
    List(IDC_NETWORK_PIPE_SERIES, kLabelNetworkPipeSeries, 1, 1),
    Input(IDC_NETWORK_SIDE2, kLabelNetworkSide2, 2, 1),
    Input(IDC_NETWORK_MAX_VELOCITY, kLabelNetworkMaxVelocity, 0, 2),
    Input(IDC_NETWORK_MAX_GRADIENT, kLabelNetworkMaxGradient, 1, 2),
    Input(IDC_NETWORK_EQUIPMENT, kLabelNetworkEquipment, 2, 2),
    Input(IDC_NETWORK_RESERVE, kLabelNetworkReserve, 0, 3),
    Input(IDC_NETWORK_TEMPERATURE_DIFFERENCE, kLabelNetworkTemperatureDifference, 1, 3),
    {AutoCheckBox, IDC_NETWORK_TWO_PIPE, kLabelNetworkTwoPipe, ColumnX(2), LineY(3) + 1, kCaptionWidth + kControlWidth,
     kTextHeight + 2, WS_TABSTOP, kLabelNetworkTwoPipe},
    List(IDC_NETWORK_FLOW_DIRECTION, kLabelNetworkFlowDirection, 0, 4),
    Input(IDC_NETWORK_VALVE_PA, kLabelNetworkValvePa, 1, 4),
    Input(IDC_NETWORK_VALVE_KV, kLabelNetworkValveKv, 2, 4),
    List(IDC_NETWORK_PROPERTIES, kLabelNetworkProperties, 0, 5),
    Input(IDC_NETWORK_MIN_SIZE, kLabelNetworkMinSize, 1, 5),
    {Table, IDC_NETWORK_TABLE, "", kMargin, kTableY, kFullWidth, kTableHeight, WS_TABSTOP, kLabelNetworkTable},
    {Table, IDC_NETWORK_BALANCING, "", kMargin, kBalancingY, kFullWidth, kBalancingHeight, WS_TABSTOP, kBalancingTitle},
    Button(IDC_NETWORK_OPEN, kButtonNetworkOpen, 0),
    Button(IDC_NETWORK_SAVE, kButtonNetworkSave, 1),
    Button(IDC_NETWORK_SAVE_AS, kButtonNetworkSaveAs, 2),
    Button(IDC_NETWORK_COPY_TABLE, kButtonNetworkCopyTable, 3),
    Button(IDC_NETWORK_SAVE_SCHEMATIC, kButtonNetworkSaveSchematic, 4),
    {PushButton, IDCANCEL, kButtonNetworkClose, kDialogWidth - kMargin - kButtonWidth, kButtonY, kButtonWidth,
     kButtonHeight, WS_TABSTOP},

    {GroupBox, IDC_STATIC, "", 3, 0, kDialogWidth - 6, kOptionsFrameHeight, 0},
    Caption(kLabelNetworkMedium, 0, 0),
    Caption(kLabelNetworkTemperature, 1, 0),
    Caption(kLabelNetworkMaterial, 2, 0),
    Caption(kLabelNetworkShape, 0, 1),
    Caption(kLabelNetworkPipeSeries, 1, 1),
    Caption(kLabelNetworkSide2, 2, 1),
    Caption(kLabelNetworkMaxVelocity, 0, 2),
    Caption(kLabelNetworkMaxGradient, 1, 2),
    Caption(kLabelNetworkEquipment, 2, 2),
    Caption(kLabelNetworkReserve, 0, 3),
    Caption(kLabelNetworkTemperatureDifference, 1, 3),
    Caption(kLabelNetworkFlowDirection, 0, 4),
    Caption(kLabelNetworkValvePa, 1, 4),
    Caption(kLabelNetworkValveKv, 2, 4),
    Caption(kLabelNetworkProperties, 0, 5),
    Caption(kLabelNetworkMinSize, 1, 5),
    {Label, IDC_NETWORK_FITTINGS_HELP, kFittingsHelp, kMargin, kFittingsHelpY, kFullWidth, kTextHeight, WS_GROUP},
    {Label, IDC_NETWORK_ERRORS, "", kMargin, kErrorsY, kFullWidth, kTextHeight, WS_GROUP},
    SummaryLine(0),
    SummaryLine(1),
    SummaryLine(2),
    SummaryLine(3),
    SummaryLine(4),
    SummaryLine(5),
    SummaryLine(6),
    {Label, IDC_NETWORK_PUMP_DUTY, "", kMargin, kLowerY + kNetworkSummaryLines * kSummaryLineStep, kSummaryWidth,
     kTextHeight, WS_GROUP},
    {Label, IDC_STATIC, kBalancingTitle, kMargin, kBalancingCaptionY, kFullWidth, kTextHeight, WS_GROUP},
    {SvgPicture, IDC_NETWORK_SCHEMATIC, "", kSchematicX, kLowerY + kSummaryLineStep, kDialogWidth - kMargin - kSchematicX,
     kSchematicHeight, 0, kLabelNetworkSchematic},
};

} // namespace

// The controls are in an unnamed namespace, so other files reach the layout through this template.
const DialogTemplate kNetworkTemplate{IDD_NETWORK, kNetworkCaption, kDialogWidth, kDialogHeight, kControls};
