#pragma once

#include "core/Board.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Solving the board, for hints and for the fewest possible moves.
//
// Every call may run on any thread, several at once. The calls that can take
// long take a cancel flag, look at it at least every millisecond or so, and
// return nullopt (or false) soon after it is set. Boards that cannot be
// solved, or whose cells are not each number once, give nullopt too. The
// first call for a shape builds its tables (see BuildPatternTables), which
// takes up to seconds; a shortest solution takes milliseconds on most
// boards, up to seconds on a few deals of 4 x 4 and 2 x 8.

// Whether Solve finds a shortest solution for this shape: boards of up to 16
// cells.
bool SolvesOptimally(int columns, int rows);

// The tiles' summed distances from home plus two for each tile that must
// step out of its row or column to let others pass: no solution is shorter.
int LowerBound(const TBoard& board);

// A whole solution as slides (as TBoard::Slide takes them),
// the shortest where SolvesOptimally; empty for a solved board.
std::optional<std::vector<TDirection>> Solve(const TBoard& board, const std::atomic<bool>& cancel);

// The length of a shortest solution where SolvesOptimally; nullopt elsewhere.
std::optional<int> FewestMoves(const TBoard& board, const std::atomic<bool>& cancel);

// Whether the tables the solver needs for this shape are in memory, so that
// a search starts at once.
bool PatternTablesReady(int columns, int rows);
// Makes the tables for this shape ready now, without searching (nothing to
// do for shapes that need none). False when cancelled.
bool BuildPatternTables(int columns, int rows, const std::atomic<bool>& cancel);

// Where the tables of the boards from 11 to 16 cells are kept between runs:
// by default $XDG_CACHE_HOME/tessivo2, else ~/.cache/tessivo2. A file that
// is damaged or out of date is built again, never trusted. An empty folder
// keeps nothing. Affects tables built after the call.
void SetSolverCacheFolder(const std::string& folder);
