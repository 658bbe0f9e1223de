#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// An allocator for the large tables. Their lookups land anywhere in many
// megabytes, and with ordinary 4 KB pages most of them first miss the
// address translation cache; blocks of whole 2 MB pages, which Linux backs
// with huge pages when asked, avoid that. Each such block is mapped for
// itself and unmapped when freed, so that the memory of a table built and
// let go (the marks of a search, the queue of its positions) goes back to
// the system at once rather than staying with the heap beside the next
// table. Small blocks come from the ordinary heap.
//
// Blocks read in order (the queues of a table's build) are mapped the same
// way but in ordinary pages: a huge page counts whole once touched, and a
// queue's end, or the unused room of one core's queue, would then count
// two megabytes each at the peak of the build.
// A size rounded up to whole pages of a size.
constexpr std::size_t RoundedUp(std::size_t bytes, std::size_t page)
{
    return (bytes + page - 1) / page * page;
}

template <class T, bool Huge = true> struct TMappedAllocator {
    using value_type = T;
    template <class U> struct rebind {
        using other = TMappedAllocator<U, Huge>;
    };
    static constexpr std::size_t HugePage = std::size_t(2) << 20;

    TMappedAllocator() = default;
    template <class U> TMappedAllocator(const TMappedAllocator<U, Huge>&) {}

    T* allocate(std::size_t count)
    {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < MappedFrom)
            return static_cast<T*>(::operator new(bytes));
#if defined(__linux__)
        if constexpr (!Huge) {
            void* mapped = ::mmap(nullptr, RoundedUp(bytes, Page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                                  -1, 0);
            if (mapped == MAP_FAILED)
                throw std::bad_alloc();
            return static_cast<T*>(mapped);
        }
        // Mapped with a huge page to spare, then trimmed to whole huge pages
        // on a huge page's boundary.
        const std::size_t rounded = RoundedUp(bytes, Page);
        void* mapped = ::mmap(nullptr, rounded + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(mapped);
        const std::uintptr_t aligned = (start + HugePage - 1) / HugePage * HugePage;
        if (aligned > start)
            ::munmap(mapped, aligned - start);
        if (const std::size_t after = HugePage - (aligned - start); after > 0)
            ::munmap(reinterpret_cast<void*>(aligned + rounded), after);
        void* block = reinterpret_cast<void*>(aligned);
#if defined(MADV_HUGEPAGE)
        ::madvise(block, rounded, MADV_HUGEPAGE);
#endif
        return static_cast<T*>(block);
#else
        void* block = std::aligned_alloc(Page, RoundedUp(bytes, Page));
        if (!block)
            throw std::bad_alloc();
        return static_cast<T*>(block);
#endif
    }

    void deallocate(T* block, std::size_t count)
    {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < MappedFrom)
            ::operator delete(block);
        else
#if defined(__linux__)
            ::munmap(block, RoundedUp(bytes, Page));
#else
            std::free(block);
#endif
    }

    template <class U> friend bool operator==(const TMappedAllocator&, const TMappedAllocator<U, Huge>&)
    {
        return true;
    }

private:
    // Queues are mapped from a few pages on: the heap keeps blocks freed by
    // the build's threads for later, which would count at the next peak.
    static constexpr std::size_t Page = Huge ? HugePage : std::size_t(4096);
    static constexpr std::size_t MappedFrom = Huge ? HugePage : 16 * Page;
};

template <class T> using THugePageAllocator = TMappedAllocator<T, true>;
template <class T> using TPageAllocator = TMappedAllocator<T, false>;
