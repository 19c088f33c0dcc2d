#include "physics/WallMaterials.h"

#include <array>

namespace
{
// Absolute roughness in mm, in the order of kWallMaterialTexts.
constexpr std::array<double, kWallMaterialTexts.size()> kWallRoughness = {
    0.15,   // Blech, gefalzt
    2.0,    // Beton, roh
    4.0,    // Gemauert
    0.045,  // Stahl
    0.15,   // Stahl, verzinkt
    0.175,  // Stahl, angerostet
    2.0,    // Stahl, stark verostet
    0.0015, // Kupfer, Messing
    0.007,  // PVC, PE
    0.5,    // Gußeisen
    0.0,    // Glatt
};
} // namespace

double WallRoughness(int nMaterial)
{
    // The list reports -1 while nothing is selected; that and any unknown index count as a smooth wall.
    if (nMaterial < 0 || static_cast<std::size_t>(nMaterial) >= kWallRoughness.size())
        return 0.0;
    return kWallRoughness[static_cast<std::size_t>(nMaterial)];
}
