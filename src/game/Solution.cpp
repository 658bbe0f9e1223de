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

// No value means the position is not known, which differs from 0, a solved one. The newest entries
// are looked at first.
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
    // Keeps the whole path, so that Find answers for the positions along it without solving again.
    Learn(board, *solution);
    return int(solution->size());
}

// The slides must be a shortest solution from board; then each position on the way is also at its
// shortest distance. Three slides store 3 for board, then 2, 1 and 0.
void TMovesLeft::Learn(const TBoard& board, const std::vector<TDirection>& shortest)
{
    if (!SolvesOptimally(board.Columns(), board.Rows()))
        return;
    TBoard step = board;
    int distance = int(shortest.size());
    Remember(step, distance);
    for (const TDirection direction : shortest) {
        // After a slide that cannot be made, the remaining distances would belong to no position
        // reached.
        if (!step.Slide(direction))
            break;
        Remember(step, --distance);
    }
}

// Entries run from oldest to newest. Removing the same board first keeps one entry a board and
// spares the oldest when the list is full.
void TMovesLeft::Remember(const TBoard& board, int distance)
{
    const auto same = std::find_if(FKnown.begin(), FKnown.end(), [&](const TKnown& k) { return k.Board == board; });
    if (same != FKnown.end())
        FKnown.erase(same);
    if (FKnown.size() >= MaxKnown)
        FKnown.erase(FKnown.begin());
    FKnown.push_back(TKnown{board, distance});
}
