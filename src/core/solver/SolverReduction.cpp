// Large boards: place a line, shrink, repeat; finish a small rest exactly.
#include "core/solver/SolverReduction.h"

#include "core/solver/SolverShortcuts.h"
#include "core/solver/SolverThreads.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace {

constexpr int FinishCells = 9;

// The most placements carried along side by side, and the most threads
// that share their work.
constexpr int MaxBeamWidth = 32;
constexpr int MaxThreads = 3;
// When placements are compared, how many slides more each cell that the
// tiles still have to travel is taken to cost.
constexpr int SlidesPerCell = 3;

// Whether the next line to place is the top row (else the left column) of
// what is left: the one across the longer side, so that what is left stays
// near square and roomy.
bool RowFirst(int columns, int rows)
{
    return rows >= columns;
}

// What the searches of a placement work in, kept from one to the next to
// spare their memory.
struct TScratch {
    static constexpr int Buckets = 32;
    std::vector<int> Local; // a cell's number among the allowed cells, or -1
    std::vector<int> Distance; // the cost of each state from the start, -1 where not reached
    std::vector<int> Parent; // the state each was reached from
    std::array<std::vector<std::pair<int, int>>, Buckets> Queue; // states and their costs, by total
    std::vector<int> Way;
    std::vector<std::array<int, 4>> Neighbours; // of each allowed cell, by number, -1 after the last
    std::vector<std::array<int, 4>> StepCost; // of the blank's step to each of them
    int Columns = 0; // of the board it is fitted to
    std::vector<int> ColumnOf; // of each cell of that board
    std::vector<int> RowOf;

    void Fit(int columns, int cells)
    {
        if (Columns == columns && RowOf.size() == size_t(cells))
            return;
        Columns = columns;
        Local.assign(size_t(cells), -1);
        ColumnOf.resize(size_t(cells));
        RowOf.resize(size_t(cells));
        for (int cell = 0; cell < cells; ++cell) {
            ColumnOf[size_t(cell)] = cell % columns;
            RowOf[size_t(cell)] = cell / columns;
        }
    }
};

// The slides of the steps made so far, shared by the placements that made
// the same first steps.
struct TTrail {
    std::shared_ptr<const TTrail> Before;
    std::vector<TDirection> Slides;
};

// A board being placed line by line: the top row or the left column of
// what is left, one tile after another from either end of the line, then
// the last two together. A plain value, copied to try a step two ways.
class TReducer {
public:
    TReducer(const TSolverPosition& start, TScratch& scratch)
        : FColumns(start.Columns)
        , FRows(start.Rows)
        , FTiles(start.Tiles)
        , FBlank(start.Blank)
        , FCellOf(FTiles.size())
        , FFixed(FTiles.size(), false)
        , FScratch(&scratch)
    {
        for (size_t cell = 0; cell < FTiles.size(); ++cell)
            FCellOf[FTiles[cell]] = int(cell);
        FScratch->Fit(FColumns, FColumns * FRows);
        for (int cell = 0; cell < FColumns * FRows; ++cell)
            if (cell != FBlank)
                FApart += CellDistance(FTiles[size_t(cell)], cell);
    }

    // Whether what is left is small enough for the distance table.
    bool Reduced() const { return FLine.empty() && Width() * Height() <= FinishCells; }
    // Whether the next step places a single tile (else the line's last two).
    bool PlacesOne()
    {
        OpenLine();
        return FHigh - FLow > 1;
    }

    // Places the tile at one end of what is left of the line. Every tile of
    // a line but the last two can go home on its own, from either end; the
    // last two cannot: with the rest of the line fixed, the first of them
    // would wall in the home of the second.
    bool PlaceEnd(bool fromLow)
    {
        OpenLine();
        const int tile = FLine[size_t(fromLow ? FLow++ : FHigh--)];
        if (!BringTile(tile, tile))
            return false;
        FFixed[size_t(tile)] = true;
        return true;
    }

