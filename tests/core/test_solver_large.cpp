// The fast solver of the boards past 16 cells: whole solutions from deals
// and from the positions that make a line-by-line placement work hardest,
// hints that go on after the player's own slides, cancelling mid-way, and
// the cutting of wasted stretches out of a solution.
#include "SolverTestSupport.h"
#include "core/solver/Solver.h"
#include "core/solver/SolverPosition.h"
#include "core/solver/SolverShortcuts.h"

#include <QtTest>
#include <chrono>
#include <random>
#include <thread>

using namespace SolverTest;
using namespace std::chrono_literals;

namespace {

TBoard SolvedBoard(int columns, int rows)
{
    TBoard board(columns, rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            board.SetCell(c, r, board.HomeNumber(c, r));
    return board;
}

void Exchange(TBoard& board, int c1, int r1, int c2, int r2)
{
    const std::uint8_t first = board.Cell(c1, r1);
    board.SetCell(c1, r1, board.Cell(c2, r2));
    board.SetCell(c2, r2, first);
}

// The positions a line-by-line placement finds hardest, each one that can
// be solved.
enum class TCorner {
    Deal, // a deal of the game's own
    LineEndsExchanged, // the last two tiles of the top row, and of the left column, in each other's homes
    LineStartsExchanged, // the same with the first two of the top row and of the left column below it
    BlankFarAway, // solved, but the blank walked to the top-left corner
    TurnedRound, // every tile where the tile opposite it belongs
};

TBoard Position(int columns, int rows, TCorner corner)
{
    TBoard board = SolvedBoard(columns, rows);
    switch (corner) {
    case TCorner::Deal: return Dealt(columns, rows, std::uint64_t(columns * 100 + rows));
    case TCorner::LineEndsExchanged:
        // Two exchanges keep the board solvable.
        Exchange(board, columns - 2, 0, columns - 1, 0);
        Exchange(board, 0, rows - 2, 0, rows - 1);
        return board;
    case TCorner::LineStartsExchanged:
        Exchange(board, 0, 0, 1, 0);
        if (rows >= 3)
            Exchange(board, 0, 1, 0, 2);
        else
            Exchange(board, 1, 1, 2, 1);
        return board;
    case TCorner::BlankFarAway:
        for (int c = columns - 1; c > 0; --c)
            board.Slide(sdRight);
        for (int r = rows - 1; r > 0; --r)
            board.Slide(sdDown);
        return board;
    case TCorner::TurnedRound: {
        const int cells = columns * rows;
        for (int cell = 0; cell < cells; ++cell)
            board.SetCell(cell % columns, cell / columns, std::uint8_t(cells - cell));
        // One exchange of two tiles more where the turn cannot be solved.
        if (!CanBeSolved(*SolverPositionOf(board)))
            Exchange(board, 1, 0, 2, 0);
        return board;
    }
    }
    return board;
}

// Makes every slide on the board; false when one cannot be made.
bool Made(TBoard& board, const std::vector<TDirection>& slides)
{
    for (const TDirection slide : slides)
        if (!board.Slide(slide))
            return false;
    return true;
}

TSolverPosition Moved(TSolverPosition position, const std::vector<TDirection>& slides)
{
    for (const TDirection slide : slides)
        if (!position.Slide(slide))
            qFatal("a slide off the board");
    return position;
}

// The slides that walk the blank round the 2 x 2 block to its upper left
// once: up, left, down, right as the blank goes. Three rounds bring every
// tile back.
std::vector<TDirection> RoundTheBlock()
{
    // The blank goes up, then left, then down, then right: the tiles slide
    // the other way.
    return {sdDown, sdRight, sdUp, sdLeft};
}

} // namespace

class TestSolverLarge : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetSolverCacheFolder({}); }

    void everySolutionIsLegalAndComplete_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("corner");
        const int shapes[][2] = {{3, 6}, {6, 3}, {2, 9},  {9, 2},  {2, 15}, {15, 2}, {4, 5},
                                 {5, 4}, {5, 5}, {3, 15}, {15, 3}, {7, 11}, {8, 8},  {15, 15}};
        const std::pair<TCorner, const char*> corners[] = {{TCorner::Deal, "deal"},
                                                           {TCorner::LineEndsExchanged, "line ends exchanged"},
                                                           {TCorner::LineStartsExchanged, "line starts exchanged"},
                                                           {TCorner::BlankFarAway, "blank far away"},
                                                           {TCorner::TurnedRound, "turned round"}};
        for (const auto& shape : shapes)
            for (const auto& [corner, name] : corners)
                QTest::addRow("%d x %d, %s", shape[0], shape[1], name) << shape[0] << shape[1] << int(corner);
    }
    void everySolutionIsLegalAndComplete()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, corner);
        TBoard board = Position(columns, rows, TCorner(corner));
        QVERIFY(CanBeSolved(*SolverPositionOf(board)));
        const int bound = LowerBound(board);
        const std::atomic<bool> never{false};
        const auto solution = Solve(board, never);
        QVERIFY(solution);
        QVERIFY(Made(board, *solution));
        QVERIFY(board.IsSolved());
        QVERIFY(int(solution->size()) >= bound);
    }

    // A player who strays from the hints now and then (ten times, early
    // on), and goes on with them, still gets home: after a slide of the
    // player's own, the next hint is the first slide of a solution from where
    // the board stands.
    void hintsBringTheBoardHomeAfterThePlayersOwnSlides_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("8 x 8") << 8 << 8;
        QTest::newRow("2 x 12") << 2 << 12;
        QTest::newRow("13 x 5") << 13 << 5;
    }
    void hintsBringTheBoardHomeAfterThePlayersOwnSlides()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        TBoard board = Dealt(columns, rows, 7);
        const std::atomic<bool> never{false};
        std::mt19937 random(5);
        THintPlanner planner;
        int hints = 0;
        while (!board.IsSolved()) {
            if (++hints % 40 == 0 && hints <= 400) {
                // Two slides of the player's own, which need not be undone.
                for (int made = 0; made < 2;)
                    made += board.Slide(TDirection(1 + random() % 4));
                continue;
            }
            const auto slide = planner.NextSlide(board, never);
            QVERIFY(slide);
            QVERIFY(board.Slide(*slide));
            QVERIFY2(hints < 100000, "the hints go round in circles");
        }
    }

    void aLargeBoardCancelledMidwayGivesNothingPromptly()
    {
        const std::atomic<bool> never{false};
        QVERIFY(BuildPatternTables(15, 15, never));
        const TBoard board = Dealt(15, 15, 11);
        std::atomic<bool> cancel{false};
        std::optional<std::vector<TDirection>> result;
        std::chrono::steady_clock::time_point returned;
        std::thread worker([&] {
            result = Solve(board, cancel);
            returned = std::chrono::steady_clock::now();
        });
        std::this_thread::sleep_for(1ms);
        const auto cancelled = std::chrono::steady_clock::now();
        cancel = true;
        worker.join();
        QVERIFY(!result);
        QVERIFY(returned - cancelled < 1s);
    }

    // Cutting wasted stretches: the same position at the end, every slide
    // legal, and waste that a small box holds gone.
    void cutsKeepWhereASolutionLeads_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("tableColumns");
        QTest::addColumn<int>("tableRows");
        QTest::newRow("6 x 6, 3 x 3 boxes") << 6 << 6 << 3 << 3;
        QTest::newRow("11 x 4, 3 x 3 boxes") << 11 << 4 << 3 << 3;
        QTest::newRow("2 x 9, 2 x 4 boxes") << 2 << 9 << 2 << 4;
        QTest::newRow("9 x 2, 2 x 4 boxes across") << 9 << 2 << 2 << 4;
    }
    void cutsKeepWhereASolutionLeads()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, tableColumns);
        QFETCH(int, tableRows);
        const std::atomic<bool> never{false};
        const auto table = TDistanceTable::Build(tableColumns, tableRows, never);
        QVERIFY(table);
        const TSolverPosition start = *SolverPositionOf(Dealt(columns, rows, 3));
        std::mt19937 random(std::uint32_t(columns * rows));
        for (int walk = 0; walk < 20; ++walk) {
            // A random walk of the blank, short steps and long.
            std::vector<TDirection> slides;
            TSolverPosition at = start;
            while (slides.size() < 400) {
                const TDirection slide = TDirection(1 + random() % 4);
                if (at.Slide(slide))
                    slides.push_back(slide);
            }
            const auto cut = Shortened(start, slides, *table, never);
            QVERIFY(cut.size() <= slides.size());
            TSolverPosition end = start;
            for (const TDirection slide : cut)
                QVERIFY(end.Slide(slide));
            QCOMPARE(end.Tiles, at.Tiles);
            QCOMPARE(end.Blank, at.Blank);
        }
    }

    void wasteThatABoxHoldsIsCut()
    {
        const std::atomic<bool> never{false};
        const auto table = TDistanceTable::Build(3, 3, never);
        QVERIFY(table);
        // A deal's solution, and the same with detours put in: three rounds
        // of the blank about a block (which bring every tile back), and a
        // slide out and back nested in a second.
        TBoard board = Dealt(7, 7, 4);
        const TSolverPosition start = *SolverPositionOf(board);
        const auto solution = Solve(board, never);
        QVERIFY(solution);
        const std::vector<TDirection> plain = Shortened(start, *solution, *table, never);
        QVERIFY(plain.size() <= solution->size());

        std::vector<TDirection> detoured;
        int put = 0;
        TSolverPosition at = start;
        for (const TDirection slide : plain) {
            detoured.push_back(slide);
            at.Slide(slide);
            const int c = at.Blank % at.Columns;
            const int r = at.Blank / at.Columns;
            if (put < 6 && c > 0 && r > 0 && detoured.size() % 25 == 0) {
                for (int round = 0; round < 3; ++round)
                    for (const TDirection step : RoundTheBlock())
                        detoured.push_back(step);
                ++put;
            }
            if (put >= 6 && put < 9 && c < at.Columns - 1 && r > 0 && detoured.size() % 25 == 0) {
                detoured.insert(detoured.end(), {sdLeft, sdDown, sdUp, sdRight});
                ++put;
            }
        }
        QCOMPARE(put, 9);
        TSolverPosition detouredEnd = Moved(start, detoured);
        QCOMPARE(detouredEnd.Tiles, at.Tiles);

        // The pass goes on after each stretch it cuts, so a cut that ends
        // inside a detour may leave a few of its slides; nearly all go.
        const auto cut = Shortened(start, detoured, *table, never);
        const size_t detour = detoured.size() - plain.size();
        QVERIFY2(cut.size() < plain.size() + detour / 8,
                 qPrintable(
                     QString("%1 slides, %2 before the %3 of detours").arg(cut.size()).arg(plain.size()).arg(detour)));
        QVERIFY(Moved(start, cut).IsSolved());
    }

    void aCancelledCutStillLeadsThere()
    {
        const std::atomic<bool> never{false};
        const std::atomic<bool> cancelled{true};
        const auto table = TDistanceTable::Build(3, 3, never);
        QVERIFY(table);
        const TSolverPosition start = *SolverPositionOf(SolvedBoard(9, 9));
        std::vector<TDirection> slides;
        for (int round = 0; round < 3; ++round)
            for (const TDirection step : RoundTheBlock())
                slides.push_back(step);
        const auto cut = Shortened(start, slides, *table, cancelled);
        const TSolverPosition end = Moved(start, cut);
        QCOMPARE(end.Tiles, start.Tiles);
        QCOMPARE(end.Blank, start.Blank);
    }
};

QTEST_GUILESS_MAIN(TestSolverLarge)
#include "test_solver_large.moc"
