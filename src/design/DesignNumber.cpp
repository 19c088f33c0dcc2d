#include "design/DesignNumber.h"

#include "formats/QuotedText.h"
#include "numtext/Blanks.h"
#include "numtext/ReadDecimalText.h"

#include <cmath>

namespace
{
std::string_view FaultText(DesignNumberFault fault)
{
    switch (fault)
    {
    case DesignNumberFault::NotANumber:
        return " is not a number";
    case DesignNumberFault::TooLarge:
        return " is too large";
    case DesignNumberFault::Negative:
        break;
    }
    return " is negative";
}
} // namespace

DesignNumberReading ReadDesignNumberText(std::string_view text)
{
    const std::string_view trimmed = TrimBlanks(text);
    const DecimalScan scan = ScanDecimalText(trimmed);
    if (trimmed.empty() || scan.begin != 0 || scan.end != trimmed.size())
        return {std::nullopt, DesignNumberFault::NotANumber};
    if (!std::isfinite(scan.value))
        return {std::nullopt, DesignNumberFault::TooLarge};
    if (std::signbit(scan.value) && scan.value != 0.0)
        return {std::nullopt, DesignNumberFault::Negative};
    return {std::fabs(scan.value), std::nullopt};
}

DesignNumber ReadDesignNumber(std::string_view text)
{
    const DesignNumberReading read = ReadDesignNumberText(text);
    if (read.fault)
        return {std::nullopt, QuotedText(text) + std::string(FaultText(*read.fault))};
    return {read.value, {}};
}