    // Places the last two tiles of the line, which closes it. The second
    // goes to the first one's home and the first next to it, away from the
    // line, both inside a window of two cells along the line and three
    // across it; a search over the window then puts both home at once.
    bool PlaceLastTwo()
    {
        OpenLine();
        // The second is the one whose home becomes a dead end: the line's
        // last cell, or the first cell should the pair be at the start.
        int first = FLine[size_t(FLow)];
        int second = FLine[size_t(FHigh)];
        if (FHigh == 1 && FLine.size() > 2)
            std::swap(first, second);
        // The window lies from the first's home across the line, reaching
        // over the second's home.
        const int alongStep = FRow ? 1 : FColumns;
        const int acrossStep = FRow ? FColumns : 1;
        const int towardSecond = second > first ? alongStep : -alongStep;
        std::vector<int> window;
        for (int across = 0; across < 3; ++across)
            for (const int along : {first, first + towardSecond})
                window.push_back(along + across * acrossStep);
        if (!PlacePair(first, second, window, first + acrossStep))
            return false;
        (FRow ? FTop : FLeft) += 1;
        FLine.clear();
        return true;
    }

    bool Finish(const TDistanceTable& table)
    {
        TSolverPosition rest;
        rest.Columns = Width();
        rest.Rows = Height();
        for (int r = FTop; r < FRows; ++r)
            for (int c = FLeft; c < FColumns; ++c) {
                const int tile = FTiles[size_t(Cell(c, r))];
                const int home = (tile % FColumns - FLeft) + (tile / FColumns - FTop) * rest.Columns;
                rest.Tiles.push_back(std::uint8_t(home));
                if (Cell(c, r) == FBlank)
                    rest.Blank = int(rest.Tiles.size()) - 1;
            }
        // The table may be that of the transposed shape.
        const bool transposed = table.Columns() != rest.Columns;
        if (transposed)
            rest = Transposed(rest);
        if (table.Columns() != rest.Columns || table.Rows() != rest.Rows)
            return false;
        for (const TDirection slide : table.Solution(rest))
            MoveBlank(BlankTarget(FColumns, FRows, FBlank, transposed ? TransposedSlide(slide) : slide));
        return true;
    }

    // How good the placement looks, the less the better: the slides made,
    // and the tiles' summed distances from home, each cell of which will
    // take a few slides more.
    long Score() const { return long(SlideCount()) + SlidesPerCell * long(FApart); }

    size_t SlideCount() const { return FMade + FSlides.size(); }

    // Another's scratch, for a copy working beside the original.
    void Use(TScratch& scratch)
    {
        FScratch = &scratch;
        FScratch->Fit(FColumns, FColumns * FRows);
    }

    // The slides of every step, in order.
    std::vector<TDirection> Slides() const
    {
        std::vector<TDirection> slides(SlideCount());
        auto end = slides.end();
        end = std::copy_backward(FSlides.begin(), FSlides.end(), end);
        for (const TTrail* trail = FTrail.get(); trail; trail = trail->Before.get())
            end = std::copy_backward(trail->Slides.begin(), trail->Slides.end(), end);
        return slides;
    }

    // Puts the slides made so far away where copies share them.
    void Seal()
    {
        if (FSlides.empty())
            return;
        FMade += FSlides.size();
        FTrail = std::make_shared<const TTrail>(TTrail{std::move(FTrail), std::exchange(FSlides, {})});
    }

private:
    int Width() const { return FColumns - FLeft; }
    int Height() const { return FRows - FTop; }
    int Cell(int col, int row) const { return col + row * FColumns; }

    // The next line, unless one is under way: the top row or the left
    // column of what is left, whichever is across the longer side.
    void OpenLine()
    {
        if (!FLine.empty())
            return;
        FRow = RowFirst(Width(), Height());
        if (FRow)
            for (int c = FLeft; c < FColumns; ++c)
                FLine.push_back(Cell(c, FTop));
        else
            for (int r = FTop; r < FRows; ++r)
                FLine.push_back(Cell(FLeft, r));
        FLow = 0;
        FHigh = int(FLine.size()) - 1;
    }

