// What the companion window recomputes after each calculation of the dialog and each key
// typed into its own inputs.
#include "dialog/companion/DesignSummary.h"
#include "physics/PressureGradient.h"
#include "physics/WallMaterials.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
// 2000 m³/h at 4 m/s beside 300 mm, as the dialog computes it, with every input given: a 30 m run
// with Σζ = 2.5, a target gradient and, for water, a heat output.
DesignView ExampleView(int nMedium)
{
    DesignView view;
    view.record.m_nMode = ModeDimensions;
    view.record.m_nMedium = nMedium;
    view.record.m_dRoughness = WallRoughness(0);
    const std::string temperature = "20";
    const std::string flow = nMedium == MediumAir ? "2000" : "2";
    const std::string velocity = nMedium == MediumAir ? "4" : "1";
    const std::string side2 = nMedium == MediumAir ? "300" : "20";
    view.figures = RecalculateRecord(view.record, {temperature, flow, "", velocity, "", side2, ""});
    view.lists = {nMedium == MediumAir ? "Luft" : "Wasser", "Blech, gefalzt"};
    view.inputs = {"30", "2,5", nMedium == MediumAir ? "1" : "120", "10", "20"};
    return view;
}

void Texts(benchmark::State& state, int nMedium)
{
    const DesignView view = ExampleView(nMedium);
    for (auto _ : state)
    {
        const DesignForm form = view.Form();
        const DesignResult design = view.Design(form);
        for (std::size_t piece = 0; piece < kDesignPieceCount; ++piece)
            benchmark::DoNotOptimize(SectionTexts(form, design, static_cast<DesignPiece>(piece)));
    }
}

void Summary(benchmark::State& state, int nMedium)
{
    const DesignView view = ExampleView(nMedium);
    for (auto _ : state)
        benchmark::DoNotOptimize(DesignSummary(view));
}

BENCHMARK_CAPTURE(Texts, Air, int(MediumAir));
BENCHMARK_CAPTURE(Texts, Water, int(MediumWater));
BENCHMARK_CAPTURE(Summary, Air, int(MediumAir));
} // namespace
