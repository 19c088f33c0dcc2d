#include "cli/Captions.h"

#include "numtext/TextMatch.h"

#include <algorithm>

namespace
{
// Two slips at most, and at most one in three letters of the name: two would make a look-alike
// of any short name ("note" of "mode").
constexpr std::size_t kMaxSlips = 2;
constexpr std::size_t kLettersPerSlip = 3;

std::size_t SlipsAllowed(std::string_view name)
{
    return std::min(kMaxSlips, name.size() / kLettersPerSlip);
}

bool IsCaptionWithUnit(std::string_view heading, const InputCaption& caption)
{
    if (caption.unit.empty() || !heading.ends_with(']'))
        return false;
    const std::size_t open = heading.rfind('[');
    if (open == std::string_view::npos)
        return false;
    return EqualsIgnoringCase(TrimBlanks(heading.substr(0, open)), caption.caption) &&
           EqualsIgnoringCase(TrimBlanks(heading.substr(open + 1, heading.size() - open - 2)), caption.unit);
}
} // namespace

const InputCaption& CaptionOf(Input input)
{
    return *std::find_if(kInputCaptions.begin(), kInputCaptions.end(),
                         [input](const InputCaption& caption) { return caption.input == input; });
}

std::optional<Input> InputOfCaption(std::string_view heading)
{
    const std::string_view trimmed = TrimBlanks(heading);
    for (const InputCaption& caption : kInputCaptions)
        if (EqualsIgnoringCase(trimmed, caption.caption) || IsCaptionWithUnit(trimmed, caption))
            return caption.input;
    return std::nullopt;
}

std::optional<Input> LikelyInput(std::string_view name)
{
    if (const std::optional<Input> input = InputOfCaption(name))
        return input;
    const std::string_view trimmed = TrimBlanks(name);
    std::optional<Input> nearest;
    std::size_t nearestSlips = kMaxSlips + 1;
    for (std::size_t i = 0; i < kInputCount; ++i)
    {
        const std::size_t allowed = SlipsAllowed(kInputNames[i]);
        // Lengths further apart than that take more slips anyway; a long header stays quick.
        const std::size_t longer = std::max(trimmed.size(), kInputNames[i].size());
        const std::size_t shorter = std::min(trimmed.size(), kInputNames[i].size());
        if (longer - shorter > allowed)
            continue;
        const std::size_t slips = EditDistanceIgnoringCase(trimmed, kInputNames[i]);
        if (slips <= allowed && slips < nearestSlips)
        {
            nearest = static_cast<Input>(i);
            nearestSlips = slips;
        }
    }
    return nearest;
}
