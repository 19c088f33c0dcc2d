#pragma once

#include "cli/DesignCalculation.h"
#include "cli/JsonReport.h"
#include "design/DesignTexts.h"

#include <optional>
#include <string>

// The piece a design input asks for; pipe_series belongs to no piece of its own.
std::optional<DesignPiece> PieceOf(Input input);

// "Caption: text" lines of every requested piece.
std::string DesignTextReport(const DesignResult& design);

// The members of every requested piece, each after a comma: ,"details":{...},"standard":{...}, ...
void AppendDesignMembers(JsonAppender& json, const DesignResult& design);

// The object of one calculation with the members of its design figures, on one line.
std::string CalculationJson(const CalculationResult& result, const DesignResult& design);

// A series one size a line, its name in the series and its size in mm after a tab; or with json a
// list of {"nominal", "size"} on one line.
std::string SeriesListing(const StandardSeries& series, bool json);
