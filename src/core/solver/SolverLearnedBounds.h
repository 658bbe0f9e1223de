#pragma once

#include "core/solver/SolverMemory.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

// What the search learns about positions it has searched: for each, a bound
// no solution from there goes below, kept across rounds and shared by the
// threads. A position searched in vain with `left` slides to spend needs
// more than that, and often much more: the least estimate among the
// positions where the search stopped below it, less the slides made to get
// there. The next time it comes up, along another path or in the next round,
// that bound spares the search below it.
//
// One word a slot: the position's key multiplied by an odd constant (a
// one-to-one map of 64-bit words), whose top bits choose the slot and whose
// low 56 bits are kept beside an 8-bit bound. Bits chosen and bits kept
// together cover all 64 (the lowest bit chosen among those kept, for a
// position may sit in the slot beside its own), so a slot never answers for
// another position, and the slots can be moved to a larger table.
//
// Small tables stay nearer the core: on random 4 x 4 deals 2 MB took a
// quarter less time than 8 MB for as many positions. Searches of millions of
// positions (the long thin boards) outgrow them and lose what they learned,
// so a long search moves to a larger table between rounds.
class TLearnedBounds {
public:
    static constexpr int SmallBits = 18; // 2 MB
    static constexpr int LargeBits = 21; // 16 MB

    // Tables of 2^9 slots or more: below that the bits chosen no longer
    // reach those kept.
    explicit TLearnedBounds(int slotBits) : FSlotBits(slotBits), FSlots(std::size_t(1) << slotBits) {}

    // The same bounds in a table of more slots; those not moved yet when
    // `cancel` is set are left behind, which costs nothing but time.
    TLearnedBounds(const TLearnedBounds& smaller, int slotBits, const std::atomic<bool>& cancel)
        : TLearnedBounds(slotBits)
    {
        for (std::size_t index = 0; index < smaller.FSlots.size(); ++index) {
            if (index % 32768 == 0 && cancel.load(std::memory_order_relaxed))
                return;
            const std::uint64_t slot = smaller.FSlots[index].load(std::memory_order_relaxed);
            if (slot != 0)
                Learn(((std::uint64_t(index) << (64 - smaller.FSlotBits)) & ~CheckMask) | (slot >> 8), int(slot & 255));
        }
    }

    int SlotBits() const { return FSlotBits; }

    static std::uint64_t Hash(std::uint64_t key) { return key * 0x9E3779B97F4A7C15ull; }
    void Prefetch(std::uint64_t hash) const { __builtin_prefetch(&FSlots[hash >> (64 - FSlotBits)]); }

    // What was learned of the position with this hash; 0 when nothing is
    // kept.
    int Bound(std::uint64_t hash) const
    {
        const std::size_t index = hash >> (64 - FSlotBits);
        for (const std::size_t at : {index, index ^ 1}) {
            const std::uint64_t slot = FSlots[at].load(std::memory_order_relaxed);
            if ((slot >> 8) == (hash & CheckMask) && slot != 0)
                return int(slot & 255);
        }
        return 0;
    }

    // A position's own slot, or the one beside it in the same cache line:
    // whichever holds it already, else the one whose bound is the smaller.
    // Positions far from home, whose searches are the longest, stay.
    void Learn(std::uint64_t hash, int bound)
    {
        const std::size_t index = hash >> (64 - FSlotBits);
        const std::uint64_t check = hash & CheckMask;
        const std::uint64_t mine = FSlots[index].load(std::memory_order_relaxed);
        const std::uint64_t other = FSlots[index ^ 1].load(std::memory_order_relaxed);
        std::size_t at = index;
        if ((other >> 8) == check || ((mine >> 8) != check && (other & 255) < (mine & 255)))
            at = index ^ 1;
        FSlots[at].store((check << 8) | std::uint64_t(std::clamp(bound, 1, 255)), std::memory_order_relaxed);
    }

private:
    static constexpr std::uint64_t CheckMask = (std::uint64_t(1) << 56) - 1;
    int FSlotBits;
    // On huge pages: a look-up lands anywhere in megabytes.
    std::vector<std::atomic<std::uint64_t>, THugePageAllocator<std::atomic<std::uint64_t>>> FSlots;
};
