// Iterative deepening A* over the boards of up to 16 cells.
//
// Each lookup keeps its placement's index and which of its frame's cells its
// tiles hold, so that a slide changes the index by its tile's digit and those
// of the tiles it passes, instead of working it out afresh for every slide
// tried; and a slide is passed over as soon as one sum shows it too
// expensive, its other terms never looked up.
#include "core/solver/SolverSearch.h"

#include "core/solver/SolverLearnedBounds.h"
#include "core/solver/SolverThreads.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace {

constexpr int MaxCells = TPatternDatabase::MaxCells;
constexpr int MaxTiles = TPatternDatabase::MaxGroupTiles;
constexpr int MaxPartitions = 8;
constexpr int MaxLookups = MaxPartitions * MaxCells;

// One table seen through one map of the board's cells. Sums over different
// groups often share a term (the same block of tiles seen the same way), and
// the term is then looked up once for all of them.
struct TLookup {
    const std::uint16_t* Entries = nullptr;
    int Size = 0;
    int SideBits = 0;
    std::uint8_t Tiles[MaxTiles] = {};
    std::uint8_t CellMap[MaxCells] = {};
    std::uint32_t Weight[MaxTiles] = {}; // of each tile's digit in the index: the placements of the tiles after it
    std::uint32_t Partitions = 0; // a bit for each sum it is a term of
};

// The lookups that hold a tile: at most one a sum.
struct TTileLookups {
    int Count = 0;
    std::uint8_t Lookup[MaxPartitions] = {};
    std::uint8_t Order[MaxPartitions] = {}; // the tile's place among each lookup's tiles
    std::uint8_t InPartition[MaxPartitions] = {}; // for each sum, which of Lookup is its term
};

// What a lookup keeps of the position being searched, so that a slide
// updates its index instead of working it out afresh: the index and value
// of its tiles' placement, the cells of the table's frame they stand in,
// and which of its tiles stands in each of those cells.
struct TPlacement {
    std::uint32_t Index = 0;
    std::uint16_t Occupied = 0;
    std::uint8_t Value = 0;
    std::uint8_t OrderAt[MaxCells] = {};
};

// A slide from the position being searched, with what it leads to in each
// of the moved tile's lookups.
// (Left unset where the tile has no lookup: a search makes millions.)
struct TChild {
    int Target;
    TDirection Slide;
    std::uint8_t Tile;
    std::uint32_t Indices[MaxPartitions];
    std::uint8_t Values[MaxPartitions];
    int Estimate;
};

// The position being searched and its lookups' placements: what a worker
// copies to start below a position of the first few slides.
struct TState {
    std::uint8_t Tiles[MaxCells] = {};
    int Blank = 0;
    std::uint64_t Key = 0; // the tile in each cell, four bits a cell
    TPlacement Placements[MaxLookups];
    int Sum[MaxPartitions] = {};
    std::vector<TDirection> Path;
};

// The number of set bits of a mask of at most sixteen cells; the baseline
// x86-64 has no instruction for it.
constexpr std::array<std::uint8_t, 256> ByteBits = [] {
    std::array<std::uint8_t, 256> bits{};
    for (int byte = 0; byte < 256; ++byte)
        bits[size_t(byte)] = std::uint8_t(std::popcount(unsigned(byte)));
    return bits;
}();
inline int CellCount(std::uint32_t cells)
{
    return ByteBits[cells & 255] + ByteBits[(cells >> 8) & 255];
}

// The cells strictly between two cells in reading order.
inline std::uint32_t CellsBetween(int a, int b)
{
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    return ((1u << high) - 1) & ~((2u << low) - 1);
}

// Rounds that searched fewer positions than this are not worth threads.
constexpr std::uint64_t ParallelNodes = 10000;
// The depth at which a round is cut into pieces for the threads.
constexpr int SplitDepth = 8;

// The threads a shared round takes: one a core this process may use, but
// not a crowd (the game itself may run two searches at once).
int SearchThreads()
{
    return std::clamp(UsableCores(), 1, 4);
}

