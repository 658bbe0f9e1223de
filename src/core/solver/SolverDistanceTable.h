#pragma once

#include "core/solver/SolverPosition.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The exact distance home of every position of a small board, found by one
// breadth-first search outward from the solved position. A 2 x 5 board has
// 1,814,400 positions that can be solved; the table keeps one byte for each
// of the 10! arrangements, the unreachable half included, so that a position
// is found by its rank alone.
class TDistanceTable {
public:
    static constexpr int MaxCells = 10;

    // Nullopt when cancelled, or when the board has more than MaxCells cells.
    static std::optional<TDistanceTable> Build(int columns, int rows, const std::atomic<bool>& cancel);

    int Columns() const { return FColumns; }
    int Rows() const { return FRows; }
    std::size_t ByteSize() const { return FDistance.size(); }

    // The fewest slides that bring a position of this shape home; -1 when it
    // cannot be solved.
    int Distance(const TSolverPosition& position) const;
    // A shortest solution: at every step, a slide to a position one nearer home.
    std::vector<TDirection> Solution(TSolverPosition position) const;

private:
    TDistanceTable(int columns, int rows);

    int FColumns = 0;
    int FRows = 0;
    std::vector<std::uint8_t> FDistance; // by PlacementIndex; Unreached where none
};
