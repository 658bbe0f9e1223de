// Large boards: place a line, shrink, repeat; finish a small rest exactly.
#include "core/solver/SolverReduction.h"

#include "core/solver/SolverShortcuts.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr int FinishCells = 9;

// Whether the next line to place is the top row (else the left column) of
// what is left: the one across the longer side, so that what is left stays
// near square and roomy.
bool RowFirst(int columns, int rows)
{
    return rows >= columns;
}

class TReducer {
public:
    explicit TReducer(const TSolverPosition& start)
        : FColumns(start.Columns)
        , FRows(start.Rows)
        , FTiles(start.Tiles)
        , FBlank(start.Blank)
        , FCellOf(FTiles.size())
        , FFixed(FTiles.size(), false)
        , FLocal(FTiles.size(), -1)
    {
        for (size_t cell = 0; cell < FTiles.size(); ++cell)
            FCellOf[FTiles[cell]] = int(cell);
    }

    bool Reduce(const std::atomic<bool>& cancel)
    {
        while (Width() * Height() > FinishCells) {
            if (cancel.load(std::memory_order_relaxed))
                return false;
            if (RowFirst(Width(), Height()) ? !PlaceRow() : !PlaceColumn())
                return false;
        }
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

    std::vector<TDirection> Slides() { return std::move(FSlides); }

private:
    int Width() const { return FColumns - FLeft; }
    int Height() const { return FRows - FTop; }
    int Cell(int col, int row) const { return col + row * FColumns; }

    bool PlaceRow()
    {
        std::vector<int> line;
        for (int c = FLeft; c < FColumns; ++c)
            line.push_back(Cell(c, FTop));
        if (!PlaceLine(line, true))
            return false;
        ++FTop;
        return true;
    }

    bool PlaceColumn()
    {
        std::vector<int> line;
        for (int r = FTop; r < FRows; ++r)
            line.push_back(Cell(FLeft, r));
        if (!PlaceLine(line, false))
            return false;
        ++FLeft;
        return true;
    }

    // Every tile of a line but the last two goes home on its own, from
    // either end of what is left of the line: the one that looks nearer
    // home, counting the blank's way to it and three slides for each cell
    // it must travel. The last two cannot: with the rest of the line fixed,
    // the first of them would wall in the home of the second. The second
    // goes to the first one's home and the first next to it, away from the
    // line, both inside a window of two cells along the line and three
    // across it; a search over the window then puts both home at once.
    bool PlaceLine(const std::vector<int>& line, bool row)
    {
        int low = 0;
        int high = int(line.size()) - 1;
        auto estimate = [this](int tile) {
            const int at = FCellOf[size_t(tile)];
            return CellDistance(FBlank, at) + 3 * CellDistance(at, tile);
        };
        while (high - low > 1) {
            const int next = estimate(line[size_t(low)]) <= estimate(line[size_t(high)]) ? low++ : high--;
            if (!BringTile(line[size_t(next)], line[size_t(next)]))
                return false;
            FFixed[size_t(line[size_t(next)])] = true;
        }
        // The second is the one whose home becomes a dead end: the line's
        // last cell, or the first cell should the pair be at the start.
        int first = line[size_t(low)];
        int second = line[size_t(high)];
        if (high == 1 && line.size() > 2)
            std::swap(first, second);
        // The window lies from the first's home across the line, reaching
        // over the second's home.
        const int alongStep = row ? 1 : FColumns;
        const int acrossStep = row ? FColumns : 1;
        const int towardSecond = second > first ? alongStep : -alongStep;
        std::vector<int> window;
        for (int across = 0; across < 3; ++across)
            for (const int along : {first, first + towardSecond})
                window.push_back(along + across * acrossStep);
        return PlacePair(first, second, window, first + acrossStep);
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

    // Brings a tile to a cell by the fewest slides, searching first within
    // the box around the tile, the cell and the blank, then, should that
    // fail, within everything not fixed.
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
        // it. The search counts that twice: it then finds a way at most a
        // few per cent dearer than the cheapest, while looking at less than
        // half as many states.
        auto estimate = [this, target](const int* cells, int blank) {
            const int away = CellDistance(cells[0], target);
            return away == 0 ? 0 : 2 * (PlainSlide * away + CellDistance(blank, cells[0]) - 1);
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
            FLocal[size_t(allowed[size_t(i)])] = i;
        // A state is the blank's local cell, then each tracked tile's.
        int start = 0;
        int scale = 1;
        bool inside = FLocal[size_t(FBlank)] >= 0;
        start += FLocal[size_t(FBlank)];
        for (int t = 0; t < tracked; ++t) {
            const int local = FLocal[size_t(FCellOf[size_t(tiles[t])])];
            inside = inside && local >= 0;
            scale *= count;
            start += local * scale;
        }
        std::vector<std::array<int, 4>> neighbours(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            const int cell = allowed[size_t(i)];
            neighbours[size_t(i)].fill(-1);
            int n = 0;
            for (const TDirection slide : AllDirections) {
                const int next = BlankTarget(FColumns, FRows, cell, slide);
                if (next >= 0 && FLocal[size_t(next)] >= 0)
                    neighbours[size_t(i)][size_t(n++)] = FLocal[size_t(next)];
            }
        }
        const bool moved = inside && Walk(allowed, tracked, start, scale * count, neighbours, arrived, estimate);
        for (const int cell : allowed)
            FLocal[size_t(cell)] = -1;
        return moved;
    }

    // Makes the slides of the cheapest way from the state where things
    // stand to an arrival; false when there is none. A state is the blank's
    // local cell, then each tracked tile's, as the digits of a number.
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
            for (int t = 0; t < tracked; ++t, rest /= count)
                cells[t] = rest % count;
            return state % count;
        };
        // The blank moves to `next`; a tracked tile there moves to the
        // blank's cell.
        auto successor = [&](int blank, int next) {
            int moved = next;
            int scale = count;
            for (int t = 0; t < tracked; ++t, scale *= count)
                moved += (cells[t] == next ? blank : cells[t]) * scale;
            return moved;
        };
        auto cost = [&](int blank, int next) {
            for (int t = 0; t < tracked; ++t)
                if (cells[t] == next)
                    return PlainSlide;
            const int tile = FTiles[size_t(allowed[size_t(next)])];
            const int weight = Soon(tile) ? SoonWeight : 1;
            return CellDistance(tile, allowed[size_t(blank)]) < CellDistance(tile, allowed[size_t(next)])
                ? std::max(1, PlainSlide - SlideGain * weight)
                : PlainSlide + SlideGain * weight;
        };

        // The estimate of the cost to come from a state.
        auto ahead = [&](int state) {
            const int blank = decode(state);
            int globalCells[2] = {0, 0};
            for (int t = 0; t < tracked; ++t)
                globalCells[t] = allowed[size_t(cells[t])];
            return estimate(globalCells, allowed[size_t(blank)]);
        };

        // A best-first search by the cost so far plus the estimate, the
        // costs being small whole numbers: a bucket for each total, taken
        // round and round. A state whose total comes out below the bucket
        // being taken goes into that bucket.
        FDistance.assign(size_t(states), -1);
        FParent.assign(size_t(states), -1);
        for (auto& bucket : FBuckets)
            bucket.clear();
        FDistance[size_t(start)] = 0;
        const int first = ahead(start);
        FBuckets[size_t(first % Buckets)].push_back({start, 0});
        int found = -1;
        for (int total = first, queued = 1; queued > 0 && found < 0; ++total) {
            auto& bucket = FBuckets[size_t(total % Buckets)];
            for (size_t i = 0; i < bucket.size() && found < 0; ++i) {
                const auto [state, distance] = bucket[i];
                --queued;
                if (FDistance[size_t(state)] != distance)
                    continue; // reached more cheaply since
                const int blank = decode(state);
                int globalCells[2] = {0, 0};
                for (int t = 0; t < tracked; ++t)
                    globalCells[t] = allowed[size_t(cells[t])];
                if (arrived(globalCells, allowed[size_t(blank)])) {
                    found = state;
                    break;
                }
                for (const int next : neighbours[size_t(blank)]) {
                    if (next < 0)
                        break;
                    decode(state);
                    const int after = successor(blank, next);
                    const int reach = distance + cost(blank, next);
                    if (FDistance[size_t(after)] < 0 || reach < FDistance[size_t(after)]) {
                        FDistance[size_t(after)] = reach;
                        FParent[size_t(after)] = state;
                        const int afterTotal = std::max(total, reach + ahead(after));
                        FBuckets[size_t(afterTotal % Buckets)].push_back({after, reach});
                        ++queued;
                    }
                }
            }
            bucket.clear();
        }
        if (found < 0)
            return false;
        FWay.clear();
        for (int state = found; state != start; state = FParent[size_t(state)])
            FWay.push_back(allowed[size_t(state % count)]);
        for (auto cell = FWay.rbegin(); cell != FWay.rend(); ++cell)
            MoveBlank(*cell);
        return true;
    }

