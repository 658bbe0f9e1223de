#pragma once

#include "core/Board.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <vector>

// The rest of a game played by the solver, and how far the board is from
// home. Both may take long on some deals: run them beside the game, as the
// hints are, with a cancel flag.

// The slides that bring the board home from where it stands: on boards of
// up to 16 cells a shortest solution, on larger ones the solution that hint
// after hint follows from here. Empty for a solved board; nullopt when
// cancelled or when the board cannot be solved.
std::optional<std::vector<TDirection>> SolutionSlides(const TBoard& board, const std::atomic<bool>& cancel);

// The fewest moves still needed from a position, on boards of up to 16
// cells, remembering what it has learnt: every position along a shortest
// solution found has its distance known at once, so that after a slide
// toward home (a hint, the solution shown, a good move of the player's),
// or an undo back to where the board has been, the distance is there
// without a search. A plain value: use one copy from one thread at a time.
class TMovesLeft {
public:
    // The distance when it is known without a search; nullopt otherwise.
    std::optional<int> Known(const TBoard& board) const;
    // The distance, searched for when not known. nullopt when cancelled,
    // on boards of more than 16 cells, or when the board cannot be solved.
    std::optional<int> Find(const TBoard& board, const std::atomic<bool>& cancel);
    // Learns from a solution found elsewhere (a hint's, the solution shown):
    // on boards of up to 16 cells, where the solver's solutions are the
    // shortest, every position along it is as far from home as the slides
    // left of it. Ignored on larger boards.
    void Learn(const TBoard& board, const std::vector<TDirection>& shortest);
    // Forgets every position (for a new deal; kept positions stay true, but
    // only cost time to look through).
    void Clear() { FKnown.clear(); }

private:
    struct TKnown {
        TBoard Board;
        int Distance = 0;
    };
    void Remember(const TBoard& board, int distance);

    // The most recently learnt last; at most MaxKnown.
    static constexpr std::size_t MaxKnown = 1024;
    std::vector<TKnown> FKnown;
};
