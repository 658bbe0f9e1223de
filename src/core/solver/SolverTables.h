#pragma once

#include "core/solver/SolverDistanceTable.h"
#include "core/solver/SolverPatternDatabase.h"

#include <atomic>
#include <memory>
#include <string>

// The tables every search shares: built once per board shape, on first use,
// by whichever caller needs them first, and read-only afterwards. A caller
// that finds them being built waits, but still returns within a millisecond
// or so of its own cancel flag being set; if the builder gives up, the next
// caller builds afresh.

// The distance table of a board of up to TDistanceTable::MaxCells cells;
// nullptr when cancelled or for a larger board.
std::shared_ptr<const TDistanceTable> SharedDistanceTable(int columns, int rows, const std::atomic<bool>& cancel);
bool SharedDistanceTableReady(int columns, int rows);

// The pattern tables of a board of up to 16 cells, read from the cache
// folder when a sound copy is there, else built and then kept there;
// nullptr when cancelled or for a board outside that range.
std::shared_ptr<const TPatternDatabase> SharedPatternDatabase(int columns, int rows, const std::atomic<bool>& cancel);
bool SharedPatternDatabaseReady(int columns, int rows);

// Where pattern tables are kept between runs. By default
// $XDG_CACHE_HOME/tessivo2, else ~/.cache/tessivo2; empty keeps nothing.
// Tables already in memory stay as they are.
void SetPatternCacheFolder(const std::string& folder);
std::string PatternCacheFolder();
