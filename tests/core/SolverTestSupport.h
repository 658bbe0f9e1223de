#pragma once

// What the solver's tests share: boards written as text, seeded deals, hints
// followed to the end, and plain searches that check the solver's lengths
// without using any of its code.
#include "core/Board.h"
#include "core/solver/HintPlanner.h"
#include "core/solver/Solver.h"

#include <QtTest>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

namespace SolverTest {

// A deal of the game's own, from a seeded generator.
inline TBoard Dealt(int columns, int rows, std::uint64_t seed)
{
    auto generator = std::make_shared<std::mt19937_64>(seed);
    TBoard board(columns, rows);
    board.Deal([generator](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*generator); });
    return board;
}

// The number of slides repeated hints take to solve a board, each made on
// the board; -1 when a hint is missing or cannot be made, or when `limit`
// hints did not solve it.
inline int HintedSlides(TBoard board, int limit)
{
    const std::atomic<bool> cancel{false};
    THintPlanner planner;
    int slides = 0;
    while (!board.IsSolved()) {
        const auto slide = planner.NextSlide(board, cancel);
        if (!slide || !board.Slide(*slide) || ++slides > limit)
            return -1;
    }
    return slides;
}

// Up to 16 cells packed four bits each: a key for the plain searches.
inline std::uint64_t Key(const std::vector<int>& cells)
{
    std::uint64_t key = 0;
    for (size_t i = 0; i < cells.size(); ++i)
        key |= std::uint64_t(cells[i] - 1) << (4 * i);
    return key;
}

inline std::vector<int> CellsOf(const TBoard& board)
{
    std::vector<int> cells;
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            cells.push_back(board.Cell(c, r));
    return cells;
}

// A board from its cells in reading order; 0, or columns x rows, is the
// blank.
template <class TCells> TBoard BoardOfCells(int columns, int rows, const TCells& cells)
{
    TBoard board(columns, rows);
    int cell = 0;
    for (const int number : cells) {
        board.SetCell(cell % columns, cell / columns, std::uint8_t(number == 0 ? columns * rows : number));
        ++cell;
    }
    return board;
}

// The cells next to a cell of a board of this many columns and cells.
inline std::vector<int> Neighbours(int cell, int columns, int count)
{
    std::vector<int> next;
    if (cell % columns > 0)
        next.push_back(cell - 1);
    if (cell % columns < columns - 1)
        next.push_back(cell + 1);
    if (cell >= columns)
        next.push_back(cell - columns);
    if (cell + columns < count)
        next.push_back(cell + columns);
    return next;
}

// Every position of a small board that can be solved, with its distance
// home, by a breadth-first search from the solved board.
struct TPositions {
    std::vector<std::vector<int>> Cells; // in the order found, nearest first
    std::unordered_map<std::uint64_t, int> Distance;
};

// Every position of a board, or those up to `radius` slides from home.
inline TPositions BreadthFirst(int columns, int rows, int radius = std::numeric_limits<int>::max())
{
    const int count = columns * rows;
    TPositions positions;
    std::vector<int> solved(static_cast<size_t>(count));
    for (int cell = 0; cell < count; ++cell)
        solved[size_t(cell)] = cell + 1;
    positions.Cells.push_back(solved);
    positions.Distance[Key(solved)] = 0;
    for (size_t head = 0; head < positions.Cells.size(); ++head) {
        const std::vector<int> cells = positions.Cells[head];
        const int distance = positions.Distance[Key(cells)];
        if (distance == radius)
            break;
        int blank = 0;
        while (cells[size_t(blank)] != count)
            ++blank;
        for (const int next : Neighbours(blank, columns, count)) {
            std::vector<int> moved = cells;
            std::swap(moved[size_t(blank)], moved[size_t(next)]);
            if (positions.Distance.emplace(Key(moved), distance + 1).second)
                positions.Cells.push_back(moved);
        }
    }
    return positions;
}

// The length of a shortest solution by plain iterative deepening under the
// tiles' summed distances from home: slow, but simple enough to trust.
class TPlainSearch {
public:
    explicit TPlainSearch(const TBoard& board)
        : FColumns(board.Columns())
        , FCount(board.CellCount())
        , FCells(CellsOf(board))
    {
        while (FCells[size_t(FBlank)] != FCount)
            ++FBlank;
    }

    int ShortestLength()
    {
        int estimate = 0;
        for (int cell = 0; cell < FCount; ++cell)
            if (FCells[size_t(cell)] != FCount)
                estimate += Distance(FCells[size_t(cell)], cell);
        for (int bound = estimate;;) {
            FNextBound = 1 << 30;
            if (Search(0, bound, -1, estimate))
                return bound;
            bound = FNextBound;
        }
    }

private:
    int Distance(int tile, int cell) const
    {
        const int home = tile - 1;
        return std::abs(home % FColumns - cell % FColumns) + std::abs(home / FColumns - cell / FColumns);
    }

    bool Search(int depth, int bound, int cameFrom, int estimate)
    {
        if (estimate == 0)
            return true;
        if (depth + estimate > bound) {
            FNextBound = std::min(FNextBound, depth + estimate);
            return false;
        }
        const int blank = FBlank;
        for (const int next : Neighbours(blank, FColumns, FCount)) {
            if (next == cameFrom)
                continue;
            const int tile = FCells[size_t(next)];
            const int change = Distance(tile, blank) - Distance(tile, next);
            std::swap(FCells[size_t(blank)], FCells[size_t(next)]);
            FBlank = next;
            const bool found = Search(depth + 1, bound, blank, estimate + change);
            std::swap(FCells[size_t(blank)], FCells[size_t(next)]);
            FBlank = blank;
            if (found)
                return true;
        }
        return false;
    }

    int FColumns;
    int FCount;
    std::vector<int> FCells;
    int FBlank = 0;
    int FNextBound = 0;
};

// The boards of 11 to 16 cells, solved by search under pattern tables, are
// checked in two programs, so that neither takes long to build its tables.
// Each shape comes with the seeds of deals whose search takes a moment.
struct TShapeDeals {
    int Columns;
    int Rows;
    QList<int> Seeds;
};

inline void AddShapeRows(const std::vector<TShapeDeals>& shapes)
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("seeds");
    for (const auto& shape : shapes)
        QTest::addRow("%d x %d", shape.Columns, shape.Rows) << shape.Columns << shape.Rows << shape.Seeds;
}

// For a row of AddShapeRows: from positions 16 and 24 random slides from
// home, hints take the length a plain search finds; from the deals, they
// take the fewest moves the solver reports.
inline void CheckShape()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QList<int>, seeds);
    const std::atomic<bool> never{false};
    std::mt19937 random(std::uint32_t(columns * 16 + rows));
    for (const int walk : {16, 24}) {
        TBoard board(columns, rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                board.SetCell(c, r, board.HomeNumber(c, r));
        for (int made = 0; made < walk;)
            made += board.Slide(TDirection(1 + random() % 4));
        const int shortest = TPlainSearch(board).ShortestLength();
        QCOMPARE(FewestMoves(board, never).value_or(-1), shortest);
        QCOMPARE(HintedSlides(board, shortest + 1), shortest);
    }
    for (const int seed : seeds) {
        const TBoard board = Dealt(columns, rows, std::uint64_t(seed * 1000 + columns * 16 + rows));
        const int fewest = FewestMoves(board, never).value_or(-1);
        QVERIFY(fewest >= LowerBound(board));
        QCOMPARE(HintedSlides(board, fewest + 1), fewest);
    }
}

} // namespace SolverTest
