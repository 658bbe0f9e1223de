// Every position of a small board and its distance home.
#include "core/SolverDistanceTable.h"

namespace {

// Shares the byte with real distances, so no distance may reach 255.
constexpr std::uint8_t Unreached = 0xFF;
constexpr std::uint8_t Slides[] = {sdUp, sdDown, sdLeft, sdRight};

// The queue holds each position as four bits a cell and the blank's cell
// above them, so that nothing needs unranking.
constexpr int BlankShift = 4 * TDistanceTable::MaxCells;

// The blank is also a tile here, the highest number: home on a 2 x 2 board packs the cells as
// 0x3210, with blank cell 3 above BlankShift.
std::uint64_t Packed(const std::uint8_t* tiles, int cells, int blank)
{
    std::uint64_t packed = std::uint64_t(blank) << BlankShift;
    for (int cell = 0; cell < cells; ++cell)
        packed |= std::uint64_t(tiles[cell]) << (4 * cell);
    return packed;
}

} // namespace

TDistanceTable::TDistanceTable(int columns, int rows)
    : FColumns(columns), FRows(rows)
{
    // One byte for each permutation of the cells: a 2 x 3 board takes 6! = 720.
    std::size_t arrangements = 1;
    for (int n = 2; n <= columns * rows; ++n)
        arrangements *= std::size_t(n);
    FDistance.assign(arrangements, Unreached);
}

// Numbers the permutations in lexicographic order, without gaps: home is 0, and 1, 0, 3, 2 has the
// digits 1, 0, 1, 0 and so rank 7. The tiles must be a permutation of 0 to cells - 1, or the rank
// may fall outside the table.
std::uint32_t TDistanceTable::Rank(const std::uint8_t* tiles) const
{
    // Each tile's place among the tiles not yet seen, as the digits of a
    // number whose radix falls by one at each cell.
    const int cells = FColumns * FRows;
    std::uint32_t rank = 0;
    for (int cell = 0; cell < cells; ++cell) {
        int digit = tiles[cell];
        for (int earlier = 0; earlier < cell; ++earlier)
            digit -= tiles[earlier] < tiles[cell];
        rank = rank * std::uint32_t(cells - cell) + std::uint32_t(digit);
    }
    return rank;
}

// Searches breadth first from home. Slides can be reversed, so the distance from home is also the
// distance to it.
std::optional<TDistanceTable> TDistanceTable::Build(int columns, int rows, const std::atomic<bool>& cancel)
{
    const int cells = columns * rows;
    // Checked before anything is allocated; more cells would overrun tiles and the packed cell
    // bits.
    if (cells > MaxCells)
        return std::nullopt;
    TDistanceTable table(columns, rows);

    std::uint8_t tiles[MaxCells];
    for (int cell = 0; cell < cells; ++cell)
        tiles[cell] = std::uint8_t(cell);
    table.FDistance[table.Rank(tiles)] = 0;
    std::vector<std::uint64_t> queue{Packed(tiles, cells, cells - 1)};

    // Entries are never removed, and the queue grows while it is read, so it is walked by index:
    // push_back may move its storage.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        // Head 0 is tested too, so a cancel already set ends the search at once.
        if (head % 4096 == 0 && cancel.load(std::memory_order_relaxed))
            return std::nullopt;
        const std::uint64_t packed = queue[head];
        for (int cell = 0; cell < cells; ++cell)
            tiles[cell] = std::uint8_t((packed >> (4 * cell)) & 15);
        const int blank = int(packed >> BlankShift);
        const std::uint8_t next = std::uint8_t(table.FDistance[table.Rank(tiles)] + 1);
        for (const std::uint8_t slide : Slides) {
            const int target = BlankTarget(columns, rows, blank, slide);
            if (target < 0)
                continue;
            std::swap(tiles[blank], tiles[target]);
            std::uint8_t& distance = table.FDistance[table.Rank(tiles)];
            // The queue runs in order of distance, so the first arrival is the shortest and later
            // ones are ignored. Arrangements never reached keep the mark.
            if (distance == Unreached) {
                distance = next;
                queue.push_back(Packed(tiles, cells, target));
            }
            // Restores the position for the next slide to try.
            std::swap(tiles[blank], tiles[target]);
        }
    }
    return table;
}

int TDistanceTable::Distance(const TSolverPosition& position) const
{
    const std::uint8_t distance = FDistance[Rank(position.Tiles.data())];
    return distance == Unreached ? -1 : distance;
}

// Walks downhill: a position at distance d has a neighbour at d - 1, the one the search reached it
// from. The result is empty both at home and where home cannot be reached; Distance() tells them
// apart.
std::vector<std::uint8_t> TDistanceTable::Solution(TSolverPosition position) const
{
    std::vector<std::uint8_t> solution;
    int distance = Distance(position);
    if (distance < 0)
        return solution;
    while (distance > 0) {
        for (const std::uint8_t slide : Slides) {
            // Tried on a copy, so a slide that does not lead nearer leaves the position as it was.
            TSolverPosition next = position;
            if (next.Slide(slide) && Distance(next) == distance - 1) {
                solution.push_back(slide);
                position = std::move(next);
                --distance;
                break;
            }
        }
    }
    return solution;
}
