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
};

QTEST_GUILESS_MAIN(TestSolverSixteenCells)
#include "test_solver_sixteen_cells.moc"
