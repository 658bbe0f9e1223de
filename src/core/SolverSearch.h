#pragma once

#include "core/SolverPatternDatabase.h"
#include "core/SolverPosition.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

// A shortest solution of a position of the tables' shape, by iterative
// deepening A* under the pattern tables (on a square board, the larger of
// their value for the position and for its mirror image across the
// diagonal). Nullopt when cancelled or when the position cannot be solved.
// Where nodes is given, it receives the number of positions searched.
std::optional<std::vector<std::uint8_t>> ShortestSolution(const TPatternDatabase& tables, const TSolverPosition& start,
                                                          const std::atomic<bool>& cancel,
                                                          std::uint64_t* nodes = nullptr);
