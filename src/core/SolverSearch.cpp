// Iterative deepening A* over the boards of up to 16 cells.
#include "core/SolverSearch.h"

#include <algorithm>
#include <limits>

namespace {

// Finds a shortest slide sequence by depth-first rounds under a rising length bound, using table
// look-ups as the lower bound on what is left. The constructor sets up the board, the neighbour
// lists and the table value of each tile group; Run then repeats Search with larger bounds until a
// path fits. Search changes one shared board and its running sums in place and undoes each slide
// that fails, so the state is the parent's again before the next sibling is tried.
// ShortestSolution rejects unsuitable positions first and hands back the path and the count.
constexpr int MaxCells = TPatternDatabase::MaxCells;
constexpr int MaxTiles = TPatternDatabase::MaxGroupTiles;
constexpr int MaxPartitions = 4;

struct TLookup {
    const std::uint16_t* Entries = nullptr;
    int Size = 0;
    int SideBits = 0;
    // Tiles lists the group in the order its placement index expects; CellMap carries board cells
    // to the cells the table was built for.
    std::uint8_t Tiles[MaxTiles] = {};
    std::uint8_t CellMap[MaxCells] = {};
};

// Where a lookup's entry lies once a tile has moved, worked out before the
// move is made so that the entry can be fetched ahead.
struct TProbe {
    std::uint32_t Index = 0;
    // Number of cells before the blank that are free of the group's tiles; it picks the blank's
    // bit in the entry.
    int BlankRank = 0;
};

// Good for one Run: when a solution is found, the board and sums stay at the solved end and FPath
// stays filled. It keeps pointers into the tables and a reference to the cancel flag, so both must
// outlive it.
class TDeepeningSearch {
public:
    TDeepeningSearch(const TPatternDatabase& tables, const TSolverPosition& start, const std::atomic<bool>& cancel)
        : FCancel(cancel), FColumns(start.Columns), FCellCount(start.CellCount()), FBlank(start.Blank)
    {
        for (int cell = 0; cell < FCellCount; ++cell) {
            FTiles[cell] = start.Tiles[size_t(cell)];
            FCellOf[FTiles[cell]] = std::uint8_t(cell);
            for (const std::uint8_t slide : {sdUp, sdDown, sdLeft, sdRight}) {
                const int target = BlankTarget(FColumns, start.Rows, cell, slide);
                if (target >= 0) {
                    FNeighbours[cell][FNeighbourCount[cell]] = std::uint8_t(target);
                    // The count goes up only here, so the target and its slide share the same
                    // slot.
                    FSlides[cell][FNeighbourCount[cell]++] = slide;
                }
            }
        }
        const auto& partitions = tables.Layout().Partitions;
        // Partitions past the fourth are left out. The maximum over fewer sums is still a lower
        // bound, only a weaker one.
        FPartitionCount = std::min(int(partitions.size()), MaxPartitions);
        for (int p = 0; p < FPartitionCount; ++p) {
            const auto& partition = partitions[size_t(p)];
            for (size_t l = 0; l < partition.size(); ++l) {
                TLookup& lookup = FLookups[p][l];
                const auto& table = tables.Tables()[size_t(partition[l].Table)];
                lookup.Entries = table.data();
                lookup.Size = int(partition[l].Tiles.size());
                lookup.SideBits = TPatternDatabase::SideBits(FCellCount, lookup.Size);
                for (int j = 0; j < lookup.Size; ++j) {
                    lookup.Tiles[j] = partition[l].Tiles[size_t(j)];
                    FLookupOf[p][lookup.Tiles[j]] = std::uint8_t(l);
                }
                for (int cell = 0; cell < MaxCells; ++cell)
                    lookup.CellMap[cell] = partition[l].CellMap[size_t(cell)];
                std::uint8_t cells[MaxTiles];
                for (int j = 0; j < lookup.Size; ++j)
                    cells[j] = lookup.CellMap[FCellOf[lookup.Tiles[j]]];
                const int blank = lookup.CellMap[FBlank];
                const std::uint16_t entry =
                    lookup.Entries[TPatternDatabase::PlacementIndex(cells, lookup.Size, FCellCount)];
                FValue[p][l] = std::uint8_t(TPatternDatabase::EntryValue(entry, lookup.SideBits, cells, lookup.Size, blank));
                FSum[p] += FValue[p][l];
            }
        }
    }

