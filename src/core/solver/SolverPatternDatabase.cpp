// Additive pattern tables: one breadth-first search for each group of tiles.
#include "core/solver/SolverPatternDatabase.h"

#include "core/solver/SolverThreads.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <functional>
#include <numeric>
#include <thread>
#include <utility>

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
        FirstPiece.assign(std::size_t(1) << Cells, 0);
        for (std::uint32_t open = 1; open < (1u << Cells); ++open)
            FirstPiece[open] = std::uint16_t(Flood(std::countr_zero(open), open));
    }

    std::uint32_t Spread(std::uint32_t mask) const
    {
        return mask | ((mask << 1) & NotFirstColumn) | ((mask >> 1) & NotLastColumn) | ((mask << Columns) & All)
            | (mask >> Columns);
    }

    // The cells the blank can reach from an open cell through open cells.
    // A table gives the piece of each set of open cells that holds its
    // lowest cell, so that the blank's piece is found by taking off the
    // others, of which there are few, instead of spreading through the
    // cells one step at a time: with six tiles on a board two cells across
    // the free cells lie in two or three pieces on average.
    std::uint32_t Region(int cell, std::uint32_t open) const
    {
        if (((open >> cell) & 1) == 0)
            return Flood(cell, open);
        for (;;) {
            const std::uint32_t piece = FirstPiece[open];
            if ((piece >> cell) & 1)
                return piece;
            open &= ~piece;
        }
    }

private:
    std::uint32_t Flood(int cell, std::uint32_t open) const
    {
        std::uint32_t region = 1u << cell;
        for (;;) {
            const std::uint32_t grown = Spread(region) & open;
            if (grown == region)
                return region;
            region = grown;
        }
    }

    // For each set of cells, the piece of it that holds its lowest cell.
    std::vector<std::uint16_t> FirstPiece;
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

// The threads a table's search takes: it runs in the background while the
// game waits for its first hint, so both cores of a small machine are fair
// game, but more than a few only queue on the same memory.
int BuildThreads()
{
    return std::clamp(UsableCores(), 1, 4);
}

// One group's table, by a breadth-first search over its placements. A state
// is a placement with the region of free cells that holds the blank: the
// blank wanders through its region for nothing, and a slide of a group tile
// into the region costs one. Each placement remembers the blank cells already
// reached with it, so that no region is searched twice; the entry keeps the
// depth at which the placement was first reached, and the regions reached at
// that depth.
//
// Much of the time goes on memory: each slide looks at the marks of a
// placement anywhere in megabytes. The marks of a batch of states' slides are
// fetched ahead together, and the entries, needed only for placements newly
// reached, live apart so that the marks take less room and are written once
// a layer is done. The cores share the large layers: a core claims a region's marks
// with an atomic operation and queues the state it claimed.
class TTableBuilder {
public:
    TTableBuilder(const TCellMasks& masks, const std::vector<std::uint8_t>& tiles, bool anyBlank,
                  const std::atomic<bool>& cancel)
        : FMasks(masks)
        , FTiles(tiles)
        , FAnyBlank(anyBlank)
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
        std::uint8_t cells[TPatternDatabase::MaxGroupTiles] = {};
        std::uint32_t occupied = 0;
        for (int j = 0; j < FTileCount; ++j) {
            cells[j] = FTiles[size_t(j)];
            occupied |= 1u << cells[j];
        }
        // The group at home with the blank on the side of its own home or,
        // for a table that serves images of its group, on any side.
        const std::uint32_t start = PlacementIndex(cells, FTileCount, FMasks.Cells);
        const std::uint32_t open = FMasks.All & ~occupied;
        const int home = FMasks.Cells - 1;
        std::uint32_t region = FMasks.Region(home, open);
        TQueue<std::uint32_t> layer{Packed(cells, FTileCount, home)};
        for (std::uint32_t rest = open & ~region; FAnyBlank && rest != 0; rest = open & ~region) {
            const int cell = std::countr_zero(rest);
            region |= FMasks.Region(cell, open);
            layer.push_back(Packed(cells, FTileCount, cell));
        }
        FReached[start] = std::uint16_t(region);
        FEntries[start] = std::uint16_t(Side(region, occupied));
        std::vector<TWorker> workers(static_cast<std::size_t>(BuildThreads()));
        for (int depth = 1; !layer.empty(); ++depth) {
            FDepth = std::min<std::uint32_t>(std::uint32_t(depth), FUnreached - 1);
            std::atomic<std::size_t> nextChunk{0};
            std::atomic<bool> stop{false};
            // Room for about as many states as this layer's, shared out, so
            // that the queues do not double in size to take a few more.
            for (TWorker& worker : workers)
                worker.Next.reserve(layer.size() * 5 / 4 / workers.size() + ChunkStates);
            if (workers.size() > 1 && layer.size() >= ParallelStates) {
                std::vector<std::jthread> helpers;
                auto work = [&](TWorker& worker) { Expand<true>(layer, nextChunk, stop, worker); };
                for (size_t t = 1; t < workers.size(); ++t)
                    helpers.emplace_back(work, std::ref(workers[t]));
                work(workers[0]);
            } else {
                Expand<false>(layer, nextChunk, stop, workers[0]);
            }
            if (stop.load(std::memory_order_relaxed))
                return std::nullopt;
            // Each placement first reached in this layer is in one core's
            // list, and its marks now hold every region reached with it at
            // this depth: the sides of its least value.
            {
                std::vector<std::jthread> helpers;
                for (size_t t = 1; t < workers.size(); ++t)
                    if (workers[t].Firsts.size() >= ParallelStates)
                        helpers.emplace_back([this, &workers, t] { Record(workers[t].Firsts); });
                    else
                        Record(workers[t].Firsts);
                Record(workers[0].Firsts);
            }
            NextLayer(workers, layer);
        }
        return std::move(FEntries);
    }

