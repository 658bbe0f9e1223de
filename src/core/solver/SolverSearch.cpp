// Iterative deepening A* over the boards of up to 16 cells.
#include "core/solver/SolverSearch.h"

#include "core/solver/SolverLearnedBounds.h"
#include "core/solver/SolverThreads.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace {

constexpr int MaxCells = TPatternDatabase::MaxCells;
constexpr int MaxTiles = TPatternDatabase::MaxGroupTiles;
constexpr int MaxPartitions = 4;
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
    std::uint32_t Partitions = 0; // a bit for each sum it is a term of
};

// The lookups that hold a tile: at most one a sum.
struct TTileLookups {
    int Count = 0;
    std::uint8_t Lookup[MaxPartitions] = {};
    std::uint8_t InPartition[MaxPartitions] = {}; // for each sum, which of Lookup is its term
};

// Where a lookup's entry lies once a tile has moved, worked out before the
// move is made so that the entry can be fetched ahead.
struct TProbe {
    std::uint32_t Index = 0;
    int BlankRank = 0;
};

// A slide from the position being searched, with the values it leads to.
struct TChild {
    int Target = 0;
    TDirection Slide{};
    std::uint8_t Tile = 0;
    std::uint8_t Values[MaxPartitions] = {}; // one for each of the tile's lookups
    int Estimate = 0;
};

// The position being searched and its lookups' values: what a worker copies
// to start below a position of the first few slides.
struct TState {
    std::uint8_t Tiles[MaxCells] = {};
    std::uint8_t CellOf[MaxCells] = {};
    int Blank = 0;
    std::uint64_t Key = 0; // the tile in each cell, four bits a cell
    std::uint8_t Value[MaxLookups] = {};
    int Sum[MaxPartitions] = {};
    std::vector<TDirection> Path;
};

