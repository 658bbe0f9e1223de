// The pattern tables' entries against a breadth-first search written here:
// for every placement of a group's tiles and every free cell of the blank,
// the fewest slides of the group's own tiles that bring it home, the blank
// walking through free cells for nothing. Small boards two cells across,
// where the group's tiles often wall the blank off from part of the board,
// test the sides an entry keeps; a group served through a mirror image
// tests the start with the blank on either side of the group at home.
#include "core/solver/SolverPatternDatabase.h"
#include "core/solver/SolverPosition.h"

#include <QtTest>

#include <array>
#include <deque>
#include <limits>
#include <vector>

namespace {

using TCellMap = std::array<std::uint8_t, TPatternDatabase::MaxCells>;

TCellMap Identity()
{
    TCellMap map{};
    for (size_t cell = 0; cell < map.size(); ++cell)
        map[cell] = std::uint8_t(cell);
    return map;
}

// The placement of `count` tiles with an index, the inverse of
// PlacementIndex: each digit counts the cells left by the tiles before.
std::vector<int> PlacementOf(std::uint32_t index, int count, int cellCount)
{
    std::vector<int> digits(static_cast<size_t>(count));
    for (int j = count - 1; j >= 0; --j) {
        const std::uint32_t radix = std::uint32_t(cellCount - j);
        digits[size_t(j)] = int(index % radix);
        index /= radix;
    }
    std::vector<int> cells;
    std::vector<bool> used(size_t(cellCount), false);
    for (const int digit : digits) {
        int cell = 0;
        for (int left = digit; used[size_t(cell)] || left > 0; ++cell)
            left -= used[size_t(cell)] ? 0 : 1;
        used[size_t(cell)] = true;
        cells.push_back(cell);
    }
    return cells;
}

std::uint32_t IndexOf(const std::vector<int>& cells, int cellCount)
{
    std::uint8_t bytes[TPatternDatabase::MaxCells] = {};
    for (size_t j = 0; j < cells.size(); ++j)
        bytes[j] = std::uint8_t(cells[j]);
    return PlacementIndex(bytes, int(cells.size()), cellCount);
}

// The fewest slides of the group's tiles from every placement and blank
// cell (by placement index, then cell) to the group at home with the blank
// in the free cells it reaches from its own home, or in any free cell.
std::vector<int> Distances(int columns, int rows, const std::vector<std::uint8_t>& group, bool anyBlank)
{
    const int cellCount = columns * rows;
    const int count = int(group.size());
    const std::size_t placements = TPatternDatabase::PlacementCount(cellCount, count);
    constexpr int Unknown = std::numeric_limits<int>::max();
    std::vector<int> distance(placements * size_t(cellCount), Unknown);
    std::deque<std::size_t> queue;
    auto neighbours = [columns, rows](int cell) {
        std::vector<int> next;
        for (const TDirection slide : AllDirections)
            if (const int target = BlankTarget(columns, rows, cell, slide); target >= 0)
                next.push_back(target);
        return next;
    };
    // The blank walks for nothing: the start's free cells reached from home
    // come first, at no cost.
    const std::vector<int> home(group.begin(), group.end());
    const std::uint32_t homeIndex = IndexOf(home, cellCount);
    for (int cell = 0; cell < cellCount; ++cell) {
        const bool free = std::find(home.begin(), home.end(), cell) == home.end();
        if (free && (anyBlank || cell == cellCount - 1)) {
            distance[homeIndex * size_t(cellCount) + size_t(cell)] = 0;
            queue.push_back(homeIndex * size_t(cellCount) + size_t(cell));
        }
    }
    while (!queue.empty()) {
        const std::size_t state = queue.front();
        queue.pop_front();
        const std::uint32_t index = std::uint32_t(state / size_t(cellCount));
        const int blank = int(state % size_t(cellCount));
        const int here = distance[state];
        const std::vector<int> cells = PlacementOf(index, count, cellCount);
        for (const int next : neighbours(blank)) {
            std::vector<int> moved = cells;
            const auto tile = std::find(moved.begin(), moved.end(), next);
            const int cost = tile == moved.end() ? 0 : 1;
            if (tile != moved.end())
                *tile = blank;
            const std::size_t reached = IndexOf(moved, cellCount) * size_t(cellCount) + size_t(next);
            if (distance[reached] <= here + cost)
                continue;
            distance[reached] = here + cost;
            if (cost == 0)
                queue.push_front(reached);
            else
                queue.push_back(reached);
        }
    }
    return distance;
}

struct TCase {
    int Columns;
    int Rows;
    TPatternDatabase::TLayout Layout;
    int Table;
    bool AnyBlank;
};

// A layout of one group and single tiles for the rest, with the group seen
// through a symmetry in a second sum when `image` is given.
TPatternDatabase::TLayout OneGroup(int columns, int rows, const std::vector<std::uint8_t>& group)
{
    TPatternDatabase::TLayout layout;
    layout.Groups.push_back(group);
    TPatternDatabase::TPartition partition{{0, group, Identity()}};
    for (int tile = 0; tile < columns * rows - 1; ++tile)
        if (std::find(group.begin(), group.end(), tile) == group.end()) {
            layout.Groups.push_back({std::uint8_t(tile)});
            partition.push_back({int(layout.Groups.size()) - 1, {std::uint8_t(tile)}, Identity()});
        }
    layout.Partitions.push_back(partition);
    return layout;
}

} // namespace

