#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Memory for arrays with an element per section. A network of a million sections fills hundreds of
// megabytes, and with 4 KiB pages the kernel's page faults cost more than the calculation; so on
// Linux large blocks are mapped by themselves and asked for in transparent huge pages, which the
// system gives where it is set to give them on request. Small blocks, and every block elsewhere,
// come from the heap.
namespace section_memory
{
#if defined(__linux__)
inline constexpr bool kMapsLargeBlocks = true;
#else
inline constexpr bool kMapsLargeBlocks = false;
#endif

// From this size on a block is large: the size of one huge page.
inline constexpr std::size_t kLargeBlockBytes = std::size_t{2} << 20;

// Throws std::bad_alloc where the system has no memory to map.
void* MapLarge(std::size_t bytes);
void UnmapLarge(void* block, std::size_t bytes) noexcept;
} // namespace section_memory

template <typename T>
struct SectionArrayAllocator
{
    using value_type = T;

    SectionArrayAllocator() = default;
    template <typename U>
    SectionArrayAllocator(const SectionArrayAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (IsLarge(count))
            return static_cast<T*>(section_memory::MapLarge(count * sizeof(T)));
        return std::allocator<T>().allocate(count);
    }

    void deallocate(T* block, std::size_t count) noexcept
    {
        if (IsLarge(count))
            section_memory::UnmapLarge(block, count * sizeof(T));
        else
            std::allocator<T>().deallocate(block, count);
    }

    template <typename U>
    bool operator==(const SectionArrayAllocator<U>&) const noexcept
    {
        return true;
    }

private:
    static bool IsLarge(std::size_t count)
    {
        return section_memory::kMapsLargeBlocks && count >= section_memory::kLargeBlockBytes / sizeof(T);
    }
};

template <typename T>
using SectionArray = std::vector<T, SectionArrayAllocator<T>>;