private:
    struct TStep {
        std::uint32_t Index;
        std::uint32_t Packed;
        std::uint32_t Open;
    };
    // What each core keeps for itself while it expands its share of a layer.
    // (The queues' memory goes back to the system once a table is built.)
    template <class T> using TQueue = std::vector<T, TPageAllocator<T>>;
    struct TWorker {
        std::vector<TStep> Steps;
        TQueue<std::uint32_t> Next;
        TQueue<std::uint32_t> Firsts; // the states that reached their placements first
    };
    static constexpr std::size_t BatchStates = 32;
    // The states a core takes from a layer at a time, and the fewest in a
    // layer worth more than one core.
    static constexpr std::size_t ChunkStates = 64 * BatchStates;
    static constexpr std::size_t ParallelStates = 4 * ChunkStates;

    // The states the cores queued, one core's after another's, into the
    // layer's own room grown only to what this layer needs: beside the marks
    // and the entries, the queues are the builder's largest need of memory.
    // (Each core took its states in runs of the layer, so neighbouring states
    // of the next layer still tend to look at marks in the same few places;
    // sorting them by placement saved nothing measurable.)
    static void NextLayer(std::vector<TWorker>& workers, TQueue<std::uint32_t>& layer)
    {
        std::size_t total = 0;
        for (const TWorker& worker : workers)
            total += worker.Next.size();
        layer.clear();
        layer.reserve(total);
        for (TWorker& worker : workers) {
            layer.insert(layer.end(), worker.Next.begin(), worker.Next.end());
            worker.Next.clear();
            worker.Firsts.clear();
        }
    }

    template <bool Shared>
    void Expand(const TQueue<std::uint32_t>& layer, std::atomic<std::size_t>& nextChunk, std::atomic<bool>& stop,
                TWorker& worker)
    {
        worker.Steps.reserve(BatchStates * TPatternDatabase::MaxGroupTiles * 4);
        for (;;) {
            const std::size_t chunk = nextChunk.fetch_add(ChunkStates, std::memory_order_relaxed);
            if (chunk >= layer.size())
                return;
            const std::size_t chunkEnd = std::min(chunk + ChunkStates, layer.size());
            for (std::size_t first = chunk; first < chunkEnd; first += BatchStates) {
                if (stop.load(std::memory_order_relaxed))
                    return;
                if (FCancel.load(std::memory_order_relaxed)) {
                    stop.store(true, std::memory_order_relaxed);
                    return;
                }
                worker.Steps.clear();
                for (std::size_t i = first; i < std::min(first + BatchStates, chunkEnd); ++i)
                    AddSteps(layer[i], worker.Steps);
                for (TStep& step : worker.Steps)
                    if (const std::uint32_t old = Reach<Shared>(step); old != Claimed) {
                        worker.Next.push_back(step.Packed);
                        if (old == 0)
                            worker.Firsts.push_back(step.Packed);
                    }
            }
        }
    }

    // The slides of group tiles into the blank's region from one state,
    // taken direction by direction: the tiles that slide left into the
    // region are those right of its cells, and so on. A slide across
    // changes the index by the tile's weight alone; a slide up or down also
    // passes the cells between in reading order, where each tile before it
    // takes one off its digit, or gives it back, and each later one counts
    // it below itself, or no longer. (Taken tile by tile, with the loops
    // over every tile for each slide, the slides from a state of six tiles
    // on 2 x 8 took a fifth longer.)
    void AddSteps(std::uint32_t packed, std::vector<TStep>& steps) const
    {
        const int count = FTileCount;
        int cells[TPatternDatabase::MaxGroupTiles];
        // The order of the tile in each cell, NoTile where none stands, with
        // room for the cells a slide up from the last row looks past.
        std::uint8_t orderAt[TPatternDatabase::MaxCells + 4];
        std::fill(std::begin(orderAt), std::end(orderAt), std::uint8_t(NoTile));
        std::uint32_t occupied = 0;
        std::uint32_t index = 0;
        for (int j = 0; j < count; ++j) {
            cells[j] = int((packed >> (4 * j)) & 15);
            int digit = cells[j];
            for (int i = 0; i < j; ++i)
                digit -= cells[i] < cells[j];
            index += std::uint32_t(digit) * FWeights[j];
            occupied |= 1u << cells[j];
            orderAt[cells[j]] = std::uint8_t(j);
        }
        const int blank = int((packed >> BlankShift) & 15);
        const int moved = int(packed >> MovedShift);
        const std::uint32_t open = FMasks.All & ~occupied;
        const std::uint32_t region = FMasks.Region(blank, open);
        const std::uint32_t kept = packed & ((1u << BlankShift) - 1);
        const int columns = FMasks.Columns;
        const int offsets[4] = {-1, 1, -columns, columns};
        std::uint32_t movers[4] = {occupied & (region << 1) & FMasks.NotFirstColumn,
                                   occupied & (region >> 1) & FMasks.NotLastColumn, occupied & (region << columns),
                                   occupied & (region >> columns)};
        // The tile that moved last does not slide back: that leads nowhere
        // new.
        if (moved < count)
            for (int d = 0; d < 4; ++d)
                if (cells[moved] + offsets[d] == blank)
                    movers[d] &= ~(1u << cells[moved]);
        for (int d = 0; d < 4; ++d)
            for (std::uint32_t tiles = movers[d]; tiles != 0; tiles &= tiles - 1) {
                const int from = std::countr_zero(tiles);
                const int to = from + offsets[d];
                const int j = orderAt[from];
                const std::uint32_t weight = FWeights[j];
                std::uint32_t passed = 0;
                for (int c = 1; d >= 2 && c < columns; ++c) {
                    const int order = orderAt[std::min(from, to) + c];
                    passed += order < j ? 0u - weight : FWeights[order];
                }
                const std::uint32_t next = to > from ? index + std::uint32_t(to - from) * weight + passed
                                                     : index - std::uint32_t(from - to) * weight - passed;
                __builtin_prefetch(&FReached[next], 1);
                const std::uint32_t after = (kept & ~(15u << (4 * j))) | (std::uint32_t(to) << (4 * j))
                    | (std::uint32_t(from) << BlankShift) | (std::uint32_t(j) << MovedShift);
                steps.push_back({next, after, (open | (1u << from)) & ~(1u << to)});
            }
    }

    // Claims the step's region of its placement and gives the marks it had
    // before; Claimed when the region was claimed already, by this core or
    // another.
    static constexpr std::uint32_t Claimed = ~0u;
    template <bool Shared> std::uint32_t Reach(TStep& step)
    {
        const int from = int((step.Packed >> BlankShift) & 15);
        const std::uint32_t bit = 1u << from;
        if constexpr (!Shared) {
            std::uint16_t& reached = FReached[step.Index];
            const std::uint16_t old = reached;
            if ((old & bit) != 0)
                return Claimed;
            reached = std::uint16_t(old | FMasks.Region(from, step.Open));
            return old;
        } else {
            std::atomic_ref<std::uint16_t> reached(FReached[step.Index]);
            std::uint16_t old = reached.load(std::memory_order_relaxed);
            if ((old & bit) != 0)
                return Claimed;
            const std::uint32_t region = FMasks.Region(from, step.Open);
            // Regions of one placement never overlap, so the core that sets
            // the region's bits is the one that claims it.
            while (!reached.compare_exchange_weak(old, std::uint16_t(old | region), std::memory_order_relaxed))
                if ((old & bit) != 0)
                    return Claimed;
            return old;
        }
    }

    // The entries of placements first reached at this depth. (The lists
    // keep the states alone, and each placement's index is worked out again
    // from its cells: at the peak of a build these lists are among the
    // largest.)
    void Record(const TQueue<std::uint32_t>& firsts)
    {
        constexpr std::size_t Ahead = 16;
        std::uint32_t ahead[Ahead];
        auto indexOf = [this](std::uint32_t packed) {
            std::uint8_t cells[TPatternDatabase::MaxGroupTiles];
            for (int j = 0; j < FTileCount; ++j)
                cells[j] = std::uint8_t((packed >> (4 * j)) & 15);
            return PlacementIndex(cells, FTileCount, FMasks.Cells);
        };
        for (std::size_t i = 0; i < std::min(Ahead, firsts.size()); ++i)
            ahead[i] = indexOf(firsts[i]);
        for (std::size_t i = 0; i < firsts.size(); ++i) {
            const std::uint32_t index = ahead[i % Ahead];
            if (i + Ahead < firsts.size()) {
                const std::uint32_t later = indexOf(firsts[i + Ahead]);
                __builtin_prefetch(&FReached[later]);
                __builtin_prefetch(&FEntries[later], 1);
                ahead[i % Ahead] = later;
            }
            std::uint32_t occupied = 0;
            for (int j = 0; j < FTileCount; ++j)
                occupied |= 1u << ((firsts[i] >> (4 * j)) & 15);
            FEntries[index] = std::uint16_t((FDepth << FSideBits) | Side(FReached[index], occupied));
        }
    }

    std::uint32_t Side(std::uint32_t region, std::uint32_t occupied) const
    {
        return FSideBits == 0 ? 0 : RankedFreeCells(region, occupied);
    }

    const TCellMasks& FMasks;
    const std::vector<std::uint8_t>& FTiles;
    const bool FAnyBlank;
    const std::atomic<bool>& FCancel;
    const int FTileCount;
    const int FSideBits;
    const std::uint32_t FUnreached;
    // The weights by a tile's order, and nothing for the order NoTile of a
    // cell where no tile stands.
    std::uint32_t FWeights[NoTile + 1] = {};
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

