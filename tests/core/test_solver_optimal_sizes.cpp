// The boards of 12 to 15 cells, solved by search under pattern tables.
#include "SolverTestSupport.h"

#include <QtTest>

using namespace SolverTest;

class TestSolverOptimalSizes : public QObject {
    Q_OBJECT
private slots:
    // Runs before the first row, so every shape is solved with the cache folder name set to empty.
    void initTestCase() { SetSolverCacheFolder({}); }

    void hintsTakeTheFewestMoves_data()
    {
        // Each shape comes with its transpose, such as 3 x 4 and 4 x 3. The boards have 12, 14 or
        // 15 cells.
        AddShapeRows({{3, 4, {1, 2}},
                      {4, 3, {1, 2}},
                      {2, 6, {1, 2}},
                      {6, 2, {1, 2}},
                      {2, 7, {1, 2}},
                      {7, 2, {2, 6}},
                      {3, 5, {1, 4}},
                      {5, 3, {4, 6}}});
    }
    void hintsTakeTheFewestMoves() { CheckShape(); }
};

QTEST_GUILESS_MAIN(TestSolverOptimalSizes)
#include "test_solver_optimal_sizes.moc"
