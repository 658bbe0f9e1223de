// Area averaging against the plainest possible integration of the source.
#include "platform/widgets/ScaleDown.h"

#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace {

// Every channel of every pixel drawn at random, the same each run.
QImage NoisePicture(int width, int height, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(width, height, QImage::Format_RGB32);
    // One draw fills a whole pixel: bounded(0x1000000) gives 0 to 0xffffff, the three colour
    // channels, and the OR sets alpha to 255.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xff000000 | random.bounded(0x1000000));
    return image;
}

// The mean of one channel under the result pixel (x, y): the source pixels'
// values weighted by the area of each that the pixel's rectangle covers.
double AreaMean(const QImage& source, QSize size, int x, int y, int shift)
{
    // Source pixels per result pixel in each direction, seldom whole: 7 columns to 3 gives 2.333,
    // so result column 1 covers the source from 2.333 to 4.667.
    const double scaleX = double(source.width()) / size.width();
    const double scaleY = double(source.height()) / size.height();
    const double left = x * scaleX, right = (x + 1) * scaleX;
    const double top = y * scaleY, bottom = (y + 1) * scaleY;
    double sum = 0;
    for (int sy = 0; sy < source.height(); ++sy)
        for (int sx = 0; sx < source.width(); ++sx) {
            // The overlap of the rectangle with this source pixel's unit square, along each axis.
            // For 2.333 to 4.667, column 2 counts 0.667, column 3 counts 1 and column 4 counts
            // 0.667.
            const double width = std::min(right, sx + 1.0) - std::max(left, double(sx));
            const double height = std::min(bottom, sy + 1.0) - std::max(top, double(sy));
            // Pixels outside the rectangle come out negative, so both sides are tested: two
            // negatives would multiply to a positive weight.
            if (width > 0 && height > 0)
                sum += width * height * ((source.pixel(sx, sy) >> shift) & 0xff);
        }
    // The weights add up to the rectangle's area, so dividing by it turns the sum into a mean.
    return sum / (scaleX * scaleY);
}

} // namespace

// Holds ScaleDownByArea to a slow reference on noise, to exact values on halves and flat colours,
// and to a null image for sizes it refuses. Qt Test runs each slot that has a _data partner once
// per row of it.
class TestScaleDown : public QObject {
    Q_OBJECT

private slots:
    // Each result channel is the area mean rounded to the nearest value: no
    // more than half away from it (either way on an exact half, where the
    // reference's own rounding could lean).
    void matchesAreaIntegration_data()
    {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::newRow("7 x 5 to 3 x 2") << QSize(7, 5) << QSize(3, 2);
        QTest::newRow("13 x 11 to 13 x 4, columns kept") << QSize(13, 11) << QSize(13, 4);
        QTest::newRow("11 x 13 to 4 x 13, rows kept") << QSize(11, 13) << QSize(4, 13);
        QTest::newRow("5 x 5 to 1 x 1") << QSize(5, 5) << QSize(1, 1);
        // At a scale of 1 each mean is a whole number, so the half-step tolerance leaves only the
        // source's own value.
        QTest::newRow("7 x 5 kept") << QSize(7, 5) << QSize(7, 5);
        QTest::newRow("16 x 12 halved") << QSize(16, 12) << QSize(8, 6);
        QTest::newRow("just smaller, 10 x 9 to 9 x 8") << QSize(10, 9) << QSize(9, 8);
        QTest::newRow("a long row to a few, 301 x 2 to 7 x 1") << QSize(301, 2) << QSize(7, 1);
        QTest::newRow("a column, 1 x 97 to 1 x 13") << QSize(1, 97) << QSize(1, 13);
        // The longest side: each row sum, up to 255 * 65535, still exact.
        QTest::newRow("the longest column, 1 x 65535 to 1 x 2") << QSize(1, 65535) << QSize(1, 2);
    }
    void matchesAreaIntegration()
    {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        // The seed comes from the two widths, 7003 for 7 to 3, so a failing row fails again on the
        // same pixels.
        const QImage source = NoisePicture(from.width(), from.height(), quint32(from.width() * 1000 + to.width()));
        const QImage result = ScaleDownByArea(source, to.width(), to.height());
        QCOMPARE(result.size(), to);
        QCOMPARE(result.format(), QImage::Format_RGB32);
        for (int y = 0; y < to.height(); ++y)
            for (int x = 0; x < to.width(); ++x) {
                // Read from the raw row because QImage::pixel() fills in an alpha of 255 for this
                // format, which would hide a wrong stored one.
                const QRgb pixel = reinterpret_cast<const QRgb*>(result.constScanLine(y))[x];
                QCOMPARE(qAlpha(pixel), 255);
                for (int shift : {0, 8, 16}) {
                    const double mean = AreaMean(source, to, x, y, shift);
                    const int shown = int((pixel >> shift) & 0xff);
                    // The 1e-9 absorbs floating-point error in the reference. For a mean of 1.5
                    // both 1 and 2 pass here; exactHalfRoundsUp settles the direction.
                    QVERIFY2(std::abs(shown - mean) <= 0.5 + 1e-9,
                             qPrintable(QStringLiteral("pixel (%1, %2), bits from %3: %4 for a mean of %5")
                                            .arg(x)
                                            .arg(y)
                                            .arg(shift)
                                            .arg(shown)
                                            .arg(mean, 0, 'f', 6)));
                }
            }
    }

