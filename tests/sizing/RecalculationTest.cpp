#include "RecalculationCase.h"

#include "physics/PressureGradient.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
constexpr int kMaterialSheetMetal = 0; // 0.15 mm
constexpr int kMaterialSteel = 3;      // 0.045 mm

struct RecalculationRow
{
    const char* name;
    RecalculationInput in;
    ShownTexts shown;
    // None where no reference figure exists: both texts must then still be formed in the medium's unit.
    std::optional<GradientTexts> gradients;
    // Exact figures behind the texts where a rounding to the shown decimals would hide a fault.
    std::optional<double> diameter{};
    std::optional<double> gradient{};
    double gradientTolerance = 0.0;
};

void PrintTo(const RecalculationRow& row, std::ostream* os)
{
    *os << row.name;
}

class RecalculationTable : public ::testing::TestWithParam<RecalculationRow>
{
};

TEST_P(RecalculationTable, ShowsTheFiguresOfItsMode)
{
    const RecalculationRow& row = GetParam();
    CSizingRecord record = RecordFor(row.in);
    Recalculate(record, row.in);

    EXPECT_EQ(ShownBy(record), row.shown);
    if (row.gradients)
    {
        EXPECT_EQ(GradientsShownBy(record), *row.gradients);
    }
    else
    {
        const std::string unit = row.in.nMedium == MediumWater ? " mbar/m" : " Pa/m";
        for (const std::string& text : {record.m_strDuctGradient, record.m_strPipeGradient})
        {
            EXPECT_TRUE(text.starts_with("= ")) << text;
            EXPECT_TRUE(text.ends_with(unit)) << text;
        }
    }
    if (row.diameter)
    {
        EXPECT_NEAR(record.m_dDiameter, *row.diameter, 5e-5);
    }
    if (row.gradient)
    {
        EXPECT_NEAR(record.m_dGradient, *row.gradient, row.gradientTolerance);
    }
}

RecalculationInput DuctFlow()
{
    RecalculationInput in;
    in.nMode = ModeFlow;
    in.nMaterial = kMaterialSheetMetal;
    in.velocity = "3.5";
    in.side1 = "400";
    in.side2 = "200";
    return in;
}

RecalculationInput DuctVelocity()
{
    RecalculationInput in = DuctFlow();
    in.nMode = ModeVelocity;
    in.velocity = "";
    in.flowM3h = "1008";
    return in;
}

RecalculationInput RoundPipeWater()
{
    RecalculationInput in;
    in.nMode = ModeFlow;
    in.bRound = 1;
    in.nMedium = MediumWater;
    in.nMaterial = kMaterialSteel;
    in.temperature = "60";
    in.velocity = "1";
    in.diameter = "50";
    in.side2 = "999"; // an output field here: its text must have no effect
    return in;
}

RecalculationInput DimensionsWithComma()
{
    RecalculationInput in;
    in.nMode = ModeDimensions;
    in.nMaterial = kMaterialSheetMetal;
    in.flowM3h = "1000";
    in.velocity = "3,5";
    in.side2 = "250";
    return in;
}

RecalculationInput DimensionsInLitres()
{
    RecalculationInput in;
    in.nMode = ModeDimensions;
    in.bLitres = 1;
    in.flowLs = "100";
    in.velocity = "4";
    in.side2 = "200";
    return in;
}

RecalculationInput RatioSides(const char* side1, const char* side2)
{
    RecalculationInput in;
    in.nMode = ModeFlow;
    in.velocity = "1";
    in.side1 = side1;
    in.side2 = side2;
    return in;
}

RecalculationInput VelocityRoundInLitres()
{
    RecalculationInput in;
    in.nMode = ModeVelocity;
    in.bRound = 1;
    in.bLitres = 1;
    in.flowLs = "5";
    in.diameter = "100";
    return in;
}

RecalculationInput FlowWithLitresFlagSet()
{
    RecalculationInput in;
    in.nMode = ModeFlow;
    in.bLitres = 1;
    in.flowLs = "999";
    in.velocity = "2";
    in.side1 = "300";
    in.side2 = "100";
    return in;
}

// 1771² × 0.7853981625 / 1000 = 2463.354998...; with pi / 4 it would pass 2463.355.
RecalculationInput CircleAreaAtARoundingEdge()
{
    RecalculationInput in;
    in.nMode = ModeFlow;
    in.bRound = 1;
    in.velocity = "1";
    in.diameter = "1771";
    return in;
}

