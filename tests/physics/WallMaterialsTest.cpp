#include "PrintedFigure.h"
#include "physics/PressureGradient.h"
#include "physics/WallMaterials.h"

#include <cstddef>
#include <iterator>
#include <ostream>
#include <string>

namespace
{
TEST(WallRoughness, EveryMaterialInListOrder)
{
    constexpr double kExpected[] = {0.15, 2.0, 4.0, 0.045, 0.15, 0.175, 2.0, 0.0015, 0.007, 0.5, 0.0};
    ASSERT_EQ(std::size(kExpected), kWallMaterialTexts.size());
    for (std::size_t n = 0; n < kWallMaterialTexts.size(); ++n)
        EXPECT_EQ(WallRoughness(static_cast<int>(n)), kExpected[n]) << kWallMaterialTexts[n];
}

TEST(WallRoughness, IndexOutsideTheListIsSmooth)
{
    for (const int nMaterial : {11, -1, 1000, -1000})
        EXPECT_EQ(WallRoughness(nMaterial), 0.0) << nMaterial;
}

TEST(WallMaterialTexts, InListOrderAsUtf8)
{
    EXPECT_EQ(kWallMaterialTexts.front(), "Blech, gefalzt");
    EXPECT_EQ(kWallMaterialTexts[2], "Gemauert");
    EXPECT_EQ(kWallMaterialTexts[9], "Gu\xC3\x9F" "eisen");
    EXPECT_EQ(kWallMaterialTexts.back(), "Glatt");
    EXPECT_EQ(kMediumTexts[MediumAir], "Luft");
    EXPECT_EQ(kMediumTexts[MediumWater], "Wasser");
}

struct MaterialCase
{
    const char* szName;
    int nMaterial;
    const char* szGradient; // Pa/m
};

void PrintTo(const MaterialCase& c, std::ostream* pStream)
{
    *pStream << c.szName;
}

class MaterialGradient : public ::testing::TestWithParam<MaterialCase>
{
};

// Air at 20 °C, 3.5 m/s, duct 400 × 200 mm.
TEST_P(MaterialGradient, OfTheDuct)
{
    const MaterialCase& c = GetParam();
    EXPECT_TRUE(
        RoundsTo(PressureGradient(ShapeRect, MediumAir, 3.5, 400.0, 200.0, WallRoughness(c.nMaterial), 20.0),
                 c.szGradient));
}

INSTANTIATE_TEST_SUITE_P(SheetMetalMasonrySmooth, MaterialGradient,
                         ::testing::Values(MaterialCase{"SheetMetal", 0, "0.608177"},
                                           MaterialCase{"Masonry", 2, "1.228326"},
                                           MaterialCase{"Smooth", 10, "0.554485"}),
                         [](const auto& info) { return std::string(info.param.szName); });
} // namespace
