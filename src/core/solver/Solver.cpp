// The solver behind hints and the fewest possible moves.
//
// How each board is solved (a board wider than tall as its transpose, which
// has the same distances, so that a shape and its transpose share tables):
// - Up to 10 cells (2 x 2 to 2 x 5 and 3 x 3): a breadth-first search from
//   the solved position gives the distance home of every position, once per
//   shape (SolverDistanceTable); a shortest solution steps from neighbour to
//   neighbour one nearer home. The 2 x 5 table holds 10! bytes.
// - 11 to 16 cells (3 x 4, 2 x 6, 2 x 7, 3 x 5, 2 x 8, 4 x 4): iterative
//   deepening A* (SolverSearch) under additive pattern tables of up to six
//   tiles a group (SolverPatternDatabase), built once per shape on first use
//   and kept on disk (SolverPatternCache). The search takes the largest of
//   several sums over different groupings of the tiles; each lookup's index
//   follows the slides, a slide is passed over once one sum rules it out,
//   and the positions searched in vain teach it bounds for when they come up
//   again (SolverLearnedBounds). Long rounds are shared by the cores.
//   The 4 x 4 board: one table of six tiles for the 3 x 2 block at the top
//   left and its images at the bottom left and the top right, small tables
//   for the three tiles each pair of blocks leaves, and three tables of five
//   tiles in reading order; six sums with the mirror images across the
//   diagonal, 14 MB built in about two seconds on one core, a second on two.
//   Larger groups were weighed and left: a table of seven tiles has ten
//   times the entries of one of six and takes ten times as long to build,
//   beyond the two seconds a first hint may wait; tables of a byte an entry,
//   or of half a byte, made no search faster (the search is bound by its
//   own work, not by memory). On 1000 random deals, two cores: p95 52 ms and
//   max 0.52 s (before the five-tile sums and the work on the search: 95 ms
//   and 1.1 s); with four, 39 ms and 0.33 s.
//   The long thin boards have the weakest bounds for their length: their
//   tiles pass each other only by going round. The 2 x 8 board takes eight
//   sums: four over blocks of three rows with boundaries at every place,
//   three tables of six tiles serving six blocks through the half turn of
//   the board, and four over tables of five tiles that cut the rows in two
//   and take the columns (see AddTwoByEight). Most deals are fast, but one
//   in a few hundred is nearly turned round end to end, and its search
//   still takes seconds: of 200 random deals, one of 116 slides against a
//   bound of 64 took 140 million positions, 9.4 s on four cores. Its tables
//   (41 MB) take about 6 s to build on one core, two thirds of it the three
//   tables of six tiles; building them with two of those tables took 5 s
//   and searched a sixth more positions. The 3 x 5 board takes a second
//   sum over the tiles in reading order beside the one over pairs of rows.
//   At its peak a build holds the tables made so far and the marks, entries
//   and queues of the one being made (59 MB above the start for the 41 MB
//   of 2 x 8, 43 MB for the 14 MB of 4 x 4); the queues are mapped apart
//   from the heap, so that what one table's build lets go is gone before
//   the next.
//   Sums tried on the 4 x 4 board and left, each over 300 random deals:
//   another three tables of five tiles (4 % fewer positions, slower for
//   the extra look-ups), a second table of six tiles for the two lines
//   beside the blank's home (17 % fewer positions for 11 MB and 1.6 s more
//   build), a larger table of learned bounds (no change: without them the
//   search takes 60 % more positions, but 2 MB already hold what it learns).
// - Larger boards (SolverReduction): place the top row or left column of
//   what is left, each tile by a short search, until nine cells or fewer are
//   left, then finish those by their distance table. Each slide of a
//   placement costs the less the more it brings the tile it moves toward
//   home (tiles of the next two lines counting three times), and a line is
//   placed from whichever end looks nearer: on random deals 2.7 times the
//   lower bound on 8 x 8 and 2.8 on 15 x 15, instead of 3.0 and 3.3 when
//   any shortest way would do; a whole 15 x 15 solution in about 25 ms.
//   Short, not shortest.
// Repeated hints follow one solution (THintPlanner), so they never go round
// in circles even where solutions are not the shortest.
#include "core/solver/Solver.h"

#include "core/solver/SolverReduction.h"
#include "core/solver/SolverSearch.h"
#include "core/solver/SolverTables.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

constexpr int MaxOptimalCells = TPatternDatabase::MaxCells;

// The last few shortest solutions found by search, and the positions being
// searched now. The game asks for the fewest moves of a deal in the
// background as soon as it is dealt, and for a hint from the same deal in the
// foreground: a caller that finds its position being searched waits for that
// search instead of running the same one beside it, which on a machine of two
// cores would halve the speed of both. A waiting caller still returns within
// a millisecond or so of its own cancel flag being set, and searches for
// itself if the search it waited for is given up.
class TRecentSolutions {
public:
    template <class TSearch>
    std::optional<std::vector<TDirection>> Get(const TSolverPosition& position, const std::atomic<bool>& cancel,
                                               const TSearch& search)
    {
        std::unique_lock<std::mutex> lock(FLock);
        for (;;) {
            for (const auto& [start, solution] : FKnown)
                if (Same(start, position))
                    return solution;
            if (cancel.load(std::memory_order_relaxed))
                return std::nullopt;
            if (std::none_of(FSearching.begin(), FSearching.end(),
                             [&position](const TSolverPosition& other) { return Same(other, position); }))
                break;
            FChanged.wait_for(lock, std::chrono::milliseconds(1));
        }
        FSearching.push_back(position);
        lock.unlock();
        std::optional<std::vector<TDirection>> solution;
        try {
            solution = search();
        } catch (...) {
            lock.lock();
            Finished(position, std::nullopt);
            throw;
        }
        lock.lock();
        Finished(position, solution);
        return solution;
    }

private:
    static bool Same(const TSolverPosition& a, const TSolverPosition& b)
    {
        return a.Columns == b.Columns && a.Tiles == b.Tiles;
    }

