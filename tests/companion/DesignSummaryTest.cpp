#include "DesignCase.h"

#include "dialog/companion/DesignSummary.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
DesignView ViewOf(const CSizingRecord& record, const RecalculationFigures& figures, const ListTexts& lists,
                  const std::array<std::string, kDesignInputCount>& inputs)
{
    DesignView view;
    view.record = record;
    view.figures = figures;
    view.lists = lists;
    view.inputs = inputs;
    return view;
}

DesignView AirView(const std::array<std::string, kDesignInputCount>& inputs)
{
    CSizingRecord record;
    const RecalculationFigures figures = DimensionsCalculation(record, MediumAir, "2000", "4", "300");
    return ViewOf(record, figures, {"Luft", "Blech, gefalzt"}, inputs);
}

bool Holds(const std::string& summary, const std::string& part)
{
    return summary.find(part) != std::string::npos;
}
} // namespace

// Each caption ends before a tab and each heading stands on a line of its own, so that a spreadsheet
// puts captions and texts in two columns and no heading runs into a caption.
TEST(DesignSummary, OneLineForEachFigureWithItsCaptionBeforeATab)
{
    const std::string summary = DesignSummary(AirView({"30", "2,5", "1", "", ""}));
    EXPECT_EQ(summary.substr(0, summary.find("\n\n", 30)), "Talvoro – Auslegung\n"
                                                           "\n"
                                                           "Medium:\tLuft\n"
                                                           "Rohrart:\tBlech, gefalzt\n"
                                                           "Temperatur des Mediums:\t20.0 °C\n"
                                                           "Volumenstrom:\t2000 m³/h = 555.56 l/s\n"
                                                           "Geschwindigkeit:\t4.00 m/s\n"
                                                           "Druckgefälle Kanal:\t(463×300) mm = 0.53 Pa/m\n"
                                                           "Kanal-Seitenverhältnis:\t1:1.54\n"
                                                           "Druckgefälle Rohr:\tØ421 mm = 0.44 Pa/m");
    for (const char* part : {"\n\nKennwerte der Druckgefälle\nHydraulischer Durchmesser Kanal:\t364.1 mm\n",
                             "\n\nNormgrößen\nGrößenreihe Rohr:\tRundrohr (DIN EN 1506)\n"
                             "Normgröße Kanal:\t(500×300) mm bei 3.70 m/s = 0.44 Pa/m\n",
                             "\n\nDruckverlust der Strecke\nLänge [m]:\t30\nEinzelwiderstände Σζ:\t2,5\n"
                             "Druckverlust der Strecke Kanal:\t40.01 Pa (30 m: 15.92 Pa, Σζ = 2.5: 24.09 Pa)\n",
                             "\n\nAuslegung auf ein Druckgefälle\nZiel-Druckgefälle [Pa/m]:\t1\n"
                             "Ziel-Druckgefälle:\t1.00 Pa/m\n"})
        EXPECT_TRUE(Holds(summary, part)) << part << "\n" << summary;
    EXPECT_FALSE(Holds(summary, "Wärmeleistung")) << summary;
}

TEST(DesignSummary, PiecesWithoutInputsAreLeftOutAndUnusableOnesExplained)
{
    const std::string empty = DesignSummary(AirView({"", "", "", "", ""}));
    EXPECT_TRUE(Holds(empty, "\nNormgrößen\n")) << empty;
    EXPECT_FALSE(Holds(empty, "Druckverlust der Strecke")) << empty;
    EXPECT_FALSE(Holds(empty, "Auslegung auf ein Druckgefälle")) << empty;

    const std::string unusable = DesignSummary(AirView({"10 m", "", "", "", ""}));
    EXPECT_TRUE(Holds(unusable, "\nLänge [m]:\t10 m\tLänge: keine Zahl (0 bis 100000 m)\n"
                                "Einzelwiderstände Σζ:\t–\n"
                                "Druckverlust der Strecke Kanal:\t–\n"
                                "Druckverlust der Strecke Rohr:\t–\n"))
        << unusable;
}

// Water shows the pipe only, its gradients in mbar/m, and the flow of its heat output.
TEST(DesignSummary, WaterShowsThePipeAndTheHeatOutputsFlow)
{
    CSizingRecord record;
    const RecalculationFigures figures = DimensionsCalculation(record, MediumWater, "2", "1", "20");
    const std::string summary =
        DesignSummary(ViewOf(record, figures, {"Wasser", "Stahl"}, {"", "", "", "10", "20"}));
    EXPECT_TRUE(Holds(summary, "\nDruckgefälle Kanal:\t(28×20) mm = ")) << summary;
    EXPECT_TRUE(Holds(summary, "\nVolumenstrom aus der Wärmeleistung (Wasser)\nWärmeleistung [kW]:\t10\n"
                               "Spreizung ΔT [K]:\t20\nWärmeleistung:\t10 kW bei ΔT = 20 K\n"))
        << summary;
    EXPECT_TRUE(Holds(summary, "\nVolumenstrom der Wärmeleistung:\t0.430 m³/h = 0.120 l/s\n")) << summary;
    EXPECT_TRUE(Holds(summary, "\nNormgröße Rohr:\tDN ")) << summary;
    EXPECT_TRUE(Holds(summary, " mbar/m\n")) << summary;
    for (const char* ductLine : {"Kanal:\t", "Normgröße Kanal", "Staudruck Kanal"})
        EXPECT_FALSE(Holds(summary.substr(summary.find("Kennwerte")), ductLine)) << ductLine << "\n" << summary;
    EXPECT_FALSE(Holds(summary, " Pa/m")) << "every gradient of water in mbar/m\n" << summary;
}
