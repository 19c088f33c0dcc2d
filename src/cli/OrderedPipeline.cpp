#include "cli/OrderedPipeline.h"

#include <exception>
#include <utility>

namespace
{
// Jobs under way for each worker: one it works on, one queued for it, one done and waiting
// to be written, so that no worker waits for the reader or the writer.
constexpr std::size_t kSlotsPerWorker = 3;
} // namespace

OrderedPipeline::OrderedPipeline(std::size_t workerCount, Process process, Emit emit)
    : m_workerCount(workerCount), m_process(std::move(process)), m_emit(std::move(emit)),
      m_slots(workerCount * kSlotsPerWorker)
{
}

OrderedPipeline::~OrderedPipeline()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_queued.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

BatchJob* OrderedPipeline::NextJob()
{
    std::unique_lock lock(m_mutex);
    while (!m_failed && m_next - m_oldest == m_slots.size())
        EmitDone(lock, true);
    if (m_failed)
        return nullptr;
    BatchJob& job = m_slots[m_next % m_slots.size()].job;
    job.records.Clear();
    return &job;
}

void OrderedPipeline::Submit(bool last)
{
    std::unique_lock lock(m_mutex);
    Slot& slot = m_slots[m_next % m_slots.size()];
    ++m_next;
    if (last && m_workers.empty() && m_next - m_oldest == 1)
    {
        lock.unlock();
        const State state = ProcessSlot(slot, 0);
        lock.lock();
        ++m_taken;
        slot.state = state;
    }
    else
    {
        slot.state = State::Queued;
        if (m_workers.empty())
            for (std::size_t worker = 0; worker < m_workerCount; ++worker)
                m_workers.emplace_back(&OrderedPipeline::Work, this, worker);
        m_queued.notify_one();
    }
    EmitDone(lock, false);
}

bool OrderedPipeline::Finish()
{
    std::unique_lock lock(m_mutex);
    while (!m_failed && m_oldest < m_next)
        EmitDone(lock, true);
    return !m_failed;
}

// A worker that let an exception escape would end the process and lose the output still buffered.
OrderedPipeline::State OrderedPipeline::ProcessSlot(Slot& slot, std::size_t worker)
{
    try
    {
        m_process(slot.job, worker);
        return State::Done;
    }
    catch (const std::exception& error)
    {
        slot.failure = error.what();
    }
    catch (...)
    {
        slot.failure = "an unknown error";
    }
    return State::Failed;
}

void OrderedPipeline::Work(std::size_t worker)
{
    std::unique_lock lock(m_mutex);
    for (;;)
    {
        m_queued.wait(lock, [this] { return m_stopping || m_taken < m_next; });
        if (m_stopping)
            return;
        Slot& slot = m_slots[m_taken++ % m_slots.size()];
        lock.unlock();
        const State state = ProcessSlot(slot, worker);
        lock.lock();
        slot.state = state;
        m_done.notify_one();
    }
}

void OrderedPipeline::EmitDone(std::unique_lock<std::mutex>& lock, bool wait)
{
    if (wait)
        m_done.wait(lock, [this] {
            const State state = m_slots[m_oldest % m_slots.size()].state;
            return state == State::Done || state == State::Failed;
        });
    while (!m_failed && m_oldest < m_next)
    {
        Slot& slot = m_slots[m_oldest % m_slots.size()];
        if (slot.state == State::Failed)
        {
            m_failure = "row " + std::to_string(slot.job.firstRow) + " on: " + slot.failure;
            m_failed = true;
            return;
        }
        if (slot.state != State::Done)
            return;
        // Only this thread touches a done job, so the workers need not wait for the write.
        lock.unlock();
        const bool written = m_emit(slot.job);
        lock.lock();
        slot.state = State::Free;
        ++m_oldest;
        m_failed = !written;
    }
}
