// Hints and the fewest possible moves, checked against plain searches
// written here; cancelling; several callers at once; boards without a
// solution.
#include "SolverTestSupport.h"
#include "core/solver/HintPlanner.h"
#include "core/solver/Solver.h"

#include <QtTest>
#include <chrono>
#include <thread>

using namespace SolverTest;
using namespace std::chrono_literals;

namespace {

using TClock = std::chrono::steady_clock;

// A search started on a worker thread, to be cancelled from the test.
template <class TResult> struct TCancelledRun {
    // Atomic because the test sets it while the worker is reading it.
    std::atomic<bool> Cancel{false};
    TResult Result{};
    // Time from setting the flag to the call's return. It is negative when the call had already
    // finished by itself, so callers also look at Result to see that the cancel took effect.
    TClock::duration Lag{};

    // Starts the call on a worker, waits for the given time so that it is well under way, sets the
    // flag and joins. Returns only once the worker has ended, so a call may capture the caller's
    // locals by reference.
    template <class TCall> void Run(TCall call, std::chrono::milliseconds before)
    {
        TClock::time_point returned;
        std::thread worker([&] {
            Result = call(Cancel);
            returned = TClock::now();
        });
        std::this_thread::sleep_for(before);
        const auto cancelled = TClock::now();
        Cancel = true;
        // The join must come before Lag is worked out: the worker writes Result and the return
        // time without a lock, and only the join makes them readable here.
        worker.join();
        Lag = returned - cancelled;
    }
};

// The searches look at their flag every few thousand positions, a fraction
// of a millisecond; a second is plenty even under the sanitizers.
constexpr auto Prompt = 1s;

} // namespace

