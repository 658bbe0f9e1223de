// The boards of 11 to 16 cells, solved by search under pattern tables:
// hints take the fewest moves, as a plain search finds them near home, and
// repeated hints bring deals home in the length the search reports.
#include "SolverTestSupport.h"
#include "core/Solver.h"

#include <QtTest>
#include <random>

using namespace SolverTest;

namespace {

void AddShapes()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("seeds");
    // Deals whose search takes a moment: on the long thin boards some deals
    // take the search minutes.
    const struct {
        int Columns, Rows;
        QList<int> Seeds;
    } shapes[] = {{3, 4, {1, 2}}, {4, 3, {1, 2}}, {2, 6, {1, 2}}, {6, 2, {1, 2}}, {2, 7, {1, 2}}, {7, 2, {2, 6}},
                  {3, 5, {1, 4}}, {5, 3, {4, 6}}, {2, 8, {3, 4}}, {8, 2, {6, 7}}, {4, 4, {1, 3}}};
    for (const auto& shape : shapes)
        QTest::addRow("%d x %d", shape.Columns, shape.Rows) << shape.Columns << shape.Rows << shape.Seeds;
}

} // namespace

class TestSolverOptimalSizes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetSolverCacheFolder({}); }

    void hintsTakeThePlainSearchsLengthNearHome_data() { AddShapes(); }
    void hintsTakeThePlainSearchsLengthNearHome()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        const std::atomic<bool> never{false};
        std::mt19937 random(std::uint32_t(columns * 16 + rows));
        for (const int walk : {16, 24}) {
            TBoard board(columns, rows);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c)
                    board.SetCell(c, r, board.HomeNumber(c, r));
            for (int made = 0; made < walk;)
                made += board.Slide(std::uint8_t(1 + random() % 4));
            const int shortest = TPlainSearch(board).ShortestLength();
            QCOMPARE(FewestMoves(board, never).value_or(-1), shortest);
            QCOMPARE(HintedSlides(board, shortest + 1), shortest);
        }
    }

    void repeatedHintsSolveDealsInTheFewestMoves_data() { AddShapes(); }
    void repeatedHintsSolveDealsInTheFewestMoves()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QList<int>, seeds);
        const std::atomic<bool> never{false};
        for (const int seed : seeds) {
            const TBoard board = Dealt(columns, rows, std::uint64_t(seed * 1000 + columns * 16 + rows));
            const int fewest = FewestMoves(board, never).value_or(-1);
            QVERIFY(fewest >= LowerBound(board));
            QCOMPARE(HintedSlides(board, fewest + 1), fewest);
        }
    }
};

QTEST_GUILESS_MAIN(TestSolverOptimalSizes)
#include "test_solver_optimal_sizes.moc"
