#include "network/SectionArray.h"

#if defined(TALVORO_SECTION_MEMORY_MAPS_LARGE_BLOCKS)
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <thread>
#include <vector>

namespace
{
std::uintptr_t RoundUp(std::uintptr_t value, std::uintptr_t step)
{
    return (value + step - 1) / step * step;
}

void TouchPages(unsigned char* first, std::size_t bytes, std::size_t page)
{
    for (std::size_t offset = 0; offset < bytes; offset += page)
        *static_cast<volatile unsigned char*>(first + offset) = 0;
}

// The kernel zeroes a page on the thread that touches it first: a block touched on every core is
// zeroed in a fraction of the time one thread needs, which a million-section array spends most in.
void FaultInOnEveryCore(void* block, std::size_t bytes, std::size_t page)
{
    const std::size_t cores = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    const std::size_t threads = std::min(cores, bytes / section_memory::kLargeBlockBytes);
    if (threads < 2)
        return;
    const std::size_t share = RoundUp(bytes / threads, section_memory::kLargeBlockBytes);
    auto* first = static_cast<unsigned char*>(block);
    std::vector<std::jthread> others;
    for (std::size_t offset = share; offset < bytes; offset += share)
        others.emplace_back(TouchPages, first + offset, std::min(share, bytes - offset), page);
    TouchPages(first, std::min(share, bytes), page);
}
} // namespace

namespace section_memory
{
// The block starts on a huge page's boundary, so that all of it can lie in huge pages: the mapping
// is larger by one huge page, and what lies before the boundary and after the block is unmapped.
void* MapLarge(std::size_t bytes)
{
    const std::size_t mapped = bytes + kLargeBlockBytes;
    void* start = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        throw std::bad_alloc();
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t aligned = RoundUp(address, kLargeBlockBytes);
    const std::uintptr_t end = RoundUp(aligned + bytes, page);
    if (aligned > address)
        munmap(start, aligned - address);
    if (address + mapped > end)
        munmap(reinterpret_cast<void*>(end), address + mapped - end);
    void* block = reinterpret_cast<void*>(aligned);
    // Only advice: without huge pages the block works the same.
    madvise(block, bytes, MADV_HUGEPAGE);
    FaultInOnEveryCore(block, bytes, page);
    return block;
}

void UnmapLarge(void* block, std::size_t bytes) noexcept
{
    munmap(block, bytes);
}
} // namespace section_memory
#endif