    bool PlacePair(int first, int second, const std::vector<int>& window, int besideFirst)
    {
        if (FCellOf[size_t(first)] != first || FCellOf[size_t(second)] != second) {
            if (!Contains(window, FCellOf[size_t(first)]) || !Contains(window, FCellOf[size_t(second)])) {
                // With the second tile fixed in the first one's home, the
                // cell beyond it is a dead end, but the first tile, not yet
                // in the window, is not in that cell, and the lines across
                // stay open.
                if (!BringTile(second, first))
                    return false;
                FFixed[size_t(first)] = true;
                const bool brought = Contains(window, FCellOf[size_t(first)]) || BringTile(first, besideFirst);
                FFixed[size_t(first)] = false;
                if (!brought)
                    return false;
            }
            if (!Contains(window, FBlank) && !BringBlank(window, first, second))
                return false;
            const int tiles[] = {first, second};
            if (!Search(
                    window, tiles, 2,
                    [first, second](const int* cells, int) { return cells[0] == first && cells[1] == second; },
                    NoEstimate))
                return false;
        }
        FFixed[size_t(first)] = true;
        FFixed[size_t(second)] = true;
        return true;
    }

    static bool Contains(const std::vector<int>& cells, int cell)
    {
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    }

    // Brings a tile to a cell by a cheap way (see Walk), searching first
    // within the box around the tile, the cell and the blank, then, should
    // that fail, within everything not fixed.
    bool BringTile(int tile, int target)
    {
        if (FCellOf[size_t(tile)] == target)
            return true;
        const int points[] = {FCellOf[size_t(tile)], target, FBlank};
        int left = FColumns, right = 0, top = FRows, bottom = 0;
        for (const int point : points) {
            left = std::min(left, point % FColumns - 1);
            right = std::max(right, point % FColumns + 1);
            top = std::min(top, point / FColumns - 1);
            bottom = std::max(bottom, point / FColumns + 1);
        }
        const int tiles[] = {tile};
        auto arrived = [target](const int* cells, int) { return cells[0] == target; };
        // No way home costs less than a plain slide for each cell the tile
        // must travel and the cheapest slide for each step of the blank to
        // it. The search counts that three times: it then finds a way a few
        // per cent dearer than the cheapest, while looking at a fraction of
        // the states.
        auto estimate = [this, target](const int* cells, int blank) {
            const int away = CellDistance(cells[0], target);
            return away == 0 ? 0 : EstimateWeight * (PlainSlide * away + CellDistance(blank, cells[0]) - 1);
        };
        return Search(Free(left, right, top, bottom), tiles, 1, arrived, estimate)
            || Search(Free(0, FColumns - 1, 0, FRows - 1), tiles, 1, arrived, estimate);
    }

    // Brings the blank into the window without moving the two tiles.
    bool BringBlank(const std::vector<int>& window, int first, int second)
    {
        const int firstCell = FCellOf[size_t(first)];
        const int secondCell = FCellOf[size_t(second)];
        FFixed[size_t(firstCell)] = true;
        FFixed[size_t(secondCell)] = true;
        const bool brought = Search(
            Free(0, FColumns - 1, 0, FRows - 1), nullptr, 0,
            [&window](const int*, int blank) { return Contains(window, blank); }, NoEstimate);
        FFixed[size_t(firstCell)] = false;
        FFixed[size_t(secondCell)] = false;
        return brought;
    }

    // The cells of a box, within what is left, that are not fixed.
    std::vector<int> Free(int left, int right, int top, int bottom) const
    {
        std::vector<int> cells;
        for (int r = std::max(top, FTop); r <= std::min(bottom, FRows - 1); ++r)
            for (int c = std::max(left, FLeft); c <= std::min(right, FColumns - 1); ++c)
                if (!FFixed[size_t(Cell(c, r))])
                    cells.push_back(Cell(c, r));
        return cells;
    }

    static int NoEstimate(const int*, int) { return 0; }

