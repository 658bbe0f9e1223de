// The board on high-density screens: drawn at the screen's own resolution with
// the geometry of a logical pixel, so that numbers, frames and the blank are
// sharp and a picture shown smaller keeps the detail the screen can show.
#include "MainWindowFixture.h"
#include "PuzzleFixture.h"

#include "platform/widgets/Canvas.h"
#include "platform/widgets/ImageControl.h"
#include "platform/widgets/SystemColors.h"

#include <QGuiApplication>
#include <QtTest>

namespace {

constexpr QRgb Grey = 0xff808080;

// A 4 x 4 game with numbers and no frames on one grey picture, drawn at a scale.
void Deal(TPuzzleFixture& f, double scale, int zoom = 2, bool frames = false)
{
    f.Image().Bitmap().SetScale(scale);
    f.Puzzle().SetOptions(3, 3, 0, quint8(zoom), frames, true);
    f.SetSeed(5);
    f.LoadPicture(SolidImage(240, 200, Grey));
}

// The device pixels of a logical rectangle on the board image.
QRect DeviceArea(TPuzzleFixture& f, const QRect& logical)
{
    const double scale = f.Image().Bitmap().Scale();
    const TRect r = DeviceRect(Bounds(logical.x(), logical.y(), logical.width(), logical.height()), scale);
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

QRect CellArea(TPuzzleFixture& f, int col, int row)
{
    const TRect cell = f.Puzzle().View().Geometry().CellRect(col, row);
    return DeviceArea(f, QRect(cell.Left, cell.Top, cell.Width(), cell.Height()));
}

// The smallest rectangle within an area holding pixels of a colour.
QRect ColourBox(const QImage& image, const QRect& area, QRgb colour)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool AllOf(const QImage& image, const QRect& area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

QPoint CellOf(const TPuzzle& puzzle, int number)
{
    for (int r = 0; r <= puzzle.Session().Board().MaxRow(); ++r)
        for (int c = 0; c <= puzzle.Session().Board().MaxCol(); ++c)
            if (puzzle.Session().Board().Cell(c, r) == number)
                return QPoint(c, r);
    return QPoint(-1, -1);
}

} // namespace

class TestHighDensity : public QObject {
    Q_OBJECT
private slots:
    void theLayoutStaysInLogicalPixels_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("device");
        QTest::newRow("1") << 1.0 << QSize(240, 200);
        QTest::newRow("1.5") << 1.5 << QSize(360, 300);
        QTest::newRow("2") << 2.0 << QSize(480, 400);
    }
    void theLayoutStaysInLogicalPixels()
    {
        QFETCH(double, scale);
        QFETCH(QSize, device);
        TPuzzleFixture f;
        Deal(f, scale);
        QCOMPARE(f.Image().Width(), 240);
        QCOMPARE(f.Image().Height(), 200);
        QCOMPARE(f.Puzzle().View().Geometry().TileWidth, 60);
        QCOMPARE(f.Puzzle().View().Geometry().TileHeight, 50);
        QCOMPARE(f.Image().Bitmap().Image().size(), device);
        // The blank fills exactly its cell's device pixels, however they round.
        const QImage& pixels = f.Image().Bitmap().Image();
        const QRect blank = CellArea(f, 3, 3);
        QVERIFY(AllOf(pixels, blank, ColorToRGB(clWindowText)));
        QCOMPARE(pixels.pixel(blank.left() - 1, blank.top()), Grey);
        QCOMPARE(pixels.pixel(blank.left(), blank.top() - 1), Grey);
        // A click at a logical point takes the same cell at any scale.
        ClickAt(f.Puzzle(), 3 * 60 + 5, 5);
        QCOMPARE(f.Puzzle().Session().Moves(), 3);
    }

    void aNumberAtTwiceTheDensityHasTwiceThePixels()
    {
        TPuzzleFixture one, two;
        Deal(one, 1);
        const QPoint cell = CellOf(one.Puzzle(), 1);
        const QRect face1 = ColourBox(one.Image().Bitmap().Image(), CellArea(one, cell.x(), cell.y()),
                                      ColorToRGB(clWindow));
        Deal(two, 2);
        const QRect face2 = ColourBox(two.Image().Bitmap().Image(), CellArea(two, cell.x(), cell.y()),
                                      ColorToRGB(clWindow));
        QVERIFY(!face1.isEmpty());
        // Drawn in a font twice as large, not blown up from the small one:
        // twice as tall, and not simply every pixel doubled.
        QVERIFY2(qAbs(face2.height() - 2 * face1.height()) <= 2,
                 qPrintable(QStringLiteral("%1 against %2").arg(face2.height()).arg(face1.height())));
        // Its outline is two device pixels wide on every side.
        const QImage& pixels = two.Image().Bitmap().Image();
        const QRect ink = ColourBox(pixels, CellArea(two, cell.x(), cell.y()), ColorToRGB(clWindowText));
        QCOMPARE(ink.left(), face2.left() - 2);
        QCOMPARE(ink.top(), face2.top() - 2);
        QCOMPARE(ink.right(), face2.right() + 2);
        QCOMPARE(ink.bottom(), face2.bottom() + 2);
    }

    void framesAreALogicalPixelWide_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }
    void framesAreALogicalPixelWide()
    {
        QFETCH(double, scale);
        TPuzzleFixture f;
        Deal(f, scale, 2, true);
        const QPoint cell = CellOf(f.Puzzle(), 1);
        const TPuzzle& p = f.Puzzle();
        const int x = p.View().Geometry().BorderX + cell.x() * p.View().Geometry().TileWidth,
                  y = p.View().Geometry().BorderY + cell.y() * p.View().Geometry().TileHeight;
        const QImage& pixels = f.Image().Bitmap().Image();
        // The left edge, the outer and the inner shadow on the right.
        QVERIFY(AllOf(pixels, DeviceArea(f, QRect(x, y + 1, 1, p.View().Geometry().TileHeight - 3)),
                      ColorToRGB(clBtnHighlight)));
        QVERIFY(AllOf(pixels,
                      DeviceArea(f, QRect(x + p.View().Geometry().TileWidth - 1, y, 1, p.View().Geometry().TileHeight)),
                      ColorToRGB(cl3DDkShadow)));
        QVERIFY(AllOf(
            pixels,
            DeviceArea(f, QRect(x + p.View().Geometry().TileWidth - 2, y + 1, 1, p.View().Geometry().TileHeight - 3)),
            ColorToRGB(clBtnShadow)));
        // Inside the frame the picture.
        QCOMPARE(pixels.pixel(DeviceArea(f, QRect(x + 1, y + 1, 1, 1)).topLeft()), Grey);
    }

