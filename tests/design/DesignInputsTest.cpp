// The inputs of a design section: read strictly, bounded, and explained where they are not used.
#include "design/DesignInputs.h"
#include "sizing/Recalculation.h"
#include "sizing/StartState.h"
#include "physics/PressureGradient.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace
{
TEST(DesignInput, IsReadWithinItsRangeOrExplained)
{
    struct Case
    {
        DesignInput input;
        std::string_view text;
        std::optional<double> value;
        std::string message;
    };
    const Case cases[] = {
        {DesignInput::Length, "30", 30.0, ""},
        {DesignInput::Length, " 12,5 ", 12.5, ""},
        {DesignInput::Length, "0", 0.0, ""},
        {DesignInput::Length, "100000", 100000.0, ""},
        {DesignInput::Length, "", std::nullopt, ""},
        {DesignInput::Length, "  ", std::nullopt, ""},
        {DesignInput::Length, "100000.1", std::nullopt, "Länge: außerhalb von 0 bis 100000 m"},
        {DesignInput::Length, "1e308", std::nullopt, "Länge: außerhalb von 0 bis 100000 m"},
        {DesignInput::Length, "1e400", std::nullopt, "Länge: außerhalb von 0 bis 100000 m"},
        {DesignInput::Length, "-30", std::nullopt, "Länge: außerhalb von 0 bis 100000 m"},
        {DesignInput::Length, "10 m", std::nullopt, "Länge: keine Zahl (0 bis 100000 m)"},
        {DesignInput::Length, "abc", std::nullopt, "Länge: keine Zahl (0 bis 100000 m)"},
        {DesignInput::Zeta, "1000", 1000.0, ""},
        {DesignInput::Zeta, "1001", std::nullopt, "Σζ: außerhalb von 0 bis 1000"},
        {DesignInput::TargetGradient, "0.001", 0.001, ""},
        {DesignInput::TargetGradient, "0,0009", std::nullopt, "Ziel-Druckgefälle: außerhalb von 0.001 bis 100000 Pa/m"},
        {DesignInput::TargetGradient, "0", std::nullopt, "Ziel-Druckgefälle: außerhalb von 0.001 bis 100000 Pa/m"},
        {DesignInput::TargetGradient, "-1", std::nullopt, "Ziel-Druckgefälle: außerhalb von 0.001 bis 100000 Pa/m"},
        {DesignInput::TargetGradient, "x", std::nullopt, "Ziel-Druckgefälle: keine Zahl (0.001 bis 100000 Pa/m)"},
        {DesignInput::HeatOutput, "100000", 100000.0, ""},
        {DesignInput::HeatOutput, "-5", std::nullopt, "Wärmeleistung: außerhalb von 0 bis 100000 kW"},
        {DesignInput::TemperatureDifference, "0.1", 0.1, ""},
        {DesignInput::TemperatureDifference, "0", std::nullopt, "Spreizung ΔT: außerhalb von 0.1 bis 100 K"},
        {DesignInput::TemperatureDifference, "100.5", std::nullopt, "Spreizung ΔT: außerhalb von 0.1 bis 100 K"},
    };
    for (const Case& c : cases)
    {
        const DesignInputReading reading = ReadDesignInput(c.input, c.text);
        EXPECT_EQ(reading.value, c.value) << c.text;
        EXPECT_EQ(reading.message, c.message) << c.text;
    }
}

// 2000 m³/h of air at 4 m/s beside a 300 mm side, or the same flow of water.
struct Calculated
{
    CSizingRecord record = StartRecord();
    RecalculationFigures figures;
};

Calculated Calculate(int nMedium)
{
    Calculated calculated;
    calculated.record.m_nMedium = nMedium;
    calculated.record.m_nMode = ModeDimensions;
    calculated.figures = RecalculateRecord(calculated.record, {"20", "2000", "", "4", "", "300", ""});
    return calculated;
}

std::vector<std::string> TextsOf(const DesignInputTexts& texts, int nMedium, DesignPiece piece)
{
    const Calculated calculated = Calculate(nMedium);
    const DesignForm form = ReadDesignForm(texts, nMedium, std::nullopt);
    return SectionTexts(form, DesignFiguresOf(form.request, calculated.record, calculated.figures), piece);
}

// A piece with an unusable input shows "–" in every line, even where its other input is usable; a
// piece without inputs shows nothing; the others their texts.
TEST(DesignForm, APieceWithAnUnusableInputShowsDashes)
{
    const DesignInputTexts texts = {"10 m", "2,5", "-1", "", ""};
    const DesignForm form = ReadDesignForm(texts, MediumAir, std::nullopt);
    EXPECT_EQ(form.request.length, std::nullopt);
    EXPECT_EQ(form.request.zeta, std::nullopt) << "the run is not asked for at all";
    EXPECT_EQ(form.request.targetGradient, std::nullopt);
    EXPECT_EQ(form.messages[0], "Länge: keine Zahl (0 bis 100000 m)");
    EXPECT_EQ(form.messages[1], "");
    EXPECT_EQ(form.messages[2], "Ziel-Druckgefälle: außerhalb von 0.001 bis 100000 Pa/m");
    EXPECT_TRUE(HasUnusableInput(form, DesignPiece::Run));
    EXPECT_FALSE(HasUnusableInput(form, DesignPiece::Heat));

    EXPECT_EQ(TextsOf(texts, MediumAir, DesignPiece::Run), (std::vector<std::string>{"–", "–"}));
    EXPECT_EQ(TextsOf(texts, MediumAir, DesignPiece::Target), std::vector<std::string>(5, "–"));
    EXPECT_EQ(TextsOf(texts, MediumAir, DesignPiece::Heat), std::vector<std::string>());
    EXPECT_EQ(TextsOf({"30", "", "", "", ""}, MediumAir, DesignPiece::Run)[1],
              "13.34 Pa (30 m: 13.34 Pa, Σζ = 0: 0.00 Pa)");
}

// The heat output and the pipe series are matters of water: air ignores them, even unusable ones.
TEST(DesignForm, HeatOutputAndPipeSeriesAreForWaterOnly)
{
    const DesignInputTexts texts = {"", "", "", "-5", "20"};
    const DesignForm air = ReadDesignForm(texts, MediumAir, SeriesId::Copper);
    EXPECT_EQ(air.messages[3], "");
    EXPECT_EQ(air.request.temperatureDifference, std::nullopt);
    EXPECT_EQ(air.request.pipeSeries, std::nullopt);

    const DesignForm water = ReadDesignForm(texts, MediumWater, SeriesId::Copper);
    EXPECT_EQ(water.messages[3], "Wärmeleistung: außerhalb von 0 bis 100000 kW");
    EXPECT_EQ(water.request.heatOutput, std::nullopt);
    EXPECT_EQ(water.request.temperatureDifference, std::nullopt) << "no flow from half a heat output";
    EXPECT_EQ(water.request.pipeSeries, SeriesId::Copper);
    EXPECT_TRUE(water.request.details && water.request.standard);
}

TEST(HeatTransfer, OnlyWaterOutsideTheFlowModeTakesTheFlowAndTheNoteSaysWhy)
{
    struct Case
    {
        int nMedium;
        int nMode;
        bool bTakes;
        std::string_view note;
    };
    constexpr std::string_view kInLitres = "Übernommen wird der Volumenstrom in l/s, mit den zwei Nachkommastellen des l/s-Felds.";
    const Case cases[] = {
        {MediumWater, ModeVelocity, true, kInLitres},
        {MediumWater, ModeDimensions, true, kInLitres},
        {MediumWater, ModeFlow, false,
         "Im Modus „Volumenstrom berechnen“ ist der Volumenstrom ein Ergebnis, keine Eingabe."},
        {MediumAir, ModeVelocity, false, "Nur für Wasser."},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(TakesHeatFlow(c.nMedium, c.nMode), c.bTakes) << c.nMedium << " " << c.nMode;
        EXPECT_EQ(HeatTransferNote(c.nMedium, c.nMode), c.note) << c.nMedium << " " << c.nMode;
    }
}
} // namespace
