#include "numtext/CharConversion.h"
#include "numtext/FormatFixed.h"
#include "numtext/ReadDecimalText.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace
{
// Typical results: a round temperature, a long quotient, a velocity, a volume flow, and
// 797.425, whose 18-digit form ends in 5 and so needs the exact expansion.
constexpr std::array kTypicalValues = {20.0, 277.77777777777777, 3.5, 12345.678, 797.425};

void BM_FormatFixed(benchmark::State& state)
{
    const double dValue = kTypicalValues[static_cast<std::size_t>(state.range(0))];
    const int nDecimals = static_cast<int>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatFixed(dValue, nDecimals));
}
BENCHMARK(BM_FormatFixed)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 2}})->ArgNames({"value", "decimals"});

void BM_ReadDecimalText(benchmark::State& state, std::string strInput)
{
    std::string strText;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(ReadDecimalText(strInput, 2, strText));
        benchmark::DoNotOptimize(strText.data());
    }
}
BENCHMARK_CAPTURE(BM_ReadDecimalText, comma, std::string("3,5"));
BENCHMARK_CAPTURE(BM_ReadDecimalText, spaces, std::string("  1008"));
BENCHMARK_CAPTURE(BM_ReadDecimalText, long,
                  std::string("1234,567890123456789012345678901234567890123456789012345678901234567890d-2 m³/h"));

// The conversions under both: the C++ library's, and the C library's that builds without them use.
constexpr int kDecidingPrecision = 17;

void BM_WriteScientific(benchmark::State& state, char* (*write)(char*, char*, double, int))
{
    char text[32];
    for (auto _ : state)
        benchmark::DoNotOptimize(write(text, text + sizeof text, 277.77777777777777, kDecidingPrecision));
}
BENCHMARK_CAPTURE(BM_WriteScientific, library, WriteScientific);
BENCHMARK_CAPTURE(BM_WriteScientific, c_library, WriteScientificC);

void BM_ReadNumber(benchmark::State& state, bool bCLibrary)
{
    const std::string number = "1234.5678";
    for (auto _ : state)
        benchmark::DoNotOptimize(bCLibrary ? ReadNumberC(number.c_str())
                                           : ReadNumber(number.c_str(), number.c_str() + number.size()));
}
BENCHMARK_CAPTURE(BM_ReadNumber, library, false);
BENCHMARK_CAPTURE(BM_ReadNumber, c_library, true);
} // namespace
