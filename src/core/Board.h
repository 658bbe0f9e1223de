#pragma once

#include "core/Direction.h"
#include "core/Limits.h"

#include <cstdint>
#include <functional>

// One tile moved: the cell it left (where the blank now is) and the cell it
// entered (where the blank was).
struct TSlide {
    std::uint8_t FromCol = 0;
    std::uint8_t FromRow = 0;
    std::uint8_t ToCol = 0;
    std::uint8_t ToRow = 0;
};

// The run of slides a click on a cell makes: the same direction, Count times.
// Count is 0 when the click moves nothing.
struct TClickRun {
    TDirection Direction{};
    int Count = 0;
};

// The board of a sliding puzzle and its rules, as a plain value: no window,
// picture or clock. Cells are (column, row) from 0 at the top-left. Tiles are
// numbered 1 to columns x rows in reading order of their home cells; the
// highest number is the blank. A board that has not been dealt holds 0
// everywhere.
class TBoard {
public:
    static constexpr int MaxSide = MaxGridSide;
    static constexpr int MinSide = MinGridSide;

    // A 4 x 4 board, not dealt.
    TBoard() = default;
    // A board of this size, not dealt. Sides are kept within 2 to 15.
    TBoard(int columns, int rows);

    int Columns() const { return FMaxCol + 1; }
    int Rows() const { return FMaxRow + 1; }
    std::uint8_t MaxCol() const { return FMaxCol; }
    std::uint8_t MaxRow() const { return FMaxRow; }
    int CellCount() const { return Columns() * Rows(); }
    std::uint8_t BlankNumber() const { return std::uint8_t(CellCount()); }

    std::uint8_t Cell(int col, int row) const { return FCells[col][row]; }
    // The number that belongs in a cell: c + r x columns + 1.
    std::uint8_t HomeNumber(int col, int row) const { return std::uint8_t(col + row * Columns() + 1); }

    // Changes the size; each highest index is kept within 1 to 14. The cells
    // keep what they held, so a new size wants a new deal.
    void SetMaxima(std::uint8_t maxCol, std::uint8_t maxRow);

    // Fills the board in solved order, then exchanges (columns - 1) x
    // (rows - 1) x 10 pairs of any two cells, each pair drawn from random(n)
    // (uniform in [0, n)) as column, row, column, row, and finally brings the
    // blank to the bottom-right cell.
    void Shuffle(const std::function<int(int)>& random);
    // With the blank at home: the number of pairs out of order is even.
    bool IsSolvable() const;
    // Shuffles, and exchanges the first two cells of the top row when the
    // result cannot be solved. Every deal can be solved.
    void Deal(const std::function<int(int)>& random);

    // The blank's cell. On a board that holds no blank (one not dealt), col and
    // row are left as they were and the result is false.
    bool FindBlank(std::uint8_t& col, std::uint8_t& row) const;
    // Moves the tile next to the blank in a direction into it. False, with
    // nothing changed, when the blank lies at the edge on that side, the value
    // is not a direction or the board has not been dealt.
    bool Slide(TDirection direction, TSlide* slide = nullptr);
    // The slides a click on a cell makes: the cell must lie in the blank's row
    // or column, not on the blank itself, on a dealt board.
    TClickRun ClickRun(int col, int row) const;
    // Every cell holds its home number, the blank in the bottom-right cell.
    bool IsSolved() const;

    // Sets a cell; for tests and for positions built by hand.
    void SetCell(int col, int row, std::uint8_t number) { FCells[col][row] = number; }

    friend bool operator==(const TBoard& a, const TBoard& b);

private:
    std::uint8_t FCells[MaxSide][MaxSide] = {}; // [column][row]
    std::uint8_t FMaxCol = 3;
    std::uint8_t FMaxRow = 3;
};