class TDeepeningSearch {
public:
    TDeepeningSearch(const TPatternDatabase& tables, const TSolverPosition& start, const std::atomic<bool>& cancel)
        : FCancel(cancel)
        , FColumns(start.Columns)
        , FCellCount(start.CellCount())
    {
        std::uint8_t cellOf[MaxCells] = {};
        FState.Blank = start.Blank;
        for (int cell = 0; cell < FCellCount; ++cell) {
            FState.Tiles[cell] = start.Tiles[size_t(cell)];
            cellOf[FState.Tiles[cell]] = std::uint8_t(cell);
            FState.Key |= std::uint64_t(FState.Tiles[cell]) << (4 * cell);
            for (const TDirection slide : AllDirections) {
                const int target = BlankTarget(FColumns, start.Rows, cell, slide);
                if (target >= 0) {
                    FNeighbours[cell][FNeighbourCount[cell]] = std::uint8_t(target);
                    FSlides[cell][FNeighbourCount[cell]++] = slide;
                }
            }
        }
        const auto& partitions = tables.Layout().Partitions;
        FPartitionCount = std::min(int(partitions.size()), MaxPartitions);
        for (int p = 0; p < FPartitionCount; ++p)
            for (const auto& term : partitions[size_t(p)]) {
                const int l = LookupFor(tables, term);
                FLookups[l].Partitions |= 1u << p;
                for (int j = 0; j < FLookups[l].Size; ++j) {
                    TTileLookups& of = FTileLookups[FLookups[l].Tiles[j]];
                    int k = 0;
                    while (k < of.Count && of.Lookup[k] != l)
                        ++k;
                    if (k == of.Count) {
                        of.Lookup[of.Count] = std::uint8_t(l);
                        of.Order[of.Count++] = std::uint8_t(j);
                    }
                    of.InPartition[p] = std::uint8_t(k);
                }
            }
        for (int l = 0; l < FLookupCount; ++l) {
            const TLookup& lookup = FLookups[l];
            TPlacement& placement = FState.Placements[l];
            std::uint8_t cells[MaxTiles];
            for (int j = 0; j < lookup.Size; ++j) {
                cells[j] = lookup.CellMap[cellOf[lookup.Tiles[j]]];
                placement.Occupied = std::uint16_t(placement.Occupied | (1u << cells[j]));
                placement.OrderAt[cells[j]] = std::uint8_t(j);
            }
            placement.Index = PlacementIndex(cells, lookup.Size, FCellCount);
            const int blank = lookup.CellMap[FState.Blank];
            placement.Value = std::uint8_t(TPatternDatabase::EntryValue(lookup.Entries[placement.Index],
                                                                        lookup.SideBits, cells, lookup.Size, blank));
            for (int p = 0; p < FPartitionCount; ++p)
                if ((lookup.Partitions >> p) & 1)
                    FState.Sum[p] += placement.Value;
        }
        FState.Path.reserve(256);
    }

    std::optional<std::vector<TDirection>> Run()
    {
        // Every slide changes the tiles' summed distance from home by one, so
        // all solutions share its parity and the bound steps by two.
        const int parity = ManhattanParity();
        int bound = Estimate();
        bound += (bound - parity) & 1;
        const bool cores = SearchThreads() > 1;
        for (std::uint64_t lastRound = 0;;) {
            // Short searches learn nothing: most hints near the end of a
            // game are short, and spare the bounds' megabytes.
            if (!FLearned && lastRound > LearnAfterNodes)
                FLearned = std::make_shared<TLearnedBounds>(TLearnedBounds::SmallBits);
            else if (lastRound > LargeSearchNodes && FLearned->SlotBits() < TLearnedBounds::LargeBits)
                FLearned = std::make_shared<TLearnedBounds>(*FLearned, TLearnedBounds::LargeBits, FCancel);
            const std::uint64_t before = FNodes;
            const bool found = cores && lastRound > ParallelNodes ? ParallelRound(bound) : Round(bound);
            if (found)
                return std::move(FState.Path);
            if (FCancelled || FNextBound == std::numeric_limits<int>::max())
                return std::nullopt;
            lastRound = FNodes - before;
            bound = FNextBound + ((FNextBound - parity) & 1);
        }
    }

