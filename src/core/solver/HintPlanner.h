#pragma once

#include "core/Board.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

// Hint after hint along one solution. The planner keeps the last solution it
// found and the position it expects next; as long as the board is there (or
// one planned slide further, made by the player), the next hint is the next
// slide of that solution, found at once. Any other position (a slide of the
// player's own, an undo, a new deal) is solved afresh. Following one
// solution, repeated hints always bring the board home, in exactly the
// fewest moves where Solve finds the shortest solutions.
//
// A plain value: copy it to a worker thread and back as you like, but use
// one copy from one thread at a time.
class THintPlanner {
public:
    // The slide to make next; nullopt when cancelled, when the board is
    // already solved, or when it cannot be solved.
    std::optional<TDirection> NextSlide(const TBoard& board, const std::atomic<bool>& cancel);
    // Forgets the solution being followed.
    void Clear();
    // The slides of the solution still to come after the last hint.
    std::size_t SlidesLeft() const { return FPlan.size() - FNext; }

private:
    TBoard FExpected;
    std::vector<TDirection> FPlan;
    std::size_t FNext = 0;
};
