#pragma once

#include "cli/RecordBatch.h"

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A batch of rows on its way through the pipeline: filled by the reader, turned into output
// bytes by a worker, written by the reader's thread.
struct BatchJob
{
    RecordBatch records;
    std::size_t firstRow = 0; // number of the batch's first data row, from 1
    std::string output;
    std::size_t failedRows = 0;
};

// Works on batches on worker threads while the caller reads the next ones, and hands them
// back to the caller in the order they were given. At most a fixed number of batches are under
// way, so memory does not grow with the input. The caller's thread reads and emits; the
// workers only process.
class OrderedPipeline
{
public:
    // Fills job.output and job.failedRows from job.records; worker is below workerCount, and
    // no two calls at once share one.
    using Process = std::function<void(BatchJob& job, std::size_t worker)>;
    // Writes a processed job; false stops the pipeline.
    using Emit = std::function<bool(BatchJob& job)>;

    OrderedPipeline(std::size_t workerCount, Process process, Emit emit);
    OrderedPipeline(const OrderedPipeline&) = delete;
    OrderedPipeline& operator=(const OrderedPipeline&) = delete;
    ~OrderedPipeline();

    // The job to fill next, empty; null once an emit has failed. Emits jobs in order until one
    // is free.
    BatchJob* NextJob();
    // Hands over the job from NextJob and emits the jobs that are done, in order. The last job
    // of an input that fits in one is processed on the caller's thread, without starting any.
    void Submit(bool last);
    // Emits every job handed over, in order; false when an emit or a process failed.
    bool Finish();
    // What a process threw, with the number of the first row of its job; empty where none threw.
    // The jobs before that one are emitted, none after it.
    const std::string& Failure() const { return m_failure; }

private:
    enum class State
    {
        Free,
        Queued,
        Done,
        Failed,
    };

    struct Slot
    {
        BatchJob job;
        State state = State::Free;
        std::string failure; // what the process threw
    };

    // Processes the slot's job and says whether it ends Done or Failed; the lock is not held.
    State ProcessSlot(Slot& slot, std::size_t worker);
    void Work(std::size_t worker);
    // Emits done jobs from the oldest; with wait, first waits for the oldest to be done.
    void EmitDone(std::unique_lock<std::mutex>& lock, bool wait);

    std::size_t m_workerCount;
    Process m_process;
    Emit m_emit;
    std::vector<Slot> m_slots; // a ring indexed by job number
    std::size_t m_oldest = 0;  // number of the oldest job not yet emitted
    std::size_t m_taken = 0;   // number of the next queued job for a worker
    std::size_t m_next = 0;    // number of the next job to fill
    bool m_failed = false;
    std::string m_failure;
    bool m_stopping = false;
    std::mutex m_mutex;
    std::condition_variable m_queued;
    std::condition_variable m_done;
    std::vector<std::thread> m_workers;
};
