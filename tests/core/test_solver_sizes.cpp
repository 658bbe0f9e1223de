// Repeated hints bring a deal home on every size of board the game deals.
// The boards of 11 to 16 cells, whose tables take longest, have tests of
// their own (test_solver_optimal_sizes, test_solver_sixteen_cells).
#include "SolverTestSupport.h"
#include "core/solver/Solver.h"

#include <QtTest>

using namespace SolverTest;

class TestSolverSizes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetSolverCacheFolder({}); }

    void repeatedHintsSolveEverySize_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        for (int columns = TBoard::MinSide; columns <= TBoard::MaxSide; ++columns)
            for (int rows = TBoard::MinSide; rows <= TBoard::MaxSide; ++rows) {
                const int cells = columns * rows;
                if (cells <= 10 || cells > 16)
                    QTest::addRow("%d x %d", columns, rows) << columns << rows;
            }
    }
    void repeatedHintsSolveEverySize()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        const std::atomic<bool> never{false};
        for (std::uint64_t seed = 1; seed <= 2; ++seed) {
            const TBoard board = Dealt(columns, rows, seed * 1000 + std::uint64_t(columns * 16 + rows));
            const int slides = HintedSlides(board, 100000);
            QVERIFY(slides >= 0);
            QVERIFY(slides >= LowerBound(board));
            if (SolvesOptimally(columns, rows))
                QCOMPARE(slides, FewestMoves(board, never).value_or(-1));
        }
    }
};

QTEST_GUILESS_MAIN(TestSolverSizes)
#include "test_solver_sizes.moc"