    // A search over the cells of up to two tracked tiles and the blank,
    // moving the blank within the allowed cells only, until `arrived(cells
    // of the tracked tiles, blank)`; makes the slides found. `estimate(the
    // same)` guesses the cost still to come, and steers the search toward
    // the arrival.
    template <class TArrived, class TEstimate>
    bool Search(const std::vector<int>& allowed, const int* tiles, int tracked, const TArrived& arrived,
                const TEstimate& estimate)
    {
        const int count = int(allowed.size());
        for (int i = 0; i < count; ++i)
            FScratch->Local[size_t(allowed[size_t(i)])] = i;
        // A state is the blank's local cell, then each tracked tile's.
        int start = 0;
        int scale = 1;
        bool inside = FScratch->Local[size_t(FBlank)] >= 0;
        start += FScratch->Local[size_t(FBlank)];
        for (int t = 0; t < tracked; ++t) {
            const int local = FScratch->Local[size_t(FCellOf[size_t(tiles[t])])];
            inside = inside && local >= 0;
            scale *= count;
            start += local * scale;
        }
        // The cells next to each, in the order of AllDirections: below,
        // above, right, left.
        auto& neighbours = FScratch->Neighbours;
        neighbours.resize(size_t(count));
        for (int i = 0; i < count; ++i) {
            const int cell = allowed[size_t(i)];
            const int column = FScratch->ColumnOf[size_t(cell)];
            const int row = FScratch->RowOf[size_t(cell)];
            const int next[] = {row + 1 < FRows ? cell + FColumns : -1, row > 0 ? cell - FColumns : -1,
                                column + 1 < FColumns ? cell + 1 : -1, column > 0 ? cell - 1 : -1};
            neighbours[size_t(i)].fill(-1);
            int n = 0;
            for (const int near : next)
                if (near >= 0 && FScratch->Local[size_t(near)] >= 0)
                    neighbours[size_t(i)][size_t(n++)] = FScratch->Local[size_t(near)];
        }
        const bool moved = inside && Walk(allowed, tracked, start, scale * count, neighbours, arrived, estimate);
        for (const int cell : allowed)
            FScratch->Local[size_t(cell)] = -1;
        return moved;
    }

    // Makes the slides of a cheap way from the state where things stand to
    // an arrival (the cheapest, where the estimate never overshoots); false
    // when there is none. A state is the blank's local cell, then each
    // tracked tile's, as the digits of a number.
    //
    // Each slide also moves a tile that is not tracked, and costs the less
    // the more it brings that tile toward its home: the blank's way then
    // carries the tiles placed later along rather than stirring them. Tiles
    // of the next two lines count three times. (Which tile a slide moves is
    // read off the board as it stands, which a way that passes a cell twice
    // gets wrong; the cost is a guide.) On random 15 x 15 deals this took
    // solutions from 3.3 to 2.8 times their lower bound, against taking any
    // of the shortest ways.
    template <class TArrived, class TEstimate>
    bool Walk(const std::vector<int>& allowed, int tracked, int start, int states,
              const std::vector<std::array<int, 4>>& neighbours, const TArrived& arrived, const TEstimate& estimate)
    {
        const int count = int(allowed.size());
        int cells[2] = {0, 0};
        auto decode = [&](int state) {
            int rest = state / count;
            for (int t = 0; t + 1 < tracked; ++t, rest /= count)
                cells[t] = rest % count;
            if (tracked > 0)
                cells[tracked - 1] = rest; // the highest digit
            return state % count;
        };
        // The blank moves to `next`; a tracked tile there moves to the
        // blank's cell. The tracked tiles' global cells after it go to
        // `moved`.
        auto successor = [&](int blank, int next, int* moved) {
            int after = next;
            int scale = count;
            for (int t = 0; t < tracked; ++t, scale *= count) {
                const int cell = cells[t] == next ? blank : cells[t];
                after += cell * scale;
                moved[t] = allowed[size_t(cell)];
            }
            return after;
        };
        // What the blank's step from each cell to each of its neighbours
        // costs when it moves a tile that is not tracked.
        auto& stepCost = FScratch->StepCost;
        stepCost.resize(size_t(count));
        for (int blank = 0; blank < count; ++blank)
            for (size_t n = 0; n < 4 && neighbours[size_t(blank)][n] >= 0; ++n) {
                const int next = neighbours[size_t(blank)][n];
                const int tile = FTiles[size_t(allowed[size_t(next)])];
                const int weight = Soon(tile) ? SoonWeight : 1;
                stepCost[size_t(blank)][n] = CellDistance(tile, allowed[size_t(blank)])
                        < CellDistance(tile, allowed[size_t(next)])
                    ? std::max(1, PlainSlide - SlideGain * weight)
                    : PlainSlide + SlideGain * weight;
            }
        auto cost = [&](int blank, size_t n) {
            const int next = neighbours[size_t(blank)][n];
            for (int t = 0; t < tracked; ++t)
                if (cells[t] == next)
                    return PlainSlide;
            return stepCost[size_t(blank)][n];
        };

        // A best-first search by the cost so far plus the estimate, the
        // costs being small whole numbers: a bucket for each total, taken
        // round and round. A state whose total comes out below the bucket
        // being taken goes into that bucket.
        FScratch->Distance.assign(size_t(states), -1);
        FScratch->Parent.assign(size_t(states), -1);
        for (auto& bucket : FScratch->Queue)
            bucket.clear();
        FScratch->Distance[size_t(start)] = 0;
        const int startBlank = decode(start);
        int startCells[2] = {0, 0};
        for (int t = 0; t < tracked; ++t)
            startCells[t] = allowed[size_t(cells[t])];
        const int first = estimate(startCells, allowed[size_t(startBlank)]);
        FScratch->Queue[size_t(first % Buckets)].push_back({start, 0});
        int found = -1;
        for (int total = first, queued = 1; queued > 0 && found < 0; ++total) {
            auto& bucket = FScratch->Queue[size_t(total % Buckets)];
            for (size_t i = 0; i < bucket.size() && found < 0; ++i) {
                const auto [state, distance] = bucket[i];
                --queued;
                if (FScratch->Distance[size_t(state)] != distance)
                    continue; // reached more cheaply since
                const int blank = decode(state);
                int globalCells[2] = {0, 0};
                for (int t = 0; t < tracked; ++t)
                    globalCells[t] = allowed[size_t(cells[t])];
                if (arrived(globalCells, allowed[size_t(blank)])) {
                    found = state;
                    break;
                }
                for (size_t n = 0; n < 4 && neighbours[size_t(blank)][n] >= 0; ++n) {
                    const int next = neighbours[size_t(blank)][n];
                    int moved[2] = {0, 0};
                    const int after = successor(blank, next, moved);
                    const int reach = distance + cost(blank, n);
                    if (FScratch->Distance[size_t(after)] < 0 || reach < FScratch->Distance[size_t(after)]) {
                        FScratch->Distance[size_t(after)] = reach;
                        FScratch->Parent[size_t(after)] = state;
                        const int afterTotal = std::max(total, reach + estimate(moved, allowed[size_t(next)]));
                        FScratch->Queue[size_t(afterTotal % Buckets)].push_back({after, reach});
                        ++queued;
                    }
                }
            }
            bucket.clear();
        }
        if (found < 0)
            return false;
        FScratch->Way.clear();
        for (int state = found; state != start; state = FScratch->Parent[size_t(state)])
            FScratch->Way.push_back(allowed[size_t(state % count)]);
        for (auto cell = FScratch->Way.rbegin(); cell != FScratch->Way.rend(); ++cell)
            MoveBlank(*cell);
        return true;
    }

