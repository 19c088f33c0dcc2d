#include "DesignCase.h"

#include "dialog/companion/DesignSummary.h"

#include <gtest/gtest.h>

namespace
{
std::string SummaryOf(const CSizingRecord& record, const ListTexts& lists, const DesignInputTexts& typed)
{
    const DesignInputs inputs = ReadDesignInputs(typed, SeriesId::Steel);
    return DesignSummary(record, lists, inputs, DesignTextsFor(record, inputs));
}

const ListTexts kAirLists{"Luft", "Blech, gefalzt"};
} // namespace

TEST(DesignSummary, TheDialogsFiguresThenATableOfDuctAndPipe)
{
    const std::string summary = SummaryOf(DesignExampleRecord(), kAirLists, {"30", "2,5", "1", "", ""});
    EXPECT_EQ(summary.substr(0, summary.find("\n\n", 30)), "Talvoro – Auslegung\n"
                                                           "\n"
                                                           "Medium: Luft\n"
                                                           "Rohrart: Blech, gefalzt\n"
                                                           "Temperatur des Mediums: 20.0 °C\n"
                                                           "Volumenstrom: 2000 m³/h = 555.56 l/s\n"
                                                           "Geschwindigkeit: 4.00 m/s\n"
                                                           "Druckgefälle Kanal: (463×300) mm = 0.53 Pa/m\n"
                                                           "Kanal-Seitenverhältnis: 1:1.54\n"
                                                           "Druckgefälle Rohr: Ø421 mm = 0.44 Pa/m");
    // Columns of 32 and 30 characters, counted in characters, not bytes.
    EXPECT_NE(summary.find("\nKennwerte des Druckgefälles     Kanal                         Rohr\n"), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("\nNächste Normgröße               (500×300) mm                  Ø450 mm\n"), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("\nDruckverlust der Strecke, L = 30 m, Σζ = 2.5"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\nEinzelwiderstände Σζ·ρv²/2      24.09 Pa                      24.09 Pa\n"),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("\nAuslegung auf ein Druckgefälle, R = 1 Pa/m"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("Wärmeleistung"), std::string::npos) << summary;
}

TEST(DesignSummary, SectionsWithoutInputsAreLeftOut)
{
    const std::string summary = SummaryOf(DesignExampleRecord(), kAirLists, {"", "", "", "", ""});
    EXPECT_NE(summary.find("\nNormgröße "), std::string::npos) << summary;
    EXPECT_EQ(summary.find("Druckverlust der Strecke"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("Auslegung auf ein Druckgefälle"), std::string::npos) << summary;
}

TEST(DesignSummary, HeatOutputOfWater)
{
    const std::string summary =
        SummaryOf(DimensionsRecord(MediumWater, "2", "1", "20"), {"Wasser", "Stahl"}, {"", "", "", "10", "20"});
    EXPECT_NE(summary.find("\nVolumenstrom aus der Wärmeleistung (Wasser): 10 kW, ΔT = 20 K: "), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("\nDruckgefälle Kanal: (28×20) mm = "), std::string::npos) << summary;
}