// Rounds that searched fewer positions than this are not worth threads.
constexpr std::uint64_t ParallelNodes = 50000;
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
        FState.Blank = start.Blank;
        for (int cell = 0; cell < FCellCount; ++cell) {
            FState.Tiles[cell] = start.Tiles[size_t(cell)];
            FState.CellOf[FState.Tiles[cell]] = std::uint8_t(cell);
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
                    if (k == of.Count)
                        of.Lookup[of.Count++] = std::uint8_t(l);
                    of.InPartition[p] = std::uint8_t(k);
                }
            }
        for (int l = 0; l < FLookupCount; ++l) {
            const TLookup& lookup = FLookups[l];
            std::uint8_t cells[MaxTiles];
            for (int j = 0; j < lookup.Size; ++j)
                cells[j] = lookup.CellMap[FState.CellOf[lookup.Tiles[j]]];
            const int blank = lookup.CellMap[FState.Blank];
            const std::uint16_t entry = lookup.Entries[PlacementIndex(cells, lookup.Size, FCellCount)];
            FState.Value[l] = std::uint8_t(
                TPatternDatabase::EntryValue(entry, lookup.SideBits, cells, lookup.Size, blank));
            for (int p = 0; p < FPartitionCount; ++p)
                if ((lookup.Partitions >> p) & 1)
                    FState.Sum[p] += FState.Value[l];
        }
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
            const int target = BlankTarget(FColumns, FCellCount / FColumns, blank, slide);
            TChild child{target, slide, FState.Tiles[target], {}, 0};
            const TTileLookups& of = FTileLookups[child.Tile];
            for (int k = 0; k < of.Count; ++k)
                child.Values[k] = std::uint8_t(ProbedValue(of.Lookup[k], Probe(of.Lookup[k], child.Tile, target)));
            std::uint8_t oldValues[MaxPartitions];
            Make(child, oldValues);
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

    // The probe of the lookup that holds `tile` once the tile has moved from
    // `target` into the blank's cell, which moves the blank to `target`.
    TProbe Probe(int l, std::uint8_t tile, int target) const
    {
        const TLookup& lookup = FLookups[l];
        std::uint8_t cells[MaxTiles];
        const int blank = lookup.CellMap[target];
        int below = 0;
        for (int j = 0; j < lookup.Size; ++j) {
            const int cell = lookup.Tiles[j] == tile ? FState.Blank : FState.CellOf[lookup.Tiles[j]];
            cells[j] = lookup.CellMap[cell];
            below += cells[j] < blank;
        }
        const TProbe probe{PlacementIndex(cells, lookup.Size, FCellCount), blank - below};
        __builtin_prefetch(lookup.Entries + probe.Index);
        return probe;
    }

    int ProbedValue(int l, const TProbe& probe) const
    {
        const TLookup& lookup = FLookups[l];
        const std::uint16_t entry = lookup.Entries[probe.Index];
        if (lookup.SideBits == 0)
            return entry;
        return (entry >> lookup.SideBits) + (((entry >> probe.BlankRank) & 1) ^ 1);
    }

    // Makes a slide, keeping the values it replaced.
    void Make(const TChild& child, std::uint8_t* oldValues)
    {
        const TTileLookups& of = FTileLookups[child.Tile];
        for (int k = 0; k < of.Count; ++k) {
            std::uint8_t& value = FState.Value[of.Lookup[k]];
            oldValues[k] = value;
            value = child.Values[k];
        }
        for (int p = 0; p < FPartitionCount; ++p) {
            const int k = of.InPartition[p];
            FState.Sum[p] += child.Values[k] - oldValues[k];
        }
        MoveTile(child.Tile, child.Target, FState.Blank);
        FState.Path.push_back(child.Slide);
    }

    // Takes a slide back; `blank` is where the blank was before it.
    void Unmake(const TChild& child, int blank, const std::uint8_t* oldValues)
    {
        FState.Path.pop_back();
        MoveTile(child.Tile, blank, child.Target);
        const TTileLookups& of = FTileLookups[child.Tile];
        for (int p = 0; p < FPartitionCount; ++p) {
            const int k = of.InPartition[p];
            FState.Sum[p] += oldValues[k] - child.Values[k];
        }
        for (int k = 0; k < of.Count; ++k)
            FState.Value[of.Lookup[k]] = oldValues[k];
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
        TProbe probes[4][MaxPartitions];
        std::uint64_t hashes[4];
        int childCount = 0;
        const int blank = FState.Blank;
        for (int n = 0; n < FNeighbourCount[blank]; ++n) {
            const int target = FNeighbours[blank][n];
            if (target == cameFrom)
                continue;
            TChild& child = children[childCount];
            child.Target = target;
            child.Slide = FSlides[blank][n];
            child.Tile = FState.Tiles[target];
            // The learned bounds' slots first, so that their fetch overlaps
            // the work on the tables' entries.
            if (learned) {
                hashes[childCount] = TLearnedBounds::Hash(FState.Key ^ Change(child.Tile, blank, target));
                FLearned->Prefetch(hashes[childCount]);
            }
            ++childCount;
        }
        for (int c = 0; c < childCount; ++c) {
            const TChild& child = children[c];
            const TTileLookups& of = FTileLookups[child.Tile];
            for (int k = 0; k < of.Count; ++k)
                probes[c][k] = Probe(of.Lookup[k], child.Tile, child.Target);
        }
        // The most promising slide first: in the last round the search stops
        // at the first solution, and it tends to lie that way.
        for (int c = 0; c < childCount; ++c) {
            TChild& child = children[c];
            child.Estimate = learned ? FLearned->Bound(hashes[c]) : 0;
            const TTileLookups& of = FTileLookups[child.Tile];
            for (int k = 0; k < of.Count; ++k)
                child.Values[k] = std::uint8_t(ProbedValue(of.Lookup[k], probes[c][k]));
            for (int p = 0; p < FPartitionCount; ++p) {
                const int k = of.InPartition[p];
                child.Estimate = std::max(child.Estimate, FState.Sum[p] - FState.Value[of.Lookup[k]] + child.Values[k]);
            }
            for (int earlier = c; earlier > 0 && children[earlier].Estimate < children[earlier - 1].Estimate; --earlier)
                std::swap(children[earlier], children[earlier - 1]);
        }

        // The least estimate where the search stops below this position.
        const int nextBound = std::exchange(FNextBound, std::numeric_limits<int>::max());
        for (int c = 0; c < childCount; ++c) {
            const TChild& child = children[c];
            const int cost = depth + 1 + child.Estimate;
            if (cost > bound) {
                // So are the rest, in this order.
                FNextBound = std::min(FNextBound, cost);
                break;
            }
            std::uint8_t oldValues[MaxPartitions];
            Make(child, oldValues);
            if (Search(depth + 1, bound, blank, estimate))
                return true;
            Unmake(child, blank, oldValues);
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
        FState.CellOf[tile] = std::uint8_t(to);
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
