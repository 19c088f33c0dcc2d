#pragma once

#include <array>
#include <string_view>

// The wall materials in the order of the material list; the index is the list's selection.
inline constexpr std::array<std::string_view, 11> kWallMaterialTexts = {
    "Blech, gefalzt", "Beton, roh",       "Gemauert",
    "Stahl",          "Stahl, verzinkt",  "Stahl, angerostet",
    "Stahl, stark verostet", "Kupfer, Messing", "PVC, PE",
    "Gußeisen",       "Glatt",
};

// The media in the order of the medium list; the index is a Medium.
inline constexpr std::array<std::string_view, 2> kMediumTexts = {"Luft", "Wasser"};

// Absolute wall roughness in mm of a material index; 0.0 for any index outside the table.
double WallRoughness(int nMaterial);
