// The boards of 12 to 15 cells, solved by search under pattern tables:
// hints take the fewest moves, as a plain search finds them near home, and
// repeated hints bring deals home in the length the search reports.
#include "SolverTestSupport.h"

#include <QtTest>

using namespace SolverTest;

namespace {

const std::vector<TShapeDeals> Shapes = {{3, 4, {1, 2}}, {4, 3, {1, 2}}, {2, 6, {1, 2}}, {6, 2, {1, 2}},
                                          {2, 7, {1, 2}}, {7, 2, {2, 6}}, {3, 5, {1, 4}}, {5, 3, {4, 6}}};

} // namespace

class TestSolverOptimalSizes : public QObject {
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

QTEST_GUILESS_MAIN(TestSolverOptimalSizes)
#include "test_solver_optimal_sizes.moc"
