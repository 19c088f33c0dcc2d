#pragma once

#include "cli/DesignCalculation.h"
#include "cli/JsonReport.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The pieces of the design figures, in the order of their output.
enum class DesignPiece
{
    Details,
    Standard,
    Target,
    Run,
    Heat,
};

inline constexpr std::size_t kDesignPieceCount = 5;

// One line of the German text report, which is also a column of the batch's CSV output ("out_" and the key).
struct DesignLineSpec
{
    std::string_view key;
    std::string_view caption;
};

std::span<const DesignLineSpec> LinesOf(DesignPiece piece);

// The piece a design input asks for; pipe_series belongs to no piece of its own.
std::optional<DesignPiece> PieceOf(Input input);

bool IsRequested(const DesignResult& design, DesignPiece piece);

// The texts of a requested piece's lines, in the order of LinesOf.
std::vector<std::string> DesignTexts(const DesignResult& design, DesignPiece piece);

// "Caption: text" lines of every requested piece.
std::string DesignTextReport(const DesignResult& design);

// The members of every requested piece, each after a comma: ,"details":{...},"standard":{...}, ...
void AppendDesignMembers(JsonAppender& json, const DesignResult& design);

// The object of one calculation with the members of its design figures, on one line.
std::string CalculationJson(const CalculationResult& result, const DesignResult& design);

// A series one size a line, its name in the series and its size in mm after a tab; or with json a
// list of {"nominal", "size"} on one line.
std::string SeriesListing(const StandardSeries& series, bool json);
