// Large boards: place a line, shrink, repeat; finish a small rest exactly.
#include "core/solver/SolverReduction.h"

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
        std::vector<int> window;
        for (int r = FTop; r < FTop + 3; ++r)
            for (int c = FColumns - 2; c < FColumns; ++c)
                window.push_back(Cell(c, r));
        if (!PlaceLine(line, window, Cell(FColumns - 2, FTop + 1)))
            return false;
        ++FTop;
        return true;
    }

    bool PlaceColumn()
    {
        std::vector<int> line;
        for (int r = FTop; r < FRows; ++r)
            line.push_back(Cell(FLeft, r));
        std::vector<int> window;
        for (int r = FRows - 2; r < FRows; ++r)
            for (int c = FLeft; c < FLeft + 3; ++c)
                window.push_back(Cell(c, r));
        if (!PlaceLine(line, window, Cell(FLeft + 1, FRows - 2)))
            return false;
        ++FLeft;
        return true;
    }

    // Every tile of a line but the last two goes home on its own. The last
    // two cannot: with the rest of the line fixed, the first of them would
    // wall in the home of the second. The second goes to the first one's
    // home and the first next to it, away from the line, both inside a 2 x 3
    // window at the end of the line; a search over the window then puts
    // both home at once.
    bool PlaceLine(const std::vector<int>& line, const std::vector<int>& window, int besideFirst)
    {
        const size_t singles = line.size() - 2;
        for (size_t i = 0; i < singles; ++i) {
            if (!BringTile(line[i], line[i]))
                return false;
            FFixed[size_t(line[i])] = true;
        }
        const int first = line[singles];
        const int second = line[singles + 1];
        if (FCellOf[size_t(first)] != first || FCellOf[size_t(second)] != second) {
            if (!Contains(window, FCellOf[size_t(first)]) || !Contains(window, FCellOf[size_t(second)])) {
                // With the second tile fixed in the first one's home, the
                // corner beyond it is a dead end, but the first tile, not
                // yet in the window, is not in that corner, and the rows
                // below (columns beside) stay open.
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
            if (!Search(window, tiles, 2,
                        [first, second](const int* cells, int) { return cells[0] == first && cells[1] == second; }))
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
        return Search(Free(left, right, top, bottom), tiles, 1, arrived)
            || Search(Free(0, FColumns - 1, 0, FRows - 1), tiles, 1, arrived);
    }

    // Brings the blank into the window without moving the two tiles.
    bool BringBlank(const std::vector<int>& window, int first, int second)
    {
        const int firstCell = FCellOf[size_t(first)];
        const int secondCell = FCellOf[size_t(second)];
        FFixed[size_t(firstCell)] = true;
        FFixed[size_t(secondCell)] = true;
        const bool brought = Search(Free(0, FColumns - 1, 0, FRows - 1), nullptr, 0,
                                    [&window](const int*, int blank) { return Contains(window, blank); });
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

    // A breadth-first search over the cells of up to two tracked tiles and
    // the blank, moving the blank within the allowed cells only, until
    // `arrived(cells of the tracked tiles, blank)`; makes the slides found.
    template <class TArrived>
    bool Search(const std::vector<int>& allowed, const int* tiles, int tracked, const TArrived& arrived)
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
        const bool moved = inside && Walk(allowed, tracked, start, scale * count, neighbours, arrived);
        for (const int cell : allowed)
            FLocal[size_t(cell)] = -1;
        return moved;
    }

    // Makes the slides of a shortest way from the state where things stand
    // to an arrival; false when there is none. A state is the blank's local
    // cell, then each tracked tile's, as the digits of a number. Of the many
    // shortest ways, it takes at each step the slide that brings the tile it
    // moves nearest its home: the blank's detours then carry the tiles
    // placed later along rather than stirring them.
    template <class TArrived>
    bool Walk(const std::vector<int>& allowed, int tracked, int start, int states,
              const std::vector<std::array<int, 4>>& neighbours, const TArrived& arrived)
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

        FDistance.assign(size_t(states), -1);
        FDistance[size_t(start)] = 0;
        FQueue.assign(1, start);
        int found = -1;
        for (size_t head = 0; head < FQueue.size(); ++head) {
            const int state = FQueue[head];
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
                const int after = successor(blank, next);
                if (FDistance[size_t(after)] < 0) {
                    FDistance[size_t(after)] = FDistance[size_t(state)] + 1;
                    FQueue.push_back(after);
                }
            }
        }
        if (found < 0)
            return false;

        // The states on some shortest way, found back from the arrival:
        // slides can be taken back, so a state's neighbours are also the
        // states it is reached from.
        FOnWay.assign(size_t(states), false);
        FOnWay[size_t(found)] = true;
        FQueue.assign(1, found);
        for (size_t head = 0; head < FQueue.size(); ++head) {
            const int state = FQueue[head];
            const int blank = decode(state);
            for (const int next : neighbours[size_t(blank)]) {
                if (next < 0)
                    break;
                const int before = successor(blank, next);
                if (FDistance[size_t(before)] == FDistance[size_t(state)] - 1 && !FOnWay[size_t(before)]) {
                    FOnWay[size_t(before)] = true;
                    FQueue.push_back(before);
                }
            }
        }

        for (int state = start; state != found;) {
            const int blank = decode(state);
            int best = -1;
            int bestState = -1;
            int bestChange = 0;
            for (const int next : neighbours[size_t(blank)]) {
                if (next < 0)
                    break;
                const int after = successor(blank, next);
                if (FDistance[size_t(after)] != FDistance[size_t(state)] + 1 || !FOnWay[size_t(after)])
                    continue;
                const int tile = FTiles[size_t(allowed[size_t(next)])];
                const int change = HomeDistance(tile, allowed[size_t(blank)])
                    - HomeDistance(tile, allowed[size_t(next)]);
                if (best < 0 || change < bestChange) {
                    best = next;
                    bestState = after;
                    bestChange = change;
                }
            }
            MoveBlank(allowed[size_t(best)]);
            state = bestState;
        }
        return true;
    }

    // How far a tile is from its home, in cells along rows and columns.
    int HomeDistance(int tile, int cell) const
    {
        return std::abs(tile % FColumns - cell % FColumns) + std::abs(tile / FColumns - cell / FColumns);
    }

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
    std::vector<int> FDistance; // of each state from the start, -1 where not reached
    std::vector<bool> FOnWay;
    std::vector<int> FQueue;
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
    return reducer.Slides();
}