    // Whether a tile's home is in the next two lines to be placed.
    bool Soon(int tile) const
    {
        const int row = FScratch->RowOf[size_t(tile)];
        const int column = FScratch->ColumnOf[size_t(tile)];
        return (row >= FTop && row < FTop + 2) || (column >= FLeft && column < FLeft + 2);
    }

    // How far apart two cells are, along rows and columns; from a tile's
    // home (its number) to a cell, how far it is from home.
    int CellDistance(int a, int b) const
    {
        const auto& column = FScratch->ColumnOf;
        const auto& row = FScratch->RowOf;
        return std::abs(column[size_t(a)] - column[size_t(b)]) + std::abs(row[size_t(a)] - row[size_t(b)]);
    }

    void MoveBlank(int to)
    {
        const std::uint8_t tile = FTiles[size_t(to)];
        FApart += CellDistance(tile, FBlank) - CellDistance(tile, to);
        FSlides.push_back(SlideMovingBlank(FColumns, FBlank, to));
        FTiles[size_t(FBlank)] = tile;
        FCellOf[tile] = FBlank;
        FTiles[size_t(to)] = std::uint8_t(FColumns * FRows - 1);
        FCellOf[size_t(FColumns * FRows - 1)] = to;
        FBlank = to;
    }

    // The costs of a slide, in quarters: one that moves no tile of
    // interest, and what bringing a tile nearer home or farther from it
    // takes off or adds; and how many times over a tile's search counts
    // the least its way can cost (see BringTile).
    static constexpr int PlainSlide = 4;
    static constexpr int SlideGain = 2;
    static constexpr int SoonWeight = 3;
    static constexpr int EstimateWeight = 3;
    // More than the dearest slide and the most it can add to the estimate
    // (a step of the tile away from its target), so that the buckets in
    // use never wrap onto each other.
    static constexpr int Buckets = TScratch::Buckets;
    static_assert(Buckets > PlainSlide + SlideGain * SoonWeight + EstimateWeight
                  && Buckets > PlainSlide + EstimateWeight * PlainSlide);