    std::uint64_t Nodes() const { return FNodes; }

private:
    bool Round(int bound)
    {
        FNextBound = std::numeric_limits<int>::max();
        return Search(0, bound, -1, 0);
    }

    // A round shared by the cores: this search goes as far as SplitDepth
    // slides and notes the positions there; workers, each with a copy of the
    // search, take them one by one and search on below them, until one finds
    // a solution or none are left.
    bool ParallelRound(int bound)
    {
        FNextBound = std::numeric_limits<int>::max();
        std::vector<std::vector<TDirection>> pieces;
        FPieces = &pieces;
        const bool found = Search(0, bound, -1, 0);
        FPieces = nullptr;
        if (found || FCancelled)
            return found;

        std::atomic<size_t> next{0};
        std::atomic<bool> stop{false};
        std::mutex lock;
        auto work = [&](TDeepeningSearch worker) {
            worker.FStop = &stop;
            worker.FNodes = 0;
            worker.FNextBound = std::numeric_limits<int>::max();
            const TState start = worker.FState;
            for (size_t piece = next++; piece < pieces.size() && !stop; piece = next++) {
                int parentEstimate = 0;
                const int cameFrom = worker.Replay(pieces[piece], parentEstimate);
                if (worker.Search(SplitDepth, bound, cameFrom, parentEstimate)) {
                    const std::lock_guard<std::mutex> guard(lock);
                    if (!stop)
                        FState.Path = worker.FState.Path;
                    stop = true;
                }
                worker.FState = start;
            }
            const std::lock_guard<std::mutex> guard(lock);
            FNextBound = std::min(FNextBound, worker.FNextBound);
            FNodes += worker.FNodes;
            FCancelled = FCancelled || (worker.FCancelled && !stop);
        };
        {
            std::vector<std::jthread> helpers;
            for (int t = 1; t < SearchThreads(); ++t)
                helpers.emplace_back(work, *this);
            work(*this);
        }
        return stop && !FCancelled;
    }

    // Makes the slides of a piece from the start; the cell the blank left
    // last, and the estimate before the last slide.
    int Replay(const std::vector<TDirection>& slides, int& parentEstimate)
    {
        int cameFrom = -1;
        for (const TDirection slide : slides) {
            parentEstimate = Estimate();
            const int blank = FState.Blank;
            TChild child;
            ChildOf(BlankTarget(FColumns, FCellCount / FColumns, blank, slide), slide, child);
            const TTileLookups& of = FTileLookups[child.Tile];
            for (int k = 0; k < of.Count; ++k)
                child.Values[k] = std::uint8_t(ValueAfter(of.Lookup[k], child.Indices[k], child.Target));
            TReplaced old[MaxPartitions];
            Make(child, old);
            cameFrom = blank;
        }
        return cameFrom;
    }

    // The lookup for a term of a sum: one already made for another sum when
    // it is the same table seen the same way, else a new one.
    int LookupFor(const TPatternDatabase& tables, const TPatternDatabase::TLookup& term)
    {
        TLookup wanted;
        wanted.Entries = tables.Tables()[size_t(term.Table)].data();
        wanted.Size = int(term.Tiles.size());
        wanted.SideBits = TPatternDatabase::SideBits(FCellCount, wanted.Size);
        for (int j = 0; j < wanted.Size; ++j)
            wanted.Tiles[j] = term.Tiles[size_t(j)];
        for (int cell = 0; cell < MaxCells; ++cell)
            wanted.CellMap[cell] = term.CellMap[size_t(cell)];
        for (int l = 0; l < FLookupCount; ++l) {
            const TLookup& known = FLookups[l];
            if (known.Entries == wanted.Entries && known.Size == wanted.Size
                && std::equal(known.Tiles, known.Tiles + known.Size, wanted.Tiles)
                && std::equal(known.CellMap, known.CellMap + MaxCells, wanted.CellMap))
                return l;
        }
        for (int j = wanted.Size - 1, weight = 1; j >= 0; --j) {
            wanted.Weight[j] = std::uint32_t(weight);
            weight *= FCellCount - j;
        }
        FLookups[FLookupCount] = wanted;
        return FLookupCount++;
    }

