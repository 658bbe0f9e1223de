/*
 * Checks the pixels the puzzle paints into the board image. The usual path is to set options, load
 * a generated picture and compare the image with colours worked out from the picture, the tile
 * numbers and the view's geometry. Since no seed is set here, the tests read the number in a cell
 * and derive the tile's home from it instead of expecting a certain deal. Frames and numbers are
 * switched off where bare picture pixels are compared, and a plain olive picture is used where
 * only the frame or the digits matter.
 */
#include "PuzzleFixture.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/SystemColors.h"

#include <QtTest>

namespace {

QRgb Pixel(TImage& image, int x, int y)
{
    return image.Bitmap().Image().pixel(x, y);
}

// The picture at a zoom, as the whole board image shows it.
QImage ZoomedPicture(const QImage& picture, int zoom)
{
    // The size comes from the view's own calculation, so this helper checks which pixels are
    // shown, not how large the board is.
    qint32 width = 0, height = 0;
    TBoardView::BoardImageSize(picture.width(), picture.height(), zoom, width, height);
    QImage zoomed(width, height, QImage::Format_RGB32);
    // Takes the nearest picture pixel, rounded down, without blending. For 640 pixels shown as
    // 160, x = 1 reads pixel 4; shown as 1280, x = 2 and x = 3 both read pixel 1. The product is
    // 64-bit so that it cannot overflow for large pictures.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            zoomed.setPixel(
                x, y,
                picture.pixel(int(qint64(x) * picture.width() / width), int(qint64(y) * picture.height() / height)));
    return zoomed;
}

// The smallest rectangle within an area holding pixels other than the background.
QRect InkBox(const QImage& image, const QRect& area, QRgb background)
{
    // Starts as a null rectangle, which |= replaces with the first pixel found; an area without
    // ink returns it unchanged. The loops use <= because bottom() and right() of a QRect are the
    // last pixels inside it.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool AllPixels(const QImage& image, const QRect& area, QRgb color)
{
    // The colour must include its alpha byte, since pixel() reports opaque pixels as 0xffRRGGBB.
    // An empty area counts as matching, so callers need tiles with a real size.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != color)
                return false;
    return true;
}

QRect CellRect(const TPuzzle& puzzle, int col, int row)
{
    // Uses the geometry in effect at the time of the call, so a rectangle taken before a change of
    // border, zoom or picture no longer fits.
    return QRect(puzzle.View().Geometry().BorderX + col * puzzle.View().Geometry().TileWidth,
                 puzzle.View().Geometry().BorderY + row * puzzle.View().Geometry().TileHeight,
                 puzzle.View().Geometry().TileWidth, puzzle.View().Geometry().TileHeight);
}

// Opaque, so that it compares equal to what pixel() returns.
constexpr QRgb Olive = 0xff808000;

} // namespace

