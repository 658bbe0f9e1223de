// The boards of 16 cells, solved by search under pattern tables.
#include "SolverTestSupport.h"

#include <QtTest>

using namespace SolverTest;

class TestSolverSixteenCells : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetSolverCacheFolder({}); }

    void hintsTakeTheFewestMoves_data() { AddShapeRows({{2, 8, {3, 4}}, {8, 2, {6, 7}}, {4, 4, {1, 3}}}); }
    void hintsTakeTheFewestMoves() { CheckShape(); }

    // Every position near home of the long boards, whose tables serve their
    // blocks turned half round: there a bound that overstates the distance
    // by one, near the blank's home, costs a shortest solution.
    void longPositionsNearHomeTakeTheFewestMoves_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("radius");
        QTest::newRow("2 x 8") << 2 << 8 << 18;
        QTest::newRow("8 x 2") << 8 << 2 << 14;
    }
    void longPositionsNearHomeTakeTheFewestMoves()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, radius);
        const TPositions near = BreadthFirst(columns, rows, radius);
        const std::atomic<bool> cancel{false};
        for (const auto& cells : near.Cells)
            QCOMPARE(FewestMoves(BoardOfCells(columns, rows, cells), cancel).value_or(-1),
                     near.Distance.at(Key(cells)));
    }
};

QTEST_GUILESS_MAIN(TestSolverSixteenCells)
#include "test_solver_sixteen_cells.moc"