    int ManhattanParity() const
    {
        int sum = 0;
        for (int cell = 0; cell < FCellCount; ++cell) {
            const int tile = FState.Tiles[cell];
            if (tile != FCellCount - 1)
                sum += cell % FColumns + cell / FColumns + tile % FColumns + tile / FColumns;
        }
        return sum & 1;
    }

    // The slide of the tile in `target` into the blank, with the indices it
    // leads to in the tile's lookups, whose entries are fetched ahead.
    void ChildOf(int target, TDirection slide, TChild& child) const
    {
        child.Estimate = 0;
        child.Target = target;
        child.Slide = slide;
        child.Tile = FState.Tiles[target];
        const TTileLookups& of = FTileLookups[child.Tile];
        for (int k = 0; k < of.Count; ++k) {
            const int l = of.Lookup[k];
            child.Indices[k] = IndexAfter(l, of.Order[k], target);
            __builtin_prefetch(FLookups[l].Entries + child.Indices[k]);
        }
    }

    // The index of a lookup's placement once its tile `order` has slid from
    // `target` into the blank. In the frame's reading order the tile goes
    // from cell a to cell b: its digit changes by as much, less one for each
    // tile before it that it passes, and each later tile it passes counts it
    // below itself, or no longer.
    std::uint32_t IndexAfter(int l, int order, int target) const
    {
        const TLookup& lookup = FLookups[l];
        const TPlacement& placement = FState.Placements[l];
        const int a = lookup.CellMap[target];
        const int b = lookup.CellMap[FState.Blank];
        const std::int64_t sign = a < b ? 1 : -1;
        std::int64_t change = std::int64_t(b - a) * lookup.Weight[order];
        for (std::uint32_t passed = placement.Occupied & CellsBetween(a, b); passed != 0; passed &= passed - 1) {
            const int other = placement.OrderAt[std::countr_zero(passed)];
            change += other < order ? -sign * lookup.Weight[order] : sign * lookup.Weight[other];
        }
        return std::uint32_t(std::int64_t(placement.Index) + change);
    }

    // A lookup's value at an index reached by the slide of its tile from
    // `target`, which leaves the blank there.
    int ValueAfter(int l, std::uint32_t index, int target) const
    {
        const TLookup& lookup = FLookups[l];
        const std::uint16_t entry = lookup.Entries[index];
        if (lookup.SideBits == 0)
            return entry;
        const int blank = lookup.CellMap[target];
        const std::uint32_t occupied = (FState.Placements[l].Occupied & ~(1u << blank))
            | (1u << lookup.CellMap[FState.Blank]);
        const int rank = blank - CellCount(occupied & ((1u << blank) - 1)); // among the free cells
        return (entry >> lookup.SideBits) + (((entry >> rank) & 1) ^ 1);
    }

    // What a slide replaces in one of its tile's lookups.
    struct TReplaced {
        std::uint32_t Index;
        std::uint16_t Occupied;
        std::uint8_t Value;
    };

    // Makes a slide, keeping what it replaced in the tile's lookups.
    void Make(const TChild& child, TReplaced* old)
    {
        const TTileLookups& of = FTileLookups[child.Tile];
        const int blank = FState.Blank;
        for (int k = 0; k < of.Count; ++k) {
            const int l = of.Lookup[k];
            TPlacement& placement = FState.Placements[l];
            old[k] = {placement.Index, placement.Occupied, placement.Value};
            const int a = FLookups[l].CellMap[child.Target];
            const int b = FLookups[l].CellMap[blank];
            placement.Index = child.Indices[k];
            placement.Value = child.Values[k];
            placement.Occupied = std::uint16_t(placement.Occupied ^ ((1u << a) | (1u << b)));
            placement.OrderAt[b] = of.Order[k];
        }
        for (int p = 0; p < FPartitionCount; ++p) {
            const int k = of.InPartition[p];
            FState.Sum[p] += child.Values[k] - old[k].Value;
        }
        MoveTile(child.Tile, child.Target, blank);
        FState.Path.push_back(child.Slide);
    }

