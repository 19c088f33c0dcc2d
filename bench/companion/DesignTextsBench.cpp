// What the companion window recomputes after each calculation of the dialog and each key
// typed into its own inputs.
#include "dialog/companion/DesignSummary.h"
#include "sizing/Recalculation.h"
#include "physics/PressureGradient.h"
#include "physics/WallMaterials.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
// 2000 m³/h at 4 m/s beside 300 mm, as the dialog computes it.
CSizingRecord ExampleRecord(int nMedium)
{
    CSizingRecord record;
    record.m_nMode = ModeDimensions;
    record.m_nMedium = nMedium;
    record.m_dRoughness = WallRoughness(0);
    const std::string temperature = "20";
    const std::string flow = nMedium == MediumAir ? "2000" : "2";
    const std::string velocity = nMedium == MediumAir ? "4" : "1";
    const std::string side2 = nMedium == MediumAir ? "300" : "20";
    RecalculateRecord(record, {temperature, flow, "", velocity, "", side2, ""});
    return record;
}

// Every input given: a 30 m run with Σζ = 2.5, a target gradient and, for water, a heat output.
DesignInputs AllInputs(int nMedium)
{
    return ReadDesignInputs({"30", "2,5", nMedium == MediumAir ? "1" : "120", "10", "20"}, SeriesId::Steel);
}

void Texts(benchmark::State& state, int nMedium)
{
    const CSizingRecord record = ExampleRecord(nMedium);
    const DesignInputs inputs = AllInputs(nMedium);
    for (auto _ : state)
        benchmark::DoNotOptimize(DesignTextsFor(record, inputs));
}

void Summary(benchmark::State& state, int nMedium)
{
    const CSizingRecord record = ExampleRecord(nMedium);
    const DesignInputs inputs = AllInputs(nMedium);
    const ListTexts lists{"Luft", "Blech, gefalzt"};
    for (auto _ : state)
        benchmark::DoNotOptimize(DesignSummary(record, lists, inputs, DesignTextsFor(record, inputs)));
}

BENCHMARK_CAPTURE(Texts, Air, int(MediumAir));
BENCHMARK_CAPTURE(Texts, Water, int(MediumWater));
BENCHMARK_CAPTURE(Summary, Air, int(MediumAir));
} // namespace