    void aSmallerPictureKeepsTheDetailTheScreenShows()
    {
        // At 25 % every fourth picture pixel reaches the screen; at twice the
        // density every second one does.
        TPuzzleFixture f;
        f.Image().Bitmap().SetScale(2);
        f.Puzzle().SetOptions(3, 3, 0, 0, false, false);
        const QImage picture = PatternImage(240, 200);
        f.LoadPicture(picture);
        QCOMPARE(f.Image().Width(), 60);
        const QImage& pixels = f.Image().Bitmap().Image();
        QCOMPARE(pixels.size(), QSize(120, 100));
        // The picture's margin of the bottom-right cell, drawn whole: the
        // blank's own cell shows it no more, so look at the picture outside
        // the grid, which 240 on 4 columns leaves none of; use the top row.
        const QPoint tile = CellOf(f.Puzzle(), 1);
        const QRect area = CellArea(f, tile.x(), tile.y());
        QCOMPARE(pixels.pixel(area.left() + 1, area.top()), picture.pixel(2, 0));
        QCOMPARE(pixels.pixel(area.left() + 3, area.top() + 5), picture.pixel(6, 10));
    }

    void movesAndUndoRedrawAtTheScale()
    {
        TPuzzleFixture played, drawn; // the seed is the last fixture's
        drawn.SetSeed(5);
        Deal(played, 1.5);
        played.Puzzle().Session().SlideTile(sdDown);
        played.Puzzle().Session().SlideTile(sdRight);
        played.Puzzle().Session().Undo();
        // The same position drawn afresh at the same scale.
        drawn.SetSeed(5);
        Deal(drawn, 1.5);
        drawn.Puzzle().Session().SlideTile(sdDown);
        drawn.Image().Bitmap().SetScale(1);
        drawn.Image().Bitmap().SetScale(1.5);
        drawn.Puzzle().View().DrawBoard();
        QCOMPARE(played.Image().Bitmap().Image(), drawn.Image().Bitmap().Image());
    }

    void theWindowDrawsAtItsScreensDensity()
    {
        // Run by CTest at QT_SCALE_FACTOR 1, 1.5 and 2.
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 200, 160);
        f.Start();
        const double scale = f.Window().devicePixelRatioF();
        QCOMPARE(f.Image().Bitmap().Scale(), scale);
        QCOMPARE(f.Image().Width(), 200);
        QCOMPARE(f.Image().Bitmap().Image().width(), DevicePixels(200, scale));
        // Clicks are logical: a click on a cell in the blank's column moves it.
        f.ClickCell(3, 0);
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 3);
        QCOMPARE(f.Blank(), QPoint(3, 0));
    }
};

QTEST_MAIN(TestHighDensity)
#include "test_hidpi.moc"
