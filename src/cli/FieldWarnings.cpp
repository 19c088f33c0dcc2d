#include "cli/FieldWarnings.h"

#include "cli/QuotedText.h"
#include "cli/TextMatch.h"
#include "dialog/logic/FieldRoles.h"
#include "numtext/ReadDecimalText.h"

namespace
{
// The temperature is read in every mode; the other fields follow kRoleEditIds.
constexpr std::size_t kTemperatureField = 0;

bool IsReadField(const std::optional<FieldRoles>& roles, std::size_t field)
{
    return field == kTemperatureField || (roles && !roles->readOnly[field - 1]);
}
} // namespace

std::vector<FieldWarning> FieldWarnings(const CalculationRequest& request)
{
    std::vector<FieldWarning> warnings;
    const std::optional<FieldRoles> roles = FieldRolesFor(request.mode, request.round, request.litres);
    for (std::size_t field = 0; field < kFieldCount; ++field)
    {
        if (!request.fieldTexts[field] || !IsReadField(roles, field))
            continue;
        const std::string_view text = *request.fieldTexts[field];
        const DecimalScan scan = ScanDecimalText(text);
        if (scan.begin == scan.end)
            warnings.push_back({field, text, true});
        else if (!IsBlank(text.substr(scan.end)))
            warnings.push_back({field, text, false});
    }
    return warnings;
}

std::string DescribeWarning(const FieldWarning& warning)
{
    std::string description = QuotedText(warning.text);
    if (warning.noNumber)
    {
        description += " holds no number and reads as 0";
        return description;
    }
    const std::string_view number = TrimBlanks(warning.text.substr(0, ScanDecimalText(warning.text).end));
    description += " is read as ";
    description += number;
    description += ", the rest is ignored";
    return description;
}