    int FColumns;
    int FRows;
    std::vector<std::uint8_t> FTiles;
    int FBlank;
    std::vector<int> FCellOf;
    std::vector<bool> FFixed;
    int FApart = 0; // the tiles' summed distances from home
    int FLeft = 0;
    int FTop = 0;
    std::vector<int> FLine; // the cells of the line under way, empty between lines
    bool FRow = true; // whether that line is a row
    int FLow = 0; // the first and last of its cells still to place
    int FHigh = 0;
    std::vector<TDirection> FSlides; // made since the last Seal
    std::shared_ptr<const TTrail> FTrail; // made before
    size_t FMade = 0; // how many slides the trail holds
    TScratch* FScratch;
};

// Runs jobs on a few threads at once, each with a scratch of its own: the
// caller's and helpers that live as long as the object. The jobs of a round
// take some tens of microseconds each, less than waking a sleeping thread
// takes, so the helpers wait for the next round awake, yielding the core.
class TCrew {
public:
    using TJob = std::function<void(size_t, TScratch&)>;

    explicit TCrew(int size) : FScratch(size_t(std::max(1, size)))
    {
        // A helper the system will not start (too many threads, too little
        // memory) is done without: those started share every round's jobs.
        for (size_t helper = 1; helper < FScratch.size(); ++helper)
            try {
                FHelpers.emplace_back([this, helper] {
                    for (std::uint64_t seen = 0;;) {
                        const std::uint64_t round = FTicket.load(std::memory_order_acquire) >> 32;
                        if (FDone.load(std::memory_order_acquire))
                            return;
                        if (round == seen) {
                            std::this_thread::yield();
                            continue;
                        }
                        Share(round, FScratch[helper]);
                        seen = round;
                    }
                });
            } catch (const std::system_error&) {
                break;
            }
    }
    ~TCrew()
    {
        FDone.store(true, std::memory_order_release);
        FTicket.store((FRound + 1) << 32, std::memory_order_release);
    }
    TCrew(const TCrew&) = delete;
    TCrew& operator=(const TCrew&) = delete;

    TScratch& Own() { return FScratch[0]; }

    // Calls job(k, a scratch) for every k below count, and returns when
    // every call has.
    void Run(size_t count, const TJob& job)
    {
        const std::uint64_t round = ++FRound;
        FJob.store(&job, std::memory_order_relaxed);
        FCount.store(count, std::memory_order_relaxed);
        FFinished.store(round << 32, std::memory_order_relaxed);
        FTicket.store(round << 32, std::memory_order_release);
        Share(round, FScratch[0]);
        while (FFinished.load(std::memory_order_acquire) != ((round << 32) | count))
            std::this_thread::yield();
        if (FFailure)
            std::rethrow_exception(std::exchange(FFailure, nullptr));
    }

private:
    // Takes the jobs of a round that no one has taken yet, one at a time,
    // until there are none; a round that has given way to the next has none.
    void Share(std::uint64_t round, TScratch& scratch)
    {
        for (;;) {
            std::uint64_t ticket = FTicket.load(std::memory_order_acquire);
            if (ticket >> 32 != round || (ticket & 0xFFFFFFFFu) >= FCount.load(std::memory_order_relaxed))
                return;
            if (!FTicket.compare_exchange_weak(ticket, ticket + 1, std::memory_order_acq_rel))
                continue;
            // What a job throws (running out of memory) reaches the caller.
            try {
                (*FJob.load(std::memory_order_relaxed))(size_t(ticket & 0xFFFFFFFFu), scratch);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(FFailureLock);
                if (!FFailure)
                    FFailure = std::current_exception();
            }
            FFinished.fetch_add(1, std::memory_order_acq_rel);
        }
    }

