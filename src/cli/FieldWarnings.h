#pragma once

#include "cli/Request.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A given field text that the calculation reads but that is probably not what was meant:
// it holds no number and so reads as 0, or text after its number is ignored. Blanks after
// the number do not count.
struct FieldWarning
{
    std::size_t field = 0; // by kFieldKeys
    std::string_view text;
    bool noNumber = false; // else: text after the number
};

// Warnings for the given texts of the fields that the request's mode reads, in field order.
std::vector<FieldWarning> FieldWarnings(const CalculationRequest& request);

// "'abc' holds no number and reads as 0", or "'12 mm' is read as 12, the rest is ignored".
std::string DescribeWarning(const FieldWarning& warning);
