/*
 * Checks how options, picture loading and the clock act on a running game, and that a refused
 * change leaves everything as it was. Tests usually start a game, make a slide and note the
 * counters or a State snapshot, then make the change and compare. The slide matters: an unwanted
 * deal would set the move count back to 0. Mark and Marked reveal whether the board was repainted,
 * while Deals and FullRedraws tell how often. Time is compared as text, so snapshots are taken at
 * the same clock setting.
 */
#include "PuzzleFixture.h"
#include "platform/os/Exception.h"
#include "platform/widgets/Canvas.h"

#include <QtTest>

namespace {

// Leaves a mark on the board image that only a redraw paints over.
void Mark(TImage& image)
{
    image.Bitmap().Image().setPixel(0, 0, 0xff123456);
}

bool Marked(TImage& image)
{
    return image.Bitmap().Image().pixel(0, 0) == 0xff123456;
}

// A snapshot of what the player sees and what the game holds. The defaulted comparison takes in
// every member, so two states are equal only if cells, moves, time, both images and the geometry
// all match.
struct TBoardState {
    std::vector<int> Cells;
    int Moves;
    QString Time;
    QImage Pixels;
    QImage Picture;
    // Not a real rectangle: it packs the two margins and the tile size so that they compare in one
    // step.
    QRect Geometry;
    bool operator==(const TBoardState&) const = default;
};

TBoardState State(TPuzzleFixture& f)
{
    TBoardState state;
    // Reads the largest grid, 15 x 15, whatever the current size, so changes outside the cells in
    // play are noticed as well.
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 15; ++c)
            state.Cells.push_back(f.Puzzle().Session().Board().Cell(c, r));
    state.Moves = f.Puzzle().Session().Moves();
    state.Time = f.Puzzle().Session().GetTimeText();
    // Deep copies keep the snapshot apart from later painting on the live images.
    state.Pixels = f.Image().Bitmap().Image().copy();
    state.Picture = f.Puzzle().View().Picture().Image().copy();
    state.Geometry = QRect(f.Puzzle().View().Geometry().BorderX, f.Puzzle().View().Geometry().BorderY,
                           f.Puzzle().View().Geometry().TileWidth, f.Puzzle().View().Geometry().TileHeight);
    return state;
}

} // namespace

class TestPuzzleOptions : public QObject {
    Q_OBJECT
private slots:
    void optionsAreClamped_data()
    {
        QTest::addColumn<int>("maxCol");
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("storedCol");
        QTest::addColumn<int>("storedBorder");
        QTest::addColumn<int>("storedZoom");
        QTest::newRow("in range") << 5 << 30 << 4 << 5 << 30 << 4;
        // The smallest grid is 2 x 2, so index 0 becomes 1; the largest is 15 x 15, so 200 and 255
        // become 14.
        QTest::newRow("column index 0") << 0 << 0 << 0 << 1 << 0 << 0;
        QTest::newRow("column index 200") << 200 << 50 << 2 << 14 << 50 << 2;
        // Border and zoom are treated differently: 51 is cut to the limit of 50, but zoom 5 falls
        // back to 2, which is 100 %, and not to the highest zoom 4.
        QTest::newRow("column index 255") << 255 << 51 << 5 << 14 << 50 << 2;
        QTest::newRow("zoom 7, border 80") << 3 << 80 << 7 << 3 << 50 << 2;
    }
    void optionsAreClamped()
    {
        QFETCH(int, maxCol);
        QFETCH(int, border);
        QFETCH(int, zoom);
        TPuzzleFixture f;
        f.Puzzle().SetOptions(quint8(maxCol), quint8(maxCol), quint8(border), quint8(zoom), true, false);
        // QTEST compares with the value in the named column of the current row. Columns and rows
        // are given the same index, so both are checked against one column.
        QTEST(int(f.Puzzle().Session().Board().MaxCol()), "storedCol");
        QTEST(int(f.Puzzle().Session().Board().MaxRow()), "storedCol");
        QTEST(int(f.Puzzle().View().BorderSize()), "storedBorder");
        QTEST(int(f.Puzzle().View().Zoom()), "storedZoom");
        QVERIFY(f.Puzzle().View().ShowGrid());
        QVERIFY(!f.Puzzle().View().ShowNumbers());
    }

