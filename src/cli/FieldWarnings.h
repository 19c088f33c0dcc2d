#pragma once

#include "cli/Request.h"
#include "sizing/SizingRecord.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A given field text whose effect is probably not what was meant. Blanks after the number
// do not count.
enum class FieldWarningKind
{
    NoNumber,          // reads as 0
    TextAfterNumber,   // the rest is ignored
    NotRead,           // the mode and flags make the field a result
    TemperatureChanged // the sign was dropped, or the temperature was kept within 0 to 100 °C
};

struct FieldWarning
{
    std::size_t field = 0; // by kFieldKeys
    std::string_view text;
    FieldWarningKind kind = FieldWarningKind::NoNumber;
};

// Warnings for the given field texts of a request, in field order, with the record that
// its calculation left.
std::vector<FieldWarning> FieldWarnings(const CalculationRequest& request, const CSizingRecord& record);

// How the message names the switches: as options of one calculation ("--litres"), or as
// columns of a batch ("litres").
enum class InputSpelling
{
    Option,
    Column,
};

// The message of a warning after the name of its field, for example
// "--side1: '12 mm' is read as 12, the rest is ignored" or
// "--flow-ls is not read: the flow is entered in m³/h (add --litres)".
std::string WarningText(const FieldWarning& warning, std::string_view fieldName, const CalculationRequest& request,
                        const CSizingRecord& record, InputSpelling spelling);

// The same message without the field's name, appended to out: a batch writes many.
void AppendWarningText(std::string& out, const FieldWarning& warning, const CalculationRequest& request,
                       const CSizingRecord& record, InputSpelling spelling);
