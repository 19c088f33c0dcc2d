#pragma once

#include "design/DesignFigures.h"
#include "design/DesignTexts.h"
#include "design/StandardSeries.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The numbers a design section asks for beside the calculation.
enum class DesignInput
{
    Length,
    Zeta,
    TargetGradient,
    HeatOutput,
    TemperatureDifference,
};

inline constexpr std::size_t kDesignInputCount = 5;

// What an input is called and the values that make sense for it, in the unit it is read in.
struct DesignInputRule
{
    std::string_view key;  // talvoro-calc's column, the page's element id
    std::string_view name; // its German name in a message
    std::string_view unit; // empty for a plain number
    double dMin;
    double dMax;
    DesignPiece piece; // the figures that need it
};

const DesignInputRule& RuleOf(DesignInput input);

// "Länge: keine Zahl (0 bis 100000 m)" or "Länge: außerhalb von 0 bis 100000 m".
std::string NotANumberMessage(DesignInput input);
std::string OutsideRangeMessage(DesignInput input);

// The member of the request that holds the input's number.
std::optional<double>& DesignValueOf(DesignRequest& request, DesignInput input);

// Whether a design number lies within the input's range.
bool IsWithinRange(DesignInput input, double dValue);

// An input's value, or the message that says why it is not used; neither for blanks only, which ask for nothing.
struct DesignInputReading
{
    std::optional<double> value;
    std::string message;
};

DesignInputReading ReadDesignInput(DesignInput input, std::string_view text);

// The texts of a design section's inputs, in the order of DesignInput.
using DesignInputTexts = std::array<std::string_view, kDesignInputCount>;

// What a design section (the companion, the page) asks for: the details and standard sizes always,
// every piece whose inputs are usable numbers, and for water the pipe series and the heat output.
// messages holds each input's message, empty where it is usable or blank.
struct DesignForm
{
    DesignRequest request;
    std::array<std::string, kDesignInputCount> messages;
};

DesignForm ReadDesignForm(const DesignInputTexts& texts, int nMedium, std::optional<SeriesId> pipeSeries);

// Whether an input of the piece holds a text that is not used.
bool HasUnusableInput(const DesignForm& form, DesignPiece piece);

// What a design section shows in the lines of a piece, in the order of LinesOf: the piece's texts
// where it was asked for, "–" in every line where an input it needs is unusable, else nothing.
std::vector<std::string> SectionTexts(const DesignForm& form, const DesignResult& design, DesignPiece piece);

// A heat output's flow goes into the flow field only for water, and not where the mode computes the flow.
bool TakesHeatFlow(int nMedium, int nMode);

// One line on what becomes of a heat output's flow in the calculation with this medium and mode.
std::string_view HeatTransferNote(int nMedium, int nMode);
