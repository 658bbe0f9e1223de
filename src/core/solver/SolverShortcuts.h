#pragma once

#include "core/solver/SolverDistanceTable.h"
#include "core/solver/SolverPosition.h"

#include <atomic>
#include <vector>

// Shortening a long solution where it wastes slides, without changing the
// position it leads to. Wherever the blank stays for a stretch within a box
// of the table's shape (or of its transpose), the shortest way between the
// box's arrangements at the stretch's ends, read off the table, replaces the
// stretch when it is shorter; every slide followed at once by its reverse
// goes too. Once `cancel` is set, the rest stays as it was: what comes back
// is a solution all the same.
std::vector<TDirection> Shortened(const TSolverPosition& start, std::vector<TDirection> slides,
                                  const TDistanceTable& table, const std::atomic<bool>& cancel);
