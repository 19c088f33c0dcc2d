// A large network is sized and written on several threads: the figures, warnings, errors and CSV
// bytes are those of one thread, and a failure in a worker reaches the caller as what it threw.
#include "NetworkTestSupport.h"

#include "network/NetworkCsv.h"
#include "network/ParallelRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// Several jobs of a few thousand sections each, so that the work is shared out.
constexpr std::size_t kSections = 20011;
constexpr std::size_t kManyWorkers = 4;

// A tree in which every third section has three children, of outlets of three flows, some sections of a fixed size
// that the flow above them exceeds (a warning) or of a limit of their own.
std::string BranchedCsv(std::size_t count, std::string_view fixedSize)
{
    std::string csv = "id,parent,length,flow_m3h,zeta,outlet_pa,size,max_velocity\n";
    for (std::size_t row = 0; row < count; ++row)
    {
        const bool outlet = row % 3 != 0 || row % 9 == 0 || row + 3 >= count;
        csv += "n" + std::to_string(row) + ',' + (row == 0 ? "" : "n" + std::to_string((row - 1) / 3 * 3)) + ',' +
               (row % 2 == 0 ? "2.5" : "7") + ',' + (outlet ? "0." + std::to_string(row % 3 + 1) : "") + ',' +
               (row % 4 == 0 ? "1.5" : "0.1") + ',' + (outlet && row % 5 == 0 ? "20" : "") + ',' +
               (row % 97 == 0 ? std::string(fixedSize) : "") + ',' + (row % 11 == 0 ? "4" : "") + '\n';
    }
    return csv;
}

// Every byte of two figures: the parallel path computes the same doubles, not nearly the same.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectSameResult(const NetworkResult& serial, const NetworkResult& parallel)
{
    ASSERT_EQ(parallel.sections.size(), serial.sections.size());
    for (std::size_t row = 0; row < serial.sections.size(); ++row)
    {
        const SectionFigures& a = serial.sections[row];
        const SectionFigures& b = parallel.sections[row];
        for (const double SectionFigures::*figure :
             {&SectionFigures::dFlowM3h, &SectionFigures::dFlowLs, &SectionFigures::dVelocity,
              &SectionFigures::dGradient, &SectionFigures::dFriction, &SectionFigures::dZeta,
              &SectionFigures::dFittings, &SectionFigures::dSection, &SectionFigures::dOutletFlowM3h,
              &SectionFigures::dOutletPa, &SectionFigures::dPathPa, &SectionFigures::dThrottlePa})
            ASSERT_TRUE(SameBits(a.*figure, b.*figure)) << "row " << row;
        ASSERT_EQ(a.size, b.size) << row;
        ASSERT_EQ(a.side2, b.side2) << row;
        ASSERT_EQ(a.nParentRow, b.nParentRow) << row;
        ASSERT_EQ(a.series, b.series) << row;
        ASSERT_EQ(a.bOutlet, b.bOutlet) << row;
        ASSERT_EQ(a.bCritical, b.bCritical) << row;
    }
    ASSERT_EQ(parallel.warnings.size(), serial.warnings.size());
    for (std::size_t i = 0; i < serial.warnings.size(); ++i)
    {
        EXPECT_EQ(parallel.warnings[i].row, serial.warnings[i].row) << i;
        EXPECT_EQ(parallel.warnings[i].text, serial.warnings[i].text) << i;
    }
    ASSERT_EQ(parallel.errors.size(), serial.errors.size());
    for (std::size_t i = 0; i < serial.errors.size(); ++i)
        EXPECT_EQ(parallel.errors[i].message, serial.errors[i].message) << i;
    EXPECT_EQ(parallel.summary.criticalRows, serial.summary.criticalRows);
    EXPECT_TRUE(SameBits(parallel.summary.dCriticalPa, serial.summary.dCriticalPa));
    EXPECT_TRUE(SameBits(parallel.summary.dPressurePa, serial.summary.dPressurePa));
}

struct SizingCase
{
    std::string_view name;
    std::string_view fixedSize;
    double dMaxVelocity;
    bool bFigures; // else errors
};

// Figures with warnings in many jobs; and errors of sizing and of reading the cells in many jobs,
// which must keep their row order.
constexpr SizingCase kSizingCases[] = {
    {"warnings", "200", 6.0, true},
    {"errors", "", 0.5, false},
    {"cell errors", "x", 6.0, false},
};