    std::optional<std::vector<std::uint8_t>> Run()
    {
        // Every slide changes the tiles' summed distance from home by one, so
        // all solutions share its parity and the bound steps by two.
        const int parity = ManhattanParity();
        int bound = Estimate();
        // Rounds up to the parity of all solutions: an estimate of 41 with even parity starts at
        // 42, since no solution has 41 slides.
        bound += (bound - parity) & 1;
        for (;;) {
            FNextBound = std::numeric_limits<int>::max();
            if (Search(0, bound, -1))
                return FPath;
            // If nothing was cut off by the bound, a larger one would reach nothing new, so the
            // search ends without a solution.
            if (FCancelled || FNextBound == std::numeric_limits<int>::max())
                return std::nullopt;
            // The smallest cost beyond the old bound is the next length worth trying; with even
            // parity, 45 becomes 46.
            bound = FNextBound + ((FNextBound - parity) & 1);
        }
    }

    std::uint64_t Nodes() const { return FNodes; }

private:
    int Estimate() const
    {
        // Each partition's sum is a bound for the whole board by itself, so the largest is taken;
        // adding them would count tiles twice.
        int best = FSum[0];
        for (int p = 1; p < FPartitionCount; ++p)
            best = std::max(best, FSum[p]);
        return best;
    }

    int ManhattanParity() const
    {
        int sum = 0;
        // Sums stand in for absolute differences, as a + b and a - b have the same parity. On four
        // columns, tile 2 in cell 5 adds 1 + 1 + 2 + 0 = 4, even like its distance of 2. The blank
        // is left out.
        for (int cell = 0; cell < FCellCount; ++cell)
            if (FTiles[cell] != FCellCount - 1)
                sum += cell % FColumns + cell / FColumns + FTiles[cell] % FColumns + FTiles[cell] / FColumns;
        return sum & 1;
    }

    // The probe of the lookup that holds `tile` once the tile has moved from
    // `target` into the blank's cell, which moves the blank to `target`.
    TProbe Probe(int partition, std::uint8_t tile, int target) const
    {
        const TLookup& lookup = FLookups[partition][FLookupOf[partition][tile]];
        std::uint8_t cells[MaxTiles];
        const int blank = lookup.CellMap[target];
        int below = 0;
        for (int j = 0; j < lookup.Size; ++j) {
            const int cell = lookup.Tiles[j] == tile ? FBlank : FCellOf[lookup.Tiles[j]];
            cells[j] = lookup.CellMap[cell];
            below += cells[j] < blank;
        }
        // With the group's tiles in mapped cells 0, 1 and 5 and the blank in 4, two tiles lie
        // below it, so its rank among the free cells is 4 - 2 = 2.
        const TProbe probe{TPatternDatabase::PlacementIndex(cells, lookup.Size, FCellCount), blank - below};
        __builtin_prefetch(lookup.Entries + probe.Index);
        return probe;
    }

    int ProbedValue(int partition, std::uint8_t tile, const TProbe& probe) const
    {
        const TLookup& lookup = FLookups[partition][FLookupOf[partition][tile]];
        const std::uint16_t entry = lookup.Entries[probe.Index];
        if (lookup.SideBits == 0)
            return entry;
        // The high bits hold the smaller value, and a clear bit at the blank's rank adds one. With
        // four side bits, entry 0x52 gives 5 at rank 1, whose bit is set, and 6 at rank 2.
        return (entry >> lookup.SideBits) + (((entry >> probe.BlankRank) & 1) ^ 1);
    }

