// The solvers' view of a board: cells and tiles counted from 0.
#include "core/solver/SolverPosition.h"

#include <algorithm>
#include <cstdlib>

bool TSolverPosition::IsSolved() const
{
    // The blank needs no test of its own: as the highest tile it is compared with the last cell
    // like the others.
    for (int cell = 0; cell < CellCount(); ++cell)
        if (Tiles[size_t(cell)] != cell)
            return false;
    return true;
}

bool TSolverPosition::Slide(TDirection direction)
{
    // The target is found before anything changes, so a slide at the edge leaves the position as
    // it was.
    const int target = BlankTarget(Columns, Rows, Blank, direction);
    if (target < 0)
        return false;
    // The exchange needs the blank's old cell, so Blank is updated only after it.
    std::swap(Tiles[size_t(Blank)], Tiles[size_t(target)]);
    Blank = target;
    return true;
}

std::optional<TSolverPosition> SolverPositionOf(const TBoard& board)
{
    TSolverPosition position;
    position.Columns = board.Columns();
    position.Rows = board.Rows();
    const int cells = board.CellCount();
    position.Tiles.resize(size_t(cells));
    std::vector<bool> seen(size_t(cells), false);
    for (int r = 0; r < position.Rows; ++r)
        for (int c = 0; c < position.Columns; ++c) {
            const int number = board.Cell(c, r);
            // The range test comes first because it keeps the index into seen valid. As many
            // numbers as cells, all in range and none repeated, means each occurs once, so Blank
            // is set exactly once below.
            if (number < 1 || number > cells || seen[size_t(number - 1)])
                return std::nullopt;
            seen[size_t(number - 1)] = true;
            const int cell = c + r * position.Columns;
            position.Tiles[size_t(cell)] = std::uint8_t(number - 1);
            if (number == cells)
                position.Blank = cell;
        }
    return position;
}

bool CanBeSolved(const TSolverPosition& position)
{
    // The parity of a permutation is that of its length less its number of
    // cycles.
    const int cells = position.CellCount();
    std::vector<bool> visited(size_t(cells), false);
    int exchanges = 0;
    for (int start = 0; start < cells; ++start) {
        int length = 0;
        // Follows a cycle from a cell to the home of the tile in it, until it meets a visited
        // cell. A start already visited gives length 0.
        for (int cell = start; !visited[size_t(cell)]; cell = position.Tiles[size_t(cell)]) {
            visited[size_t(cell)] = true;
            ++length;
        }
        // A cycle of n cells takes n - 1 exchanges; a length of 0 must be left out, or it would
        // take one off the sum.
        if (length > 0)
            exchanges += length - 1;
    }
    const int home = cells - 1;
    const int blankDistance = std::abs(position.Blank % position.Columns - home % position.Columns)
        + std::abs(position.Blank / position.Columns - home / position.Columns);
    // On a 2 x 2 board with tiles 0 1 3 2, one cycle of two gives 1 exchange, and the blank in
    // cell 2 is 1 from home: both odd, so it can be solved.
    return exchanges % 2 == blankDistance % 2;
}

TSolverPosition Transposed(const TSolverPosition& position)
{
    // Cell (c, r) becomes cell (r, c) of the board with the sides exchanged,
    // and so does each tile's home.
    TSolverPosition mirrored;
    mirrored.Columns = position.Rows;
    mirrored.Rows = position.Columns;
    mirrored.Tiles.resize(position.Tiles.size());
    // With 3 columns and 2 rows, cell 2 goes to 0 + 2 * 2 = 4. The last cell maps to the last, so
    // the blank is still the highest tile.
    auto mirror = [&position](int cell) { return cell / position.Columns + (cell % position.Columns) * position.Rows; };
    for (int cell = 0; cell < position.CellCount(); ++cell)
        mirrored.Tiles[size_t(mirror(cell))] = std::uint8_t(mirror(position.Tiles[size_t(cell)]));
    mirrored.Blank = mirror(position.Blank);
    return mirrored;
}

// The mapping is its own inverse, so it serves in both directions between a board and its mirror
// image.
TDirection TransposedSlide(TDirection slide)
{
    switch (slide) {
    case sdUp: return sdLeft;
    case sdLeft: return sdUp;
    case sdDown: return sdRight;
    case sdRight: return sdDown;
    }
    return TDirection{0};
}

int BlankTarget(int columns, int rows, int blank, TDirection direction)
{
    const int col = blank % columns;
    const int row = blank / columns;
    switch (direction) {
    // The blank moves against the tile: a tile sliding up comes from the row below.
    case sdUp: return row + 1 < rows ? blank + columns : -1;
    case sdDown: return row > 0 ? blank - columns : -1;
    case sdLeft: return col + 1 < columns ? blank + 1 : -1;
    case sdRight: return col > 0 ? blank - 1 : -1;
    }
    return -1;
}

TDirection SlideMovingBlank(int columns, int from, int to)
{
    // The two cells must be neighbours, as whatever fails the three tests counts as sdRight. Rows
    // are tested first: with a single column the cell below is also from + 1, and must give sdUp.
    if (to == from + columns)
        return sdUp;
    if (to == from - columns)
        return sdDown;
    if (to == from + 1)
        return sdLeft;
    return sdRight;
}

namespace {

// How many of a line's tiles must step out of it so that the rest can pass
// each other: those outside the longest run already in their home order.
int TilesToStepAside(const std::vector<int>& homeOrder)
{
    std::vector<int> tails; // tails[k]: the least last home of a run of k + 1
    for (const int home : homeOrder) {
        // Homes 2, 0, 1 turn tails into {2}, {0}, then {0, 1}: the longest run is 2, so one tile
        // steps aside. Only the size of tails matters; its entries need not form a run themselves.
        const auto at = std::lower_bound(tails.begin(), tails.end(), home);
        if (at == tails.end())
            tails.push_back(home);
        else
            *at = home;
    }
    return int(homeOrder.size() - tails.size());
}

} // namespace

int ManhattanWithConflicts(const TSolverPosition& position)
{
    const int columns = position.Columns;
    const int rows = position.Rows;
    const int blank = position.BlankTile();
    int bound = 0;
    for (int cell = 0; cell < position.CellCount(); ++cell) {
        const int tile = position.Tiles[size_t(cell)];
        // The blank is left out because a slide moves it along with a tile; counting both would
        // put the bound at 2 for a position one slide from home.
        if (tile != blank)
            bound += std::abs(cell % columns - tile % columns) + std::abs(cell / columns - tile / columns);
    }
    std::vector<int> line;
    for (int r = 0; r < rows; ++r) {
        line.clear();
        for (int c = 0; c < columns; ++c) {
            const int tile = position.Tiles[size_t(c + r * columns)];
            if (tile != blank && tile / columns == r)
                line.push_back(tile % columns);
        }
        // Stepping out of a row and back takes two slides across it, which the distances don't
        // include. Those for columns run the other way, so the two sums never count the same
        // slide.
        bound += 2 * TilesToStepAside(line);
    }
    for (int c = 0; c < columns; ++c) {
        line.clear();
        for (int r = 0; r < rows; ++r) {
            const int tile = position.Tiles[size_t(c + r * columns)];
            if (tile != blank && tile % columns == c)
                line.push_back(tile / columns);
        }
        bound += 2 * TilesToStepAside(line);
    }
    return bound;
}
