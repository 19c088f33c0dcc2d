#pragma once

// Identifiers of the companion window "Talvoro – Auslegung" and of the commands that open it.
inline constexpr int IDD_DESIGN = 110;

// The figures of the duct and of the pipe: a column base plus the row.
inline constexpr int IDC_DESIGN_DUCT = 2100;
inline constexpr int IDC_DESIGN_PIPE = 2200;
enum DesignRow
{
    RowSize,
    RowHydraulicDiameter,
    RowReynolds,
    RowFrictionFactor,
    RowRegime,
    RowDynamicPressure,
    RowGradient,
    RowDensity,
    RowViscosity,
    RowRoughness,
    RowSeries,
    RowStandardSize,
    RowStandardVelocity,
    RowStandardGradient,
    RowRunFriction,
    RowRunFittings,
    RowRunTotal,
    RowTargetSize,
    RowTargetStandard,
};

inline constexpr int IDC_DESIGN_PIPE_SERIES = 2300;
inline constexpr int IDC_DESIGN_LENGTH = 2301;
inline constexpr int IDC_DESIGN_ZETA = 2302;
inline constexpr int IDC_DESIGN_TARGET = 2303;
inline constexpr int IDC_DESIGN_TARGET_NOTE = 2304;
inline constexpr int IDC_DESIGN_HEAT_OUTPUT = 2305;
inline constexpr int IDC_DESIGN_TEMPERATURE_DIFFERENCE = 2306;
inline constexpr int IDC_DESIGN_HEAT_FLOW = 2307;
inline constexpr int IDC_DESIGN_HEAT_NOTE = 2308;
inline constexpr int IDC_DESIGN_TAKE_FLOW = 2309;
inline constexpr int IDC_DESIGN_COPY = 2310;

// Commands of the sizing dialog's shortcuts and right-click menu.
inline constexpr int ID_DESIGN_SHOW = 32771;
inline constexpr int ID_DESIGN_COPY = 32772;