    // Takes a slide back; `blank` is where the blank was before it.
    void Unmake(const TChild& child, int blank, const TReplaced* old)
    {
        FState.Path.pop_back();
        MoveTile(child.Tile, blank, child.Target);
        const TTileLookups& of = FTileLookups[child.Tile];
        for (int p = 0; p < FPartitionCount; ++p) {
            const int k = of.InPartition[p];
            FState.Sum[p] += old[k].Value - child.Values[k];
        }
        for (int k = 0; k < of.Count; ++k) {
            const int l = of.Lookup[k];
            TPlacement& placement = FState.Placements[l];
            placement.Index = old[k].Index;
            placement.Occupied = old[k].Occupied;
            placement.Value = old[k].Value;
            placement.OrderAt[FLookups[l].CellMap[child.Target]] = of.Order[k];
        }
    }

    // Searches below the position, `depth` slides from the start, for a
    // solution within `bound` slides in all. `cameFrom` is the cell the
    // blank left last (-1 at the start), whose slide back is never part of
    // a shortest solution, and `parentEstimate` the estimate of the position
    // before that slide.
    bool Search(int depth, int bound, int cameFrom, int parentEstimate)
    {
        if (FState.Sum[0] == 0)
            return true;
        if (++FNodes % 4096 == 0
            && (FCancel.load(std::memory_order_relaxed) || (FStop && FStop->load(std::memory_order_relaxed))))
            FCancelled = true;
        if (FCancelled)
            return false;
        if (FPieces && depth == SplitDepth) {
            FPieces->push_back(FState.Path);
            return false;
        }
        const int left = bound - depth;
        const int estimate = Estimate();
        const bool learned = FLearned != nullptr;

        TChild children[4];
        std::uint64_t hashes[4];
        int childCount = 0;
        const int blank = FState.Blank;
        for (int n = 0; n < FNeighbourCount[blank]; ++n) {
            const int target = FNeighbours[blank][n];
            if (target == cameFrom)
                continue;
            // The learned bounds' slots first, so that their fetch overlaps
            // the work on the tables' entries.
            if (learned) {
                hashes[childCount] = TLearnedBounds::Hash(FState.Key ^ Change(FState.Tiles[target], blank, target));
                FLearned->Prefetch(hashes[childCount]);
            }
            ChildOf(target, FSlides[blank][n], children[childCount++]);
        }
        // A slide whose estimate leaves more than the bound allows is passed
        // over as soon as one sum says so, its other terms never looked up.
        // The rest are searched the most promising first: in the last round
        // the search stops at the first solution, and it tends to lie that
        // way.
        int order[4];
        int kept = 0;
        for (int c = 0; c < childCount; ++c) {
            TChild& child = children[c];
            const TTileLookups& of = FTileLookups[child.Tile];
            unsigned known = 0;
            int best = 0;
            for (int p = 0; p < FPartitionCount && best < left; ++p) {
                const int k = of.InPartition[p];
                if (((known >> k) & 1) == 0) {
                    child.Values[k] = std::uint8_t(ValueAfter(of.Lookup[k], child.Indices[k], child.Target));
                    known |= 1u << k;
                }
                best = std::max(best, FState.Sum[p] - FState.Placements[of.Lookup[k]].Value + child.Values[k]);
            }
            if (learned && best < left)
                best = std::max(best, FLearned->Bound(hashes[c]));
            child.Estimate = best;
            if (best >= left) {
                // A position is one slide from each of its children, so it
                // needs at least one slide fewer than any of them: a child
                // two beyond what is left rules out this position and every
                // other slide from it.
                if (best >= left + 2) {
                    FNextBound = std::min(FNextBound, depth + best - 1);
                    return false;
                }
                FNextBound = std::min(FNextBound, depth + 1 + best);
                continue;
            }
            int at = kept++;
            for (; at > 0 && children[order[at - 1]].Estimate > best; --at)
                order[at] = order[at - 1];
            order[at] = c;
        }

        // The least estimate where the search stops below this position.
        const int nextBound = std::exchange(FNextBound, std::numeric_limits<int>::max());
        for (int i = 0; i < kept; ++i) {
            const TChild& child = children[order[i]];
            TReplaced old[MaxPartitions];
            Make(child, old);
            if (Search(depth + 1, bound, blank, estimate))
                return true;
            Unmake(child, blank, old);
            if (FCancelled)
                return false;
        }
        const int below = FNextBound;
        FNextBound = std::min(nextBound, below);
        // Every solution from here either passes where the search stopped
        // or begins with the slide back, which leads where at least the
        // parent's estimate is left. None is within what was left, else it
        // would have been found here or, through the parent, a round
        // earlier. Positions a piece of a shared round leads to are not
        // searched yet.
        if (learned && !FPieces) {
            int least = below - depth;
            if (cameFrom >= 0)
                least = std::min(least, 1 + parentEstimate);
            FLearned->Learn(TLearnedBounds::Hash(FState.Key), std::max(least, left + 1));
        }
        return false;
    }

