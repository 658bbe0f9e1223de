#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// An allocator for the large tables. Their lookups land anywhere in many
// megabytes, and with ordinary 4 KB pages most of them first miss the
// address translation cache; blocks of whole 2 MB pages, which Linux backs
// with huge pages when asked, avoid that. Small blocks come from the
// ordinary heap.
template <class T> struct THugePageAllocator {
    using value_type = T;
    static constexpr std::size_t HugePage = std::size_t(2) << 20;

    THugePageAllocator() = default;
    template <class U> THugePageAllocator(const THugePageAllocator<U>&) {}

    T* allocate(std::size_t count)
    {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < HugePage)
            return static_cast<T*>(::operator new(bytes));
        const std::size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
        void* block = std::aligned_alloc(HugePage, rounded);
        if (!block)
            throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        ::madvise(block, rounded, MADV_HUGEPAGE);
#endif
        return static_cast<T*>(block);
    }

    void deallocate(T* block, std::size_t count)
    {
        if (count * sizeof(T) < HugePage)
            ::operator delete(block);
        else
            std::free(block);
    }

    template <class U> friend bool operator==(const THugePageAllocator&, const THugePageAllocator<U>&)
    {
        return true;
    }
};