TEST(NetworkParallel, SizingOnManyThreadsGivesTheFiguresOfOne)
{
    for (const SizingCase& sizing : kSizingCases)
    {
        SCOPED_TRACE(sizing.name);
        const NetworkTable table = TableOf(BranchedCsv(kSections, sizing.fixedSize));
        const NetworkOptions options = RoundAirOptions(sizing.dMaxVelocity);
        const NetworkResult serial = SizeNetwork(table, options, 1);
        ASSERT_EQ(serial.errors.empty(), sizing.bFigures) << serial.errors.front().message;
        // Spread over the jobs, so that their order shows.
        if (sizing.bFigures)
        {
            ASSERT_GT(serial.warnings.back().row, kSections / 3);
        }
        else
        {
            ASSERT_GT(serial.errors.back().row.value_or(0), kSections / 3);
        }
        for (const std::size_t workers : {std::size_t{2}, kManyWorkers, NetworkWorkers()})
        {
            SCOPED_TRACE(workers);
            ExpectSameResult(serial, SizeNetwork(table, options, workers));
        }
    }
}

// The network's min size beyond every round duct is one error, whichever job's rows meet it first.
TEST(NetworkParallel, AMinSizeBeyondTheSeriesIsOneErrorOnManyThreads)
{
    const NetworkTable table = TableOf(BranchedCsv(kSections, ""));
    NetworkOptions options = RoundAirOptions(6.0);
    options.minSize = MinSize{"9000", 9000.0};
    const NetworkResult serial = SizeNetwork(table, options, 1);
    ASSERT_EQ(serial.errors.size(), 1u);
    EXPECT_EQ(serial.errors.front().column, kOptionMinSize);
    for (const std::size_t workers : {std::size_t{2}, kManyWorkers, NetworkWorkers()})
    {
        SCOPED_TRACE(workers);
        ExpectSameResult(serial, SizeNetwork(table, options, workers));
    }
}

TEST(NetworkParallel, TheCsvOfManyThreadsIsThatOfOne)
{
    const NetworkTable table = TableOf(BranchedCsv(kSections, "200"));
    const NetworkResult result = SizeNetwork(table, RoundAirOptions(6.0));
    ASSERT_TRUE(result.errors.empty());
    std::ostringstream serial;
    WriteNetworkCsv(serial, table, result, ';', 1);
    const std::string serialText = serial.str();
    EXPECT_EQ(static_cast<std::size_t>(std::count(serialText.begin(), serialText.end(), '\n')), kSections + 1);
    for (const std::size_t workers : {std::size_t{2}, kManyWorkers, NetworkWorkers()})
    {
        std::ostringstream parallel;
        WriteNetworkCsv(parallel, table, result, ';', workers);
        EXPECT_TRUE(parallel.str() == serialText) << workers;
    }
}

struct CountingJob
{
    RowRange rows;
    std::size_t sum = 0;
};

// A worker out of memory ends the work, not the process: the caller gets the very exception, the
// jobs before it are emitted and none after. On one thread the same holds.
TEST(NetworkParallel, WhatAWorkerThrowsReachesTheCaller)
{
    constexpr std::size_t kRows = 1000;
    constexpr std::size_t kRowsPerJob = 10;
    constexpr std::size_t kThrowingFirst = 500;
    for (const std::size_t workers : {std::size_t{1}, kManyWorkers})
    {
        std::vector<std::size_t> emitted;
        const auto run = [&](auto failure) {
            ForRowsInOrder<CountingJob>(
                kRows, kRowsPerJob, workers,
                [&](CountingJob& job, std::size_t) {
                    if (job.rows.first == kThrowingFirst)
                        throw failure;
                    job.sum = job.rows.first + job.rows.count;
                },
                [&](CountingJob& job) { emitted.push_back(job.sum); });
        };
        EXPECT_THROW(run(std::bad_alloc()), std::bad_alloc) << workers;
        std::vector<std::size_t> before;
        for (std::size_t first = 0; first < kThrowingFirst; first += kRowsPerJob)
            before.push_back(first + kRowsPerJob);
        EXPECT_EQ(emitted, before) << workers;
        emitted.clear();
        EXPECT_THROW(run(std::length_error("too long")), std::length_error) << workers;
    }
}

TEST(NetworkParallel, EveryRowIsInOneJobInOrder)
{
    for (const std::size_t rows : {std::size_t{0}, std::size_t{1}, std::size_t{10}, std::size_t{11}, std::size_t{95}})
    {
        for (const std::size_t workers : {std::size_t{1}, kManyWorkers})
        {
            std::vector<std::size_t> covered;
            ForRowsInOrder<CountingJob>(
                rows, 10, workers, [](CountingJob&, std::size_t) {},
                [&](CountingJob& job) {
                    for (std::size_t row = job.rows.first; row < job.rows.first + job.rows.count; ++row)
                        covered.push_back(row);
                });
            std::vector<std::size_t> expected(rows);
            std::iota(expected.begin(), expected.end(), std::size_t{0});
            EXPECT_EQ(covered, expected) << rows << " rows, " << workers << " workers";
        }
    }
}
} // namespace
