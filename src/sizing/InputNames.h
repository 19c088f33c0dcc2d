#pragma once

#include <array>
#include <optional>
#include <string_view>

// English names of the media, by Medium; the German list texts are accepted as well.
inline constexpr std::array<std::string_view, 2> kMediumNames = {"air", "water"};

// The Medium of a name or list text, case ignored; pass the text without surrounding blanks.
std::optional<int> MediumByName(std::string_view text);

// The wall material of an index or a list text, case ignored and "ss" for "ß"; pass the text
// without surrounding blanks.
std::optional<int> MaterialByName(std::string_view text);

// The state of a switch written 1, 0, true, false, yes or no, case ignored.
std::optional<bool> SwitchByText(std::string_view text);
