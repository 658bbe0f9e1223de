#pragma once

#include "core/solver/SolverPatternDatabase.h"
#include "core/solver/SolverPosition.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

// A shortest solution of a position of the tables' shape, by iterative
// deepening A*: rounds of depth-first search, each allowed two slides more
// than the last, that pass over any position whose slides so far plus the
// tables' bound (the largest of the layout's sums) exceed the allowance.
// Long rounds are shared by the cores. Nullopt when cancelled or when the
// position cannot be solved. Where nodes is given, it receives the number
// of positions searched.
std::optional<std::vector<TDirection>> ShortestSolution(const TPatternDatabase& tables, const TSolverPosition& start,
                                                        const std::atomic<bool>& cancel,
                                                        std::uint64_t* nodes = nullptr);
