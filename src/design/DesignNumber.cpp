#include "design/DesignNumber.h"

#include "numtext/Blanks.h"
#include "numtext/ReadDecimalText.h"

#include <cmath>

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
