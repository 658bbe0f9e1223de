// The search itself, under deliberately weak tables, against the distances
// of a breadth-first search written here: weak bounds make long searches of
// many rounds, where the bounds learned, the slides ruled out through a
// child's bound and the rounds shared by the cores all come into play.
#include "SolverTestSupport.h"
#include "core/solver/SolverPatternDatabase.h"
#include "core/solver/SolverSearch.h"

#include <QtTest>

using namespace SolverTest;

namespace {

// Groups of one tile each, and pairs of tiles: two sums, each little more
// than the tiles' distances from home.
TPatternDatabase::TLayout WeakLayout(int columns, int rows)
{
    const int tiles = columns * rows - 1;
    TPatternDatabase::TLayout layout;
    std::array<std::uint8_t, TPatternDatabase::MaxCells> same{};
    for (size_t cell = 0; cell < same.size(); ++cell)
        same[cell] = std::uint8_t(cell);
    auto add = [&layout, &same](std::vector<std::uint8_t> group, TPatternDatabase::TPartition& partition) {
        layout.Groups.push_back(group);
        partition.push_back({int(layout.Groups.size()) - 1, group, same});
    };
    TPatternDatabase::TPartition singles;
    TPatternDatabase::TPartition pairs;
    for (int tile = 0; tile < tiles; ++tile)
        add({std::uint8_t(tile)}, singles);
    for (int tile = 0; tile < tiles; tile += 2)
        add(tile + 1 < tiles ? std::vector<std::uint8_t>{std::uint8_t(tile), std::uint8_t(tile + 1)}
                             : std::vector<std::uint8_t>{std::uint8_t(tile)},
            pairs);
    layout.Partitions = {singles, pairs};
    return layout;
}

} // namespace

class TestSolverSearch : public QObject {
    Q_OBJECT
private slots:
    // The farthest positions of a 3 x 3 board, and a sample of the rest:
    // each solution legal, and as short as the breadth-first distance.
    void weakTablesStillGiveShortestSolutions()
    {
        const std::atomic<bool> never{false};
        const auto tables = TPatternDatabase::Build(3, 3, WeakLayout(3, 3), never);
        QVERIFY(tables);
        const TPositions all = BreadthFirst(3, 3);
        QCOMPARE(int(all.Cells.size()), 181440);
        std::uint64_t most = 0;
        for (size_t i = 0; i < all.Cells.size(); ++i) {
            const int distance = all.Distance.at(Key(all.Cells[i]));
            if (distance < 29 && i % 97 != 0)
                continue;
            const TBoard board = BoardOfCells(3, 3, all.Cells[i]);
            const auto start = SolverPositionOf(board);
            QVERIFY(start);
            std::uint64_t nodes = 0;
            const auto solution = ShortestSolution(*tables, *start, never, &nodes);
            QVERIFY(solution);
            QCOMPARE(int(solution->size()), distance);
            TBoard played = board;
            for (const TDirection slide : *solution)
                QVERIFY(played.Slide(slide));
            QVERIFY(played.IsSolved());
            most = std::max(most, nodes);
        }
        // Long enough to learn bounds and to share rounds between cores.
        QVERIFY(most > 20000);
    }
};

QTEST_GUILESS_MAIN(TestSolverSearch)
#include "test_solver_search.moc"