    // A mean exactly halfway rounds up, even where 1 / 98 has no exact
    // binary form: 147 / 98 is 1.5, and 1.5 gives 2.
    void exactHalfRoundsUp()
    {
        QImage source(98, 1, QImage::Format_RGB32);
        // With 49 pixels of each colour, green sums to 49 and blue to 24941, which over 98 are 0.5
        // and 254.5.
        for (int x = 0; x < 98; ++x)
            source.setPixel(x, 0, x < 49 ? qRgb(3, 0, 255) : qRgb(0, 1, 254));
        const QImage result = ScaleDownByArea(source, 1, 1);
        QCOMPARE(result.size(), QSize(1, 1));
        QCOMPARE(result.pixel(0, 0), qRgb(2, 1, 255)); // 1.5, 0.5 and 254.5, each up
    }

    // A flat colour must come back bit for bit at uneven ratios, with no tolerance: weights that
    // fell short of the whole could darken white by a step.
    void solidStaysSolid_data()
    {
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::newRow("white, 641 x 479 to 213 x 157") << qRgb(255, 255, 255) << QSize(641, 479) << QSize(213, 157);
        QTest::newRow("black, 641 x 479 to 640 x 478") << qRgb(0, 0, 0) << QSize(641, 479) << QSize(640, 478);
        QTest::newRow("a colour, 1000 x 750 to 327 x 241") << qRgb(17, 128, 233) << QSize(1000, 750) << QSize(327, 241);
        QTest::newRow("a colour, 257 x 3 to 1 x 1") << qRgb(1, 254, 100) << QSize(257, 3) << QSize(1, 1);
    }
    void solidStaysSolid()
    {
        QFETCH(QRgb, color);
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        QImage source(from, QImage::Format_RGB32);
        source.fill(color);
        const QImage result = ScaleDownByArea(source, to.width(), to.height());
        QCOMPARE(result.size(), to);
        for (int y = 0; y < to.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(result.constScanLine(y));
            const QRgb* end = row + to.width();
            // Compares alpha along with the colours and stops at the row's first mismatch, whose
            // distance from the row's start is its x.
            const QRgb* other = std::find_if(row, end, [color](QRgb p) { return p != color; });
            if (other != end)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3").arg(other - row).arg(y).arg(*other, 8, 16)));
        }
    }

    void sizeOutsideTheSourceGivesNothing_data()
    {
        QTest::addColumn<QImage>("source");
        QTest::addColumn<QSize>("to");
        const QImage source = NoisePicture(8, 6, 1);
        QTest::newRow("no width") << source << QSize(0, 3);
        QTest::newRow("no height") << source << QSize(3, 0);
        // One past the 8 x 6 source in width, and below in height, with the other side valid, so
        // each limit is tested alone.
        QTest::newRow("wider than the source") << source << QSize(9, 3);
        QTest::newRow("taller than the source") << source << QSize(3, 7);
        // A null image measures 0 x 0, so even 1 x 1 is larger than it.
        QTest::newRow("no source") << QImage() << QSize(1, 1);
        // One more than the longest side that matchesAreaIntegration scales, so the two tests pin
        // the limit from both sides.
        QTest::newRow("source longer than 65535") << NoisePicture(65536, 1, 2) << QSize(2, 1);
    }
    void sizeOutsideTheSourceGivesNothing()
    {
        QFETCH(QImage, source);
        QFETCH(QSize, to);
        QVERIFY(ScaleDownByArea(source, to.width(), to.height()).isNull());
    }
};

QTEST_MAIN(TestScaleDown)
#include "test_scale_down.moc"