    std::vector<TScratch> FScratch;
    std::uint64_t FRound = 0; // the caller's count of rounds
    std::atomic<std::uint64_t> FTicket{0}; // the round above, the next job below
    std::atomic<std::uint64_t> FFinished{0}; // the round above, the jobs done below
    std::atomic<const TJob*> FJob{nullptr};
    std::atomic<size_t> FCount{0};
    std::atomic<bool> FDone{false};
    std::mutex FFailureLock;
    std::exception_ptr FFailure; // the first a round's jobs threw
    std::vector<std::jthread> FHelpers; // last, so that they end first
};

// How many placements go on side by side, for a board of this many cells
// worked on by this many threads. A step's trials take about as long as
// the board has cells, and a solution as many steps, so the width falls
// with the square of the cells: a 15 x 15 board is placed three at a time
// on one core and nine on three, a solution in 25 to 35 ms; an 8 x 8 board
// thirty-two at a time, in 8 to 15 ms.
int BeamWidth(int cells, int threads)
{
    const double largest = TBoard::MaxSide * TBoard::MaxSide;
    const double width = 3 * threads * (largest / cells) * (largest / cells);
    return int(std::clamp(width, 2.0, double(MaxBeamWidth)));
}

// Places the lines of a position by a beam search over the steps: the
// placements kept at each step each try the tile at either end of what is
// left of their line (or place its last two), and the best few of what
// comes out go on. All of them are at the same step of the same lines.
std::optional<std::vector<TDirection>> BeamSolution(const TSolverPosition& start, const TDistanceTable& finish,
                                                    const std::atomic<bool>& cancel)
{
    const int threads = std::min(UsableCores(), MaxThreads);
    const size_t width = size_t(BeamWidth(start.CellCount(), threads));
    TCrew crew(std::min(threads, int(2 * width)));
    std::vector<TReducer> beam{TReducer(start, crew.Own())};
    std::vector<std::optional<TReducer>> tried;
    std::vector<TReducer> next;
    auto better = [](const TReducer& a, const TReducer& b) { return a.Score() < b.Score(); };
    while (!beam.front().Reduced()) {
        if (cancel.load(std::memory_order_relaxed))
            return std::nullopt;
        const bool one = beam.front().PlacesOne();
        for (TReducer& placement : beam)
            placement.Seal();
        const size_t ways = one ? 2 : 1;
        tried.assign(beam.size() * ways, std::nullopt);
        const TCrew::TJob step = [&](size_t k, TScratch& scratch) {
            TReducer trial = beam[k / ways];
            trial.Use(scratch);
            if (one ? trial.PlaceEnd(k % ways == 0) : trial.PlaceLastTwo())
                tried[k] = std::move(trial);
        };
        crew.Run(tried.size(), step);
        next.clear();
        for (auto& trial : tried)
            if (trial)
                next.push_back(std::move(*trial));
        if (next.empty())
            return std::nullopt;
        const size_t kept = std::min(width, next.size());
        std::partial_sort(next.begin(), next.begin() + std::ptrdiff_t(kept), next.end(), better);
        next.erase(next.begin() + std::ptrdiff_t(kept), next.end());
        std::swap(beam, next);
    }
    std::optional<std::vector<TDirection>> best;
    for (TReducer& placement : beam) {
        placement.Use(crew.Own());
        if (placement.Finish(finish) && (!best || placement.SlideCount() < best->size()))
            best = placement.Slides();
    }
    return best;
}

} // namespace

std::pair<int, int> ReductionRemainder(int columns, int rows)
{
    while (columns * rows > FinishCells)
        (RowFirst(columns, rows) ? rows : columns) -= 1;
    return {columns, rows};
}

std::optional<std::vector<TDirection>> ReductionSolution(const TSolverPosition& start, const TDistanceTable& finish,
                                                         const std::atomic<bool>& cancel)
{
    if (!CanBeSolved(start))
        return std::nullopt;
    auto slides = BeamSolution(start, finish, cancel);
    if (!slides)
        return std::nullopt;
    slides = Shortened(start, std::move(*slides), finish, cancel);
    if (cancel.load(std::memory_order_relaxed))
        return std::nullopt;
    return slides;
}
