#pragma once

#include "core/Board.h"

#include <cstdint>
#include <optional>
#include <vector>

// A position as the solvers see it: cells counted from 0 in reading order,
// tiles counted from 0 by their home cell, so that tile t belongs in cell t;
// the blank is the highest tile and belongs in the last cell.
struct TSolverPosition {
    int Columns = 0;
    int Rows = 0;
    std::vector<std::uint8_t> Tiles; // the tile in each cell
    int Blank = 0; // the blank's cell

    int CellCount() const { return Columns * Rows; }
    std::uint8_t BlankTile() const { return std::uint8_t(Columns * Rows - 1); }
    bool IsSolved() const;
    // Makes a slide (sdUp..sdRight); false, with nothing changed, at the edge.
    bool Slide(TDirection direction);
};

// The board as a solver position; nullopt unless its cells hold each number
// from 1 to columns x rows exactly once.
std::optional<TSolverPosition> SolverPositionOf(const TBoard& board);

// Whether slides can bring the position home. Every slide exchanges the blank
// with a tile and moves the blank one cell, so the parity of the arrangement
// and that of the blank's distance from its home change together.
bool CanBeSolved(const TSolverPosition& position);

// The position mirrored across the diagonal, on a board with columns and
// rows exchanged. Its solutions are those of the position with each slide
// mirrored too, so a board and its transpose share their tables.
TSolverPosition Transposed(const TSolverPosition& position);
// A slide mirrored across the diagonal: up and left, down and right trade.
TDirection TransposedSlide(TDirection slide);

// The cell the blank moves to when a tile slides in a direction, or -1 when
// the blank lies at that edge.
int BlankTarget(int columns, int rows, int blank, TDirection direction);

// The slide that moves the blank from a cell to the one next to it.
TDirection SlideMovingBlank(int columns, int from, int to);

// The index of a placement of `count` distinct items (tiles) on `cellCount`
// cells among all such placements, from 0 to cellCount! / (cellCount -
// count)! - 1: the first item's cell, then the second's among the cells
// left, and so on, as the digits of a number whose radix falls by one at
// each item. With every cell placed, a position's rank among all
// arrangements. The searches call this at every step, hence inline and with
// plain comparisons (the baseline x86-64 has no population count).
inline std::uint32_t PlacementIndex(const std::uint8_t* cells, int count, int cellCount)
{
    std::uint32_t index = 0;
    for (int j = 0; j < count; ++j) {
        int digit = cells[j];
        for (int i = 0; i < j; ++i)
            digit -= cells[i] < cells[j];
        index = index * std::uint32_t(cellCount - j) + std::uint32_t(digit);
    }
    return index;
}

// The distance of each tile from home, counted in cells along rows and
// columns, plus two for each tile that must leave its row or column to let
// the others in it pass: a bound no solution goes below.
int ManhattanWithConflicts(const TSolverPosition& position);
