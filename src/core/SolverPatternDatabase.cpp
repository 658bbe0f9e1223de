// Additive pattern tables: one breadth-first search for each group of tiles.
#include "core/SolverPatternDatabase.h"

#include <algorithm>
#include <bit>

namespace {

using TCellMap = std::array<std::uint8_t, TPatternDatabase::MaxCells>;

// The board's cells as the bits of a word, for moving the blank about a
// whole region at once.
struct TCellMasks {
    int Columns = 0;
    int Cells = 0;
    std::uint32_t All = 0;
    std::uint32_t NotFirstColumn = 0;
    std::uint32_t NotLastColumn = 0;
    std::uint32_t Neighbours[TPatternDatabase::MaxCells] = {};

    TCellMasks(int columns, int rows) : Columns(columns), Cells(columns * rows)
    {
        for (int cell = 0; cell < Cells; ++cell) {
            const std::uint32_t bit = 1u << cell;
            All |= bit;
            if (cell % columns != 0)
                NotFirstColumn |= bit;
            if (cell % columns != columns - 1)
                NotLastColumn |= bit;
        }
        for (int cell = 0; cell < Cells; ++cell)
            Neighbours[cell] = Spread(1u << cell) & ~(1u << cell);
    }

    std::uint32_t Spread(std::uint32_t mask) const
    {
        return mask | ((mask << 1) & NotFirstColumn) | ((mask >> 1) & NotLastColumn) | ((mask << Columns) & All)
            | (mask >> Columns);
    }

    // The cells the blank can reach from a cell through open cells.
    std::uint32_t Region(int cell, std::uint32_t open) const
    {
        std::uint32_t region = 1u << cell;
        for (;;) {
            const std::uint32_t grown = Spread(region) & open;
            if (grown == region)
                return region;
            region = grown;
        }
    }
};

// The free cells of a mask, renumbered by their rank among the free cells:
// each occupied cell's bit is taken out, from the highest down.
std::uint32_t RankedFreeCells(std::uint32_t mask, std::uint32_t occupied)
{
    while (occupied != 0) {
        const int cell = 31 - std::countl_zero(occupied);
        mask = (mask & ((1u << cell) - 1)) | ((mask >> (cell + 1)) << cell);
        occupied &= ~(1u << cell);
    }
    return mask;
}

// The searches queue a placement with the blank's cell: four bits a tile,
// the blank's cell above them, and above that the tile that moved last
// (NoTile at the start), whose slide back leads nowhere new.
constexpr int BlankShift = 4 * TPatternDatabase::MaxGroupTiles;
constexpr int MovedShift = BlankShift + 4;
constexpr std::uint32_t NoTile = 7;

std::uint32_t Packed(const std::uint8_t* cells, int tileCount, int blank)
{
    std::uint32_t packed = (NoTile << MovedShift) | (std::uint32_t(blank) << BlankShift);
    for (int j = 0; j < tileCount; ++j)
        packed |= std::uint32_t(cells[j]) << (4 * j);
    return packed;
}

// One group's table, by a breadth-first search over its placements. A state
// is a placement with the region of free cells that holds the blank: the
// blank wanders through its region for nothing, and a slide of a group tile
// into the region costs one. Each placement remembers the blank cells already
// reached with it, so that no region is searched twice; the entry keeps the
// depth at which the placement was first reached, and the regions reached at
// that depth.
//
// The search is bound by memory, not by arithmetic: each slide looks at the
// marks of a placement anywhere in megabytes. The marks of a batch of states'
// slides are fetched ahead together, and the entries, needed only for
// placements newly reached, live apart so that the marks take less room.
// A second thread would only wait on the same memory.
class TTableBuilder {
public:
    TTableBuilder(const TCellMasks& masks, const std::vector<std::uint8_t>& tiles, const std::atomic<bool>& cancel)
        : FMasks(masks)
        , FTiles(tiles)
        , FCancel(cancel)
        , FTileCount(int(tiles.size()))
        , FSideBits(TPatternDatabase::SideBits(masks.Cells, FTileCount))
        , FUnreached((1u << (16 - FSideBits)) - 1)
        , FEntries(TPatternDatabase::PlacementCount(masks.Cells, FTileCount), std::uint16_t(FUnreached << FSideBits))
        , FReached(FEntries.size(), 0)
    {
        // A digit's weight is the number of placements of the tiles after it.
        for (int j = FTileCount - 1, weight = 1; j >= 0; --j) {
            FWeights[j] = std::uint32_t(weight);
            weight *= masks.Cells - j;
        }
    }