    void sameOptionsDoNothing()
    {
        TPuzzleFixture f;
        f.Puzzle().SetOptions(3, 2, 20, 2, true, true);
        f.LoadPicture(PatternImage(120, 90));
        f.Puzzle().Session().SlideTile(sdDown);
        // Taken after the setup, which deals and draws by itself, so that only the second
        // SetOptions is measured.
        const int deals = f.Deals(), redraws = f.FullRedraws();
        Mark(f.Image());
        f.Puzzle().SetOptions(3, 2, 20, 2, true, true);
        QVERIFY(Marked(f.Image()));
        QCOMPARE(f.Deals(), deals);
        QCOMPARE(f.FullRedraws(), redraws);
        QCOMPARE(f.Puzzle().Session().Moves(), 1);
    }

    void aNewLookRedrawsAndKeepsTheGame_data()
    {
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("grid");
        QTest::addColumn<bool>("numbers");
        // Each row changes one option from the starting 20, 2, true, true, so every option has to
        // trigger the redraw on its own.
        QTest::newRow("border") << 10 << 2 << true << true;
        QTest::newRow("zoom") << 20 << 1 << true << true;
        QTest::newRow("frames") << 20 << 2 << false << true;
        QTest::newRow("numbers") << 20 << 2 << true << false;
    }
    void aNewLookRedrawsAndKeepsTheGame()
    {
        QFETCH(int, border);
        QFETCH(int, zoom);
        QFETCH(bool, grid);
        QFETCH(bool, numbers);
        TPuzzleFixture f;
        f.Puzzle().SetOptions(3, 3, 20, 2, true, true);
        // The clock is set before the picture is loaded, because loading deals a game and starts
        // the time; 30.5 seconds later the text is 00:30.
        f.SetSeconds(0);
        f.LoadPicture(PatternImage(120, 90));
        f.Puzzle().Session().SlideTile(sdDown);
        f.SetSeconds(30.5);
        const int deals = f.Deals(), redraws = f.FullRedraws();
        const TBoardState before = State(f);
        Mark(f.Image());
        f.Puzzle().SetOptions(3, 3, quint8(border), quint8(zoom), grid, numbers);
        QCOMPARE(f.Deals(), deals);
        QCOMPARE(f.FullRedraws(), redraws + 1);
        QVERIFY(!Marked(f.Image()));
        const TBoardState after = State(f);
        // Only the cells are compared, since pixels and geometry are expected to change with the
        // look.
        QCOMPARE(after.Cells, before.Cells);
        QCOMPARE(after.Moves, 1);
        QCOMPARE(after.Time, QStringLiteral("00:30"));
    }

    void aNewGridDealsOnceEvenWithANewZoom()
    {
        TPuzzleFixture f;
        f.LoadPicture(PatternImage(120, 90));
        f.Puzzle().Session().SlideTile(sdDown);
        const int deals = f.Deals(), redraws = f.FullRedraws();
        f.Puzzle().SetOptions(4, 3, 20, 3, true, true);
        // Grid, border and zoom change in one call, but the board may be dealt once and drawn
        // once. Drawing for the look and again for the deal would give 2 redraws.
        QCOMPARE(f.Deals(), deals + 1);
        QCOMPARE(f.FullRedraws(), redraws + 1);
        QCOMPARE(f.Puzzle().Session().Moves(), 0);
        QCOMPARE(f.Image().Width(), 240); // the deal drew at the new zoom
        QCOMPARE(f.Puzzle().Session().Board().Cell(4, 3), quint8(20));
    }

    void anOutOfRangeGridDealsEveryTime()
    {
        TPuzzleFixture f;
        f.Puzzle().SetOptions(0, 3, 20, 2, true, true);
        const int deals = f.Deals();
        // The stored index is the clamped 1, so asking for 0 again still differs from it and
        // counts as a new grid.
        f.Puzzle().SetOptions(0, 3, 20, 2, true, true);
        QCOMPARE(f.Deals(), deals + 1);
        QCOMPARE(f.Puzzle().Session().Board().MaxCol(), quint8(1));
    }

