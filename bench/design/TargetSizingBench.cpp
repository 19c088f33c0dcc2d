#include "design/TargetGradient.h"

#include "physics/PressureGradient.h"

#include <benchmark/benchmark.h>

namespace
{
struct Sizing
{
    FlowCase flow;
    double dSide2; // mm
    double dTarget; // Pa/m
};

void SizeRoundPipe(benchmark::State& state, Sizing sizing)
{
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(sizing);
        benchmark::DoNotOptimize(DiameterForGradient(sizing.flow, sizing.dTarget));
    }
}

void SizeDuctSide1(benchmark::State& state, Sizing sizing)
{
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(sizing);
        benchmark::DoNotOptimize(Side1ForGradient(sizing.flow, sizing.dSide2, sizing.dTarget));
    }
}

// 2000 m³/h of air in sheet metal to 1 Pa/m; 0.5 l/s of heating water in steel to 120 Pa/m; air along a smooth wall.
const Sizing kAir{{MediumAir, 20.0, 0.15, 2000.0 / 3.6}, 300.0, 1.0};
const Sizing kWater{{MediumWater, 60.0, 0.045, 0.5}, 100.0, 120.0};
const Sizing kSmoothAir{{MediumAir, 20.0, 0.0, 2000.0 / 3.6}, 300.0, 1.0};
// 1 l/s of air turns laminar near 36.5 mm, where the gradient drops from about 0.8 to 0.4 Pa/m: a target
// inside that drop is met by no size, and the solver bisects its way to the jump.
const Sizing kInsideTheJump{{MediumAir, 20.0, 0.15, 1.0}, 100.0, 0.56};

BENCHMARK_CAPTURE(SizeRoundPipe, Air, kAir);
BENCHMARK_CAPTURE(SizeRoundPipe, Water, kWater);
BENCHMARK_CAPTURE(SizeRoundPipe, SmoothAir, kSmoothAir);
BENCHMARK_CAPTURE(SizeRoundPipe, InsideTheJump, kInsideTheJump);
BENCHMARK_CAPTURE(SizeDuctSide1, Air, kAir);
BENCHMARK_CAPTURE(SizeDuctSide1, Water, kWater);
} // namespace
