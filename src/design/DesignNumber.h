#pragma once

#include <optional>
#include <string>
#include <string_view>

// What keeps a text from being a design number.
enum class DesignNumberFault
{
    NotANumber, // anything but one decimal with blanks around it, or nothing at all
    TooLarge,   // beyond the range of a double
    Negative,
};

struct DesignNumberReading
{
    std::optional<double> value;
    std::optional<DesignNumberFault> fault;
};

// A design input such as a length or a target gradient: a decimal in the notation of a field
// (a comma counts as the point) and nothing else but blanks around it, finite and not negative.
DesignNumberReading ReadDesignNumberText(std::string_view text);

// A design number as an option or a cell gives it: the value, or what is wrong in a few words
// after the quoted text ("'x' is not a number").
struct DesignNumber
{
    std::optional<double> value;
    std::string problem;
};
DesignNumber ReadDesignNumber(std::string_view text);
