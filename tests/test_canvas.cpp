/*
 * Draws on small bitmaps through TCanvas and checks the result pixel by pixel. The tests cover
 * lines, stretching, copying, filling and text, and compare with a pixel count, with the source
 * picture or with the same drawing done by QPainter. Canvas state such as pen, brush, font and
 * line position carries over from call to call, so the order of the setters matters, above all for
 * the brush, where setting a colour also changes the style.
 */
#include "TestSupport.h"
#include "platform/widgets/Bitmap.h"
#include "platform/widgets/Canvas.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

namespace {

// The alpha byte is part of each comparison, so a pixel has to be fully opaque to match.
constexpr QRgb White = 0xffffffff;
constexpr QRgb Red = 0xffff0000;
constexpr QRgb Blue = 0xff0000ff;

QRgb At(TBitmap& bitmap, int x, int y)
{
    return bitmap.Image().pixel(x, y);
}

int CountPixels(TBitmap& bitmap, QRgb color)
{
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            count += At(bitmap, x, y) == color;
    return count;
}

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    // A bitmap stays empty until both sides are set; width alone is not enough. The 5 x 3 = 15 new
    // pixels are white, which later tests rely on as their background.
    void newBitmapIsEmptyAndResizesWhite()
    {
        TBitmap bitmap;
        QVERIFY(bitmap.Empty());
        bitmap.SetWidth(5);
        QVERIFY(bitmap.Empty());
        bitmap.SetHeight(3);
        QVERIFY(!bitmap.Empty());
        QCOMPARE(bitmap.Width(), 5);
        QCOMPARE(CountPixels(bitmap, White), 15);
    }

