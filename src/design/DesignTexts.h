#pragma once

#include "design/DesignFigures.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The pieces of the design figures, in the order in which they are shown.
enum class DesignPiece
{
    Details,
    Standard,
    Target,
    Run,
    Heat,
};

inline constexpr std::size_t kDesignPieceCount = 5;

// One line of a piece: its key (talvoro-calc's column "out_" and the key, the page's element id),
// its German caption, and whether it is a figure of the duct, which water does not have.
struct DesignLineSpec
{
    std::string_view key;
    std::string_view caption;
    bool duct = false;
};

std::span<const DesignLineSpec> LinesOf(DesignPiece piece);

// What a line shows where it has no figure.
inline constexpr std::string_view kNoFigure = "–";

// Water is sized in pipes only: its texts leave out the duct's lines.
bool ShowsLine(int nMedium, const DesignLineSpec& line);

bool IsRequested(const DesignResult& design, DesignPiece piece);

// The German texts of a requested piece's lines, in the order of LinesOf; empty where there is nothing to show.
std::vector<std::string> PieceTexts(const DesignResult& design, DesignPiece piece);

// The text of the flow field (l/s with bLitres, else m³/h) that carries a heat output of dOutputKw
// at dTemperatureDifference K, water at dTemperature °C: the flow at full precision, so that the
// calculation reads back the very double. None where the inputs give no finite flow.
std::optional<std::string> HeatFlowFieldText(double dOutputKw, double dTemperatureDifference, double dTemperature,
                                             bool bLitres);
