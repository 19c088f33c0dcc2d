// The German texts of the design figures, which talvoro-calc and the page both show.
#include "design/DesignNumber.h"
#include "design/DesignTexts.h"
#include "sizing/Recalculation.h"
#include "sizing/StartState.h"
#include "numtext/ReadDecimalText.h"
#include "physics/PressureGradient.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace
{
constexpr DesignPiece kAllPieces[] = {DesignPiece::Details, DesignPiece::Standard, DesignPiece::Target,
                                      DesignPiece::Run, DesignPiece::Heat};

// One calculation from the dialog's start state with these field texts, in the dimensions mode.
struct Calculated
{
    CSizingRecord record = StartRecord();
    RecalculationFigures figures;
};

Calculated CalculateDimensions(int nMedium, const SizingFieldTexts& texts)
{
    Calculated calculated;
    calculated.record.m_nMedium = nMedium;
    calculated.figures = RecalculateRecord(calculated.record, texts);
    return calculated;
}

// 2000 m³/h of air at 4 m/s beside a 300 mm side: a 463 × 300 mm duct and a Ø421 mm pipe.
Calculated WorkedExample()
{
    return CalculateDimensions(MediumAir, {"20", "2000", "", "4", "", "300", ""});
}

DesignResult DesignOf(const Calculated& calculated, const DesignRequest& request)
{
    return DesignFiguresOf(request, calculated.record, calculated.figures);
}

DesignRequest AskingForEverything()
{
    DesignRequest request;
    request.details = true;
    request.standard = true;
    request.targetGradient = 1.0;
    request.length = 30.0;
    request.zeta = 2.5;
    request.heatOutput = 10.0;
    request.temperatureDifference = 20.0;
    return request;
}

TEST(DesignTexts, EachPieceHasATextForEachLineAndEveryKeyIsItsOwn)
{
    const DesignResult design = DesignOf(WorkedExample(), AskingForEverything());
    std::set<std::string_view> keys;
    for (const DesignPiece piece : kAllPieces)
    {
        ASSERT_TRUE(IsRequested(design, piece));
        EXPECT_EQ(PieceTexts(design, piece).size(), LinesOf(piece).size());
        for (const DesignLineSpec& line : LinesOf(piece))
            EXPECT_TRUE(keys.insert(line.key).second) << line.key;
    }
}

TEST(DesignTexts, OnlyThePiecesAskedForAreRequested)
{
    DesignRequest request;
    request.zeta = 1.0;
    const DesignResult design = DesignOf(WorkedExample(), request);
    for (const DesignPiece piece : kAllPieces)
        EXPECT_EQ(IsRequested(design, piece), piece == DesignPiece::Run) << static_cast<int>(piece);
}

// d_h = 2 · 462.96 · 300 / 762.96 = 364.08 mm, Re = 0.36408 m · 4 m/s / 15.015e-6 m²/s = 96990,
// ρv²/2 = 1.204741 kg/m³ · 16 m²/s² / 2 = 9.64 Pa; the duct's next standard size is 500 × 300 mm at
// 0.5556 m³/s / 0.15 m² = 3.70 m/s; 30 m at 0.53 Pa/m and Σζ = 2.5 at 9.64 Pa.
TEST(DesignTexts, OfTheWorkedExample)
{
    const DesignResult design = DesignOf(WorkedExample(), AskingForEverything());
    const std::vector<std::string> details = PieceTexts(design, DesignPiece::Details);
    EXPECT_EQ(details[0], "364.1 mm");
    EXPECT_EQ(details[1], "96990");
    EXPECT_EQ(details[2], "0.02004, turbulent (Colebrook-White)");
    EXPECT_EQ(details[3], "9.64 Pa");
    EXPECT_EQ(details[4], "420.5 mm");
    EXPECT_EQ(details[8], "1.205 kg/m³");
    EXPECT_EQ(details[9], "15.015 mm²/s");
    EXPECT_EQ(details[10], "0.15 mm");
    EXPECT_EQ(PieceTexts(design, DesignPiece::Standard),
              (std::vector<std::string>{"(500×300) mm bei 3.70 m/s = 0.44 Pa/m", "Ø450 mm bei 3.49 m/s = 0.32 Pa/m"}));
    EXPECT_EQ(PieceTexts(design, DesignPiece::Run),
              (std::vector<std::string>{"40.01 Pa (30 m: 15.92 Pa, Σζ = 2.5: 24.09 Pa)",
                                        "37.43 Pa (30 m: 13.34 Pa, Σζ = 2.5: 24.09 Pa)"}));
    const std::vector<std::string> target = PieceTexts(design, DesignPiece::Target);
    EXPECT_EQ(target[0], "1.00 Pa/m");
    EXPECT_EQ(target[3], "Ø400 mm bei 4.42 m/s = 0.57 Pa/m");
    EXPECT_EQ(target[4], "(400×300) mm bei 4.63 m/s = 0.75 Pa/m");
}

// The sizes for a target are given as numbers or, where none meets it, as a sentence.
TEST(DesignTexts, TargetSizesOrWhyThereAreNone)
{
    struct Case
    {
        double dTarget;
        std::optional<TargetMiss> miss;
    };
    for (const Case c : {Case{1.0, std::nullopt}, Case{0.0, TargetMiss::InvalidTarget}})
    {
        DesignRequest request;
        request.targetGradient = c.dTarget;
        const std::vector<std::string> target = PieceTexts(DesignOf(WorkedExample(), request), DesignPiece::Target);
        for (const std::size_t nSize : {1U, 2U})
        {
            if (c.miss)
                EXPECT_EQ(target[nSize], TargetMissText(*c.miss));
            else
                EXPECT_TRUE(target[nSize].ends_with(" mm")) << target[nSize];
        }
        EXPECT_EQ(target[3] == "keine", c.miss.has_value()) << target[3];
    }
}

// Water has no duct: its duct texts stay empty, and its gradients are in mbar/m.
TEST(DesignTexts, WaterShowsPipesOnly)
{
    DesignRequest request = AskingForEverything();
    request.targetGradient = 150.0;
    request.pipeSeries = SeriesId::Copper;
    const DesignResult design =
        DesignOf(CalculateDimensions(MediumWater, {"60", "1", "", "0,5", "", "0", ""}), request);
    const std::vector<std::string> standard = PieceTexts(design, DesignPiece::Standard);
    EXPECT_EQ(standard[0], "");
    EXPECT_TRUE(standard[1].ends_with(" mbar/m")) << standard[1];
    EXPECT_NE(standard[1].find(" mm bei "), std::string::npos) << "a copper tube by its outside diameter and wall";
    const std::vector<std::string> target = PieceTexts(design, DesignPiece::Target);
    EXPECT_EQ(target[0], "150.00 Pa/m") << "the target in the unit it is read in";
    EXPECT_TRUE(target[3].ends_with(" mbar/m")) << target[3];
    EXPECT_EQ(target[2], "");
    EXPECT_EQ(target[4], "");
    EXPECT_EQ(PieceTexts(design, DesignPiece::Details)[0], "") << "no duct, no figures behind its gradient";
}

// Water's texts show the pipe only: every line of the duct is left out, and no other.
TEST(DesignTexts, WaterLeavesOutTheDuctsLinesAndAirNone)
{
    const std::set<std::string_view> ductKeys = {"duct_hydraulic_diameter", "duct_reynolds", "duct_friction_factor",
                                                 "duct_dynamic_pressure",  "standard_duct", "target_side1",
                                                 "target_standard_duct",   "run_duct"};
    for (const DesignPiece piece : kAllPieces)
        for (const DesignLineSpec& line : LinesOf(piece))
        {
            EXPECT_TRUE(ShowsLine(MediumAir, line)) << line.key;
            EXPECT_EQ(ShowsLine(MediumWater, line), !ductKeys.contains(line.key)) << line.key;
        }
}

// A dialog of water shows the duct's gradient in mbar/m, and so does every gradient text beside it.
TEST(DesignTexts, WatersGradientsAreInMillibarPerMetreAirsInPascalPerMetre)
{
    DesignRequest request;
    request.standard = true;
    request.targetGradient = 100.0;
    for (const int nMedium : {MediumAir, MediumWater})
    {
        const DesignResult design =
            DesignOf(CalculateDimensions(nMedium, {"20", "2", "", "1", "", "30", ""}), request);
        const std::string unit = nMedium == MediumWater ? " mbar/m" : " Pa/m";
        const std::vector<std::string> standard = PieceTexts(design, DesignPiece::Standard);
        const std::vector<std::string> target = PieceTexts(design, DesignPiece::Target);
        for (const std::string& text : {standard[1], target[3]})
            EXPECT_TRUE(text.ends_with(unit)) << nMedium << ": " << text;
        EXPECT_EQ(target[0], "100.00 Pa/m") << nMedium;
    }
}

// Where the calculation computes no gradient there are no figures behind it, and no loss of a run.
TEST(DesignTexts, NothingBehindAGradientThatWasNotComputed)
{
    const DesignResult design = DesignOf(CalculateDimensions(MediumAir, {"20", "2000", "", "4", "", "0", ""}),
                                         AskingForEverything());
    const std::vector<std::string> details = PieceTexts(design, DesignPiece::Details);
    EXPECT_EQ(details[0], "");
    EXPECT_EQ(details[3], "");
    EXPECT_EQ(details[4], "420.5 mm");
    EXPECT_EQ(PieceTexts(design, DesignPiece::Run)[0], "");
    EXPECT_NE(PieceTexts(design, DesignPiece::Run)[1], "");
}

TEST(DesignTexts, HeatOutputWithTheSpecificHeatItWasComputedWith)
{
    const DesignResult design = DesignOf(CalculateDimensions(MediumWater, {"70", "", "", "0,8", "", "0", ""}),
                                         AskingForEverything());
    // 10 kW / (976 kg/m³ · 4.19 kJ/(kg·K) · 20 K) = 0.000122 m³/s = 0.440 m³/h = 0.122 l/s.
    EXPECT_EQ(PieceTexts(design, DesignPiece::Heat),
              (std::vector<std::string>{"10 kW bei ΔT = 20 K", "4.1900 kJ/(kg·K)", "0.440 m³/h = 0.122 l/s"}));
}

// The field text carries the flow at full precision: reading it gives back the very double.
TEST(HeatFlowFieldText, ReadsBackAsTheFlow)
{
    for (const bool bLitres : {false, true})
    {
        const std::optional<HeatFlow> flow = FlowForHeatOutput(10.0, 20.0, 70.0);
        ASSERT_TRUE(flow.has_value());
        const std::optional<std::string> text = HeatFlowFieldText(10.0, 20.0, 70.0, bLitres);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(ScanDecimalText(*text).value, bLitres ? flow->dFlowLs : flow->dFlowM3h) << *text;
    }
    EXPECT_FALSE(HeatFlowFieldText(10.0, 0.0, 70.0, false).has_value());
    EXPECT_FALSE(HeatFlowFieldText(1e308, 1e-300, 70.0, false).has_value()) << "an infinite flow";
}

TEST(DesignNumber, ReadsOneDecimalAndNothingElse)
{
    struct Case
    {
        std::string_view text;
        std::optional<double> value;
        std::optional<DesignNumberFault> fault;
    };
    const Case cases[] = {
        {"30", 30.0, std::nullopt},
        {" 2,5\t", 2.5, std::nullopt},
        {"1e3", 1000.0, std::nullopt},
        {"-0", 0.0, std::nullopt},
        {"", std::nullopt, DesignNumberFault::NotANumber},
        {"   ", std::nullopt, DesignNumberFault::NotANumber},
        {"12 m", std::nullopt, DesignNumberFault::NotANumber},
        {"1.000,5", std::nullopt, DesignNumberFault::NotANumber},
        {"1e400", std::nullopt, DesignNumberFault::TooLarge},
        {"-3", std::nullopt, DesignNumberFault::Negative},
    };
    for (const Case& c : cases)
    {
        const DesignNumberReading reading = ReadDesignNumberText(c.text);
        EXPECT_EQ(reading.value, c.value) << c.text;
        EXPECT_EQ(reading.fault, c.fault) << c.text;
    }
}
} // namespace
