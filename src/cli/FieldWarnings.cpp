#include "cli/FieldWarnings.h"

#include "formats/QuotedText.h"
#include "numtext/TextMatch.h"
#include "sizing/FieldRoles.h"
#include "numtext/ReadDecimalText.h"

#include <cmath>

namespace
{
constexpr std::string_view kTemperatureRange = "0 to 100 °C";

// "(add --litres)" or "(set litres to 1)" to switch on; "(drop --litres)" or "(set litres to 0)" to switch off.
void AppendSwitchHint(std::string& out, Input input, int current, InputSpelling spelling)
{
    if (spelling == InputSpelling::Column)
    {
        out += "(set ";
        out += InputName(input);
        out += current != 0 ? " to 0)" : " to 1)";
        return;
    }
    out += current != 0 ? "(drop " : "(add ";
    out += OptionName(input);
    out += ')';
}

// A flag makes the field a result, or the mode computes it whatever the flags say.
void AppendWhyNotRead(std::string& out, std::size_t field, const CalculationRequest& request, InputSpelling spelling)
{
    if (FieldsReadFor(request.mode, request.round, request.litres == 0 ? 1 : 0)[field])
    {
        out += request.litres != 0 ? "the flow is entered in l/s " : "the flow is entered in m³/h ";
        AppendSwitchHint(out, Input::Litres, request.litres, spelling);
        return;
    }
    if (FieldsReadFor(request.mode, request.round == 0 ? 1 : 0, request.litres)[field])
    {
        out += request.round != 0 ? "the cross-section is a round pipe given by its diameter "
                                  : "the cross-section is a duct given by its two sides ";
        AppendSwitchHint(out, Input::Round, request.round, spelling);
        return;
    }
    out += "the ";
    out += kModeNames[static_cast<std::size_t>(request.mode)];
    out += " mode computes it";
}

bool DropsSign(std::string_view text, const DecimalScan& scan)
{
    return scan.begin < scan.end && text[scan.begin] == '-';
}

// The calculation kept the temperature within the range of the physics.
bool WasLimited(const DecimalScan& scan, const CSizingRecord& record)
{
    return std::fabs(scan.value) != record.m_dTemperature;
}

// The temperature read differs from the number given.
void AddTemperatureWarning(std::vector<FieldWarning>& warnings, std::string_view text, const DecimalScan& scan,
                           const CSizingRecord& record)
{
    if (DropsSign(text, scan) || WasLimited(scan, record))
        warnings.push_back({static_cast<std::size_t>(FieldTemperature), text, FieldWarningKind::TemperatureChanged});
}

std::string TemperatureChange(const FieldWarning& warning, const CSizingRecord& record)
{
    const DecimalScan scan = ScanDecimalText(warning.text);
    std::string description = QuotedText(warning.text) + " is read as " + record.m_strTemperature + ": ";
    const bool signDropped = DropsSign(warning.text, scan);
    if (signDropped)
        description += "the sign is dropped";
    if (WasLimited(scan, record))
    {
        if (signDropped)
            description += " and ";
        description += "the temperature is kept within ";
        description += kTemperatureRange;
    }
    return description;
}
} // namespace

std::vector<FieldWarning> FieldWarnings(const CalculationRequest& request, const CSizingRecord& record)
{
    std::vector<FieldWarning> warnings;
    const SizingFieldSet fieldsRead = FieldsReadFor(request.mode, request.round, request.litres);
    for (std::size_t field = 0; field < kFieldCount; ++field)
    {
        if (!request.fieldTexts[field])
            continue;
        const std::string_view text = *request.fieldTexts[field];
        if (!fieldsRead[field])
        {
            warnings.push_back({field, text, FieldWarningKind::NotRead});
            continue;
        }
        // Only the temperature's warning needs the number's value.
        const DecimalScan scan = field == FieldTemperature ? ScanDecimalText(text) : ScanDecimalSpan(text);
        if (scan.begin == scan.end)
            warnings.push_back({field, text, FieldWarningKind::NoNumber});
        else if (!IsBlank(text.substr(scan.end)))
            warnings.push_back({field, text, FieldWarningKind::TextAfterNumber});
        if (field == FieldTemperature)
            AddTemperatureWarning(warnings, text, scan, record);
    }
    return warnings;
}

void AppendWarningText(std::string& out, const FieldWarning& warning, const CalculationRequest& request,
                       const CSizingRecord& record, InputSpelling spelling)
{
    switch (warning.kind)
    {
    case FieldWarningKind::NoNumber:
        out += ": " + QuotedText(warning.text) + " holds no number and reads as 0";
        break;
    case FieldWarningKind::TextAfterNumber:
        out += ": " + QuotedText(warning.text) + " is read as ";
        out += TrimBlanks(warning.text.substr(0, ScanDecimalSpan(warning.text).end));
        out += ", the rest is ignored";
        break;
    case FieldWarningKind::NotRead:
        out += " is not read: ";
        AppendWhyNotRead(out, warning.field, request, spelling);
        break;
    case FieldWarningKind::TemperatureChanged:
        out += ": " + TemperatureChange(warning, record);
        break;
    }
}

std::string WarningText(const FieldWarning& warning, std::string_view fieldName, const CalculationRequest& request,
                        const CSizingRecord& record, InputSpelling spelling)
{
    std::string message(fieldName);
    AppendWarningText(message, warning, request, record, spelling);
    return message;
}
