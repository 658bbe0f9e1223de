// The boards of 16 cells, solved by search under pattern tables: hints take
// the fewest moves, as a plain search finds them near home, and repeated
// hints bring deals home in the length the search reports.
#include "SolverTestSupport.h"

#include <QtTest>

using namespace SolverTest;

namespace {

const std::vector<TShapeDeals> Shapes = {{2, 8, {3, 4}}, {8, 2, {6, 7}}, {4, 4, {1, 3}}};

} // namespace

class TestSolverSixteenCells : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetSolverCacheFolder({}); }

    void hintsTakeThePlainSearchsLengthNearHome_data() { AddShapeRows(Shapes); }
    void hintsTakeThePlainSearchsLengthNearHome()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        CheckNearHome(columns, rows);
    }

    void repeatedHintsSolveDealsInTheFewestMoves_data() { AddShapeRows(Shapes); }
    void repeatedHintsSolveDealsInTheFewestMoves()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QList<int>, seeds);
        CheckDeals(columns, rows, seeds);
    }
};

QTEST_GUILESS_MAIN(TestSolverSixteenCells)
#include "test_solver_sixteen_cells.moc"