// The map that turns the board left to right.
TCellMap ColumnsReversed(int columns, int rows)
{
    TCellMap map = IdentityMap();
    for (int cell = 0; cell < columns * rows; ++cell)
        map[size_t(cell)] = std::uint8_t(columns - 1 - cell % columns + (cell / columns) * columns);
    return map;
}

// The map that turns the board half round.
TCellMap HalfTurn(int columns, int rows)
{
    TCellMap map = IdentityMap();
    for (int cell = 0; cell < columns * rows; ++cell)
        map[size_t(cell)] = std::uint8_t(columns * rows - 1 - cell);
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
// at home.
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
            for (size_t j = 0; j < group.size(); ++j) {
                const std::uint8_t tile = lookup.Tiles[j];
                if (tile >= cellCount - 1 || used[tile] || lookup.CellMap[tile] != group[j])
                    return false;
                used[tile] = true;
            }
        }
        if (std::count(used.begin(), used.end(), true) != cellCount - 1)
            return false;
    }
    return !layout.Partitions.empty();
}

// Whether a table serves an image of its group whose blank home may lie on
// another side of the group at home than the blank's own home. The image's
// blank home is then that of the position, mapped into the table's frame:
// the table counts the group home with the blank on any side.
bool ServesImages(const TCellMasks& masks, const TPatternDatabase::TLayout& layout, int table)
{
    std::uint32_t occupied = 0;
    for (const std::uint8_t cell : layout.Groups[size_t(table)])
        occupied |= 1u << cell;
    const std::uint32_t open = masks.All & ~occupied;
    const int home = masks.Cells - 1;
    for (const auto& partition : layout.Partitions)
        for (const auto& lookup : partition)
            if (lookup.Table == table && lookup.CellMap[size_t(home)] != home
                && masks.Region(home, open) != masks.Region(lookup.CellMap[size_t(home)], open))
                return true;
    return false;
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

// A sum over the tiles in reading order, `size` at a time.
void AddReadingGroups(int columns, int rows, int size, TPatternDatabase::TLayout& layout)
{
    TPatternDatabase::TPartition partition;
    for (int first = 0; first < columns * rows - 1; first += size) {
        std::vector<std::uint8_t> group;
        for (int tile = first; tile < std::min(first + size, columns * rows - 1); ++tile)
            group.push_back(std::uint8_t(tile));
        layout.Groups.push_back(group);
        partition.push_back(Image(int(layout.Groups.size()) - 1, group, IdentityMap()));
    }
    layout.Partitions.push_back(partition);
}

// The tiles whose homes lie in rows `first` to `last` of a board two
// columns wide.
std::vector<std::uint8_t> RowTiles(int rows, int first, int last)
{
    std::vector<std::uint8_t> tiles;
    for (int cell = 2 * first; cell < 2 * (last + 1); ++cell)
        if (cell != 2 * rows - 1)
            tiles.push_back(std::uint8_t(cell));
    return tiles;
}

// A board two columns wide and eight rows long. Its tiles pass each other
// only by going round, which a sum over blocks misses where it happens
// across a boundary between blocks; so the search takes the largest of
// several sums whose boundaries lie in different places. Four sums take
// blocks of three rows, with boundaries at each of the three places modulo
// three: the half turn of the board maps rows 1 to 3 onto rows 4 to 6 and
// rows 2 to 4 onto rows 3 to 5, so that three tables of six tiles serve six
// blocks. Three more sums take five tiles a table, a megabyte each and
// built in a tenth of a second: the tiles in reading order at two offsets,
// whose boundaries fall in the middle of a row, and the two columns of the
// first five rows, whose tiles must pass each other. On 200 random deals
// each way round the three spared the hardest deal two thirds of its
// search (42 against 13 million positions) and halved the slowest hundredth.
// An eighth takes the two columns of the last rows below the top block:
// on another 200 deals each way round it took the positions searched on
// average from 300 to 274 thousand (p95 from 1.59 to 1.14 million) on
// 2 x 8, and from 222 to 199 thousand on 8 x 2, for another megabyte.
void AddTwoByEight(TPatternDatabase::TLayout& layout)
{
    constexpr int Rows = 8;
    const TCellMap same = IdentityMap();
    const TCellMap turned = HalfTurn(2, Rows);
    auto add = [&layout](std::vector<std::uint8_t> tiles) {
        layout.Groups.push_back(std::move(tiles));
        return int(layout.Groups.size()) - 1;
    };
    const int last2 = add(RowTiles(Rows, 6, 7));
    const int first2 = add(RowTiles(Rows, 0, 1));
    const int last3 = add(RowTiles(Rows, 5, 7));
    const int first1 = add(RowTiles(Rows, 0, 0));
    const int last1 = add(RowTiles(Rows, 7, 7));
    const int fourth = add(RowTiles(Rows, 3, 3));
    const int reading1 = add({0, 1, 2, 3, 4});
    const int reading2 = add({5, 6, 7, 8, 9});
    const int shifted1 = add({0, 1, 2});
    const int shifted2 = add({3, 4, 5, 6, 7});
    const int shifted3 = add({8, 9, 10, 11, 12});
    const int shifted4 = add({13, 14});
    const int left = add({0, 2, 4, 6, 8});
    const int right = add({1, 3, 5, 7, 9});
    const int top = add(RowTiles(Rows, 0, 2));
    const int middle = add(RowTiles(Rows, 2, 4));
    const int upper = add(RowTiles(Rows, 1, 3));
    const int lowerLeft = add({6, 8, 10, 12, 14});
    const int lowerRight = add({7, 9, 11, 13});
    auto term = [&layout](int table, const TCellMap& map) { return Image(table, layout.Groups[size_t(table)], map); };
    layout.Partitions = {
        {term(top, same), term(middle, turned), term(last2, same)},
        {term(first2, same), term(middle, same), term(last3, same)},
        {term(first1, same), term(upper, same), term(upper, turned), term(last1, same)},
        {term(top, same), term(fourth, same), term(upper, turned), term(last1, same)},
        {term(reading1, same), term(reading2, same), term(last3, same)},
        {term(shifted1, same), term(shifted2, same), term(shifted3, same), term(shifted4, same)},
        {term(left, same), term(right, same), term(last3, same)},
        {term(top, same), term(lowerLeft, same), term(lowerRight, same)},
    };
}

} // namespace

