// The solver's solution and distance, as the game shows them.
#include "game/Solution.h"

#include "core/solver/Solver.h"

#include <algorithm>

std::optional<std::vector<TDirection>> SolutionSlides(const TBoard& board, const std::atomic<bool>& cancel)
{
    // The hint planner follows exactly this solution from this position, so
    // the solution shown and hint after hint make the same slides.
    return Solve(board, cancel);
}

std::optional<int> TMovesLeft::Known(const TBoard& board) const
{
    const auto found = std::find_if(FKnown.rbegin(), FKnown.rend(), [&](const TKnown& k) { return k.Board == board; });
    if (found == FKnown.rend())
        return std::nullopt;
    return found->Distance;
}

std::optional<int> TMovesLeft::Find(const TBoard& board, const std::atomic<bool>& cancel)
{
    if (const auto known = Known(board))
        return known;
    if (!SolvesOptimally(board.Columns(), board.Rows()))
        return std::nullopt;
    const auto solution = Solve(board, cancel);
    if (!solution)
        return std::nullopt;
    // Every position along a shortest solution is as far from home as the
    // slides left of it.
    TBoard step = board;
    int distance = int(solution->size());
    Remember(step, distance);
    for (const TDirection direction : *solution) {
        if (!step.Slide(direction))
            break;
        Remember(step, --distance);
    }
    return int(solution->size());
}

void TMovesLeft::Remember(const TBoard& board, int distance)
{
    const auto same = std::find_if(FKnown.begin(), FKnown.end(), [&](const TKnown& k) { return k.Board == board; });
    if (same != FKnown.end())
        FKnown.erase(same);
    if (FKnown.size() >= MaxKnown)
        FKnown.erase(FKnown.begin());
    FKnown.push_back(TKnown{board, distance});
}