    void Finished(const TSolverPosition& position, const std::optional<std::vector<TDirection>>& solution)
    {
        FSearching.erase(std::find_if(FSearching.begin(), FSearching.end(),
                                      [&position](const TSolverPosition& other) { return Same(other, position); }));
        if (solution) {
            FKnown.emplace_back(position, *solution);
            if (FKnown.size() > Kept)
                FKnown.pop_front();
        }
        FChanged.notify_all();
    }

    static constexpr size_t Kept = 8;
    std::mutex FLock;
    std::condition_variable FChanged;
    std::deque<std::pair<TSolverPosition, std::vector<TDirection>>> FKnown;
    std::vector<TSolverPosition> FSearching;
};

TRecentSolutions& RecentSolutions()
{
    static TRecentSolutions recent;
    return recent;
}

std::optional<TSolverPosition> SolvablePosition(const TBoard& board)
{
    auto position = SolverPositionOf(board);
    if (!position || !CanBeSolved(*position))
        return std::nullopt;
    return position;
}

// A shape and its transpose have the same distances, so boards wider than
// tall are solved as their transpose and share its tables.
std::pair<int, int> TableShape(int columns, int rows)
{
    return {std::min(columns, rows), std::max(columns, rows)};
}

// The tables a shape needs: its own or, past 16 cells, those of what the
// fast solver leaves to finish.
std::pair<int, int> NeededShape(int columns, int rows)
{
    if (SolvesOptimally(columns, rows))
        return TableShape(columns, rows);
    const auto [restColumns, restRows] = ReductionRemainder(columns, rows);
    return TableShape(restColumns, restRows);
}

// A shortest solution of a position no wider than tall.
std::optional<std::vector<TDirection>> Shortest(const TSolverPosition& position, const std::atomic<bool>& cancel)
{
    if (position.CellCount() <= TDistanceTable::MaxCells) {
        const auto table = SharedDistanceTable(position.Columns, position.Rows, cancel);
        if (!table)
            return std::nullopt;
        return table->Solution(position);
    }
    const auto tables = SharedPatternDatabase(position.Columns, position.Rows, cancel);
    if (!tables)
        return std::nullopt;
    return RecentSolutions().Get(position, cancel, [&] { return ShortestSolution(*tables, position, cancel); });
}

} // namespace

bool SolvesOptimally(int columns, int rows)
{
    return columns * rows <= MaxOptimalCells;
}

int LowerBound(const TBoard& board)
{
    const auto position = SolverPositionOf(board);
    return position ? ManhattanWithConflicts(*position) : 0;
}

std::optional<std::vector<TDirection>> Solve(const TBoard& board, const std::atomic<bool>& cancel)
{
    const auto position = SolvablePosition(board);
    if (!position)
        return std::nullopt;
    if (position->IsSolved())
        return std::vector<TDirection>();
    if (!SolvesOptimally(position->Columns, position->Rows)) {
        const auto [columns, rows] = NeededShape(position->Columns, position->Rows);
        const auto table = SharedDistanceTable(columns, rows, cancel);
        if (!table)
            return std::nullopt;
        return ReductionSolution(*position, *table, cancel);
    }
    if (position->Columns <= position->Rows)
        return Shortest(*position, cancel);
    auto solution = Shortest(Transposed(*position), cancel);
    if (solution)
        for (TDirection& slide : *solution)
            slide = TransposedSlide(slide);
    return solution;
}

std::optional<int> FewestMoves(const TBoard& board, const std::atomic<bool>& cancel)
{
    auto position = SolvablePosition(board);
    if (!position || !SolvesOptimally(position->Columns, position->Rows))
        return std::nullopt;
    if (position->Columns > position->Rows)
        position = Transposed(*position);
    if (position->CellCount() <= TDistanceTable::MaxCells) {
        const auto table = SharedDistanceTable(position->Columns, position->Rows, cancel);
        if (!table)
            return std::nullopt;
        return table->Distance(*position);
    }
    if (position->IsSolved())
        return 0;
    const auto solution = Shortest(*position, cancel);
    if (!solution)
        return std::nullopt;
    return int(solution->size());
}

bool PatternTablesReady(int columns, int rows)
{
    const auto [tableColumns, tableRows] = NeededShape(columns, rows);
    if (tableColumns * tableRows <= TDistanceTable::MaxCells)
        return SharedDistanceTableReady(tableColumns, tableRows);
    return SharedPatternDatabaseReady(tableColumns, tableRows);
}

bool BuildPatternTables(int columns, int rows, const std::atomic<bool>& cancel)
{
    const auto [tableColumns, tableRows] = NeededShape(columns, rows);
    if (tableColumns * tableRows <= TDistanceTable::MaxCells)
        return SharedDistanceTable(tableColumns, tableRows, cancel) != nullptr;
    return SharedPatternDatabase(tableColumns, tableRows, cancel) != nullptr;
}

void SetSolverCacheFolder(const std::string& folder)
{
    SetPatternCacheFolder(folder);
}
