#pragma once

#include "core/solver/SolverMemory.h"
#include "core/solver/SolverPosition.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Additive pattern tables for one board shape of up to 16 cells.
//
// A table belongs to a group of tiles: for every placement of those tiles it
// holds the fewest slides of the group's own tiles that bring them home, the
// other tiles counting as free and the blank wandering through the free cells
// for nothing. A slide moves one tile, so over groups that share no tile the
// values add up to a bound that no solution goes below.
//
// Where the blank stands matters: group tiles can wall off part of the free
// cells, and the blank then reaches only its own side. Each entry keeps, beside
// the least value, which free cells lie on a side that reaches it; with the
// blank elsewhere the value is at least one more.
//
// A table also serves any image of its group under a symmetry of the board
// (the 3 x 2 block at the top left and the one at the bottom left of a 4 x 4
// board share one), as long as the blank can reach every free cell around the
// group at home, so that the blank's own home does not matter.
class TPatternDatabase {
public:
    static constexpr int MaxCells = 16;
    static constexpr int MaxGroupTiles = 6;

    // One term of a sum: the table, the tiles whose cells index it (in the
    // table's order) and the map from the board's cells to the table's frame.
    struct TLookup {
        int Table = 0;
        std::vector<std::uint8_t> Tiles;
        std::array<std::uint8_t, MaxCells> CellMap{};
    };
    // Lookups whose tiles are every tile once; their values add up.
    using TPartition = std::vector<TLookup>;
    // The groups that own tables, and the sums the search takes the largest of.
    struct TLayout {
        std::vector<std::vector<std::uint8_t>> Groups;
        std::vector<TPartition> Partitions;
    };
    using TTable = std::vector<std::uint16_t, THugePageAllocator<std::uint16_t>>;
    using TTables = std::vector<TTable>;

    // The layout the solver uses for a shape: groups of at most MaxGroupTiles
    // neighbouring home cells and, on a square board, the same sums taken
    // again over the mirror image of the position across its diagonal.
    static TLayout LayoutFor(int columns, int rows);

    // Builds the tables, one after another; nullopt when cancelled, or when
    // the shape or the layout does not fit.
    static std::optional<TPatternDatabase> Build(int columns, int rows, const TLayout& layout,
                                                 const std::atomic<bool>& cancel);
    static std::optional<TPatternDatabase> Build(int columns, int rows, const std::atomic<bool>& cancel);
    // Tables kept from an earlier build of LayoutFor's groups; nullopt when
    // their sizes do not fit.
    static std::optional<TPatternDatabase> FromTables(int columns, int rows, TTables tables);

    // The number of placements of a group of this many tiles.
    static std::size_t PlacementCount(int cellCount, int tileCount);
    // How many low bits of a table's entries mark the free cells from which
    // the blank reaches the least value (0: entries hold the value alone).
    static int SideBits(int cellCount, int tileCount);
    // A table's value for a placement (cells in the table's frame) with the
    // blank in a cell.
    static int EntryValue(std::uint16_t entry, int sideBits, const std::uint8_t* cells, int tileCount, int blank)
    {
        if (sideBits == 0)
            return entry;
        int rank = blank; // the blank's cell counted among the free cells
        for (int j = 0; j < tileCount; ++j)
            rank -= cells[j] < blank;
        return (entry >> sideBits) + (((entry >> rank) & 1) ^ 1);
    }

    int Columns() const { return FColumns; }
    int Rows() const { return FRows; }
    const TLayout& Layout() const { return FLayout; }
    const TTables& Tables() const { return FTables; }
    std::size_t ByteSize() const;

    friend bool operator==(const TPatternDatabase& a, const TPatternDatabase& b)
    {
        return a.FColumns == b.FColumns && a.FRows == b.FRows && a.FTables == b.FTables;
    }

private:
    TPatternDatabase(int columns, int rows, TLayout layout, TTables tables);

    int FColumns = 0;
    int FRows = 0;
    TLayout FLayout;
    TTables FTables; // one a group, by placement index
};