    std::optional<TPatternDatabase::TTable> Run()
    {
        std::uint8_t cells[TPatternDatabase::MaxGroupTiles];
        std::uint32_t occupied = 0;
        for (int j = 0; j < FTileCount; ++j) {
            cells[j] = FTiles[size_t(j)];
            occupied |= 1u << cells[j];
        }
        const int home = FMasks.Cells - 1;
        const std::uint32_t region = FMasks.Region(home, FMasks.All & ~occupied);
        const std::uint32_t start = PlacementIndex(cells, FTileCount, FMasks.Cells);
        FReached[start] = std::uint16_t(region);
        FEntries[start] = std::uint16_t(Side(region, occupied));
        std::vector<std::uint32_t> layer{Packed(cells, FTileCount, home)};
        std::vector<std::uint32_t> next;
        std::vector<TStep> steps;
        steps.reserve(BatchStates * TPatternDatabase::MaxGroupTiles * 4);
        std::vector<TStep> fresh;
        fresh.reserve(steps.capacity());
        for (int depth = 1; !layer.empty(); ++depth) {
            FDepth = std::min<std::uint32_t>(std::uint32_t(depth), FUnreached - 1);
            for (std::size_t first = 0; first < layer.size(); first += BatchStates) {
                if (FCancel.load(std::memory_order_relaxed))
                    return std::nullopt;
                steps.clear();
                for (std::size_t i = first; i < std::min(first + BatchStates, layer.size()); ++i)
                    AddSteps(layer[i], steps);
                fresh.clear();
                for (TStep& step : steps)
                    if (Reach(step)) {
                        __builtin_prefetch(&FEntries[step.Index], 1);
                        fresh.push_back(step);
                        next.push_back(step.Packed);
                    }
                for (const TStep& step : fresh)
                    FEntries[step.Index] = std::uint16_t(Entry(FEntries[step.Index], step));
            }
            layer.swap(next);
            next.clear();
        }
        return std::move(FEntries);
    }

private:
    struct TStep {
        std::uint32_t Index;
        std::uint32_t Packed;
        std::uint32_t Open;
        std::uint32_t Region; // once reached
    };
    static constexpr std::size_t BatchStates = 32;

    // The slides of group tiles into the blank's region from one state.
    void AddSteps(std::uint32_t packed, std::vector<TStep>& steps) const
    {
        const int count = FTileCount;
        int cells[TPatternDatabase::MaxGroupTiles];
        int digits[TPatternDatabase::MaxGroupTiles];
        std::uint32_t occupied = 0;
        std::uint32_t index = 0;
        for (int j = 0; j < count; ++j) {
            cells[j] = int((packed >> (4 * j)) & 15);
            digits[j] = cells[j];
            for (int i = 0; i < j; ++i)
                digits[j] -= cells[i] < cells[j];
            index += std::uint32_t(digits[j]) * FWeights[j];
            occupied |= 1u << cells[j];
        }
        const int blank = int((packed >> BlankShift) & 15);
        const int moved = int(packed >> MovedShift);
        const std::uint32_t open = FMasks.All & ~occupied;
        const std::uint32_t region = FMasks.Region(blank, open);
        const std::uint32_t kept = packed & ((1u << BlankShift) - 1);
        for (int j = 0; j < count; ++j) {
            const int from = cells[j];
            std::uint32_t targets = FMasks.Neighbours[from] & region;
            if (j == moved)
                targets &= ~(1u << blank);
            for (; targets != 0; targets &= targets - 1) {
                // Only this tile's digit and those of later tiles whose cells
                // lie between `from` and `to` change.
                const int to = std::countr_zero(targets);
                int digit = to;
                for (int i = 0; i < j; ++i)
                    digit -= cells[i] < to;
                std::int64_t shift = std::int64_t(digit - digits[j]) * FWeights[j];
                for (int i = j + 1; i < count; ++i)
                    shift += std::int64_t((from < cells[i]) - (to < cells[i])) * FWeights[i];
                const std::uint32_t next = std::uint32_t(std::int64_t(index) + shift);
                __builtin_prefetch(&FReached[next], 1);
                const std::uint32_t after = (kept & ~(15u << (4 * j))) | (std::uint32_t(to) << (4 * j))
                    | (std::uint32_t(from) << BlankShift) | (std::uint32_t(j) << MovedShift);
                steps.push_back({next, after, (open | (1u << from)) & ~(1u << to), 0});
            }
        }
    }

    // Marks the step's region reached; false when it was already.
    bool Reach(TStep& step)
    {
        const int from = int((step.Packed >> BlankShift) & 15);
        std::uint16_t& reached = FReached[step.Index];
        if ((reached & (1u << from)) != 0)
            return false;
        step.Region = FMasks.Region(from, step.Open);
        reached = std::uint16_t(reached | step.Region);
        return true;
    }

