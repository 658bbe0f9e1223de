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
//   and kept on disk (SolverPatternCache). The 4 x 4 board takes one table
//   for the 3 x 2 block at the top left and its mirror images at the bottom
//   left and the top right, and two small ones for the three tiles that each
//   pair of blocks leaves: the largest of two such sums and of the same sums
//   over the position mirrored across its diagonal, 11 MB built in about a
//   second and a half. Larger groups were weighed and left: a table of seven
//   tiles has ten times the entries of one of six and takes ten times as
//   long to build, beyond the two seconds a first hint may wait.
//   The long thin boards have the weakest bounds for their length: their
//   tiles pass each other only by going round. The 2 x 8 board takes the
//   largest of four sums over blocks of three rows whose boundaries fall at
//   every place, three tables of six tiles serving six blocks through the
//   half turn of the board (a table built for the group at home with the
//   blank on any side, so that it serves the turned block too).
//   The search learns as it goes (SolverLearnedBounds): a position searched
//   in vain keeps the least estimate where the search stopped below it, for
//   the next time it comes up along another path or in a later round. On
//   200 random 4 x 4 deals, one core, that searched 124 instead of 150
//   thousand positions a deal (mean), for about the same time: each position
//   costs a look-up more. On 200 random 2 x 8 deals, with the four sums,
//   0.65 instead of 1.9 million positions a deal, the slowest 1% a quarter
//   of the time before (p99 3.5 instead of 15 s of processor time on a busy
//   machine); but a position costs about twice what it did, and the slowest
//   deals, of tens of millions of positions, still take several seconds,
//   one in 200 more than ten.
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
#include <deque>
#include <mutex>

namespace {

constexpr int MaxOptimalCells = TPatternDatabase::MaxCells;

// The last few shortest solutions found by search. The game asks for the
// fewest moves of a deal in the background and for a hint from the same deal
// in the foreground; whichever finishes first spares the other its search.
class TRecentSolutions {
public:
    std::optional<std::vector<TDirection>> Find(const TSolverPosition& position)
    {
        std::lock_guard<std::mutex> lock(FLock);
        for (const auto& [start, solution] : FKnown)
            if (start.Columns == position.Columns && start.Tiles == position.Tiles)
                return solution;
        return std::nullopt;
    }

    void Remember(const TSolverPosition& position, const std::vector<TDirection>& solution)
    {
        std::lock_guard<std::mutex> lock(FLock);
        FKnown.emplace_back(position, solution);
        if (FKnown.size() > Kept)
            FKnown.pop_front();
    }

private:
    static constexpr size_t Kept = 8;
    std::mutex FLock;
    std::deque<std::pair<TSolverPosition, std::vector<TDirection>>> FKnown;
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
    if (auto known = RecentSolutions().Find(position))
        return known;
    const auto tables = SharedPatternDatabase(position.Columns, position.Rows, cancel);
    if (!tables)
        return std::nullopt;
    auto solution = ShortestSolution(*tables, position, cancel);
    if (solution)
        RecentSolutions().Remember(position, *solution);
    return solution;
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