    void timeTexts_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        // The half seconds keep the clock away from a full second, where rounding could tip the
        // text either way. The fraction is dropped, so 9.5 gives 00:09.
        QTest::newRow("0 s") << 0.0 << "00:00";
        QTest::newRow("9 s") << 9.5 << "00:09";
        QTest::newRow("59 s") << 59.5 << "00:59";
        QTest::newRow("60 s") << 60.5 << "01:00";
        QTest::newRow("605 s") << 605.5 << "10:05";
        QTest::newRow("3599 s") << 3599.5 << "59:59";
        // Minutes are not split into hours: 7507 is 125 * 60 + 7.
        QTest::newRow("7507 s") << 7507.5 << "125:07";
        // A clock moved behind the start of the game gives zero and not a negative time.
        QTest::newRow("clock set back") << -3600.0 << "00:00";
    }
    void timeTexts()
    {
        QFETCH(double, seconds);
        TPuzzleFixture f;
        f.SetSeconds(1000);
        f.Puzzle().Session().NewGame();
        f.SetSeconds(1000 + seconds);
        QTEST(f.Puzzle().Session().GetTimeText(), "text");
    }

    void emptyNamesAreRefusedAndChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("   ");
        // Control characters count as blanks too, so a name made only of them is as good as empty.
        QTest::newRow("control characters") << QStringLiteral("\t\r\n \x01");
    }
    void emptyNamesAreRefusedAndChangeNothing()
    {
        QFETCH(QString, name);
        TPuzzleFixture f;
        f.LoadPicture(PatternImage(120, 90));
        f.Puzzle().Session().SlideTile(sdDown);
        const TBoardState before = State(f);
        const int deals = f.Deals();
        try {
            // QFAIL returns from the test, so the checks after the block run only when the load
            // has thrown an Exception.
            f.Puzzle().LoadPicture(name);
            QFAIL("the load did not fail");
        } catch (const Exception& error) {
            QCOMPARE(error.Message(), QStringLiteral("Please specify a picture filename to load."));
        }
        QCOMPARE(State(f), before);
        QCOMPARE(f.Deals(), deals);
    }

    void aFailedLoadLeavesTheGameAsItWas_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown extension") << "tiles.png" << QByteArray("x") << "Unknown picture file extension (.png)";
        QTest::newRow("no extension") << "tiles" << QByteArray("x") << "Unknown picture file extension (.)";
        // The blank belongs to the extension and is not trimmed, so .jpg with a blank behind it is
        // unknown.
        QTest::newRow("trailing blank") << "tiles.jpg " << QByteArray("x") << "Unknown picture file extension (.jpg )";
        // Empty contents mean that the file is not written, and %1 in the message stands for its
        // full path.
        QTest::newRow("missing file") << "missing.bmp" << QByteArray() << "Cannot open file %1";
        // The extension is a known one here, so the failure comes from reading the contents.
        QTest::newRow("malformed bitmap") << "bad.bmp" << QByteArray("BM not really") << "Bitmap image is not valid";
        QTest::newRow("malformed JPEG") << "bad.jpg" << QByteArray("not a JPEG") << "JPEG error #53";
    }
    void aFailedLoadLeavesTheGameAsItWas()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        TPuzzleFixture f;
        f.SetSeconds(0);
        f.LoadPicture(PatternImage(120, 90));
        f.Puzzle().Session().SlideTile(sdDown);
        f.SetSeconds(20.5);
        const TBoardState before = State(f);
        const int deals = f.Deals();
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        if (!contents.isEmpty())
            QVERIFY(WriteWholeFile(path, contents));
        try {
            f.Puzzle().LoadPicture(path);
            QFAIL("the load did not fail");
        } catch (const Exception& error) {
            QCOMPARE(error.Message(), message.contains(QLatin1String("%1")) ? message.arg(path) : message);
        }
        // The clock still stands at 20.5, so the time text can only differ if the failed load
        // restarted it.
        QCOMPARE(State(f), before);
        QCOMPARE(f.Deals(), deals);
        QVERIFY(f.Puzzle().Session().Playing());
        f.SetSeconds(30.5);
        QCOMPARE(f.Puzzle().Session().GetTimeText(), QStringLiteral("00:30")); // the clock runs on
    }

    void boardSizeLimits_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("message");
        // 8191 * 4 = 32764 is accepted and 8192 * 4 = 32768 is not, so the side limit lies between
        // them. It applies to the zoomed size, not to the picture.
        QTest::newRow("widest that fits") << QSize(8191, 100) << 4 << QString();
        QTest::newRow("one pixel too wide")
            << QSize(8192, 100) << 4 << "The picture is too large to show at 400% (32768 x 400 pixels)";
        QTest::newRow("too tall at 200%")
            << QSize(100, 20000) << 3 << "The picture is too large to show at 200% (200 x 40000 pixels)";
        // Both sides are well under the side limit, so it is the product, over 268 million pixels,
        // that is refused.
        QTest::newRow("too many pixels") << QSize(16384, 16385) << 2
                                         << "The picture is too large to show at 100% (16384 x 16385 pixels)";
        // At 25 % the width is 65500 / 4 = 16375, so a picture wider than the limit can still be
        // shown.
        QTest::newRow("small zooms shrink") << QSize(65500, 3000) << 0 << QString();
    }
    void boardSizeLimits()
    {
        QFETCH(QSize, picture);
        QFETCH(int, zoom);
        QFETCH(QString, message);
        try {
            TBoardView::CheckBoardSize(picture.width(), picture.height(), zoom);
            // An empty message marks a size that must be accepted. If such a size throws, the
            // comparison in the handler fails, as the error text is not empty.
            QVERIFY2(message.isEmpty(), "a board too large was accepted");
        } catch (const Exception& error) {
            QCOMPARE(error.Message(), message);
        }
    }

    void aZoomTooLargeChangesNothing()
    {
        TPuzzleFixture f;
        f.SetSeconds(0);
        // 9000 pixels fit at 100 %, while 9000 * 4 = 36000 is too wide.
        f.LoadPicture(PatternImage(9000, 40));
        f.Puzzle().Session().SlideTile(sdDown);
        f.SetSeconds(10.5);
        const TBoardState before = State(f);
        const int redraws = f.FullRedraws(), deals = f.Deals();
        try {
            // All options differ, so if any were stored before the size check threw, the
            // comparisons below would show it.
            f.Puzzle().SetOptions(7, 7, 30, 4, false, false); // new grid, zoom and look
            QFAIL("the zoom was accepted");
        } catch (const Exception& error) {
            QCOMPARE(error.Message(), QStringLiteral("The picture is too large to show at 400% (36000 x 160 pixels)"));
        }
        QCOMPARE(State(f), before);
        QCOMPARE(f.Puzzle().View().Zoom(), quint8(2));
        QCOMPARE(f.Puzzle().Session().Board().MaxCol(), quint8(3));
        QCOMPARE(f.Puzzle().View().BorderSize(), 0);
        QVERIFY(f.Puzzle().View().ShowNumbers());
        QCOMPARE(f.FullRedraws(), redraws);
        QCOMPARE(f.Deals(), deals);
        // The refusal must not block later changes: 9000 * 2 = 18000 is within the limit.
        f.Puzzle().SetOptions(3, 3, 0, 3, true, true); // 200 % fits
        QCOMPARE(f.Image().Width(), 18000);
    }

    void aPictureTooLargeForTheZoomIsNotLoaded()
    {
        TPuzzleFixture f;
        f.Puzzle().SetOptions(3, 3, 0, 4, true, true);
        f.LoadPicture(PatternImage(200, 100));
        f.Puzzle().Session().SlideTile(sdDown);
        const TBoardState before = State(f);
        try {
            // The file itself is valid and readable. Only the current zoom of 400 % makes it too
            // large, so the size has to be checked before the old picture is replaced.
            f.Puzzle().LoadPicture(f.WritePicture(PatternImage(9000, 40), QStringLiteral("wide.bmp")));
            QFAIL("the picture was loaded");
        } catch (const Exception& error) {
            QCOMPARE(error.Message(), QStringLiteral("The picture is too large to show at 400% (36000 x 160 pixels)"));
        }
        QCOMPARE(State(f), before);
    }

    void aGoodLoadStartsAFreshGameAtTheCurrentOptions()
    {
        TPuzzleFixture f;
        f.Puzzle().SetOptions(4, 2, 10, 1, true, true);
        f.SetSeconds(0);
        f.LoadPicture(PatternImage(120, 90));
        f.Puzzle().Session().SlideTile(sdDown);
        f.SetSeconds(100);
        // The upper-case extension must be recognised like .bmp.
        f.Puzzle().LoadPicture(f.WritePicture(PatternImage(200, 100), QStringLiteral("second.BMP")));
        QCOMPARE(f.Puzzle().Session().Moves(), 0);
        QCOMPARE(f.Puzzle().Session().GetTimeText(), QStringLiteral("00:00"));
        // The 50 % zoom still applies to the new picture: 200 / 2 = 100.
        QCOMPARE(f.Image().Width(), 100);
        // The grid is kept as well: 5 columns and 3 rows put the blank, number 15, in the last
        // cell.
        QCOMPARE(f.Puzzle().Session().Board().Cell(4, 2), quint8(15));
        QCOMPARE(f.Puzzle().View().Picture().Width(), 200);
    }
};

QTEST_MAIN(TestPuzzleOptions)
#include "test_puzzle_options.moc"