    // An entry once a region of the layer being expanded has reached it: the
    // first layer to reach a placement sets its value, and it and only it
    // marks the sides of the least value.
    std::uint32_t Entry(std::uint32_t old, const TStep& step) const
    {
        const std::uint32_t value = old >> FSideBits;
        if (value == FUnreached)
            return (FDepth << FSideBits) | Side(step.Region, FMasks.All & ~step.Open);
        if (value == FDepth)
            return old | Side(step.Region, FMasks.All & ~step.Open);
        return old;
    }

    std::uint32_t Side(std::uint32_t region, std::uint32_t occupied) const
    {
        return FSideBits == 0 ? 0 : RankedFreeCells(region, occupied);
    }

    const TCellMasks& FMasks;
    const std::vector<std::uint8_t>& FTiles;
    const std::atomic<bool>& FCancel;
    const int FTileCount;
    const int FSideBits;
    const std::uint32_t FUnreached;
    std::uint32_t FWeights[TPatternDatabase::MaxGroupTiles] = {};
    std::uint32_t FDepth = 0;
    TPatternDatabase::TTable FEntries;
    TPatternDatabase::TTable FReached;
};

TCellMap IdentityMap()
{
    TCellMap map{};
    for (int cell = 0; cell < TPatternDatabase::MaxCells; ++cell)
        map[size_t(cell)] = std::uint8_t(cell);
    return map;
}

// The map that turns the board upside down.
TCellMap RowsReversed(int columns, int rows)
{
    TCellMap map = IdentityMap();
    for (int cell = 0; cell < columns * rows; ++cell)
        map[size_t(cell)] = std::uint8_t(cell % columns + (rows - 1 - cell / columns) * columns);
    return map;
}

// The map across the diagonal of a square board.
TCellMap Transposed(int side)
{
    TCellMap map = IdentityMap();
    for (int cell = 0; cell < side * side; ++cell)
        map[size_t(cell)] = std::uint8_t(cell / side + (cell % side) * side);
    return map;
}

// A lookup of a table through a symmetry of the board that is its own
// inverse: the group's image holds the mapped tiles, and its cells map back.
TPatternDatabase::TLookup Image(int table, const std::vector<std::uint8_t>& group, const TCellMap& symmetry)
{
    TPatternDatabase::TLookup lookup{table, {}, symmetry};
    for (const std::uint8_t tile : group)
        lookup.Tiles.push_back(symmetry[tile]);
    return lookup;
}

// The same sum taken over the mirror image of the position: there tile t
// stands at the mirror of the cell of tile Mirror(t).
TPatternDatabase::TPartition Mirrored(const TPatternDatabase::TPartition& partition, const TCellMap& mirror)
{
    TPatternDatabase::TPartition mirrored;
    for (const auto& lookup : partition) {
        TPatternDatabase::TLookup image{lookup.Table, {}, {}};
        for (const std::uint8_t tile : lookup.Tiles)
            image.Tiles.push_back(mirror[tile]);
        for (size_t cell = 0; cell < mirror.size(); ++cell)
            image.CellMap[cell] = lookup.CellMap[mirror[cell]];
        mirrored.push_back(std::move(image));
    }
    return mirrored;
}

// Whether a layout's groups and sums make sense: groups of one to six tiles,
// each sum over every tile once, and each image of a group at home the group
// at home. A table that serves images of its group must let the blank reach
// every free cell with the group at home.
bool LayoutFits(const TCellMasks& masks, const TPatternDatabase::TLayout& layout)
{
    const int cellCount = masks.Cells;
    for (const auto& group : layout.Groups)
        if (group.empty() || int(group.size()) > TPatternDatabase::MaxGroupTiles)
            return false;
    for (const auto& partition : layout.Partitions) {
        std::vector<bool> used(size_t(cellCount), false);
        for (const auto& lookup : partition) {
            if (lookup.Table < 0 || size_t(lookup.Table) >= layout.Groups.size())
                return false;
            const auto& group = layout.Groups[size_t(lookup.Table)];
            if (lookup.Tiles.size() != group.size())
                return false;
            std::uint32_t occupied = 0;
            bool mapped = false;
            for (size_t j = 0; j < group.size(); ++j) {
                const std::uint8_t tile = lookup.Tiles[j];
                if (tile >= cellCount - 1 || used[tile] || lookup.CellMap[tile] != group[j])
                    return false;
                used[tile] = true;
                occupied |= 1u << group[j];
                mapped = mapped || tile != group[j];
            }
            const std::uint32_t open = masks.All & ~occupied;
            if (mapped && masks.Region(cellCount - 1, open) != open)
                return false;
        }
        if (std::count(used.begin(), used.end(), true) != cellCount - 1)
            return false;
    }
    return !layout.Partitions.empty();
}

} // namespace

TPatternDatabase::TPatternDatabase(int columns, int rows, TLayout layout, TTables tables)
    : FColumns(columns)
    , FRows(rows)
    , FLayout(std::move(layout))
    , FTables(std::move(tables))
{
}

