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

    // Large boards are solved line by line, not by the fewest moves, but a
    // hint is advice: the way repeated hints follow stays within a few times
    // the lower bound. Whole solutions, each slide checked on the board.
    void largeBoardsComeHomeWithinAFewTimesTheBound_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<double>("ratio"); // the most, over five deals together
        // When written: 2.19 and 2.47 with three cores, 2.19 and 2.53 on one
        // (before the side-by-side placements and the cut stretches, 2.71
        // and 2.76).
        QTest::newRow("8 x 8") << 8 << 2.4;
        QTest::newRow("15 x 15") << 15 << 2.7;
    }
    void largeBoardsComeHomeWithinAFewTimesTheBound()
    {
        QFETCH(int, side);
        QFETCH(double, ratio);
        const std::atomic<bool> never{false};
        double slides = 0;
        double bound = 0;
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            TBoard board = Dealt(side, side, seed);
            bound += LowerBound(board);
            const auto solution = Solve(board, never);
            QVERIFY(solution);
            for (const TDirection slide : *solution)
                QVERIFY(board.Slide(slide));
            QVERIFY(board.IsSolved());
            slides += double(solution->size());
        }
        qDebug("%d x %d: %.3f times the bound", side, side, slides / bound);
        QVERIFY(slides <= ratio * bound);
    }
};

QTEST_GUILESS_MAIN(TestSolverSizes)
#include "test_solver_sizes.moc"