TPatternDatabase::TLayout TPatternDatabase::LayoutFor(int columns, int rows)
{
    TLayout layout;
    if (columns == 4 && rows == 4) {
        // The 3 x 2 block at the top left, the same block upside down at the
        // bottom left, and the rest of the right column: one large table for
        // two thirds of the tiles. The same table serves the block turned
        // left to right at the top right, which leaves the bottom left block
        // and three other tiles for a second sum; with their mirror images
        // the search takes the largest of four sums, for a small table more,
        // and searches about two fifths fewer positions on random deals.
        //
        // Both split the top row and the left column between groups, where
        // much of a deal's disorder lies; a third sum over the tiles in
        // reading order, five at a time (three tables of a megabyte, about a
        // fifth of a second more to build), takes whole rows, and with its
        // mirror image spares about a third of the positions searched.
        layout.Groups = {{0, 1, 2, 4, 5, 6}, {3, 7, 11},      {0, 4, 11},
                         {0, 1, 2, 3, 4},    {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}};
        layout.Partitions = {{Image(0, layout.Groups[0], IdentityMap()), Image(0, layout.Groups[0], RowsReversed(4, 4)),
                              Image(1, layout.Groups[1], IdentityMap())},
                             {Image(0, layout.Groups[0], ColumnsReversed(4, 4)),
                              Image(0, layout.Groups[0], RowsReversed(4, 4)),
                              Image(2, layout.Groups[2], IdentityMap())},
                             {Image(3, layout.Groups[3], IdentityMap()), Image(4, layout.Groups[4], IdentityMap()),
                              Image(5, layout.Groups[5], IdentityMap())}};
    } else if (columns == 2 && rows == 8) {
        AddTwoByEight(layout);
    } else {
        AddWalkGroups(columns, rows, MaxGroupTiles, layout);
        // On a long board two cells across, tiles pass each other only by
        // going round, and the sums miss most of that where it happens across
        // a boundary between groups. A second sum whose boundaries lie two
        // lines further on catches what the first misses; on the 2 x 8
        // board the hardest deals take a hundredth of the search.
        if (std::min(columns, rows) == 2 && columns * rows >= 14)
            AddWalkGroups(columns, rows, MaxGroupTiles - 2, layout);
        // Three cells across and five long, the sum over pairs of rows
        // misses the disorder within the rows where a boundary passes; a
        // second sum over the tiles in reading order, five at a time, cuts
        // the rows elsewhere. On 200 random deals it took the positions
        // searched from 153 to 94 thousand on average (p95 from 734 to 461
        // thousand), the time of the slowest deal from 0.63 to 0.39 s on one
        // core, for 1.5 MB more of tables built in a sixth of a second.
        if (std::min(columns, rows) == 3 && columns * rows == 15)
            AddReadingGroups(columns, rows, 5, layout);
    }
    if (columns == rows)
        for (size_t p = 0, count = layout.Partitions.size(); p < count; ++p)
            layout.Partitions.push_back(Mirrored(layout.Partitions[p], Transposed(columns)));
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
    // The largest tables first: building one takes about three times its
    // size, so the least is in use while the largest ones are built.
    std::vector<size_t> order(layout.Groups.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&layout](size_t a, size_t b) { return layout.Groups[a].size() > layout.Groups[b].size(); });
    TTables tables(layout.Groups.size());
    for (const size_t g : order) {
        auto table = TTableBuilder(masks, layout.Groups[g], ServesImages(masks, layout, int(g)), cancel).Run();
        if (!table)
            return std::nullopt;
        tables[g] = std::move(*table);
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