RecalculationInput DimensionsWithRoundFlagSet()
{
    RecalculationInput in;
    in.nMode = ModeDimensions;
    in.bRound = 1;
    in.flowM3h = "3600";
    in.velocity = "2";
    in.side2 = "500";
    in.diameter = "50";
    return in;
}

// The reference examples, with their reference figures.
INSTANTIATE_TEST_SUITE_P(
    Examples, RecalculationTable,
    ::testing::Values(
        RecalculationRow{"DuctFlow", DuctFlow(),
                         {"20.0", "1008", "280.00", "3.50", "400", "200", "319", "(400×200) mm", "Ø319 mm",
                          "1:2.00"},
                         GradientTexts{"= 0.61 Pa/m", "= 0.49 Pa/m"},
                         319.1538, 0.487107, 5e-7},
        RecalculationRow{"DuctVelocity", DuctVelocity(),
                         {"20.0", "1008", "280.00", "3.50", "400", "200", "319", "(400×200) mm", "Ø319 mm",
                          "1:2.00"},
                         GradientTexts{"= 0.61 Pa/m", "= 0.49 Pa/m"},
                         319.1538, 0.487107, 5e-7},
        RecalculationRow{"RoundPipeWater", RoundPipeWater(),
                         {"60.0", "7", "1.96", "1.00", "44", "44", "50", "(44×44) mm", "Ø50 mm", "1:1.00"},
                         GradientTexts{"= 2.63 mbar/m", "= 2.26 mbar/m"},
                         50.0, 226.409, 5e-4},
        RecalculationRow{"DimensionsWithComma", DimensionsWithComma(),
                         {"20.0", "1000", "277.78", "3.50", "317", "250", "318", "(317×250) mm", "Ø318 mm",
                          "1:1.27"},
                         GradientTexts{"= 0.57 Pa/m", "= 0.49 Pa/m"},
                         317.8848, std::nullopt},
        RecalculationRow{"DimensionsInLitres", DimensionsInLitres(),
                         {"20.0", "360", "100.00", "4.00", "125", "200", "178", "(125×200) mm", "Ø178 mm",
                          "1:1.60"},
                         std::nullopt,
                         178.4124, std::nullopt}));

// Figures worked out by hand from the formulas (areas with 0.7853981625, diameters with its
// reciprocal); no reference gradient exists for them, so only the form of those texts is checked.
INSTANTIATE_TEST_SUITE_P(
    Derived, RecalculationTable,
    ::testing::Values(
        RecalculationRow{"ShortSideFirst", RatioSides("250", "500"),
                         {"20.0", "450", "125.00", "1.00", "250", "500", "399", "(250×500) mm", "Ø399 mm",
                          "1:2.00"},
                         std::nullopt, 398.9423},
        RecalculationRow{"LongSideFirst", RatioSides("500", "250"),
                         {"20.0", "450", "125.00", "1.00", "500", "250", "399", "(500×250) mm", "Ø399 mm",
                          "1:2.00"},
                         std::nullopt, 398.9423},
        RecalculationRow{"VelocityRoundInLitres", VelocityRoundInLitres(),
                         {"20.0", "18", "5.00", "0.64", "89", "89", "100", "(89×89) mm", "Ø100 mm", "1:1.00"},
                         std::nullopt, 100.0},
        RecalculationRow{"FlowIgnoresLitresFlag", FlowWithLitresFlagSet(),
                         {"20.0", "216", "60.00", "2.00", "300", "100", "195", "(300×100) mm", "Ø195 mm",
                          "1:3.00"},
                         std::nullopt, 195.4410},
        RecalculationRow{"DimensionsIgnoreRoundFlag", DimensionsWithRoundFlagSet(),
                         {"20.0", "3600", "1000.00", "2.00", "1000", "500", "798", "(1000×500) mm", "Ø798 mm",
                          "1:2.00"},
                         std::nullopt, 797.8846},
        RecalculationRow{"CircleAreaAtARoundingEdge", CircleAreaAtARoundingEdge(),
                         {"20.0", "8868", "2463.35", "1.00", "1570", "1570", "1771", "(1570×1570) mm", "Ø1771 mm",
                          "1:1.00"},
                         std::nullopt, 1771.0}));
} // namespace