    // Whether a tile's home is in the next two lines to be placed.
    bool Soon(int tile) const
    {
        const int row = tile / FColumns;
        const int column = tile % FColumns;
        return (row >= FTop && row < FTop + 2) || (column >= FLeft && column < FLeft + 2);
    }

    // How far apart two cells are, along rows and columns; from a tile's
    // home (its number) to a cell, how far it is from home.
    int CellDistance(int a, int b) const
    {
        return std::abs(a % FColumns - b % FColumns) + std::abs(a / FColumns - b / FColumns);
    }

    // The costs of a slide, in quarters: one that moves no tile of
    // interest, and what bringing a tile nearer home or farther from it
    // takes off or adds.
    static constexpr int PlainSlide = 4;
    static constexpr int SlideGain = 2;
    static constexpr int SoonWeight = 3;
    // More than the dearest slide and the most it can add to the estimate
    // (twice one step of the tile away from its target), so that the
    // buckets in use never wrap onto each other.
    static constexpr int Buckets = 2 * (PlainSlide + SlideGain * SoonWeight);
    static_assert(Buckets > PlainSlide + SlideGain * SoonWeight + 2 && Buckets > PlainSlide + 2 * PlainSlide);

    void MoveBlank(int to)
    {
        const std::uint8_t tile = FTiles[size_t(to)];
        FSlides.push_back(SlideMovingBlank(FColumns, FBlank, to));
        FTiles[size_t(FBlank)] = tile;
        FCellOf[tile] = FBlank;
        FTiles[size_t(to)] = std::uint8_t(FColumns * FRows - 1);
        FCellOf[size_t(FColumns * FRows - 1)] = to;
        FBlank = to;
    }

    int FColumns;
    int FRows;
    std::vector<std::uint8_t> FTiles;
    int FBlank;
    std::vector<int> FCellOf;
    std::vector<bool> FFixed;
    std::vector<int> FLocal; // a cell's number among the allowed cells, or -1
    int FLeft = 0;
    int FTop = 0;
    std::vector<TDirection> FSlides;
    std::vector<int> FDistance; // the cost of each state from the start, -1 where not reached
    std::vector<int> FParent; // the state each was reached from
    std::array<std::vector<std::pair<int, int>>, Buckets> FBuckets; // states and their costs
    std::vector<int> FWay;
};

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
    TReducer reducer(start);
    if (!reducer.Reduce(cancel) || !reducer.Finish(finish))
        return std::nullopt;
    auto slides = Shortened(start, reducer.Slides(), finish, cancel);
    if (cancel.load(std::memory_order_relaxed))
        return std::nullopt;
    return slides;
}
