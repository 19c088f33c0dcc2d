#pragma once

#include "dialog/companion/DesignTexts.h"

#include <string>
#include <string_view>

// The names the dialog's two lists show for the record's medium and wall material.
struct ListTexts
{
    std::string medium;
    std::string material;
};

// A plain-text summary of the calculation and the companion's figures, for a report or an
// e-mail: the dialog's fields and results, then a table of duct and pipe figures.
std::string DesignSummary(const CSizingRecord& record, const ListTexts& lists, const DesignInputs& inputs,
                          const DesignTexts& texts);
