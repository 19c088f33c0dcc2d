#include "dialog/DesignTemplate.h"

#include "dialog/DesignIds.h"
#include "dialog/companion/DesignLabels.h"

#include <string_view>

namespace
{
constexpr int kDialogWidth = 325;
constexpr int kDialogHeight = 388;

// Three columns: the captions, the duct, the pipe; one line of text is 8 units high.
constexpr int kLabelX = 7;
constexpr int kLabelWidth = 120;
constexpr int kDuctX = 130;
constexpr int kPipeX = 226;
constexpr int kColumnWidth = 92;
constexpr int kTextHeight = 8;
constexpr int kEditWidth = 40;
constexpr int kEditHeight = 12;
constexpr int kButtonWidth = 92;
constexpr int kButtonHeight = 14;
constexpr int kFullWidth = kDialogWidth - 2 * kLabelX;
constexpr int kWideButtonWidth = 110;
constexpr int kWideButtonX = kLabelX + kFullWidth - kWideButtonWidth;
// A frame around each section.
constexpr int kFrameX = 3;
constexpr int kFrameWidth = kDialogWidth - 2 * kFrameX;
// What a figure holds until the window first shows a calculation.
constexpr std::string_view kPlaceholder = "–";

using enum ControlKind;

constexpr ControlTemplate Caption(std::string_view text, int y, int cx = kLabelWidth)
{
    return {Label, IDC_STATIC, text, kLabelX, y, cx, kTextHeight, WS_GROUP};
}

constexpr ControlTemplate Duct(DesignRow row, int y)
{
    return {Label, IDC_DESIGN_DUCT + row, kPlaceholder, kDuctX, y, kColumnWidth, kTextHeight, WS_GROUP};
}

constexpr ControlTemplate Pipe(DesignRow row, int y)
{
    return {Label, IDC_DESIGN_PIPE + row, kPlaceholder, kPipeX, y, kColumnWidth, kTextHeight, WS_GROUP};
}

constexpr ControlTemplate Frame(int y, int cy)
{
    return {GroupBox, IDC_STATIC, "", kFrameX, y, kFrameWidth, cy, 0};
}

constexpr ControlTemplate Input(int nId, std::string_view name, int y)
{
    return {Edit, nId, "", kDuctX, y - 2, kEditWidth, kEditHeight, WS_TABSTOP, name};
}

// Creation order: the tab order runs from the series list down to the buttons.
constexpr ControlTemplate kControls[] = {
    {DropDownList, IDC_DESIGN_PIPE_SERIES, "", kPipeX, 126, kColumnWidth, 60, WS_TABSTOP, kLabelSeries},
    Input(IDC_DESIGN_LENGTH, kLabelLength, 188),
    Input(IDC_DESIGN_ZETA, kLabelZeta, 202),
    Input(IDC_DESIGN_TARGET, kLabelTargetGradient, 260),
    Input(IDC_DESIGN_HEAT_OUTPUT, kLabelHeatOutput, 318),
    Input(IDC_DESIGN_TEMPERATURE_DIFFERENCE, kLabelTemperatureDifference, 332),
    {PushButton, IDC_DESIGN_TAKE_FLOW, "Volumenstrom übernehmen", kWideButtonX, 328, kWideButtonWidth,
     kButtonHeight, WS_TABSTOP},
    {PushButton, IDC_DESIGN_COPY, "Kopieren", 130, 368, kButtonWidth, kButtonHeight, WS_TABSTOP},
    {PushButton, IDCANCEL, "Schließen", kPipeX, 368, kButtonWidth, kButtonHeight, WS_TABSTOP},

    Frame(0, 116),
    Frame(114, 60),
    Frame(172, 74),
    Frame(244, 60),
    Frame(302, 62),
    Caption(kHeadingFigures, 4),
    {Label, IDC_STATIC, kHeadingDuct, kDuctX, 4, kColumnWidth, kTextHeight, WS_GROUP},
    {Label, IDC_STATIC, kHeadingPipe, kPipeX, 4, kColumnWidth, kTextHeight, WS_GROUP},
    Caption(kLabelSize, 14),
    Duct(RowSize, 14),
    Pipe(RowSize, 14),
    Caption(kLabelHydraulicDiameter, 24),
    Duct(RowHydraulicDiameter, 24),
    Pipe(RowHydraulicDiameter, 24),
    Caption(kLabelReynolds, 34),
    Duct(RowReynolds, 34),
    Pipe(RowReynolds, 34),
    Caption(kLabelFrictionFactor, 44),
    Duct(RowFrictionFactor, 44),
    Pipe(RowFrictionFactor, 44),
    Caption(kLabelRegime, 54),
    Duct(RowRegime, 54),
    Pipe(RowRegime, 54),
    Caption(kLabelDynamicPressure, 64),
    Duct(RowDynamicPressure, 64),
    Pipe(RowDynamicPressure, 64),
    Caption(kLabelGradient, 74),
    Duct(RowGradient, 74),
    Pipe(RowGradient, 74),
    Caption(kLabelDensity, 84),
    Duct(RowDensity, 84),
    Pipe(RowDensity, 84),
    Caption(kLabelViscosity, 94),
    Duct(RowViscosity, 94),
    Pipe(RowViscosity, 94),
    Caption(kLabelRoughness, 104),
    Duct(RowRoughness, 104),
    Pipe(RowRoughness, 104),

    Caption(kHeadingStandard, 118),
    Caption(kLabelSeries, 128),
    Duct(RowSeries, 128),
    Caption(kLabelStandardSize, 142),
    Duct(RowStandardSize, 142),
    Pipe(RowStandardSize, 142),
    Caption(kLabelStandardVelocity, 152),
    Duct(RowStandardVelocity, 152),
    Pipe(RowStandardVelocity, 152),
    Caption(kLabelStandardGradient, 162),
    Duct(RowStandardGradient, 162),
    Pipe(RowStandardGradient, 162),

    Caption(kHeadingRun, 176),
    Caption(kLabelLength, 188),
    Caption(kLabelZeta, 202),
    Caption(kLabelRunFriction, 214),
    Duct(RowRunFriction, 214),
    Pipe(RowRunFriction, 214),
    Caption(kLabelRunFittings, 224),
    Duct(RowRunFittings, 224),
    Pipe(RowRunFittings, 224),
    Caption(kLabelRunTotal, 234),
    Duct(RowRunTotal, 234),
    Pipe(RowRunTotal, 234),

    Caption(kHeadingTarget, 248),
    Caption(kLabelTargetGradient, 260),
    Caption(kLabelTargetSize, 272),
    Duct(RowTargetSize, 272),
    Pipe(RowTargetSize, 272),
    Caption(kLabelTargetStandard, 282),
    Duct(RowTargetStandard, 282),
    Pipe(RowTargetStandard, 282),
    {Label, IDC_DESIGN_TARGET_NOTE, "", kLabelX, 292, kFullWidth, kTextHeight, WS_GROUP},

    Caption(kHeadingHeat, 306, kFullWidth),
    Caption(kLabelHeatOutput, 318),
    Caption(kLabelTemperatureDifference, 332),
    Caption(kLabelHeatFlow, 344),
    {Label, IDC_DESIGN_HEAT_FLOW, kPlaceholder, kDuctX, 344, kFullWidth - kDuctX + kLabelX, kTextHeight, WS_GROUP},
    {Label, IDC_DESIGN_HEAT_NOTE, "", kLabelX, 354, kFullWidth, kTextHeight, WS_GROUP},
};
} // namespace

const DialogTemplate kDesignTemplate{IDD_DESIGN, kDesignCaption, kDialogWidth, kDialogHeight, kControls};
