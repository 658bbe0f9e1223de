// Every position of a small board and its distance home.
#include "core/solver/SolverDistanceTable.h"

namespace {

// Fills a byte table outward from the solved arrangement, then answers from it: Distance is one
// lookup, and Solution steps down through the stored distances to zero. Build hands the table out
// only once the search has run dry, and the queries change nothing in it. 0xFF serves twice, as
// the search's test for a position not yet seen and afterwards as the sign of one that cannot be
// solved.
constexpr std::uint8_t Unreached = 0xFF;

// The queue holds each position as four bits a cell and the blank's cell
// above them, so that nothing needs unranking.
constexpr int BlankShift = 4 * TDistanceTable::MaxCells;

// A solved 2 x 2 board packs to 0x3210 with blank cell 3 from bit 40 up; ten cells fill exactly
// the 40 bits below it.
std::uint64_t Packed(const std::uint8_t* tiles, int cells, int blank)
{
    std::uint64_t packed = std::uint64_t(blank) << BlankShift;
    for (int cell = 0; cell < cells; ++cell)
        packed |= std::uint64_t(tiles[cell]) << (4 * cell);
    return packed;
}

} // namespace

TDistanceTable::TDistanceTable(int columns, int rows) : FColumns(columns), FRows(rows)
{
    std::size_t arrangements = 1;
    for (int n = 2; n <= columns * rows; ++n)
        arrangements *= std::size_t(n);
    FDistance.assign(arrangements, Unreached);
}

std::optional<TDistanceTable> TDistanceTable::Build(int columns, int rows, const std::atomic<bool>& cancel)
{
    const int cells = columns * rows;
    // Comes before the constructor, which would otherwise allocate the factorial of the cell
    // count.
    if (cells > MaxCells)
        return std::nullopt;
    TDistanceTable table(columns, rows);

    std::uint8_t tiles[MaxCells];
    // Home has number n in cell n, the blank counting as the last number.
    for (int cell = 0; cell < cells; ++cell)
        tiles[cell] = std::uint8_t(cell);
    table.FDistance[PlacementIndex(tiles, cells, cells)] = 0;
    std::vector<std::uint64_t> queue{Packed(tiles, cells, cells - 1)};

    // Goes by index because push_back may move the queue's storage. Positions come out in order of
    // distance, so the first distance written is the shortest.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        if (head % 4096 == 0 && cancel.load(std::memory_order_relaxed))
            return std::nullopt;
        const std::uint64_t packed = queue[head];
        for (int cell = 0; cell < cells; ++cell)
            tiles[cell] = std::uint8_t((packed >> (4 * cell)) & 15);
        const int blank = int(packed >> BlankShift);
        const std::uint8_t next = std::uint8_t(table.FDistance[PlacementIndex(tiles, cells, cells)] + 1);
        for (const TDirection slide : AllDirections) {
            const int target = BlankTarget(columns, rows, blank, slide);
            if (target < 0)
                continue;
            std::swap(tiles[blank], tiles[target]);
            std::uint8_t& distance = table.FDistance[PlacementIndex(tiles, cells, cells)];
            if (distance == Unreached) {
                distance = next;
                queue.push_back(Packed(tiles, cells, target));
            }
            // Undone so that the next slide starts from the same position.
            std::swap(tiles[blank], tiles[target]);
        }
    }
    return table;
}

int TDistanceTable::Distance(const TSolverPosition& position) const
{
    const int cells = position.CellCount();
    const std::uint8_t distance = FDistance[PlacementIndex(position.Tiles.data(), cells, cells)];
    return distance == Unreached ? -1 : distance;
}

std::vector<TDirection> TDistanceTable::Solution(TSolverPosition position) const
{
    std::vector<TDirection> solution;
    int distance = Distance(position);
    if (distance < 0)
        return solution;
    // Ends because each reached position was first reached from one a slide nearer home, and
    // slides can be reversed.
    while (distance > 0) {
        for (const TDirection slide : AllDirections) {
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
