#pragma once

#include "core/solver/SolverDistanceTable.h"
#include "core/solver/SolverPosition.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// A fast solver for boards of any size, short but not shortest. It places
// the top row or the left column of what is left, whichever shrinks the
// longer side, one tile after another from either end of the line, each by
// the cheapest way home that disturbs nothing placed, a slide costing less
// the more it brings the tile it moves toward its home; the last two tiles
// of a line go to a small window beside their homes, where a search over
// that window puts both in at once. It stops when at most nine cells are
// left, and finishes those by their distance table.

// The shape left to the distance table: columns, rows.
std::pair<int, int> ReductionRemainder(int columns, int rows);

// A solution of a position that can be solved; `finish` is the distance
// table of ReductionRemainder's shape or of its transpose. Nullopt when
// cancelled.
std::optional<std::vector<TDirection>> ReductionSolution(const TSolverPosition& start, const TDistanceTable& finish,
                                                         const std::atomic<bool>& cancel);