Q_DECLARE_METATYPE(TCase)

class TestSolverTables : public QObject {
    Q_OBJECT
private slots:
    void entriesHoldTheFewestSlidesOfTheGroup_data()
    {
        QTest::addColumn<TCase>("given");
        QTest::newRow("2 x 4, three tiles") << TCase{2, 4, OneGroup(2, 4, {0, 1, 2}), 0, false};
        QTest::newRow("3 x 3, four tiles") << TCase{3, 3, OneGroup(3, 3, {0, 1, 3, 4}), 0, false};
        QTest::newRow("2 x 6, five tiles") << TCase{2, 6, OneGroup(2, 6, {2, 3, 4, 5, 7}), 0, false};
        QTest::newRow("3 x 4, five tiles") << TCase{3, 4, OneGroup(3, 4, {0, 1, 2, 3, 6}), 0, false};
        // Thirteen free cells: entries hold the value alone.
        QTest::newRow("4 x 4, three tiles") << TCase{4, 4, OneGroup(4, 4, {0, 1, 4}), 0, false};
        // The second row of a 2 x 4 board at home cuts the board in two;
        // turned upside down it is the third row, whose blank home lies on
        // the other side, so the table counts the group home with the blank
        // on either.
        TPatternDatabase::TLayout halves = OneGroup(2, 4, {2, 3});
        TCellMap upsideDown{};
        for (int cell = 0; cell < 8; ++cell)
            upsideDown[size_t(cell)] = std::uint8_t(cell % 2 + (3 - cell / 2) * 2);
        TPatternDatabase::TPartition turned{{0, {4, 5}, upsideDown}};
        for (const std::uint8_t tile : {0, 1, 2, 3, 6}) {
            halves.Groups.push_back({tile});
            turned.push_back({int(halves.Groups.size()) - 1, {tile}, Identity()});
        }
        halves.Partitions.push_back(turned);
        QTest::newRow("2 x 4, a row served upside down") << TCase{2, 4, halves, 0, true};
        QTest::newRow("2 x 4, a row seen one way") << TCase{2, 4, OneGroup(2, 4, {2, 3}), 0, false};
    }
    void entriesHoldTheFewestSlidesOfTheGroup()
    {
        QFETCH(TCase, given);
        const std::atomic<bool> never{false};
        const auto tables = TPatternDatabase::Build(given.Columns, given.Rows, given.Layout, never);
        QVERIFY(tables);
        const auto& group = given.Layout.Groups[size_t(given.Table)];
        const auto& table = tables->Tables()[size_t(given.Table)];
        const int cellCount = given.Columns * given.Rows;
        const int count = int(group.size());
        const int sideBits = TPatternDatabase::SideBits(cellCount, count);
        const std::vector<int> distance = Distances(given.Columns, given.Rows, group, given.AnyBlank);
        QCOMPARE(table.size(), TPatternDatabase::PlacementCount(cellCount, count));
        bool walledOff = false;
        for (std::uint32_t index = 0; index < table.size(); ++index) {
            const std::vector<int> cells = PlacementOf(index, count, cellCount);
            QCOMPARE(IndexOf(cells, cellCount), index);
            std::uint8_t bytes[TPatternDatabase::MaxCells] = {};
            for (int j = 0; j < count; ++j)
                bytes[j] = std::uint8_t(cells[size_t(j)]);
            int least = std::numeric_limits<int>::max();
            for (int blank = 0; blank < cellCount; ++blank)
                if (std::find(cells.begin(), cells.end(), blank) == cells.end())
                    least = std::min(least, distance[index * size_t(cellCount) + size_t(blank)]);
            QVERIFY(least < std::numeric_limits<int>::max());
            for (int blank = 0; blank < cellCount; ++blank) {
                if (std::find(cells.begin(), cells.end(), blank) != cells.end())
                    continue;
                const int fewest = distance[index * size_t(cellCount) + size_t(blank)];
                walledOff = walledOff || fewest > least;
                // Beside its least value an entry tells the cells from which
                // the blank reaches it; from the others it counts one more,
                // still no more than the fewest.
                const int expected = sideBits == 0 ? least : (fewest == least ? least : least + 1);
                const int value = TPatternDatabase::EntryValue(table[index], sideBits, bytes, count, blank);
                if (value != expected)
                    QFAIL(qPrintable(QString("placement %1, blank %2: %3, expected %4 (fewest %5)")
                                         .arg(index)
                                         .arg(blank)
                                         .arg(value)
                                         .arg(expected)
                                         .arg(fewest)));
            }
        }
        // The sides mattered somewhere.
        QVERIFY(walledOff);
    }
};

QTEST_GUILESS_MAIN(TestSolverTables)
#include "test_solver_tables.moc"
