#include "cli/FieldWarnings.h"

#include "cli/QuotedText.h"
#include "cli/TextMatch.h"
#include "dialog/logic/FieldRoles.h"
#include "numtext/ReadDecimalText.h"

std::vector<FieldWarning> FieldWarnings(const CalculationRequest& request)
{
    std::vector<FieldWarning> warnings;
    const SizingFieldSet fieldsRead = FieldsReadFor(request.mode, request.round, request.litres);
    for (std::size_t field = 0; field < kFieldCount; ++field)
    {
        if (!request.fieldTexts[field] || !fieldsRead[field])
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