class TestPuzzleDrawing : public QObject {
    Q_OBJECT
private slots:
    void layoutAtEveryZoom_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("board");
        QTest::addColumn<QSize>("tile");
        QTest::addColumn<QPoint>("margins");
        QTest::addColumn<QSize>("pictureTile");
        QTest::addColumn<QPoint>("pictureMargins");
        // The border is a percentage of the whole picture, shared by two opposite margins: 20 % of
        // 640 is 128, so 64 on each side, and the remaining 512 makes 4 tiles of 128.
        const QSize vga(640, 480), svga(800, 600);
        QTest::newRow("640x480 20% 25%") << vga << 20 << 0 << QSize(160, 120) << QSize(32, 24) << QPoint(16, 12)
                                         << QSize(128, 96) << QPoint(64, 48);
        QTest::newRow("640x480 20% 50%") << vga << 20 << 1 << QSize(320, 240) << QSize(64, 48) << QPoint(32, 24)
                                         << QSize(128, 96) << QPoint(64, 48);
        QTest::newRow("640x480 20% 100%") << vga << 20 << 2 << QSize(640, 480) << QSize(128, 96) << QPoint(64, 48)
                                          << QSize(128, 96) << QPoint(64, 48);
        QTest::newRow("640x480 20% 200%") << vga << 20 << 3 << QSize(1280, 960) << QSize(256, 192) << QPoint(128, 96)
                                          << QSize(128, 96) << QPoint(64, 48);
        QTest::newRow("640x480 20% 400%") << vga << 20 << 4 << QSize(2560, 1920) << QSize(512, 384) << QPoint(256, 192)
                                          << QSize(128, 96) << QPoint(64, 48);
        // At 21 % the divisions leave remainders, which shows where rounding happens. Below 100 %
        // the board geometry is rounded and the picture geometry is a multiple of it: tiles of 39
        // x 30 stand for 156 x 120. Above 100 % it is the other way round, and 158 x 119 becomes
        // 316 x 238 at 200 %.
        QTest::newRow("800x600 21% 25%") << svga << 21 << 0 << QSize(200, 150) << QSize(39, 30) << QPoint(21, 15)
                                         << QSize(156, 120) << QPoint(84, 60);
        QTest::newRow("800x600 21% 50%") << svga << 21 << 1 << QSize(400, 300) << QSize(79, 59) << QPoint(42, 31)
                                         << QSize(158, 118) << QPoint(84, 62);
        QTest::newRow("800x600 21% 100%") << svga << 21 << 2 << QSize(800, 600) << QSize(158, 119) << QPoint(84, 62)
                                          << QSize(158, 119) << QPoint(84, 62);
        QTest::newRow("800x600 21% 200%") << svga << 21 << 3 << QSize(1600, 1200) << QSize(316, 238) << QPoint(168, 124)
                                          << QSize(158, 119) << QPoint(84, 62);
        QTest::newRow("800x600 21% 400%") << svga << 21 << 4 << QSize(3200, 2400) << QSize(632, 476) << QPoint(336, 248)
                                          << QSize(158, 119) << QPoint(84, 62);
        // 641 / 4 rounds down to 160, so one pixel column at the right belongs to no tile.
        QTest::newRow("641 wide, no border") << QSize(641, 480) << 0 << 2 << QSize(641, 480) << QSize(160, 120)
                                             << QPoint(0, 0) << QSize(160, 120) << QPoint(0, 0);
        QTest::newRow("half border") << QSize(400, 200) << 50 << 2 << QSize(400, 200) << QSize(50, 25)
                                     << QPoint(100, 50) << QSize(50, 25) << QPoint(100, 50);
    }
    void layoutAtEveryZoom()
    {
        QFETCH(QSize, picture);
        QFETCH(int, border);
        QFETCH(int, zoom);
        QFETCH(QSize, board);
        QFETCH(QSize, tile);
        QFETCH(QPoint, margins);
        QFETCH(QSize, pictureTile);
        QFETCH(QPoint, pictureMargins);

        TPuzzleFixture f;
        const QImage pattern = PatternImage(picture.width(), picture.height());
        // Frames and numbers are off, so the tile corners checked below hold nothing but picture
        // pixels.
        f.Puzzle().SetOptions(3, 3, quint8(border), quint8(zoom), false, false);
        f.LoadPicture(pattern);
        TPuzzle& p = f.Puzzle();
        QCOMPARE(QSize(f.Image().Width(), f.Image().Height()), board);
        QCOMPARE(QSize(f.Image().Bitmap().Width(), f.Image().Bitmap().Height()), board);
        QCOMPARE(QSize(p.View().Geometry().TileWidth, p.View().Geometry().TileHeight), tile);
        QCOMPARE(QPoint(p.View().Geometry().BorderX, p.View().Geometry().BorderY), margins);

        // Every tile is cut from its home in the picture: its corners show the
        // picture pixels the picture geometry names.
        const int reduce = zoom <= 1 ? 1 << (2 - zoom) : 1;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                const int n = p.Session().Board().Cell(c, r);
                // The blank holds 16 and is painted in a plain colour, so it has no picture pixels
                // to compare.
                if (n == 16)
                    continue;
                // Numbers start at 1 and run row by row: tile 7 has its home at column 6 % 4 = 2,
                // row 6 / 4 = 1.
                const int homeCol = (n - 1) % 4, homeRow = (n - 1) / 4;
                const QRect cell = CellRect(p, c, r);
                const QPoint source(pictureMargins.x() + homeCol * pictureTile.width(),
                                    pictureMargins.y() + homeRow * pictureTile.height());
                QCOMPARE(Pixel(f.Image(), cell.left(), cell.top()), pattern.pixel(source));
                // A reduced board takes the first pixel of each group. At 25 % a 32-pixel tile
                // ends at picture offset 31 * 4 = 124, not 127. From 100 % up the last board pixel
                // shows the last picture pixel of the tile.
                const int lastX = zoom <= 1 ? (tile.width() - 1) * reduce : pictureTile.width() - 1;
                const int lastY = zoom <= 1 ? (tile.height() - 1) * reduce : pictureTile.height() - 1;
                QCOMPARE(Pixel(f.Image(), cell.right(), cell.bottom()), pattern.pixel(source + QPoint(lastX, lastY)));
            }
        // Right of the grid the board image shows the whole picture.
        const QImage zoomed = ZoomedPicture(pattern, zoom);
        // The right-hand pixel column lies outside the grid in every row of the data: in the
        // margin, or in the leftover column 640 of the picture without a border.
        QCOMPARE(Pixel(f.Image(), board.width() - 1, 0), zoomed.pixel(board.width() - 1, 0));
        QCOMPARE(Pixel(f.Image(), board.width() - 1, board.height() - 1),
                 zoomed.pixel(board.width() - 1, board.height() - 1));
    }

    void tinyPicturesGiveEmptyTiles()
    {
        TPuzzleFixture f;
        f.Puzzle().SetOptions(14, 14, 0, 2, true, true);
        f.LoadPicture(PatternImage(30, 30));
        // 30 pixels over 15 tiles give 2, too little for a frame or a number, yet drawing with
        // both switched on has to work.
        QCOMPARE(f.Puzzle().View().Geometry().TileWidth, 2);
        QCOMPARE(f.Puzzle().View().Geometry().TileHeight, 2);
        f.Puzzle().SetOptions(14, 14, 0, 0, true, true);
        // At 25 % the board is 30 / 4 = 7 pixels wide, and 7 / 15 is 0. Drawing and hit testing
        // must cope with tiles of no size.
        QCOMPARE(f.Puzzle().View().Geometry().TileWidth, 0);
        QCOMPARE(f.Puzzle().View().Geometry().TileHeight, 0);
        QCOMPARE(f.Image().Width(), 7);
        // Nothing can be hit, and slides still count unseen.
        ClickAt(f.Puzzle(), 0, 0);
        QVERIFY(f.Puzzle().Session().SlideTile(sdDown));
    }

    void theFrameIsARaisedEdgeInsideTheCell()
    {
        TPuzzleFixture f;
        f.Puzzle().SetOptions(1, 1, 0, 2, true, false);
        f.LoadPicture(SolidImage(40, 30, Olive));
        const QImage board = f.Image().Bitmap().Image();
        // The alpha byte is added because the pixels read from the board have it set.
        const QRgb light = ColorToRGB(clBtnHighlight) | 0xff000000u;
        const QRgb dark = ColorToRGB(cl3DDkShadow) | 0xff000000u;
        const QRgb shadow = ColorToRGB(clBtnShadow) | 0xff000000u;
        // Tile 1 sits somewhere; check the frame of the cell at the top-left.
        const int x = 0, y = 0, tw = 20, th = 15;
        // The blank, number 4, is dealt into the other corner, so this cell holds a tile and
        // therefore a frame.
        QVERIFY(f.Puzzle().Session().Board().Cell(0, 0) != 4);
        // The light edges stop one pixel early, at row 13 and column 18, because the dark edges
        // own the top-right and bottom-left corners.
        for (int row = y; row <= y + th - 2; ++row)
            QCOMPARE(board.pixel(x, row), light);
        for (int col = x; col <= x + tw - 2; ++col)
            QCOMPARE(board.pixel(col, y), light);
        for (int row = y; row <= y + th - 1; ++row)
            QCOMPARE(board.pixel(x + tw - 1, row), dark);
        for (int col = x; col <= x + tw - 1; ++col)
            QCOMPARE(board.pixel(col, y + th - 1), dark);
        // The shadow lies just inside the dark edges and starts one pixel in, so it leaves the
        // light edge whole.
        for (int col = x + 1; col <= x + tw - 2; ++col)
            QCOMPARE(board.pixel(col, y + th - 2), shadow);
        for (int row = y + 1; row <= y + th - 2; ++row)
            QCOMPARE(board.pixel(x + tw - 2, row), shadow);
        // Inside the frame the picture is untouched.
        QVERIFY(AllPixels(board, QRect(x + 1, y + 1, tw - 3, th - 3), Olive));
    }

    void numbersArePlacedByTheHighestNumber_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("4 x 4, placed by 16") << 4;
        QTest::newRow("15 x 15, placed by 225") << 15;
    }
    void numbersArePlacedByTheHighestNumber()
    {
        QFETCH(int, size);
        TPuzzleFixture f;
        f.Puzzle().SetOptions(quint8(size - 1), quint8(size - 1), 0, 2, false, true);
        // The picture grows with the grid, so tiles are 40 x 30 in both rows and only the width of
        // the highest number changes the placement.
        f.LoadPicture(SolidImage(size * 40, size * 30, Olive));
        const QImage board = f.Image().Bitmap().Image();
        TCanvas& canvas = f.Image().Canvas();
        const QString highest = QString::number(size * size);
        // The offset is measured from the highest number and used for all, so shorter numbers
        // start at the same left edge: on a 4 x 4 board 7 begins where 16 does.
        const int dx = 40 - canvas.TextWidth(highest) - 4;
        const int dy = 30 - canvas.TextHeight(highest) - 4;

        // Where the ink of a text written at (0, 0) lies, on a plain bitmap.
        auto inkOf = [&](const QString& text) {
            // Glyphs have blank space around them, so the expected ink is measured from a real
            // text and not from TextWidth. The clear brush keeps TextOut from filling the
            // background, and the test relies on a new bitmap having the same font as the board.
            TBitmap probe;
            probe.SetSize(80, 40);
            probe.Canvas().SetBrushColor(Olive);
            probe.Canvas().FillRect(Rect(0, 0, 80, 40));
            probe.Canvas().SetBrushStyle(TBrushStyle::bsClear);
            probe.Canvas().SetFontColor(0xff000000);
            probe.Canvas().TextOut(0, 0, text);
            return InkBox(probe.Image(), QRect(0, 0, 80, 40), Olive);
        };

        for (int r = 0; r < size; ++r)
            for (int c = 0; c < size; ++c) {
                const int n = f.Puzzle().Session().Board().Cell(c, r);
                if (n == size * size)
                    continue;
                const QRect ink = InkBox(board, CellRect(f.Puzzle(), c, r), Olive);
                // The eight outline copies spread the text's ink by two pixels.
                const QRect text = inkOf(QString::number(n));
                // The left and top edges match the text's own ink and only width and height grow
                // by 2, so the outline spreads right and down from the computed position.
                QCOMPARE(
                    ink,
                    QRect(c * 40 + dx + text.left(), r * 30 + dy + text.top(), text.width() + 2, text.height() + 2));
            }
    }

    void theBlankIsSolidAfterANumber()
    {
        TPuzzleFixture f;
        f.Puzzle().SetOptions(3, 3, 0, 2, true, true);
        f.LoadPicture(PatternImage(200, 160));
        // The blank is the last cell drawn, right after a numbered tile.
        const QRect blank = CellRect(f.Puzzle(), 3, 3);
        // If a clear brush from the number text were still set, the picture would show through
        // here.
        QVERIFY(AllPixels(f.Image().Bitmap().Image(), blank, ColorToRGB(clWindowText) | 0xff000000u));
    }

    void aSlideMovesTheFinishedTile()
    {
        TPuzzleFixture f;
        f.Puzzle().SetOptions(3, 3, 10, 2, true, true);
        f.LoadPicture(PatternImage(200, 160));
        // The tile above the blank and the blank's own cell: sdDown moves the first into the
        // second.
        const QRect from = CellRect(f.Puzzle(), 3, 2);
        const QRect to = CellRect(f.Puzzle(), 3, 3);
        // Copied with its frame and number, since the slide must carry the finished pixels over
        // unchanged.
        const QImage tile = f.Image().Bitmap().Image().copy(from);
        const QImage before = f.Image().Bitmap().Image().copy();
        QVERIFY(f.Puzzle().Session().SlideTile(sdDown));
        const QImage after = f.Image().Bitmap().Image();
        QCOMPARE(after.copy(to), tile);
        QVERIFY(AllPixels(after, from, ColorToRGB(clWindowText) | 0xff000000u));
        // Nothing else changed.
        QImage expected = before;
        // Builds the expected board from the old one, with the tile in its new cell and the blank
        // colour in its old one, so stray painting in margins or other tiles is caught too.
        for (int y = 0; y < to.height(); ++y)
            for (int x = 0; x < to.width(); ++x) {
                expected.setPixel(to.left() + x, to.top() + y, tile.pixel(x, y));
                expected.setPixel(from.left() + x, from.top() + y, ColorToRGB(clWindowText));
            }
        QCOMPARE(after, expected);
    }

    void withoutFramesAndNumbersOnlyTilesAndBlankShow()
    {
        TPuzzleFixture f;
        f.Puzzle().SetOptions(2, 2, 0, 2, false, false);
        const QImage pattern = PatternImage(90, 60);
        f.LoadPicture(pattern);
        const QImage board = f.Image().Bitmap().Image();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const int n = f.Puzzle().Session().Board().Cell(c, r);
                const QRect cell = CellRect(f.Puzzle(), c, r);
                if (n == 9) {
                    QVERIFY(AllPixels(board, cell, ColorToRGB(clWindowText) | 0xff000000u));
                    continue;
                }
                // For a 90 x 60 picture each tile is 30 x 20: tile 5 comes from column 1, row 1,
                // that is from pixel (30, 20).
                const QRect home(((n - 1) % 3) * 30, ((n - 1) / 3) * 20, 30, 20);
                QCOMPARE(board.copy(cell), pattern.copy(home));
            }
    }

    void completionShowsTheWholePictureAndZoomKeepsIt()
    {
        TPuzzleFixture f;
        f.Puzzle().SetOptions(1, 1, 20, 2, true, true);
        const QImage pattern = PatternImage(120, 80);
        f.LoadPicture(pattern);
        const TDirection loop[] = {sdDown, sdRight, sdUp, sdLeft};
        for (int i = 0; f.Puzzle().Session().Playing() && i < 100; ++i)
            f.Puzzle().Session().SlideTile(loop[i % 4]);
        QVERIFY(!f.Puzzle().Session().Playing());
        // The finished board is the bare picture, without frames, numbers, blank or border. At 100
        // % it can be compared pixel by pixel with the pattern.
        QCOMPARE(f.Image().Bitmap().Image(), pattern);

        // Only the zoom differs, so there is no new deal and the finished picture must be redrawn
        // at double size, not cut into tiles again.
        f.Puzzle().SetOptions(1, 1, 20, 3, true, true);
        QCOMPARE(f.Image().Width(), 240);
        QCOMPARE(f.Image().Bitmap().Image(), ZoomedPicture(pattern, 3));
    }

    void withoutAPictureNothingIsDrawn()
    {
        TPuzzleFixture f;
        // An odd size and a plain fill make both a resize and any painting show up in the checks
        // at the end.
        f.Image().Bitmap().SetSize(162, 145);
        f.Image().Canvas().SetBrushColor(Olive);
        f.Image().Canvas().FillRect(Rect(0, 0, 162, 145));
        f.Puzzle().SetOptions(3, 3, 30, 4, false, true); // a new look
        f.Puzzle().SetOptions(4, 4, 30, 4, false, true); // a new deal
        // The changed grid has started a game, so the slide succeeds even though there are no
        // tiles to show.
        QVERIFY(f.Puzzle().Session().SlideTile(sdDown)); // counted unseen
        QCOMPARE(f.Puzzle().Session().Moves(), 1);
        QCOMPARE(QSize(f.Image().Width(), f.Image().Height()), QSize(162, 145));
        QVERIFY(AllPixels(f.Image().Bitmap().Image(), QRect(0, 0, 162, 145), Olive));
        QCOMPARE(f.Puzzle().View().Geometry().TileWidth, 0);
    }
};

QTEST_MAIN(TestPuzzleDrawing)
#include "test_puzzle_drawing.moc"
