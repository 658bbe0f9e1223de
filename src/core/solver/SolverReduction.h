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
// a cheap way home that disturbs nothing placed, a slide costing less the
// more it brings the tile it moves toward its home; the last two tiles of a
// line go to a small window beside their homes, where a search over that
// window puts both in at once. Which end comes next is left to a beam
// search: several placements go on side by side, each trying both ends,
// and those with the fewest slides and the least distance left for the
// tiles go on (on a few threads where the process may use several cores).
// It stops when at most nine cells are left, finishes those by their
// distance table, and cuts the stretches where the blank wastes slides
// within a small box (SolverShortcuts).

// The shape left to the distance table: columns, rows.
std::pair<int, int> ReductionRemainder(int columns, int rows);

// A solution of a position that can be solved; `finish` is the distance
// table of ReductionRemainder's shape or of its transpose. Nullopt when
// cancelled.
std::optional<std::vector<TDirection>> ReductionSolution(const TSolverPosition& start, const TDistanceTable& finish,
                                                         const std::atomic<bool>& cancel);
