/*
 * Tests the rules of the sliding puzzle: how a board is dealt, which tiles a slide or a click
 * moves, and when a game ends. Each test builds its own fixture and lets NewGame, SetOptions or
 * LoadPicture deal a board; seed and clock are set before that, because the deal depends on them.
 * A direction names the way the tile moves, so the blank goes the opposite way. A deal leaves the
 * blank in the bottom-right corner, and the fixed slide sequences count on that.
 */
#include "PuzzleFixture.h"

#include <QtTest>
#include <set>

namespace {

// Pairs out of order in reading order, the blank counted with its number.
int Inversions(const TPuzzle& puzzle)
{
    // With the blank in its corner, only orders with an even number of inversions can be solved.
    // The blank has the highest number and adds nothing there: 2 3 1 4 gives 2, from the pairs 2-1
    // and 3-1.
    std::vector<int> cells;
    for (int r = 0; r <= puzzle.Session().Board().MaxRow(); ++r)
        for (int c = 0; c <= puzzle.Session().Board().MaxCol(); ++c)
            cells.push_back(puzzle.Session().Board().Cell(c, r));
    int count = 0;
    for (size_t a = 0; a < cells.size(); ++a)
        for (size_t b = a + 1; b < cells.size(); ++b)
            count += cells[a] > cells[b];
    return count;
}

QString Arrangement2x2(const TPuzzle& puzzle)
{
    // Reads top-left, top-right and bottom-left. The fourth cell is left out, so the text
    // describes the whole board only while the blank is in its corner.
    return QStringLiteral("%1%2%3")
        .arg(puzzle.Session().Board().Cell(0, 0))
        .arg(puzzle.Session().Board().Cell(1, 0))
        .arg(puzzle.Session().Board().Cell(0, 1));
}

// Walks the blank around the 2 x 2 loop until the game ends.
int Solve2x2(TPuzzle& puzzle)
{
    // From the bottom-right corner the blank goes up, left, down and right again, which turns the
    // order abc into cab. So 231 is solved after 4 slides, 312 after 8 and 123 after 12.
    const TDirection loop[] = {sdDown, sdRight, sdUp, sdLeft};
    int slides = 0;
    // The limit of 100 ends the loop if the game does not finish, so the caller's checks fail
    // instead of the test hanging.
    for (int i = 0; puzzle.Session().Playing() && i < 100; ++i)
        slides += puzzle.Session().SlideTile(loop[i % 4]);
    return slides;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the rows for the slot it
// is named after, which then runs once per row.
class TestPuzzleBoard : public QObject {
    Q_OBJECT
private slots:
    void notDealtBeforeTheFirstGame()
    {
        TPuzzleFixture f;
        QVERIFY(!f.Puzzle().Session().Playing());
        QCOMPARE(f.Puzzle().Session().Board().Cell(0, 0), quint8(0));
        // Goes past the four directions to codes that name none; before a deal every one must be
        // refused.
        for (int code = 0; code <= 5; ++code)
            QVERIFY(!f.Puzzle().Session().SlideTile(TDirection(code)));
        ClickAt(f.Puzzle(), 10, 10);
        QCOMPARE(f.Puzzle().Session().Moves(), 0);
        QCOMPARE(f.Puzzle().Session().GetTimeText(), QStringLiteral("00:00"));
    }

    void everyDealIsSolvableWithTheBlankAtHome()
    {
        TPuzzleFixture f;
        for (int columns = 2; columns <= 15; ++columns)
            for (int rows = 2; rows <= 15; rows += (columns % 3) + 1)
                for (quint64 seed = 1; seed <= 5; ++seed) {
                    // The size part is at most 15 * 31 + 15 = 480, less than 7919, so no two deals
                    // in these loops share a seed.
                    f.SetSeed(seed * 7919 + quint64(columns * 31 + rows));
                    f.Puzzle().SetOptions(quint8(columns - 1), quint8(rows - 1), 0, 2, true, true);
                    // SetOptions deals only when the grid changes, so the later seeds of a size
                    // need this call to take effect.
                    f.Puzzle().Session().NewGame();
                    QVERIFY(f.BoardIsPermutation());
                    QCOMPARE(f.Blank(), QPoint(columns - 1, rows - 1));
                    QCOMPARE(Inversions(f.Puzzle()) % 2, 0);
                    QVERIFY(f.Puzzle().Session().Playing());
                    QCOMPARE(f.Puzzle().Session().Moves(), 0);
                }
    }

    void twoByTwoDealsTakeOnlyTheThreeSolvableArrangements()
    {
        TPuzzleFixture f;
        f.Puzzle().SetOptions(1, 1, 0, 2, true, true);
        std::set<QString> seen;
        for (quint64 seed = 1; seed <= 200; ++seed) {
            f.SetSeed(seed);
            f.Puzzle().Session().NewGame();
            QCOMPARE(f.Puzzle().Session().Board().Cell(1, 1), quint8(4));
            seen.insert(Arrangement2x2(f.Puzzle()));
        }
        // Of the 6 orders of three tiles, 123 has 0 inversions and 231 and 312 have 2; the other
        // three are odd. The solved order 123 is a legal deal.
        QCOMPARE(seen, (std::set<QString>{"123", "231", "312"}));
    }

    void fifteenByFifteenUsesNumbersUpTo225()
    {
        TPuzzleFixture f;
        // The arguments are the highest column and row index, not counts. The changed grid deals
        // by itself, and 225 still fits the 8-bit cells.
        f.Puzzle().SetOptions(14, 14, 0, 2, true, true);
        QVERIFY(f.BoardIsPermutation());
        QCOMPARE(f.Puzzle().Session().Board().Cell(14, 14), quint8(225));
    }

    void slidesTowardAnEdgeOrWithBadCodesChangeNothing()
    {
        TPuzzleFixture f;
        f.LoadPicture(PatternImage(160, 120));
        const QImage before = f.Image().Bitmap().Image().copy();
        // The blank starts in the bottom-right corner.
        for (TDirection code : {sdUp, sdLeft, TDirection(0), TDirection(5), TDirection(255)}) {
            QVERIFY(!f.Puzzle().Session().SlideTile(code));
            QCOMPARE(f.Puzzle().Session().Moves(), 0);
            QCOMPARE(f.Blank(), QPoint(3, 3));
        }
        QCOMPARE(f.Image().Bitmap().Image(), before);

        // Walk the blank to the top-left corner, where the other two fail.
        for (int i = 0; i < 3; ++i) {
            // Each pass moves the blank one row up and one column left, so three passes take it
            // from (3, 3) to (0, 0) in 6 moves.
            QVERIFY(f.Puzzle().Session().SlideTile(sdDown));
            QVERIFY(f.Puzzle().Session().SlideTile(sdRight));
        }
        QCOMPARE(f.Blank(), QPoint(0, 0));
        QCOMPARE(f.Puzzle().Session().Moves(), 6);
        const QImage corner = f.Image().Bitmap().Image().copy();
        QVERIFY(!f.Puzzle().Session().SlideTile(sdDown));
        QVERIFY(!f.Puzzle().Session().SlideTile(sdRight));
        QCOMPARE(f.Puzzle().Session().Moves(), 6);
        QCOMPARE(f.Image().Bitmap().Image(), corner);
    }

    void eachDirectionMovesTheRightTile_data()
    {
        QTest::addColumn<TDirection>("direction");
        QTest::addColumn<QPoint>("tileFrom");
        // From a blank at (1, 1) on a 3 x 3 board.
        QTest::newRow("up") << sdUp << QPoint(1, 2);
        // The tile starts on the side opposite to its direction: to move down into (1, 1) it must
        // come from (1, 0) above.
        QTest::newRow("down") << sdDown << QPoint(1, 0);
        QTest::newRow("left") << sdLeft << QPoint(2, 1);
        QTest::newRow("right") << sdRight << QPoint(0, 1);
    }
    void eachDirectionMovesTheRightTile()
    {
        QFETCH(TDirection, direction);
        QFETCH(QPoint, tileFrom);
        TPuzzleFixture f;
        f.Puzzle().SetOptions(2, 2, 0, 2, true, true);
        // These two slides bring the blank from (2, 2) over (2, 1) to the centre, where all four
        // directions are possible. They also account for 2 of the 3 moves checked below.
        QVERIFY(f.Puzzle().Session().SlideTile(sdDown));
        QVERIFY(f.Puzzle().Session().SlideTile(sdRight));
        QCOMPARE(f.Blank(), QPoint(1, 1));
        const quint8 tile = f.Puzzle().Session().Board().Cell(tileFrom.x(), tileFrom.y());
        QVERIFY(f.Puzzle().Session().SlideTile(direction));
        QCOMPARE(f.Puzzle().Session().Board().Cell(1, 1), tile);
        QCOMPARE(f.Blank(), tileFrom);
        QCOMPARE(f.Puzzle().Session().Moves(), 3);
        QVERIFY(f.BoardIsPermutation());
    }

    void aClickSlidesTheWholeRunTowardTheBlank()
    {
        TPuzzleFixture f;
        f.Puzzle().SetOptions(4, 4, 0, 2, true, true);
        f.LoadPicture(PatternImage(250, 250)); // 50-pixel tiles on 5 x 5
        for (int i = 0; i < 3; ++i)
            f.Puzzle().Session().SlideTile(sdDown);
        QCOMPARE(f.Blank(), QPoint(4, 1));
        const quint8 a = f.Puzzle().Session().Board().Cell(4, 2), b = f.Puzzle().Session().Board().Cell(4, 3),
                     c = f.Puzzle().Session().Board().Cell(4, 4);

        const QPoint target = CellCentre(f.Puzzle(), 4, 4);
        // The clicked tile is the far end of the run, so three tiles move up one cell each and
        // each counts: 3 + 3 = 6 moves.
        ClickAt(f.Puzzle(), target.x(), target.y());
        QCOMPARE(f.Puzzle().Session().Moves(), 6);
        QCOMPARE(f.Blank(), QPoint(4, 4));
        QCOMPARE(f.Puzzle().Session().Board().Cell(4, 1), a);
        QCOMPARE(f.Puzzle().Session().Board().Cell(4, 2), b);
        QCOMPARE(f.Puzzle().Session().Board().Cell(4, 3), c);

        const QPoint left = CellCentre(f.Puzzle(), 0, 4);
        ClickAt(f.Puzzle(), left.x(), left.y());
        // Four tiles lie between the blank's old cell and the clicked one, inclusive, so 6 becomes
        // 10.
        QCOMPARE(f.Puzzle().Session().Moves(), 10);
        QCOMPARE(f.Blank(), QPoint(0, 4));
    }

    void clicksThatHitNoRunDoNothing_data()
    {
        QTest::addColumn<QPoint>("at");
        // 200 x 200 picture, 20 % border: margins 20, tiles 40 on 4 x 4.
        QTest::newRow("on the blank") << QPoint(150, 150);
        QTest::newRow("neither row nor column") << QPoint(30, 30);
        // One pixel short of the grid in the blank's row. The offset is 19 - 20 = -1, and -1 / 40
        // truncates to 0, so without a check for negative offsets this would hit column 0 and
        // slide a run.
        QTest::newRow("left margin") << QPoint(19, 150);
        QTest::newRow("top margin") << QPoint(150, 19);
        // The first pixel past the grid, 20 + 4 * 40 = 180, which would be column 4 of 0 to 3.
        QTest::newRow("right of the last column") << QPoint(180, 150);
        QTest::newRow("below the last row") << QPoint(150, 180);
        QTest::newRow("far outside") << QPoint(-100000, 2000000);
    }
    void clicksThatHitNoRunDoNothing()
    {
        QFETCH(QPoint, at);
        TPuzzleFixture f;
        f.Puzzle().SetOptions(3, 3, 20, 2, true, true);
        f.LoadPicture(PatternImage(200, 200));
        // Makes sure the click positions in the rows still mean what they say: 200 less 20 %
        // leaves 160, or 40 for each of 4 tiles.
        QCOMPARE(f.Puzzle().View().Geometry().TileWidth, 40);
        QCOMPARE(f.Puzzle().View().Geometry().BorderX, 20);
        ClickAt(f.Puzzle(), at.x(), at.y());
        QCOMPARE(f.Puzzle().Session().Moves(), 0);
        QCOMPARE(f.Blank(), QPoint(3, 3));
    }

    void aClickWithoutLaidOutTilesDoesNothing()
    {
        TPuzzleFixture f;
        f.Puzzle().Session().NewGame(); // a game, but no picture to give the tiles a size
        QVERIFY(f.Puzzle().Session().Playing());
        // The tiles have width and height 0 here, so finding the cell by division must not be
        // attempted.
        ClickAt(f.Puzzle(), 0, 0);
        ClickAt(f.Puzzle(), 5, 5);
        QCOMPARE(f.Puzzle().Session().Moves(), 0);
    }

    void theCompletingSlideIsCountedAndTheTimeFreezes()
    {
        TPuzzleFixture f;
        f.Puzzle().SetOptions(1, 1, 0, 2, true, true);
        f.SetSeed(3);
        f.SetSeconds(10);
        f.LoadPicture(PatternImage(100, 100));
        // Loading the picture dealt at second 10, so 83.5 seconds have passed; the text drops the
        // half and shows 01:23.
        f.SetSeconds(10 + 83.5);
        const int slides = Solve2x2(f.Puzzle());
        QVERIFY(!f.Puzzle().Session().Playing());
        QCOMPARE(f.Puzzle().Session().Moves(), slides);
        QCOMPARE(f.Boxes().Boxes().size(), size_t(1));
        const TShownBox& box = f.Boxes().Boxes().front();
        QCOMPARE(box.Kind, TMessageKind::Information);
        QCOMPARE(box.Caption, QStringLiteral("Well done!"));
        QCOMPARE(box.Text, QStringLiteral("Puzzle completed!\r\rTime: 01:23\rMoves: %1").arg(slides));

        f.SetSeconds(5000);
        QCOMPARE(f.Puzzle().Session().GetTimeText(), QStringLiteral("01:23"));
        // The blank is back in its corner with a tile above it, so only the ended game can refuse
        // this slide.
        QVERIFY(!f.Puzzle().Session().SlideTile(sdDown));
        ClickAt(f.Puzzle(), 10, 10);
        QCOMPARE(f.Puzzle().Session().Moves(), slides);

        // A new deal starts the clock again.
        f.Puzzle().Session().NewGame();
        QCOMPARE(f.Puzzle().Session().GetTimeText(), QStringLiteral("00:00"));
    }

    void theLastSlideReportsSuccess()
    {
        TPuzzleFixture f;
        f.Puzzle().SetOptions(1, 1, 0, 2, true, true);
        f.Puzzle().Session().NewGame();
        const TDirection loop[] = {sdDown, sdRight, sdUp, sdLeft};
        bool last = false;
        for (int i = 0; f.Puzzle().Session().Playing() && i < 100; ++i)
            last = f.Puzzle().Session().SlideTile(loop[i % 4]);
        // The slide that completes the puzzle must still return true, although the game is no
        // longer playing when it returns.
        QVERIFY(last);
    }

    void aBoardSolvedWhenDealtNeedsASlideToEnd()
    {
        TPuzzleFixture f;
        f.Puzzle().SetOptions(1, 1, 0, 2, true, true);
        quint64 seed = 1;
        // Tries seeds until one deals the solved order. The loop ends because 123 is among the
        // deals for seeds 1 to 200.
        do {
            f.SetSeed(seed++);
            f.Puzzle().Session().NewGame();
        } while (Arrangement2x2(f.Puzzle()) != QLatin1String("123"));
        QVERIFY(f.Puzzle().Session().Playing());
        // Completion is tested after a slide, not at the deal. Down and up undo each other, so the
        // second slide restores the solved order and ends the game with 2 moves.
        QVERIFY(f.Puzzle().Session().SlideTile(sdDown));
        QVERIFY(f.Puzzle().Session().Playing());
        QVERIFY(f.Puzzle().Session().SlideTile(sdUp));
        QVERIFY(!f.Puzzle().Session().Playing());
        QCOMPARE(f.Puzzle().Session().Moves(), 2);
        QVERIFY(f.Boxes().Boxes().back().Text.endsWith(QLatin1String("Moves: 2")));
    }

    void aNewDealMidGameResetsMovesAndClock()
    {
        TPuzzleFixture f;
        f.SetSeconds(0);
        f.Puzzle().Session().NewGame();
        f.Puzzle().Session().SlideTile(sdDown);
        f.Puzzle().Session().SlideTile(sdRight);
        f.SetSeconds(75.5);
        QCOMPARE(f.Puzzle().Session().GetTimeText(), QStringLiteral("01:15"));
        f.Puzzle().Session().NewGame();
        QCOMPARE(f.Puzzle().Session().Moves(), 0);
        QCOMPARE(f.Puzzle().Session().GetTimeText(), QStringLiteral("00:00"));
        // Giving up a game for a new deal is not a completion, so no message may appear.
        QVERIFY(f.Boxes().Boxes().empty());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it.
QTEST_MAIN(TestPuzzleBoard)
#include "test_puzzle_board.moc"
