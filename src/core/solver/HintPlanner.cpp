// Hints that follow one solution while the player follows them.
#include "core/solver/HintPlanner.h"

#include "core/solver/Solver.h"

std::optional<TDirection> THintPlanner::NextSlide(const TBoard& board, const std::atomic<bool>& cancel)
{
    // The player may have made the planned slide themselves.
    if (FNext < FPlan.size() && !(board == FExpected)) {
        TBoard ahead = FExpected;
        if (ahead.Slide(FPlan[FNext]) && board == ahead) {
            FExpected = ahead;
            ++FNext;
        }
    }
    if (FNext >= FPlan.size() || !(board == FExpected)) {
        Clear();
        auto solution = Solve(board, cancel);
        if (!solution)
            return std::nullopt;
        FPlan = std::move(*solution);
        FExpected = board;
    }
    if (FNext >= FPlan.size())
        return std::nullopt;
    const TDirection slide = FPlan[FNext++];
    FExpected.Slide(slide);
    return slide;
}

void THintPlanner::Clear()
{
    FPlan.clear();
    FNext = 0;
}
