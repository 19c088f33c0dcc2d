// Networks of 10³ to 10⁶ sections, balanced (four children to a section) and chain-shaped: sizing
// alone, and the whole run from CSV text to CSV text. The bytes per section come from a
// whole-process measurement (/usr/bin/time -v) of talvoro-calc; see the README.
#include "network/NetworkCsv.h"
#include "network/NetworkReaders.h"
#include "network/NetworkSizing.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace
{
constexpr std::size_t kChildrenPerSection = 4;

enum class Shape
{
    Balanced,
    Chain,
};

// A network file: sections of 2.5 m with Σζ 0.5, each outlet carrying 0.01 m³/h.
std::string NetworkCsv(std::size_t count, Shape shape)
{
    std::string csv = "id,parent,length,flow_m3h,zeta\n";
    for (std::size_t i = 0; i < count; ++i)
    {
        const bool outlet = shape == Shape::Chain ? i + 1 == count : kChildrenPerSection * i + 1 >= count;
        const std::size_t parent = shape == Shape::Chain ? i - 1 : (i - 1) / kChildrenPerSection;
        csv += "s" + std::to_string(i) + "," + (i == 0 ? "" : "s" + std::to_string(parent)) + ",2.5," +
               (outlet ? "0.01" : "") + ",0.5\n";
    }
    return csv;
}

NetworkOptions Options()
{
    NetworkOptions options;
    options.shape = NetworkShape::Round;
    options.maxVelocity = 6.0;
    return options;
}

void Size(benchmark::State& state, Shape shape)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::istringstream input(NetworkCsv(count, shape));
    const NetworkReading reading = ReadNetworkCsv(input, std::nullopt);
    const NetworkOptions options = Options();
    for (auto _ : state)
        benchmark::DoNotOptimize(SizeNetwork(reading.table, options));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void CsvInCsvOut(benchmark::State& state, Shape shape)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::string csv = NetworkCsv(count, shape);
    const NetworkOptions options = Options();
    for (auto _ : state)
    {
        std::istringstream input(csv);
        const NetworkReading reading = ReadNetworkCsv(input, std::nullopt);
        const NetworkResult result = SizeNetwork(reading.table, options);
        std::ostringstream output;
        WriteNetworkCsv(output, reading.table, result, reading.separator);
        benchmark::DoNotOptimize(output.tellp());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(csv.size()));
}

BENCHMARK_CAPTURE(Size, balanced, Shape::Balanced)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Size, chain, Shape::Chain)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CsvInCsvOut, balanced, Shape::Balanced)
    ->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CsvInCsvOut, chain, Shape::Chain)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
} // namespace
