#include "cli/OrderedPipeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <new>
#include <string>
#include <vector>

namespace
{
constexpr std::size_t kWorkers = 4;
constexpr std::size_t kJobs = 200;

// Work of very different lengths, so that later jobs often finish before earlier ones.
void Process(BatchJob& job, std::size_t worker)
{
    EXPECT_LT(worker, kWorkers);
    std::size_t spin = (job.firstRow * 7919) % 50'000;
    volatile std::size_t sink = 0;
    while (spin-- > 0)
        sink = sink + spin;
    job.output = std::to_string(job.firstRow);
    job.failedRows = job.firstRow % 2;
}

void SubmitJobs(OrderedPipeline& pipeline, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        BatchJob* job = pipeline.NextJob();
        if (job == nullptr)
            return;
        job->firstRow = i;
        pipeline.Submit(i + 1 == count);
    }
}

TEST(OrderedPipeline, EmitsEveryJobOnceInTheOrderGiven)
{
    std::vector<std::string> emitted;
    std::size_t failedRows = 0;
    {
        OrderedPipeline pipeline(kWorkers, Process, [&](BatchJob& job) {
            emitted.push_back(job.output);
            failedRows += job.failedRows;
            return true;
        });
        SubmitJobs(pipeline, kJobs);
        EXPECT_TRUE(pipeline.Finish());
    }
    ASSERT_EQ(emitted.size(), kJobs);
    for (std::size_t i = 0; i < kJobs; ++i)
        EXPECT_EQ(emitted[i], std::to_string(i));
    EXPECT_EQ(failedRows, kJobs / 2);
}

TEST(OrderedPipeline, ALoneJobIsProcessedOnTheCallersThread)
{
    std::vector<std::string> emitted;
    OrderedPipeline pipeline(kWorkers, Process, [&](BatchJob& job) {
        emitted.push_back(job.output);
        return true;
    });
    SubmitJobs(pipeline, 1);
    // Emitted by Submit itself, before Finish: no worker was involved.
    EXPECT_EQ(emitted, std::vector<std::string>{"0"});
    EXPECT_TRUE(pipeline.Finish());
}

TEST(OrderedPipeline, AFailedEmitStopsIt)
{
    constexpr std::size_t kFailingJob = 3;
    std::vector<std::string> emitted;
    std::size_t handedOver = 0;
    OrderedPipeline pipeline(kWorkers, Process, [&](BatchJob& job) {
        emitted.push_back(job.output);
        return emitted.size() <= kFailingJob;
    });
    for (; handedOver < kJobs; ++handedOver)
    {
        BatchJob* job = pipeline.NextJob();
        if (job == nullptr)
            break;
        job->firstRow = handedOver;
        pipeline.Submit(false);
    }
    EXPECT_FALSE(pipeline.Finish());
    EXPECT_EQ(emitted, (std::vector<std::string>{"0", "1", "2", "3"}));
    // No more jobs are taken than fit under way when the failure is seen.
    EXPECT_LT(handedOver, kJobs / 4);
}
// A process that throws, as a worker out of memory does, ends the run without ending the process:
// the jobs before it are emitted, none after, and what it threw is told with its first row. The
// same holds for a lone job, which the caller's thread processes.
TEST(OrderedPipeline, AThrowingProcessStopsItAfterTheJobsBefore)
{
    constexpr std::size_t kThrowingJob = 5;
    for (const std::size_t jobs : {kJobs, std::size_t{1}})
    {
        const std::size_t throwing = std::min(kThrowingJob, jobs - 1);
        std::vector<std::string> emitted;
        OrderedPipeline pipeline(
            kWorkers,
            [&](BatchJob& job, std::size_t worker) {
                if (job.firstRow == throwing)
                    throw std::bad_alloc();
                Process(job, worker);
            },
            [&](BatchJob& job) {
                emitted.push_back(job.output);
                return true;
            });
        SubmitJobs(pipeline, jobs);
        EXPECT_FALSE(pipeline.Finish()) << jobs;
        std::vector<std::string> before;
        for (std::size_t i = 0; i < throwing; ++i)
            before.push_back(std::to_string(i));
        EXPECT_EQ(emitted, before) << jobs;
        EXPECT_EQ(pipeline.Failure(), "row " + std::to_string(throwing) + " on: std::bad_alloc") << jobs;
    }
}

TEST(OrderedPipeline, NoFailureIsToldWhereNoneThrew)
{
    OrderedPipeline pipeline(kWorkers, Process, [](BatchJob&) { return false; });
    SubmitJobs(pipeline, kJobs);
    EXPECT_FALSE(pipeline.Finish());
    EXPECT_EQ(pipeline.Failure(), "");
}
} // namespace
