#include "sizing/InputNames.h"

#include "numtext/TextMatch.h"
#include "physics/WallMaterials.h"

#include <algorithm>
#include <charconv>

namespace
{
constexpr std::array<std::string_view, 4> kSwitchOnTexts = {"1", "true", "yes", "ja"};
constexpr std::array<std::string_view, 4> kSwitchOffTexts = {"0", "false", "no", "nein"};

// Spellings accepted besides the list texts, which keep the dialog's own: today's spelling
// of "Stahl, stark verostet". "Gusseisen" needs none, as "ss" stands for "ß" anyway.
struct ExtraSpelling
{
    std::string_view name;
    int material;
};
constexpr std::array<ExtraSpelling, 1> kExtraMaterialSpellings = {{{"Stahl, stark verrostet", 6}}};
} // namespace

std::optional<int> MediumByName(std::string_view text)
{
    if (const std::optional<int> medium = IndexIgnoringCase(kMediumNames, text))
        return medium;
    return IndexIgnoringCase(kMediumTexts, text);
}

std::optional<int> MaterialByName(std::string_view text)
{
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    {
        int index = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
        if (ec == std::errc{} && end == text.data() + text.size() &&
            static_cast<std::size_t>(index) < kWallMaterialTexts.size())
            return index;
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kWallMaterialTexts.size(); ++i)
        if (EqualsAsName(kWallMaterialTexts[i], text))
            return static_cast<int>(i);
    for (const ExtraSpelling& spelling : kExtraMaterialSpellings)
        if (EqualsAsName(spelling.name, text))
            return spelling.material;
    return std::nullopt;
}

std::optional<bool> SwitchByText(std::string_view text)
{
    if (IndexIgnoringCase(kSwitchOnTexts, text))
        return true;
    if (IndexIgnoringCase(kSwitchOffTexts, text))
        return false;
    return std::nullopt;
}
