// Rows per second of a batch run over one million generated rows that mix every mode,
// both switches, both media and every wall material.
#include "cli/BatchRunner.h"
#include "physics/WallMaterials.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <sstream>
#include <streambuf>
#include <string>

namespace
{
constexpr std::size_t kRows = 1'000'000;
constexpr int kRepetitions = 5;

// Counts what is written and keeps nothing, so that the run, not a buffer, is measured.
class DiscardingBuffer : public std::streambuf
{
public:
    std::size_t written = 0;

protected:
    int_type overflow(int_type c) override
    {
        ++written;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize count) override
    {
        written += static_cast<std::size_t>(count);
        return count;
    }
};

// A fixed linear congruential sequence: the same file on every run.
class Sequence
{
public:
    std::uint32_t Next(std::uint32_t bound)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(m_state >> 33) % bound;
    }

private:
    std::uint64_t m_state = 42;
};

// Appends a number below bound, with a decimal fraction on about a third of them.
void AppendNumber(std::string& text, Sequence& sequence, std::uint32_t bound, bool comma)
{
    text += ',';
    text += std::to_string(1 + sequence.Next(bound));
    const std::uint32_t fraction = sequence.Next(100);
    if (fraction % 3 != 0)
        return;
    if (comma)
    {
        // A decimal comma needs a quoted field.
        text.insert(text.rfind(',') + 1, 1, '"');
        text += ',';
        text += std::to_string(fraction);
        text += '"';
    }
    else
    {
        text += '.';
        text += std::to_string(fraction);
    }
}

const std::string& GeneratedBatch()
{
    static const std::string csv = [] {
        constexpr const char* kModes[] = {"flow", "velocity", "dimensions"};
        constexpr const char* kMedia[] = {"air", "water"};
        constexpr std::uint32_t kNumberBounds[] = {100, 20000, 5000, 12, 1200, 800, 900};
        Sequence sequence;
        std::string text = "id,mode,round,litres,medium,material,temperature,flow_m3h,flow_ls,velocity,side1,side2,"
                           "diameter\n";
        for (std::size_t row = 0; row < kRows; ++row)
        {
            const std::size_t material = row % kWallMaterialTexts.size();
            const bool comma = row % 2 == 0;
            text += 'r';
            text += std::to_string(row);
            text += ',';
            text += kModes[row % 3];
            text += ',';
            text += std::to_string(row / 3 % 2);
            text += ',';
            text += std::to_string(row / 6 % 2);
            text += ',';
            text += kMedia[row / 12 % 2];
            text += ',';
            if (row / 24 % 2 == 0)
            {
                text += std::to_string(material);
            }
            else
            {
                text += '"';
                text += kWallMaterialTexts[material];
                text += '"';
            }
            for (const std::uint32_t bound : kNumberBounds)
                AppendNumber(text, sequence, bound, comma);
            text += '\n';
        }
        return text;
    }();
    return csv;
}

void RunGeneratedBatch(benchmark::State& state, BatchFormat format)
{
    const std::string& csv = GeneratedBatch();
    std::size_t rows = 0;
    std::chrono::duration<double> elapsed{};
    for (auto _ : state)
    {
        state.PauseTiming();
        std::istringstream input(csv);
        DiscardingBuffer sink;
        std::ostream output(&sink);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        const BatchSummary summary = RunBatch(input, output, format);
        elapsed += std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(sink.written);
        rows += summary.rows;
        if (summary.rows != kRows || summary.failedRows != 0)
            state.SkipWithError("the generated batch did not run cleanly");
    }
    // By the clock on the wall: the rows are calculated on more than one thread, whose time a
    // rate by processor time of this one would leave out.
    state.counters["rows_per_second"] = benchmark::Counter(static_cast<double>(rows) / elapsed.count());
}

void BM_BatchCsv(benchmark::State& state)
{
    RunGeneratedBatch(state, BatchFormat::Csv);
}

void BM_BatchJsonLines(benchmark::State& state)
{
    RunGeneratedBatch(state, BatchFormat::JsonLines);
}
} // namespace

BENCHMARK(BM_BatchCsv)
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_BatchJsonLines)
    ->Iterations(1)
    ->UseRealTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kSecond);
