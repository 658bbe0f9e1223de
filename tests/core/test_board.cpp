// The board's rules on their own, without a display.
#include "core/Board.h"
#include "core/MoveHistory.h"

#include <QtTest>
#include <random>
#include <set>

namespace {

// A board written row by row, "0" standing for the blank: "1 2 3 0" is a
// solved 2 x 2 board.
TBoard BoardOf(int columns, int rows, const QString& cells)
{
    // Cells are filled in reading order, so the text must not hold more numbers than the board has
    // cells. For "1 2 3 0" on 2 x 2, the last entry has i = 3, lands at column 1, row 1, and is
    // stored as 4, since a board holds its blank as the highest number and not as 0.
    TBoard board(columns, rows);
    const QStringList numbers = cells.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < numbers.size(); ++i) {
        const int n = numbers[i].toInt();
        board.SetCell(i % columns, i / columns, std::uint8_t(n == 0 ? columns * rows : n));
    }
    return board;
}

// The reverse of BoardOf, so a board can be compared with the same text it was written from. A
// cell that holds a plain 0, as on a board not yet dealt, comes out as "0" too and cannot be told
// from the blank here.
QString CellsOf(const TBoard& board)
{
    QStringList numbers;
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            numbers << QString::number(board.Cell(c, r) == board.BlankNumber() ? 0 : board.Cell(c, r));
    return numbers.join(QLatin1Char(' '));
}

// Counts the pairs in reading order where the larger number comes first. The blank takes part
// under its own high number, so it adds nothing only when it lies in the last cell; callers that
// read the parity as solvability need it there.
int Inversions(const TBoard& board)
{
    std::vector<int> cells;
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            cells.push_back(board.Cell(c, r));
    int count = 0;
    for (size_t a = 0; a < cells.size(); ++a)
        for (size_t b = a + 1; b < cells.size(); ++b)
            count += cells[a] > cells[b];
    return count;
}

// A random source that draws from a seeded generator.
std::function<int(int)> Seeded(std::uint64_t seed)
{
    // std::function may copy its target, so the generator is held by a shared pointer: all copies
    // draw on from one sequence instead of each repeating it. The distribution's results are left
    // to the standard library, so one seed need not give the same deal everywhere.
    auto generator = std::make_shared<std::mt19937_64>(seed);
    return [generator](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*generator); };
}

} // namespace

