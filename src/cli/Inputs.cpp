#include "cli/Inputs.h"

#include "numtext/TextMatch.h"

#include <algorithm>

std::string_view InputName(Input input)
{
    return kInputNames[static_cast<std::size_t>(input)];
}

std::string OptionName(Input input)
{
    std::string option = "--";
    option += InputName(input);
    std::replace(option.begin(), option.end(), '_', '-');
    return option;
}

std::optional<std::size_t> FieldOf(Input input)
{
    const auto index = static_cast<std::size_t>(input);
    if (index < kFirstFieldInput || index >= kFirstDesignInput)
        return std::nullopt;
    return index - kFirstFieldInput;
}

std::optional<Input> InputOfColumn(std::string_view name)
{
    for (std::size_t i = 0; i < kInputCount; ++i)
        if (EqualsIgnoringCase(TrimBlanks(name), kInputNames[i]))
            return static_cast<Input>(i);
    return std::nullopt;
}
