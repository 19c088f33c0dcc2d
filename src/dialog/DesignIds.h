#pragma once

#include "design/DesignInputs.h"
#include "design/DesignTexts.h"

#include <array>
#include <cstddef>

// Identifiers of the companion window "Talvoro – Auslegung" and of the commands that open it.
inline constexpr int IDD_DESIGN = 110;

// Each line of the design figures: its text and its caption, by piece and line.
inline constexpr int IDC_DESIGN_TEXT = 2100;
inline constexpr int IDC_DESIGN_CAPTION = 2400;
inline constexpr int kDesignLinesPerPiece = 20;

constexpr int DesignLineId(int nBase, DesignPiece piece, std::size_t nLine)
{
    return nBase + static_cast<int>(piece) * kDesignLinesPerPiece + static_cast<int>(nLine);
}

inline constexpr int IDC_DESIGN_PIPE_SERIES = 2300;
inline constexpr int IDC_DESIGN_LENGTH = 2301;
inline constexpr int IDC_DESIGN_ZETA = 2302;
inline constexpr int IDC_DESIGN_TARGET = 2303;
inline constexpr int IDC_DESIGN_HEAT_OUTPUT = 2305;
inline constexpr int IDC_DESIGN_TEMPERATURE_DIFFERENCE = 2306;
inline constexpr int IDC_DESIGN_HEAT_NOTE = 2308;
inline constexpr int IDC_DESIGN_TAKE_FLOW = 2309;
inline constexpr int IDC_DESIGN_COPY = 2310;

// The inputs in the order of DesignInput, and the message beside each.
inline constexpr std::array<int, kDesignInputCount> kDesignInputIds = {
    IDC_DESIGN_LENGTH, IDC_DESIGN_ZETA, IDC_DESIGN_TARGET, IDC_DESIGN_HEAT_OUTPUT, IDC_DESIGN_TEMPERATURE_DIFFERENCE,
};
inline constexpr int IDC_DESIGN_MESSAGE = 2320; // + the input's position in kDesignInputIds

// Commands of the sizing dialog's shortcuts and right-click menu.
inline constexpr int ID_DESIGN_SHOW = 32771;
inline constexpr int ID_DESIGN_COPY = 32772;
