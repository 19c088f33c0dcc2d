#include "physics/PressureGradient.h"

#include <benchmark/benchmark.h>

namespace
{
struct Flow
{
    int nShape;
    int nMedium;
    double dVelocity;
    double dSide1;
    double dSide2;
    double dRoughness;
    double dTemperature;
};

void RunPressureGradient(benchmark::State& state, Flow flow)
{
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(flow);
        benchmark::DoNotOptimize(PressureGradient(flow.nShape, flow.nMedium, flow.dVelocity, flow.dSide1, flow.dSide2,
                                                  flow.dRoughness, flow.dTemperature));
    }
}

// Air at 20 °C: a slow round pipe, and the 400 × 200 mm duct in sheet metal and with a smooth wall.
BENCHMARK_CAPTURE(RunPressureGradient, Laminar, Flow{ShapeRound, MediumAir, 0.1, 100.0, 0.0, 0.15, 20.0});
BENCHMARK_CAPTURE(RunPressureGradient, Colebrook, Flow{ShapeRect, MediumAir, 3.5, 400.0, 200.0, 0.15, 20.0});
BENCHMARK_CAPTURE(RunPressureGradient, Blasius, Flow{ShapeRect, MediumAir, 3.5, 400.0, 200.0, 0.0, 20.0});
} // namespace