    // The count expected is the longer of the two distances, as the end is left out: from x = 1 to
    // x = 6 gives pixels 1 to 5, five in all. The pairs run both ways to show that the end is
    // dropped in each direction, not just the right or lower one.
    void lineLeavesOutItsEndPoint_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("pixels");
        QTest::newRow("right") << QPoint(1, 1) << QPoint(6, 1) << 5;
        QTest::newRow("left") << QPoint(6, 2) << QPoint(1, 2) << 5;
        QTest::newRow("down") << QPoint(3, 0) << QPoint(3, 7) << 7;
        QTest::newRow("up") << QPoint(3, 7) << QPoint(3, 0) << 7;
        QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(4, 4) << 4;
        QTest::newRow("zero length") << QPoint(2, 2) << QPoint(2, 2) << 0;
    }
    void lineLeavesOutItsEndPoint()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, pixels);
        TBitmap bitmap;
        bitmap.SetSize(8, 8);
        TCanvas& canvas = bitmap.Canvas();
        canvas.SetPenColor(Red);
        canvas.MoveTo(from.x(), from.y());
        canvas.LineTo(to.x(), to.y());
        QCOMPARE(CountPixels(bitmap, Red), pixels);
        // For a line of zero length the start is also the end and has to stay white, so the start
        // is checked only when something was drawn.
        if (pixels > 0)
            QCOMPARE(At(bitmap, from.x(), from.y()), Red);
        QCOMPARE(At(bitmap, to.x(), to.y()), White);
    }

    void lineContinuesFromItsEnd()
    {
        TBitmap bitmap;
        bitmap.SetSize(8, 8);
        TCanvas& canvas = bitmap.Canvas();
        canvas.SetPenColor(Red);
        canvas.MoveTo(0, 0);
        canvas.LineTo(4, 0);
        canvas.LineTo(4, 4);
        QCOMPARE(At(bitmap, 4, 0), Red); // drawn by the second line
        QCOMPARE(At(bitmap, 4, 4), White);
        // Four pixels, x 0 to 3, from the first line and four, y 0 to 3, from the second. The
        // corner is counted once.
        QCOMPARE(CountPixels(bitmap, Red), 8);
    }

    // Stretching picks pixels and never blends them. Four times larger, x = 13 shows source column
    // 13 / 4 = 3; at half size, x = 3 shows column 2 * 3 = 6, the top left of its 2 x 2 block.
    void stretchRepeatsAndKeepsWholePixels()
    {
        TBitmap source;
        source.Assign(PatternImage(8, 6), TPixelFormat::pf24bit);
        TBitmap up;
        up.SetSize(32, 24);
        up.Canvas().StretchDraw(Rect(0, 0, 32, 24), source);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 32; ++x)
                QCOMPARE(At(up, x, y), source.Image().pixel(x / 4, y / 4));

        TBitmap down;
        down.SetSize(4, 3);
        down.Canvas().StretchDraw(Rect(0, 0, 4, 3), source);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                QCOMPARE(At(down, x, y), source.Image().pixel(2 * x, 2 * y));
    }

    void uneveneStretchPicksSourcePixelsInOrder()
    {
        // 10 pixels into 3: every result is a source pixel, in ascending order.
        TBitmap source;
        source.Assign(PatternImage(10, 1), TPixelFormat::pf24bit);
        TBitmap down;
        down.SetSize(3, 1);
        down.Canvas().StretchDraw(Rect(0, 0, 3, 1), source);
        // Starts below 0 so that a red of 0 passes. The test reads red as the source column, and
        // the strict comparison also rules out using a column twice.
        int last = -1;
        for (int x = 0; x < 3; ++x) {
            const int red = qRed(At(down, x, 0));
            QVERIFY(red > last && red < 10);
            last = red;
        }
    }

    void copyWithinOneCanvasHandlesOverlap_data()
    {
        QTest::addColumn<QPoint>("shift");
        QTest::newRow("right") << QPoint(3, 0);
        QTest::newRow("left") << QPoint(-3, 0);
        QTest::newRow("down") << QPoint(0, 2);
        QTest::newRow("up") << QPoint(0, -2);
        QTest::newRow("diagonal") << QPoint(2, 2);
    }
    // Source and target share pixels in every row of the data. Shifted right by 3, columns 5 to 12
    // go to 8 to 15; a plain copy from left to right would overwrite 8 to 12 before reading them.
    void copyWithinOneCanvasHandlesOverlap()
    {
        QFETCH(QPoint, shift);
        TBitmap bitmap;
        bitmap.Assign(PatternImage(20, 20), TPixelFormat::pf24bit);
        // A deep copy, because the bitmap is changed in place and would otherwise be compared with
        // itself.
        const QImage before = bitmap.Image().copy();
        // Bounds takes a corner with width and height, whereas Rect takes left, top, right and
        // bottom with the last two left out.
        const TRect from = Bounds(5, 5, 8, 8);
        bitmap.Canvas().CopyRect(Bounds(5 + shift.x(), 5 + shift.y(), 8, 8), bitmap.Canvas(), from);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                QCOMPARE(At(bitmap, 5 + shift.x() + x, 5 + shift.y() + y), before.pixel(5 + x, 5 + y));
    }

    void copyClipsAtTheEdges()
    {
        TBitmap source;
        source.Assign(PatternImage(4, 4), TPixelFormat::pf24bit);
        TBitmap target;
        target.SetSize(4, 4);
        // Target (x, y) gets source (x - 2, y + 1). Source row 0 falls above the target and
        // columns 2 and 3 fall to its right, while target row 3 would need source row 4 and so
        // stays white.
        target.Canvas().CopyRect(Bounds(2, -1, 4, 4), source.Canvas(), Bounds(0, 0, 4, 4));
        QCOMPARE(At(target, 2, 0), source.Image().pixel(0, 1));
        QCOMPARE(At(target, 3, 2), source.Image().pixel(1, 3));
        QCOMPARE(At(target, 1, 0), White);
        QCOMPARE(At(target, 2, 3), White);
    }

    void brushColourMakesAClearBrushSolid()
    {
        TBitmap bitmap;
        bitmap.SetSize(6, 6);
        TCanvas& canvas = bitmap.Canvas();
        canvas.SetBrushStyle(TBrushStyle::bsClear);
        canvas.FillRect(Rect(0, 0, 6, 6));
        QCOMPARE(CountPixels(bitmap, White), 36);
        // Setting a colour is enough to make the brush paint again, so a caller who wants it clear
        // must set the style after the colour, as the next test does.
        canvas.SetBrushColor(Blue);
        QCOMPARE(canvas.BrushStyle(), TBrushStyle::bsSolid);
        canvas.FillRect(Rect(1, 1, 4, 3));
        // Right and bottom are not filled: columns 1 to 3 by rows 1 and 2 make 6 pixels, and
        // column 4 stays white.
        QCOMPARE(CountPixels(bitmap, Blue), 6);
        QCOMPARE(At(bitmap, 4, 1), White);
    }

    void clearTextPaintsOnlyGlyphs()
    {
        TBitmap bitmap;
        bitmap.SetSize(60, 30);
        TCanvas& canvas = bitmap.Canvas();
        canvas.SetBrushColor(Blue);
        canvas.FillRect(Rect(0, 0, 60, 30));
        canvas.SetBrushStyle(TBrushStyle::bsClear);
        canvas.SetFontColor(Red);
        canvas.TextOut(5, 5, QStringLiteral("88"));
        const int blue = CountPixels(bitmap, Blue);
        // Some pixels must have changed, but fewer than 200 of the 1800; a painted text box would
        // not show here, being blue on blue, so the bound is on the ink.
        QVERIFY(blue < 60 * 30 && blue > 60 * 30 - 200);
        // Nothing outside the text's box changed.
        const int width = canvas.TextWidth(QStringLiteral("88"));
        const int height = canvas.TextHeight(QStringLiteral("88"));
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 60; ++x)
                if (x < 3 || y < 5 || x >= 5 + width + 2 || y >= 5 + height)
                    QCOMPARE(At(bitmap, x, y), Blue);
    }

    void solidTextPaintsItsBox()
    {
        TBitmap bitmap;
        bitmap.SetSize(60, 30);
        TCanvas& canvas = bitmap.Canvas();
        // This leaves the brush solid, so TextOut fills the text's box before the digits.
        canvas.SetBrushColor(Blue);
        canvas.SetFontColor(Red);
        canvas.TextOut(2, 3, QStringLiteral("1"));
        const int width = canvas.TextWidth(QStringLiteral("1"));
        const int height = canvas.TextHeight(QStringLiteral("1"));
        QCOMPARE(At(bitmap, 2, 3), Blue);
        QCOMPARE(At(bitmap, 2 + width - 1, 3 + height - 1), Blue);
        QCOMPARE(At(bitmap, 2 + width + 3, 3), White);
    }

    void textIsPlacedExactlyAsDrawnStraight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("inside") << QStringLiteral("16") << QPoint(7, 5);
        QTest::newRow("three digits") << QStringLiteral("225") << QPoint(20, 9);
        QTest::newRow("cut at the left and top") << QStringLiteral("88") << QPoint(-4, -6);
        QTest::newRow("cut at the right and bottom") << QStringLiteral("147") << QPoint(44, 22);
        QTest::newRow("letters") << QStringLiteral("Wg/j@") << QPoint(3, 3);
    }
    void textIsPlacedExactlyAsDrawnStraight()
    {
        // The canvas works a text's pixels out once and places them; the
        // result must be what drawing the text right there gives.
        QFETCH(QString, text);
        QFETCH(QPoint, at);
        TBitmap bitmap;
        bitmap.Assign(PatternImage(60, 30), TPixelFormat::pf24bit);
        QImage straight = bitmap.Image().copy();
        TCanvas& canvas = bitmap.Canvas();
        canvas.SetBrushStyle(TBrushStyle::bsClear);
        for (int copy = 0; copy < 2; ++copy) { // the second time from what was kept
            // The second copy changes colour and moves by one pixel, so pixels kept from the first
            // must not bring its colour or place with them.
            canvas.SetFontColor(copy == 0 ? Red : Blue);
            canvas.TextOut(at.x() + copy, at.y(), text);
        }
        QPainter painter(&straight);
        painter.setFont(canvas.Font());
        for (int copy = 0; copy < 2; ++copy) {
            painter.setPen(QColor::fromRgb(copy == 0 ? Red : Blue));
            // TextOut takes the top of the text and drawText its baseline, so the font's ascent is
            // added.
            painter.drawText(at.x() + copy, at.y() + QFontMetrics(canvas.Font()).ascent(), text);
        }
        painter.end();
        QCOMPARE(bitmap.Image(), straight);
        // Without this, text that left no mark in either picture would pass.
        QVERIFY(bitmap.Image() != PatternImage(60, 30));
    }

    void textMeasuresInTheCanvasFont()
    {
        TBitmap bitmap;
        // The bitmap has no size yet: measuring text needs none.
        TCanvas& canvas = bitmap.Canvas();
        QCOMPARE(canvas.Font().pixelSize(), 11);
        const int narrow = canvas.TextWidth(QStringLiteral("16"));
        QVERIFY(narrow > 0);
        QVERIFY(canvas.TextWidth(QStringLiteral("225")) > narrow);
        QFont big = canvas.Font();
        big.setPixelSize(30);
        canvas.SetFont(big);
        QVERIFY(canvas.TextWidth(QStringLiteral("16")) > narrow);
        QVERIFY(canvas.TextHeight(QStringLiteral("16")) >= 30);
    }
};

QTEST_MAIN(TestCanvas)
#include "test_canvas.moc"