    // How the key changes when a tile and the blank trade cells.
    std::uint64_t Change(std::uint8_t tile, int from, int to) const
    {
        const std::uint64_t change = std::uint64_t(tile ^ (FCellCount - 1));
        return (change << (4 * to)) | (change << (4 * from));
    }

    // The tile in `from` slides into the blank at `to`.
    void MoveTile(std::uint8_t tile, int from, int to)
    {
        FState.Key ^= Change(tile, from, to);
        FState.Tiles[to] = tile;
        FState.Tiles[from] = std::uint8_t(FCellCount - 1);
        FState.Blank = from;
    }

    int Estimate() const
    {
        int best = FState.Sum[0];
        for (int p = 1; p < FPartitionCount; ++p)
            best = std::max(best, FState.Sum[p]);
        return best;
    }

    // Searches learn once a round has searched more positions than this.
    static constexpr std::uint64_t LearnAfterNodes = 2000;
    // Rounds of more positions than this move the learned bounds to the
    // larger table.
    static constexpr std::uint64_t LargeSearchNodes = 200000;

    const std::atomic<bool>& FCancel;
    const std::atomic<bool>* FStop = nullptr; // set when another worker has found a solution
    int FColumns;
    int FCellCount;
    TState FState;
    std::uint8_t FNeighbours[MaxCells][4] = {};
    TDirection FSlides[MaxCells][4] = {};
    int FNeighbourCount[MaxCells] = {};
    int FPartitionCount = 0;
    TLookup FLookups[MaxLookups];
    int FLookupCount = 0;
    TTileLookups FTileLookups[MaxCells];
    std::shared_ptr<TLearnedBounds> FLearned; // made once a round is long enough; shared by the workers
    std::vector<std::vector<TDirection>>* FPieces = nullptr; // where a parallel round notes its pieces
    int FNextBound = 0;
    std::uint64_t FNodes = 0;
    bool FCancelled = false;
};

} // namespace

std::optional<std::vector<TDirection>> ShortestSolution(const TPatternDatabase& tables, const TSolverPosition& start,
                                                        const std::atomic<bool>& cancel, std::uint64_t* nodes)
{
    if (start.Columns != tables.Columns() || start.Rows != tables.Rows() || !CanBeSolved(start))
        return std::nullopt;
    TDeepeningSearch search(tables, start, cancel);
    auto solution = search.Run();
    if (nodes)
        *nodes = search.Nodes();
    return solution;
}