// Qt Test runs each private slot as a test of its own. Where a slot has a partner ending in _data,
// that one fills a table first and the test then runs once per row. Each test builds its own
// boards, so none depends on another having run.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    void aNewBoardIsNotDealt()
    {
        const TBoard board;
        QCOMPARE(board.Columns(), 4);
        QCOMPARE(board.Rows(), 4);
        QCOMPARE(board.Cell(0, 0), std::uint8_t(0));
        QVERIFY(!board.IsSolved());
        TBoard undealt;
        QVERIFY(!undealt.Slide(sdUp));
        QCOMPARE(undealt.ClickRun(0, 1).Count, 0);
        QCOMPARE(undealt.Cell(0, 1), std::uint8_t(0));
        // Sizes out of range are pulled to the nearest limit, here 1 up to 2 columns and 99 down
        // to 15 rows.
        QCOMPARE(TBoard(1, 99).Columns(), 2);
        QCOMPARE(TBoard(1, 99).Rows(), 15);
    }

    void everyDealIsAPermutationThatCanBeSolved()
    {
        // The step over the rows varies with the columns to keep the run short: 4 columns try
        // every row count, while 3 columns step by 4 and try 2, 6, 10 and 14.
        for (int columns = 2; columns <= 15; ++columns)
            for (int rows = 2; rows <= 15; rows += 1 + columns % 4)
                for (std::uint64_t seed = 1; seed <= 4; ++seed) {
                    TBoard board(columns, rows);
                    // As columns * 16 + rows stays at or below 255, adding it to a multiple of
                    // 1000 gives every shape and seed a different sequence.
                    board.Deal(Seeded(seed * 1000 + std::uint64_t(columns * 16 + rows)));
                    std::set<int> seen;
                    for (int r = 0; r < rows; ++r)
                        for (int c = 0; c < columns; ++c)
                            seen.insert(board.Cell(c, r));
                    // A number dealt twice would leave the set smaller than the board.
                    QCOMPARE(int(seen.size()), columns * rows);
                    QCOMPARE(*seen.begin(), 1);
                    QCOMPARE(board.Cell(columns - 1, rows - 1), board.BlankNumber());
                    // With the blank already in its home corner, an even count is what makes a
                    // deal solvable. This is worked out apart from IsSolvable, so the two check
                    // each other.
                    QCOMPARE(Inversions(board) % 2, 0);
                    QVERIFY(board.IsSolvable());
                }
    }

    void theShuffleMakesTenExchangesPerInnerCorner_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("draws");
        // Draws are counted, not exchanges, and one exchange takes four. A 2 x 2 board has one
        // inner corner, so 1 * 10 * 4 = 40; 4 x 3 has 3 * 2 corners, which gives 240.
        QTest::newRow("2 x 2") << 2 << 2 << 40;
        QTest::newRow("4 x 4") << 4 << 4 << 360;
        QTest::newRow("4 x 3") << 4 << 3 << 240;
        QTest::newRow("15 x 15") << 15 << 15 << 7840;
    }
    void theShuffleMakesTenExchangesPerInnerCorner()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, draws);
        TBoard board(columns, rows);
        int made = 0;
        // Zero is within range for any limit asked for, so the source can ignore its argument and
        // just count the calls.
        board.Shuffle([&made](int) {
            ++made;
            return 0;
        });
        QCOMPARE(made, draws);
    }

    void twoByTwoDealsGiveOnlyTheThreeSolvableArrangements()
    {
        std::set<QString> seen;
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            TBoard board(2, 2);
            board.Deal(Seeded(seed));
            seen.insert(CellsOf(board));
        }
        // Three tiles have six orders with the blank at home, and half of them have an even number
        // of inversions. The sets must be equal, so 200 seeds also have to turn up each of the
        // three at least once.
        QCOMPARE(seen, (std::set<QString>{"1 2 3 0", "2 3 1 0", "3 1 2 0"}));
    }

    void slides_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("slide"); // from cell, to cell
        // 3 x 3, blank in the middle: each direction moves its neighbour.
        const QString middle = QStringLiteral("1 2 3 4 0 5 6 7 8");
        // The direction is the way the tile travels, not the blank: up takes the 7 from below the
        // blank at 1,2 into 1,1.
        QTest::newRow("up") << middle << int(sdUp) << true << "1 2 3 4 7 5 6 0 8"
                            << "1,2 1,1";
        QTest::newRow("down") << middle << int(sdDown) << true << "1 0 3 4 2 5 6 7 8"
                              << "1,0 1,1";
        QTest::newRow("left") << middle << int(sdLeft) << true << "1 2 3 4 5 0 6 7 8"
                              << "2,1 1,1";
        QTest::newRow("right") << middle << int(sdRight) << true << "1 2 3 0 4 5 6 7 8"
                               << "0,1 1,1";
        // Values that name no direction must be refused and leave the board as it was.
        QTest::newRow("code 0") << middle << 0 << false << middle << "";
        QTest::newRow("code 5") << middle << 5 << false << middle << "";
        QTest::newRow("code 255") << middle << 255 << false << middle << "";
        // Toward each edge the blank lies on: nothing.
        QTest::newRow("up, bottom row") << "1 2 3 4 5 6 7 8 0" << int(sdUp) << false << "1 2 3 4 5 6 7 8 0"
                                        << "";
        QTest::newRow("left, last column") << "1 2 3 4 5 6 7 8 0" << int(sdLeft) << false << "1 2 3 4 5 6 7 8 0"
                                           << "";
        QTest::newRow("down, top row") << "0 1 2 3 4 5 6 7 8" << int(sdDown) << false << "0 1 2 3 4 5 6 7 8"
                                       << "";
        QTest::newRow("right, first column") << "0 1 2 3 4 5 6 7 8" << int(sdRight) << false << "0 1 2 3 4 5 6 7 8"
                                             << "";
    }
    void slides()
    {
        QFETCH(QString, before);
        QFETCH(int, direction);
        QFETCH(bool, moved);
        QFETCH(QString, after);
        QFETCH(QString, slide);
        TBoard board = BoardOf(3, 3, before);
        TSlide made;
        QCOMPARE(board.Slide(TDirection(direction), &made), moved);
        QCOMPARE(CellsOf(board), after);
        // A refused slide is checked by its result and the unchanged board alone; nothing is
        // expected of what it leaves in the slide record.
        if (moved)
            QCOMPARE(QStringLiteral("%1,%2 %3,%4").arg(made.FromCol).arg(made.FromRow).arg(made.ToCol).arg(made.ToRow),
                     slide);
    }

    void aSlideAndItsOppositeRestoreTheBoard()
    {
        for (const TDirection direction : AllDirections) {
            // The blank starts in the middle because only there can all four directions move a
            // tile.
            TBoard board = BoardOf(3, 3, QStringLiteral("1 2 3 4 0 5 6 7 8"));
            const TBoard before = board;
            QVERIFY(board.Slide(direction));
            // Without this check, a slide that changed nothing would pass as restored.
            QVERIFY(!(board == before));
            QVERIFY(board.Slide(OppositeDirection(direction)));
            QVERIFY(board == before);
        }
        QCOMPARE(OppositeDirection(TDirection(0)), TDirection(0));
        QCOMPARE(OppositeDirection(TDirection(7)), TDirection(0));
    }

    void clickRuns_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("count");
        // 4 x 4 with the blank at (1, 1).
        QTest::newRow("three below") << 1 << 3 << int(sdUp) << 2;
        QTest::newRow("one above") << 1 << 0 << int(sdDown) << 1;
        QTest::newRow("two right") << 3 << 1 << int(sdLeft) << 2;
        QTest::newRow("one left") << 0 << 1 << int(sdRight) << 1;
        QTest::newRow("the blank") << 1 << 1 << 0 << 0;
        QTest::newRow("diagonal") << 2 << 2 << 0 << 0;
        // This cell lies in the blank's own row, so only the check against the board's edge can
        // turn it down.
        QTest::newRow("off the right") << 4 << 1 << 0 << 0;
        QTest::newRow("off the bottom") << 1 << 4 << 0 << 0;
        QTest::newRow("negative") << -1 << 1 << 0 << 0;
    }
    void clickRuns()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, direction);
        QFETCH(int, count);
        const TBoard board = BoardOf(4, 4, QStringLiteral("1 2 3 4 5 0 6 7 8 9 10 11 12 13 14 15"));
        const TClickRun run = board.ClickRun(col, row);
        QCOMPARE(int(run.Direction), direction);
        QCOMPARE(run.Count, count);
    }

    void aClickRunMovesTheBlankOntoTheClickedCell()
    {
        TBoard board = BoardOf(4, 4, QStringLiteral("1 2 3 4 5 0 6 7 8 9 10 11 12 13 14 15"));
        // The run is taken once, before any slide, because its count holds for where the blank
        // lies now. Here 9 moves up first, then 13, and the blank ends at column 1, row 3.
        const TClickRun run = board.ClickRun(1, 3);
        for (int i = 0; i < run.Count; ++i)
            QVERIFY(board.Slide(run.Direction));
        QCOMPARE(CellsOf(board), QStringLiteral("1 2 3 4 5 9 6 7 8 13 10 11 12 0 14 15"));
    }

    void solvedOnlyInHomeOrderWithTheBlankLast_data()
    {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<bool>("solved");
        QTest::newRow("home") << "1 2 3 4 5 6 7 8 0" << true;
        QTest::newRow("blank first") << "0 1 2 3 4 5 6 7 8" << false;
        // The blank is in place, so this row fails on the order of the tiles alone.
        QTest::newRow("two swapped") << "2 1 3 4 5 6 7 8 0" << false;
        QTest::newRow("blank in the middle") << "1 2 3 4 0 5 6 7 8" << false;
    }
    void solvedOnlyInHomeOrderWithTheBlankLast()
    {
        QFETCH(QString, cells);
        QFETCH(bool, solved);
        QCOMPARE(BoardOf(3, 3, cells).IsSolved(), solved);
    }

    void aSolvedDealStaysInPlayUntilASlideSolvesItAgain()
    {
        TBoard board = BoardOf(2, 2, QStringLiteral("1 2 3 0"));
        QVERIFY(board.IsSolved());
        // Down moves the 2 into the corner and leaves "1 0 3 2"; up then brings it back.
        QVERIFY(board.Slide(sdDown));
        QVERIFY(!board.IsSolved());
        QVERIFY(board.Slide(sdUp));
        QVERIFY(board.IsSolved());
    }
};

// The generated moc code is included after the class because a Q_OBJECT class defined in a source
// file must be visible to it.
QTEST_GUILESS_MAIN(TestBoard)
#include "test_board.moc"
