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
//   and 1.1 s); with four, 39 ms and 0.33 s. On one core the search takes
//   97 thousand positions on average, 377 thousand at p95 and 3.8 million at
//   the most, about 235 ns each (p95 89 ms, max 0.91 s on a busy machine).
//   The long thin boards have the weakest bounds for their length: their
//   tiles pass each other only by going round. The 2 x 8 board takes eight
//   sums: four over blocks of three rows with boundaries at every place,
//   three tables of six tiles serving six blocks through the half turn of
//   the board, and four over tables of five tiles that cut the rows in two
//   and take the columns (see AddTwoByEight). Most deals are fast, but one
//   in a few hundred is nearly turned round end to end, and its search
//   still takes seconds: of 200 random deals, one of 116 slides against a
//   bound of 64 took 140 million positions, 9.4 s on four cores. Its tables
//   (41 MB) take about 5 s to build on one core, 4.3 s of it the three
//   tables of six tiles (each 14.7 million states of a placement and the
//   blank's part of the board, from which 48.7 million slides are tried, at
//   about 1.43 s); building them with two of those tables took 5 s (before
//   the build's work below) and searched a sixth more positions. The 3 x 5
//   board takes a second sum over the tiles in reading order beside the one
//   over pairs of rows.
//   What made the build faster, the tables the same to the byte: the
//   blank's part of the board found from a table of the piece that holds
//   the lowest cell of each set of free cells, instead of spreading through
//   the cells where they fall apart, as they do two or three times a
//   placement on 2 x 8 (the 2 x 8 build 6.13 to 5.89 s); a state's
//   slides taken direction by direction from masks of the tiles beside the
//   blank's part, each slide's index changed by its tile's weight and the
//   tiles it passes, instead of tile by tile with loops over every tile
//   (1.68 to 1.43 s: the branches of loops of a few rounds each, whose
//   counts are as good as random, cost more than their work). On one core,
//   two runs each beside the build before, in the same minutes: 6.11 to
//   5.0 s on 2 x 8, 1.90 to 1.75 s on 4 x 4, 2.15 to 1.89 s on 3 x 5.
//   Tried on the build and left, each on one core against the build before
//   it (1.68 s a table of six tiles of 2 x 8, or 1.43 s where so marked),
//   every table the same to the byte: the index worked out from the tiles
//   passed but with the slides still taken tile by tile (1.75 s); every
//   tile's four slides worked out and kept or not without a branch
//   (1.97 s); the loops unrolled for the group's size (1.71 s); the four
//   directions' slides taken in one loop (1.43 s: as fast); the slides that
//   lead where the build has been dropped in a first pass without a branch
//   (1.43 s: as fast); each entry written as its region is claimed, beside
//   the marks in one word, instead of in a pass over the placements first
//   reached after each layer (1.69 s; with the entries apart from the
//   marks, 1.82 s); the states of a layer sorted by the cells of their
//   first two tiles, so that most slides land near each other in the marks
//   (1.68 s before the sort's own 0.31 s); the marks fetched ahead in
//   batches of 8 or of 128 states instead of 32 (within 1 %), or not at all
//   (4 % slower); the build compiled for the machine's own processor (5 %
//   slower). The time goes on the work of each state and its branches, not
//   on reaching memory.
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
//   Tried on the search and left, each over 300 random 4 x 4 deals on one
//   core beside the code before it: a slide's sums taken first from the one
//   that gave its parent's estimate (the same positions, a tenth more time
//   each); each lookup's index worked out only once its sum is needed,
//   fetching only the first ahead (as fast: the work saved is the fetch's
//   overlap lost); learning from rounds of 300 positions rather than 2000,
//   or a table of learned bounds of 1 MB (both within 2 %); a child's
//   sums taken on until they show two beyond what is left, for the cut
//   below (a few thousand fewer positions, 7 % more time). On the long thin
//   boards, the tiles out of order in reading order and down the columns
//   (a slide up or down passes columns - 1 tiles in reading order, a slide
//   across rows - 1 down the columns: a bound of their own) spared no
//   positions to speak of on 200 deals of 2 x 8, and on the hardest 8 x 2
//   deal of the bench (120 slides, 47 million positions) 6 %; on 3 x 5 it
//   took a fifth more time a position for 1 % fewer. On 3 x 5, a third sum
//   over the columns took the positions from 94 to 80 thousand on average
//   but a fifth more time each: the slowest deal 0.31 to 0.37 s. Learned
//   bounds of 32 MB took the hardest 8 x 2 deal from 48 to 43 million
//   positions. Each lookup's index changed through the cells a slide up
//   or down passes, looked at without a branch as the tables' build does
//   (the search's own loop goes over the tiles passed alone): the same
//   positions on 300 deals of 4 x 4, 236 to 269 ns each. What stayed: a position is one slide from each child and so
//   needs at least one slide fewer than any of them, and a child two beyond
//   what is left rules out its siblings unsearched (the positions of the
//   hardest of 1000 deals 3.86 to 3.83 million); and each slide's lookups
//   filled in where the search keeps them (a twentieth less time a
//   position on every shape).
//   The game looks for a deal's fewest moves as it is dealt and, when H is
//   pressed or the board has stood still a moment, for the hint from the
//   same board: the second caller waits for the search under way instead of
//   running the same search beside it (TRecentSolutions). On two cores,
//   first hints timed beside that search as the game runs it: p95 75 to 46
//   ms and max 1.42 to 0.82 s over 1000 4 x 4 deals; on 200 deals of 2 x 8,
//   210 to 126 ms and 0.94 to 0.56 s; of 8 x 2, 225 to 132 ms and 11.2 to
//   6.3 s.
// - Larger boards (SolverReduction): place the top row or left column of
//   what is left, each tile by a short search, until nine cells or fewer are
//   left, then finish those by their distance table. Each slide of a
//   placement costs the less the more it brings the tile it moves toward
//   home (tiles of the next two lines counting three times): 2.75 times the
//   lower bound on 8 x 8 and 2.77 on 15 x 15 on random deals, instead of 3.0
//   and 3.3 when any shortest way would do. Which end of a line comes next
//   is left to a beam search: a few placements go on side by side, each
//   trying both ends, and those with the fewest slides plus three for each
//   cell the tiles still have to travel go on; as many as keep a 15 x 15
//   solution near 30 ms (three on one core, nine on three; an 8 x 8 board
//   takes 32). Then every stretch in which the blank stays within a
//   3 x 3 box gives way to the shortest way between its ends, if shorter
//   (SolverShortcuts). Over 100 deals: 2.28 times the bound on 8 x 8 and
//   2.47 on 15 x 15 with three cores (2.26 and 2.53 on one), a 15 x 15
//   solution in 34 ms at the mean and 41 ms at the most (27 and 33 on
//   one). Tried and left: other slide costs (none better than 2.71 on 8 x 8
//   and 2.77 on 15 x 15), the end chosen by the cost of its search (2.69 on
//   15 x 15 for twice the time), the best of eight whole solutions with
//   other costs or transposed (2.51 and 2.68 for eight times the work), a
//   wider window for a line's last two tiles, rows or columns chosen by
//   their tiles' distance (neither by more than a hundredth), boxes of 2 x 5
//   for the cut stretches (a slide in 400 fewer, for nearly twice the
//   time). Short, not shortest.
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