    bool Search(int depth, int bound, int cameFrom)
    {
        // A zero first sum is taken as the solved board, which relies on the first partition
        // covering every tile.
        if (FSum[0] == 0)
            return true;
        // The flag is polled once in 4096 positions to keep the atomic load out of most of them.
        // FCancelled then stays set and unwinds every level.
        if (++FNodes % 4096 == 0 && FCancel.load(std::memory_order_relaxed))
            FCancelled = true;
        if (FCancelled)
            return false;

        struct TChild {
            int Target;
            std::uint8_t Slide;
            std::uint8_t Tile;
            TProbe Probes[MaxPartitions];
        };
        TChild children[4];
        int childCount = 0;
        const int blank = FBlank;
        for (int n = 0; n < FNeighbourCount[blank]; ++n) {
            const int target = FNeighbours[blank][n];
            // Going back to the cell the blank just left would undo the last slide, which no
            // shortest solution does. The root passes -1, which matches no cell.
            if (target == cameFrom)
                continue;
            TChild& child = children[childCount++];
            child.Target = target;
            child.Slide = FSlides[blank][n];
            child.Tile = FTiles[target];
            // All children are probed before any is searched, so their fetches overlap. The probes
            // stay valid through the loop below because each failed child restores the board.
            for (int p = 0; p < FPartitionCount; ++p)
                child.Probes[p] = Probe(p, child.Tile, target);
        }

        for (int c = 0; c < childCount; ++c) {
            const TChild& child = children[c];
            const std::uint8_t tile = child.Tile;
            std::uint8_t oldValues[MaxPartitions];
            for (int p = 0; p < FPartitionCount; ++p) {
                // Only the group holding the moved tile needs a new value. For the other groups,
                // the blank passes between two adjacent cells free of their tiles, so it stays in
                // the same region.
                std::uint8_t& value = FValue[p][FLookupOf[p][tile]];
                oldValues[p] = value;
                value = std::uint8_t(ProbedValue(p, tile, child.Probes[p]));
                FSum[p] += value - oldValues[p];
            }
            MoveTile(tile, child.Target, blank);
            const int cost = depth + 1 + Estimate();
            bool found = false;
            if (cost <= bound) {
                FPath.push_back(child.Slide);
                found = Search(depth + 1, bound, blank);
                if (!found)
                    FPath.pop_back();
            } else {
                FNextBound = std::min(FNextBound, cost);
            }
            // Returns before the undo, leaving FPath with the slides in order from the start.
            if (found)
                return true;
            MoveTile(tile, blank, child.Target);
            for (int p = 0; p < FPartitionCount; ++p) {
                std::uint8_t& value = FValue[p][FLookupOf[p][tile]];
                // The sum must be corrected while value still holds the child's figure; restoring
                // value first would make the difference zero.
                FSum[p] += oldValues[p] - value;
                value = oldValues[p];
            }
            if (FCancelled)
                return false;
        }
        return false;
    }

    // The tile in `from` slides into the blank at `to`.
    void MoveTile(std::uint8_t tile, int from, int to)
    {
        FTiles[to] = tile;
        // The blank is stored as the highest number. Its entry in FCellOf is not kept up; FBlank
        // alone tells where it is.
        FTiles[from] = std::uint8_t(FCellCount - 1);
        FCellOf[tile] = std::uint8_t(to);
        FBlank = from;
    }

    const std::atomic<bool>& FCancel;
    int FColumns;
    int FCellCount;
    int FBlank;
    std::uint8_t FTiles[MaxCells] = {};
    std::uint8_t FCellOf[MaxCells] = {};
    std::uint8_t FNeighbours[MaxCells][4] = {};
    std::uint8_t FSlides[MaxCells][4] = {};
    int FNeighbourCount[MaxCells] = {};
    int FPartitionCount = 0;
    // A group has at least one tile, so the number of cells is enough room for a partition's
    // groups.
    TLookup FLookups[MaxPartitions][MaxCells];
    std::uint8_t FLookupOf[MaxPartitions][MaxCells] = {};
    std::uint8_t FValue[MaxPartitions][MaxCells] = {};
    int FSum[MaxPartitions] = {};
    std::vector<std::uint8_t> FPath;
    int FNextBound = 0;
    std::uint64_t FNodes = 0;
    bool FCancelled = false;
};

} // namespace

std::optional<std::vector<std::uint8_t>> ShortestSolution(const TPatternDatabase& tables, const TSolverPosition& start,
                                                          const std::atomic<bool>& cancel, std::uint64_t* nodes)
{
    // The solvability test matters for termination: from an unsolvable position the blank can
    // wander forever, so some path would always be cut off and the bound would keep rising until
    // cancelled.
    if (start.Columns != tables.Columns() || start.Rows != tables.Rows() || !CanBeSolved(start))
        return std::nullopt;
    TDeepeningSearch search(tables, start, cancel);
    auto solution = search.Run();
    // Written after a cancelled search too, but left untouched when the position is rejected
    // above.
    if (nodes)
        *nodes = search.Nodes();
    return solution;
}
