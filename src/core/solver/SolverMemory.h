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
template <class T> struct THugePageAllocator {
    using value_type = T;
    static constexpr std::size_t HugePage = std::size_t(2) << 20;

    THugePageAllocator() = default;
    template <class U> THugePageAllocator(const THugePageAllocator<U>&) {}
    template <class U> friend bool operator==(const THugePageAllocator&, const THugePageAllocator<U>&) { return true; }

    // A size rounded up to whole huge pages.
    static std::size_t Rounded(std::size_t bytes) { return (bytes + HugePage - 1) / HugePage * HugePage; }

    T* allocate(std::size_t count)
    {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < HugePage)
            return static_cast<T*>(::operator new(bytes));
#if defined(__linux__)
        // Mapped with a huge page to spare, then trimmed to whole huge pages
        // on a huge page's boundary.
        const std::size_t rounded = Rounded(bytes);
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
        void* block = std::aligned_alloc(HugePage, Rounded(bytes));
        if (!block)
            throw std::bad_alloc();
        return static_cast<T*>(block);
#endif
    }

    void deallocate(T* block, std::size_t count)
    {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < HugePage)
            ::operator delete(block);
        else
#if defined(__linux__)
            ::munmap(block, Rounded(bytes));
#else
            std::free(block);
#endif
    }
};