namespace {

// Groups of the tiles as a walk over the home cells meets them, across the
// short side, line after line along the long side: the first group takes
// `first` tiles, the others up to six each.
void AddWalkGroups(int columns, int rows, int first, TPatternDatabase::TLayout& layout)
{
    const bool wide = columns >= rows;
    const int lines = wide ? columns : rows;
    const int across = wide ? rows : columns;
    TPatternDatabase::TPartition partition;
    std::vector<std::uint8_t> group;
    auto close = [&]() {
        layout.Groups.push_back(group);
        partition.push_back(Image(int(layout.Groups.size()) - 1, group, IdentityMap()));
        group.clear();
    };
    for (int line = 0; line < lines; ++line)
        for (int step = 0; step < across; ++step) {
            const int cell = wide ? line + step * columns : step + line * columns;
            if (cell == columns * rows - 1)
                continue;
            group.push_back(std::uint8_t(cell));
            if (int(group.size()) == (partition.empty() ? first : TPatternDatabase::MaxGroupTiles))
                close();
        }
    if (!group.empty())
        close();
    layout.Partitions.push_back(partition);
}

} // namespace

TPatternDatabase::TLayout TPatternDatabase::LayoutFor(int columns, int rows)
{
    TLayout layout;
    if (columns == 4 && rows == 4) {
        // The 3 x 2 block at the top left, the same block upside down at the
        // bottom left, and the rest of the right column: one large table for
        // two thirds of the tiles.
        layout.Groups = {{0, 1, 2, 4, 5, 6}, {3, 7, 11}};
        layout.Partitions = {{Image(0, layout.Groups[0], IdentityMap()), Image(0, layout.Groups[0], RowsReversed(4, 4)),
                              Image(1, layout.Groups[1], IdentityMap())}};
    } else {
        AddWalkGroups(columns, rows, MaxGroupTiles, layout);
        // On a long board two cells across, tiles pass each other only by
        // going round, and the sums miss most of that where it happens across
        // a boundary between groups. A second sum whose boundaries lie two
        // lines further on catches what the first misses; on the 2 x 8
        // board the hardest deals take a hundredth of the search.
        if (std::min(columns, rows) == 2 && columns * rows >= 14)
            AddWalkGroups(columns, rows, MaxGroupTiles - 2, layout);
    }
    if (columns == rows)
        layout.Partitions.push_back(Mirrored(layout.Partitions[0], Transposed(columns)));
    return layout;
}

std::size_t TPatternDatabase::PlacementCount(int cellCount, int tileCount)
{
    std::size_t count = 1;
    for (int j = 0; j < tileCount; ++j)
        count *= std::size_t(cellCount - j);
    return count;
}

int TPatternDatabase::SideBits(int cellCount, int tileCount)
{
    // Sixteen bits hold the free cells' marks and a value of up to 62 while
    // there are at most ten free cells; small groups keep the value alone.
    const int freeCells = cellCount - tileCount;
    return freeCells <= 10 ? freeCells : 0;
}

std::optional<TPatternDatabase> TPatternDatabase::Build(int columns, int rows, const TLayout& layout,
                                                        const std::atomic<bool>& cancel)
{
    if (columns < 2 || rows < 2 || columns * rows > MaxCells)
        return std::nullopt;
    const TCellMasks masks(columns, rows);
    if (!LayoutFits(masks, layout))
        return std::nullopt;
    TTables tables;
    for (const auto& group : layout.Groups) {
        auto table = TTableBuilder(masks, group, cancel).Run();
        if (!table)
            return std::nullopt;
        tables.push_back(std::move(*table));
    }
    return TPatternDatabase(columns, rows, layout, std::move(tables));
}

std::optional<TPatternDatabase> TPatternDatabase::Build(int columns, int rows, const std::atomic<bool>& cancel)
{
    return Build(columns, rows, LayoutFor(columns, rows), cancel);
}

std::optional<TPatternDatabase> TPatternDatabase::FromTables(int columns, int rows, TTables tables)
{
    if (columns < 2 || rows < 2 || columns * rows > MaxCells)
        return std::nullopt;
    TLayout layout = LayoutFor(columns, rows);
    if (tables.size() != layout.Groups.size())
        return std::nullopt;
    for (size_t g = 0; g < tables.size(); ++g)
        if (tables[g].size() != PlacementCount(columns * rows, int(layout.Groups[g].size())))
            return std::nullopt;
    return TPatternDatabase(columns, rows, std::move(layout), std::move(tables));
}

std::size_t TPatternDatabase::ByteSize() const
{
    std::size_t bytes = 0;
    for (const auto& table : FTables)
        bytes += table.size() * sizeof(std::uint16_t);
    return bytes;
}