class TestSolver : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this slot by its name, once, before the first test. Setting the folder later
    // could let a table be read or written before then.
    void initTestCase()
    {
        // Every table here is built afresh; nothing goes to the user's cache.
        SetSolverCacheFolder({});
    }

    void smallBoardsTakeTheFewestMoves_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        // Half of all orders can be reached, so the number of positions is (columns * rows)! / 2:
        // 4! / 2 = 12 for 2 x 2 and 9! / 2 = 181440 for 3 x 3.
        QTest::addColumn<int>("positions");
        QTest::addColumn<int>("hintEvery"); // follow hints from every n-th position
        QTest::newRow("2 x 2") << 2 << 2 << 12 << 1;
        QTest::newRow("2 x 3") << 2 << 3 << 360 << 1;
        QTest::newRow("3 x 2") << 3 << 2 << 360 << 1;
        // Following hints all the way home costs far more than one query, so the larger boards are
        // sampled: every 37th of 20160 positions makes 545.
        QTest::newRow("2 x 4") << 2 << 4 << 20160 << 37;
        QTest::newRow("3 x 3") << 3 << 3 << 181440 << 61;
    }
    void smallBoardsTakeTheFewestMoves()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, positions);
        QFETCH(int, hintEvery);
        const TPositions all = BreadthFirst(columns, rows);
        QCOMPARE(int(all.Cells.size()), positions);
        // A breadth-first search finds positions in order of distance, so the last one found is
        // among the farthest.
        const int farthest = all.Distance.at(Key(all.Cells.back()));
        const std::atomic<bool> cancel{false};
        for (size_t i = 0; i < all.Cells.size(); ++i) {
            const TBoard board = BoardOfCells(columns, rows, all.Cells[i]);
            const int distance = all.Distance.at(Key(all.Cells[i]));
            // No answer is turned into -1, which is no possible distance, so a missing result
            // fails with a readable number.
            QCOMPARE(FewestMoves(board, cancel).value_or(-1), distance);
            // Besides the sample, every position at the greatest distance is followed, so the
            // longest solutions are tried whatever the step.
            if (i % size_t(hintEvery) == 0 || distance == farthest)
                QCOMPARE(HintedSlides(board, distance + 1), distance);
        }
    }

    // Every position up to 12 slides from home: there the tables' sums come
    // nearest the true distance, and a sum that overstates it by one costs a
    // shortest solution.
    void fourByFourPositionsNearHomeTakeTheFewestMoves()
    {
        const TPositions near = BreadthFirst(4, 4, 12);
        const std::atomic<bool> cancel{false};
        for (const auto& cells : near.Cells)
            QCOMPARE(FewestMoves(BoardOfCells(4, 4, cells), cancel).value_or(-1), near.Distance.at(Key(cells)));
    }

    // Positions some 20 to 40 slides from home, where the plain search takes
    // well under a second.
    void fourByFourHintsTakeThePlainSearchsLength_data()
    {
        QTest::addColumn<QList<int>>("cells");
        QTest::newRow("a") << QList<int>{2, 9, 3, 4, 1, 6, 7, 8, 13, 15, 0, 11, 10, 14, 5, 12};
        QTest::newRow("b") << QList<int>{5, 1, 2, 3, 6, 7, 4, 11, 0, 13, 14, 8, 10, 9, 15, 12};
        QTest::newRow("c") << QList<int>{6, 9, 2, 4, 1, 10, 3, 7, 0, 14, 13, 8, 11, 5, 12, 15};
        QTest::newRow("d") << QList<int>{6, 7, 4, 8, 13, 1, 5, 12, 2, 9, 3, 10, 14, 11, 15, 0};
        QTest::newRow("e") << QList<int>{9, 3, 4, 8, 5, 1, 14, 11, 13, 2, 10, 7, 15, 0, 6, 12};
        QTest::newRow("f") << QList<int>{8, 10, 2, 3, 1, 12, 4, 7, 5, 6, 15, 14, 9, 11, 13, 0};
        QTest::newRow("g") << QList<int>{3, 2, 7, 10, 1, 4, 8, 12, 9, 14, 11, 6, 5, 13, 15, 0};
        QTest::newRow("h") << QList<int>{5, 6, 1, 4, 7, 0, 2, 10, 9, 8, 13, 3, 12, 15, 11, 14};
    }
    void fourByFourHintsTakeThePlainSearchsLength()
    {
        QFETCH(QList<int>, cells);
        const TBoard board = BoardOfCells(4, 4, cells);
        // The plain search is the yardstick: the solver's count and the slides made by following
        // hints must both equal its length, and the lower bound may not exceed it.
        const int shortest = TPlainSearch(board).ShortestLength();
        const std::atomic<bool> cancel{false};
        QCOMPARE(FewestMoves(board, cancel).value_or(-1), shortest);
        QCOMPARE(HintedSlides(board, shortest + 1), shortest);
        QVERIFY(LowerBound(board) <= shortest);
    }

    void aCancelledSearchGivesNothingPromptly()
    {
        const std::atomic<bool> never{false};
        QVERIFY(BuildPatternTables(4, 4, never));
        // 64 slides from home: a search of a second or more.
        const TBoard board = BoardOfCells(4, 4, std::vector<int>{15, 7, 9, 5, 11, 13, 10, 12, 8, 2, 14, 6, 1, 4, 3, 0});
        TCancelledRun<std::optional<std::vector<TDirection>>> solve;
        solve.Run([&board](const std::atomic<bool>& cancel) { return Solve(board, cancel); }, 20ms);
        QVERIFY(!solve.Result);
        QVERIFY(solve.Lag < Prompt);

        TCancelledRun<std::optional<int>> fewest;
        fewest.Run([&board](const std::atomic<bool>& cancel) { return FewestMoves(board, cancel); }, 20ms);
        QVERIFY(!fewest.Result);
        QVERIFY(fewest.Lag < Prompt);

        // A flag set beforehand stops every kind of board at once.
        const std::atomic<bool> cancelled{true};
        THintPlanner planner;
        QVERIFY(!planner.NextSlide(board, cancelled));
        QVERIFY(!Solve(Dealt(15, 15, 1), cancelled));
    }

    // The game searches a deal's fewest moves and its first hint at once: a
    // second caller for a position being searched waits for that search,
    // gives up on its own flag while it waits, and searches for itself when
    // the search it waits for is given up.
    void aSecondCallerWaitsForTheSearchUnderWay()
    {
        const std::atomic<bool> never{false};
        QVERIFY(BuildPatternTables(4, 4, never));
        const TBoard board = BoardOfCells(4, 4, std::vector<int>{15, 7, 9, 5, 11, 13, 10, 12, 8, 2, 14, 6, 1, 4, 3, 0});
        std::atomic<bool> stopFirst{false};
        std::optional<int> firstMoves;
        std::thread first([&] { firstMoves = FewestMoves(board, stopFirst); });
        std::this_thread::sleep_for(20ms);

        TCancelledRun<std::optional<std::vector<TDirection>>> waiting;
        waiting.Run([&board](const std::atomic<bool>& cancel) { return Solve(board, cancel); }, 20ms);
        QVERIFY(!waiting.Result);
        QVERIFY(waiting.Lag < Prompt);

        std::optional<std::vector<TDirection>> solution;
        std::thread second([&] { solution = Solve(board, never); });
        std::this_thread::sleep_for(20ms);
        stopFirst = true;
        first.join();
        second.join();
        QVERIFY(!firstMoves);
        QVERIFY(solution);
        TBoard played = board;
        for (const TDirection slide : *solution)
            QVERIFY(played.Slide(slide));
        QVERIFY(played.IsSolved());
        QCOMPARE(int(solution->size()), 64);
        // Kept: asked again, the answer needs no search, nor even a flag
        // that lets one run.
        const std::atomic<bool> cancelled{true};
        QCOMPARE(FewestMoves(board, cancelled).value_or(-1), 64);
    }

    void aCancelledBuildLeavesNoTablesAndCanBeRedone()
    {
        TCancelledRun<bool> build;
        // The build has to take longer than these 5 ms, or it would succeed and the check of
        // Result below would fail.
        build.Run([](const std::atomic<bool>& cancel) { return BuildPatternTables(2, 6, cancel); }, 5ms);
        QVERIFY(!build.Result);
        QVERIFY(build.Lag < Prompt);
        // A build cut short must not count as ready, or later searches would read half-filled
        // tables.
        QVERIFY(!PatternTablesReady(2, 6));

        // The transposed shape shares the tables.
        const std::atomic<bool> never{false};
        // Building again right after the cancel also shows that the broken-off build left nothing
        // behind that blocks the next one.
        QVERIFY(BuildPatternTables(6, 2, never));
        QVERIFY(PatternTablesReady(2, 6));
        QVERIFY(PatternTablesReady(6, 2));
    }

    void aCallerWaitingForTablesCanGiveUp()
    {
        const std::atomic<bool> never{false};
        bool built = false;
        std::thread builder([&] { built = BuildPatternTables(2, 7, never); });
        // Gives the builder a head start, so that the second caller finds the tables under
        // construction and waits for them. It asks for 7 x 2, which uses the same tables as 2 x 7.
        std::this_thread::sleep_for(10ms);
        TCancelledRun<bool> waiting;
        waiting.Run([](const std::atomic<bool>& cancel) { return BuildPatternTables(7, 2, cancel); }, 10ms);
        QVERIFY(waiting.Lag < Prompt);
        // The flag built is a plain bool written by the other thread, so it may be read only after
        // this join. The builder has its own flag, never set, and must finish although the waiting
        // caller gave up.
        builder.join();
        QVERIFY(built);
        QVERIFY(!waiting.Result);
        QVERIFY(PatternTablesReady(7, 2));
    }

    void searchesAtOnceShareTheTablesBeingBuilt()
    {
        // Positions 30 random slides from home, so that the plain search can
        // check them; the 3 x 4 tables are not built yet when all four start.
        QVERIFY(!PatternTablesReady(3, 4));
        std::vector<TBoard> boards;
        std::mt19937 random(7);
        const std::vector<int> solved{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0};
        for (int i = 0; i < 4; ++i) {
            TBoard board = BoardOfCells(i % 2 ? 4 : 3, i % 2 ? 3 : 4, solved);
            for (int made = 0; made < 30;)
                made += board.Slide(TDirection(1 + random() % 4));
            boards.push_back(board);
        }
        std::vector<std::optional<std::vector<TDirection>>> solutions(boards.size());
        {
            std::vector<std::jthread> searches;
            for (size_t i = 0; i < boards.size(); ++i)
                searches.emplace_back([&, i] {
                    const std::atomic<bool> never{false};
                    solutions[i] = Solve(boards[i], never);
                });
        }
        for (size_t i = 0; i < boards.size(); ++i) {
            QVERIFY(solutions[i]);
            TBoard board = boards[i];
            for (const TDirection slide : *solutions[i])
                QVERIFY(board.Slide(slide));
            QVERIFY(board.IsSolved());
            QCOMPARE(int(solutions[i]->size()), TPlainSearch(boards[i]).ShortestLength());
        }
    }

    void boardsWithoutASolutionGiveNothing_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("cells");
        // Exchanging two tiles makes an even order odd, and no series of slides that returns the
        // blank to its corner can undo that.
        QTest::newRow("3 x 3, two tiles exchanged") << 3 << 3 << QList<int>{2, 1, 3, 4, 5, 6, 7, 8, 0};
        QTest::newRow("4 x 4, two tiles exchanged")
            << 4 << 4 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14, 0};
        // The blank is one slide from its corner here, so the check must take its place into
        // account and not just count inversions as if it were home.
        QTest::newRow("2 x 7, two tiles exchanged, blank away")
            << 2 << 7 << QList<int>{2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 13};
        QTest::newRow("a number twice") << 3 << 3 << QList<int>{1, 1, 3, 4, 5, 6, 7, 8, 0};
        // A 2 x 2 board holds the numbers 1 to 4, the blank being 4, so a 7 belongs to no cell.
        QTest::newRow("a number out of range") << 2 << 2 << QList<int>{1, 2, 7, 0};
        QTest::newRow("not dealt") << 4 << 4 << QList<int>{};
    }
    void boardsWithoutASolutionGiveNothing()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QList<int>, cells);
        TBoard board(columns, rows);
        // An empty list stands for a board left as it was constructed, with every cell 0.
        if (!cells.isEmpty())
            board = BoardOfCells(columns, rows, cells);
        const std::atomic<bool> never{false};
        QVERIFY(!Solve(board, never));
        QVERIFY(!FewestMoves(board, never));
        THintPlanner planner;
        QVERIFY(!planner.NextSlide(board, never));
    }

    void aLargeBoardWithoutASolutionGivesNothing()
    {
        TBoard board = Dealt(15, 15, 3);
        // Kept aside because the next line overwrites the cell. The exchange leaves every number
        // present once, so only the parity of the order shows that the board cannot be solved.
        const std::uint8_t first = board.Cell(0, 0);
        board.SetCell(0, 0, board.Cell(1, 0));
        board.SetCell(1, 0, first);
        const std::atomic<bool> never{false};
        QVERIFY(!Solve(board, never));
    }

    void aSolvedBoardNeedsNoSlide_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("3 x 3") << 3 << 3;
        QTest::newRow("4 x 4") << 4 << 4;
        QTest::newRow("15 x 15") << 15 << 15;
    }
    void aSolvedBoardNeedsNoSlide()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        TBoard board(columns, rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                board.SetCell(c, r, board.HomeNumber(c, r));
        const std::atomic<bool> never{false};
        const auto solution = Solve(board, never);
        // A solved board gives a solution with no slides, which is different from no solution at
        // all; callers must test for the value before its length.
        QVERIFY(solution && solution->empty());
        // FewestMoves answers only for the shapes that SolvesOptimally accepts. For the others it
        // gives nothing, even when the board is already home.
        QCOMPARE(FewestMoves(board, never).value_or(-1), SolvesOptimally(columns, rows) ? 0 : -1);
        THintPlanner planner;
        // The planner gives no slide here, just as for a board that cannot be solved, so its
        // answer alone does not tell the two apart.
        QVERIFY(!planner.NextSlide(board, never));
        QCOMPARE(LowerBound(board), 0);
    }

    void theLowerBoundCountsDistancesAndConflicts_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<int>("bound");
        QTest::newRow("one slide from home")
            << 4 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 15} << 1;
        // The blank is not counted: only the 5 is away from home, one column and one row, which
        // makes 2. Counting the blank as well would overstate the slides needed.
        QTest::newRow("blank away, tiles home") << 3 << QList<int>{1, 2, 3, 4, 0, 6, 7, 8, 5} << 2;
        QTest::newRow("two swapped in a row") << 3 << QList<int>{2, 1, 3, 4, 5, 6, 7, 8, 0} << 4;
        QTest::newRow("two swapped in a column") << 3 << QList<int>{4, 2, 3, 1, 5, 6, 7, 8, 0} << 4;
        // The 3 and the 1 are two columns from home each, making 4. Two of the three tiles must
        // also leave the row to let the others pass, at two slides each, which brings the bound to
        // 8.
        QTest::newRow("a row reversed") << 3 << QList<int>{3, 2, 1, 4, 5, 6, 7, 8, 0} << 8;
        QTest::newRow("conflicts in a row and a column") << 3 << QList<int>{2, 1, 3, 7, 5, 6, 4, 8, 0} << 8;
        // The distances are 1 for the 4, 1 for the 1 and 2 for the 2, making 4. The 4 and the 1
        // share a row, but it is not the home row of the 4, so nothing is added.
        QTest::newRow("tiles of other rows do not conflict") << 3 << QList<int>{4, 1, 3, 2, 5, 6, 7, 8, 0} << 4;
    }
    void theLowerBoundCountsDistancesAndConflicts()
    {
        QFETCH(int, columns);
        QFETCH(QList<int>, cells);
        QFETCH(int, bound);
        // All the boards in the table are square, so the columns serve as rows too.
        QCOMPARE(LowerBound(BoardOfCells(columns, columns, cells)), bound);
    }

    void hintsFollowOnePlanUntilTheBoardLeavesIt()
    {
        TBoard board = Dealt(9, 9, 5);
        const std::atomic<bool> never{false};
        THintPlanner planner;
        for (int hint = 0; hint < 5; ++hint) {
            const auto slide = planner.NextSlide(board, never);
            QVERIFY(slide && board.Slide(*slide));
        }
        const std::size_t left = planner.SlidesLeft();
        QVERIFY(left > 0);
        // The next planned slide, made by the player, keeps the plan.
        THintPlanner peek = planner;
        const auto planned = peek.NextSlide(board, never);
        QVERIFY(planned && board.Slide(*planned));
        QVERIFY(planner.NextSlide(board, never));
        QCOMPARE(planner.SlidesLeft(), left - 2);
        // A slide of the player's own leaves the plan: the next hint plans
        // afresh from there, and repeated hints still bring the board home.
        for (const TDirection own : AllDirections)
            if (board.Slide(own))
                break;
        QVERIFY(HintedSlides(board, 100000) > 0);
    }
};

QTEST_GUILESS_MAIN(TestSolver)
#include "test_solver.moc"
