// A photo shown smaller than it is decoded with fewer pixels: at the smallest
// of libjpeg's scales that still covers what is shown, looking as the whole
// decode averaged down does, and decoded whole again when shown larger.
#include "PictureFiles.h"
#include "PuzzleFixture.h"
#include "TestSupport.h"
#include "platform/formats/PictureLoader.h"
#include "platform/widgets/Bitmap.h"
#include "platform/widgets/ScaleDown.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

namespace {

// Soft light, hard edges and fine grain, as in a photograph.
QImage Photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor(40, 80, 160));
    sky.setColorAt(1, QColor(230, 190, 120));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 120, 40));
    painter.drawEllipse(QRect(width / 5, height / 4, width / 3, height / 2));
    painter.setBrush(QColor(240, 240, 230));
    painter.drawRect(QRect(width * 3 / 5, height / 6, width / 4, height / 3));
    painter.end();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int grain = (x * 7 + y * 13) % 9 - 4;
            const QRgb p = image.pixel(x, y);
            image.setPixel(x, y,
                           qRgb(std::clamp(qRed(p) + grain, 0, 255), std::clamp(qGreen(p) + grain, 0, 255),
                                std::clamp(qBlue(p) + grain, 0, 255)));
        }
    return image;
}

// Black and white columns one pixel wide: dropping pixels would keep one or
// the other, averaging gives grey.
QImage Stripes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, x % 2 ? 0xffffffff : 0xff000000);
    return image;
}

// The largest and the mean difference of any channel between two pictures
// of the same size.
struct TDifference {
    int Largest = 0;
    double Mean = 0;
};

TDifference DifferenceOf(const QImage& a, const QImage& b)
{
    TDifference difference;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                difference.Largest = std::max(difference.Largest, std::abs(d));
                sum += std::abs(d);
            }
        }
    difference.Mean = double(sum) / (3.0 * a.width() * a.height());
    return difference;
}

QSize SizeOf(const TBitmap& bitmap)
{
    return QSize(bitmap.Width(), bitmap.Height());
}

class TFiles {
public:
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = FFolder.filePath(name);
        return WriteWholeFile(path, bytes) ? path : QString();
    }
    QString Jpeg(const QString& name, const QImage& picture, int orientation = 1)
    {
        QString error;
        return Write(
            name,
            EncodeJpeg(picture, 92, error, false, orientation == 1 ? QByteArray() : ExifOrientationBlock(orientation)));
    }

private:
    QTemporaryDir FFolder;
};

// The numbers on the board's cells, row by row.
QList<int> Cells(const TPuzzle& puzzle)
{
    QList<int> cells;
    for (int r = 0; r <= puzzle.Session().Board().MaxRow(); ++r)
        for (int c = 0; c <= puzzle.Session().Board().MaxCol(); ++c)
            cells.append(puzzle.Session().Board().Cell(c, r));
    return cells;
}

TLoadedPicture LoadFor(const QString& path, TBitmap& bitmap, const QSize& wanted)
{
    return LoadPictureFile(path, bitmap, [wanted](const QSize&) { return wanted; });
}

} // namespace

class TestScaledDecode : public QObject {
    Q_OBJECT
private slots:
    // Eighths of the stored picture, rounded up as libjpeg rounds; an EXIF
    // turn asks in the upright picture's directions.
    void theSmallestScaleThatCoversIsDecoded_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("an eighth") << QSize(800, 600) << 1 << QSize(100, 75) << QSize(100, 75);
        QTest::newRow("a pixel more: a quarter") << QSize(800, 600) << 1 << QSize(101, 75) << QSize(200, 150);
        QTest::newRow("the height decides") << QSize(800, 600) << 1 << QSize(100, 151) << QSize(300, 225);
        QTest::newRow("three eighths") << QSize(800, 600) << 1 << QSize(250, 180) << QSize(300, 225);
        QTest::newRow("seven eighths") << QSize(800, 600) << 1 << QSize(700, 500) << QSize(700, 525);
        QTest::newRow("the whole") << QSize(800, 600) << 1 << QSize(701, 500) << QSize(800, 600);
        QTest::newRow("more than the whole") << QSize(800, 600) << 1 << QSize(900, 900) << QSize(800, 600);
        QTest::newRow("odd sides round up") << QSize(801, 601) << 1 << QSize(100, 75) << QSize(101, 76);
        QTest::newRow("turned: an eighth") << QSize(800, 600) << 6 << QSize(75, 100) << QSize(75, 100);
        QTest::newRow("turned: a quarter") << QSize(800, 600) << 6 << QSize(76, 100) << QSize(150, 200);
        QTest::newRow("turned half round") << QSize(800, 600) << 3 << QSize(200, 150) << QSize(200, 150);
    }
    void theSmallestScaleThatCoversIsDecoded()
    {
        QFETCH(QSize, stored);
        QFETCH(int, orientation);
        QFETCH(QSize, wanted);
        QFETCH(QSize, decoded);
        TFiles files;
        const QString path = files.Jpeg(QStringLiteral("photo.jpg"), Photo(stored.width(), stored.height()),
                                        orientation);
        TBitmap bitmap;
        QSize whole;
        const TLoadedPicture loaded = LoadPictureFile(path, bitmap, [&](const QSize& asked) {
            whole = asked;
            return wanted;
        });
        const QSize upright = orientation >= 5 ? stored.transposed() : stored;
        QCOMPARE(whole, upright);
        QCOMPARE(loaded.Whole, upright);
        QCOMPARE(SizeOf(bitmap), decoded);
        QVERIFY(loaded.DecodeAgain);
    }

    // A bitmap has no smaller scale: it is always whole, and never decoded
    // again.
    void aBitmapIsDecodedWhole()
    {
        TFiles files;
        const QString path = files.Write(QStringLiteral("photo.bmp"), EncodeBmp(Photo(400, 300)));
        TBitmap bitmap;
        const TLoadedPicture loaded = LoadFor(path, bitmap, QSize(50, 40));
        QCOMPARE(SizeOf(bitmap), QSize(400, 300));
        QCOMPARE(loaded.Whole, QSize(400, 300));
        QVERIFY(!loaded.DecodeAgain);
    }

    // Averaged down to the size shown, the smaller decode looks as the whole
    // one averaged down does, upright as the camera said; fine detail becomes
    // its mean, never one of its pixels.
    void theSmallerDecodeAveragesAsTheWholeDoes_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<int>("largest");
        QTest::addColumn<double>("mean");
        const QImage photo = Photo(960, 720);
        QTest::newRow("photo, from three eighths") << photo << 1 << QSize(311, 233) << 24 << 1.5;
        QTest::newRow("photo, from a half") << photo << 1 << QSize(423, 317) << 24 << 1.5;
        QTest::newRow("photo, from an eighth") << photo << 1 << QSize(120, 90) << 24 << 1.5;
        QTest::newRow("photo, turned a quarter") << photo << 6 << QSize(233, 311) << 24 << 1.5;
        QTest::newRow("photo, mirrored") << photo << 2 << QSize(311, 233) << 24 << 1.5;
        // Grey either way (dropped pixels would be black or white); the whole
        // decode's ringing, cut off at black and white, lifts its mean a little.
        QTest::newRow("stripes, from a half") << Stripes(960, 720) << 1 << QSize(423, 317) << 24 << 16.0;
    }
    void theSmallerDecodeAveragesAsTheWholeDoes()
    {
        QFETCH(QImage, picture);
        QFETCH(int, orientation);
        QFETCH(QSize, shown);
        QFETCH(int, largest);
        QFETCH(double, mean);
        TFiles files;
        const QString path = files.Jpeg(QStringLiteral("photo.jpg"), picture, orientation);
        TBitmap whole, smaller;
        LoadPictureFile(path, whole);
        LoadFor(path, smaller, shown);
        QVERIFY(smaller.Width() < whole.Width());
        const QImage expected = ScaleDownByArea(whole.Image(), shown.width(), shown.height());
        const QImage got = ScaleDownByArea(smaller.Image(), shown.width(), shown.height());
        const TDifference difference = DifferenceOf(got, expected);
        QVERIFY2(difference.Largest <= largest && difference.Mean <= mean,
                 qPrintable(QStringLiteral("largest %1, mean %2").arg(difference.Largest).arg(difference.Mean)));
    }

    // The kept bytes decode the very picture loaded, whole, though the file
    // has been replaced or removed since.
    void decodedAgainItIsTheWholePictureAsLoaded()
    {
        TFiles files;
        const QString path = files.Jpeg(QStringLiteral("photo.jpg"), Photo(640, 480), 8);
        TBitmap whole;
        LoadPictureFile(path, whole);
        TBitmap bitmap;
        const TLoadedPicture loaded = LoadFor(path, bitmap, QSize(60, 80));
        QCOMPARE(SizeOf(bitmap), QSize(60, 80));
        QVERIFY(files.Jpeg(QStringLiteral("photo.jpg"), Stripes(64, 48)) == path);
        loaded.DecodeAgain(loaded.Whole, bitmap);
        QCOMPARE(FirstDifference(bitmap.Image(), whole.Image()), QString());
        QVERIFY(QFile::remove(path));
        loaded.DecodeAgain(QSize(120, 160), bitmap);
        QCOMPARE(SizeOf(bitmap), QSize(120, 160));
    }

    // The fitted board: decoded smaller, shown as the whole picture averaged
    // down shows it; a zoom chosen later shows every pixel of the picture.
    void aFittedBoardIsDecodedSmallerAndAZoomDecodesItWhole()
    {
        TFiles files;
        const QImage photo = Photo(1200, 900);
        const QString jpeg = files.Jpeg(QStringLiteral("photo.jpg"), photo);
        TBitmap decoded;
        LoadPictureFile(jpeg, decoded);
        const TPuzzle::TFit fit{true, TSize{400, 400}};

        // The same deal on the whole decode, loaded from a bitmap file.
        TPuzzleFixture whole;
        whole.Puzzle().SetOptions(3, 3, 0, 2, false, false, fit);
        whole.Puzzle().LoadPicture(whole.WritePicture(decoded.Image()));
        TPuzzleFixture f;
        f.Puzzle().SetOptions(3, 3, 0, 2, false, false, fit);
        f.Puzzle().LoadPicture(jpeg);

        QVERIFY(f.Puzzle().View().Fitted());
        QCOMPARE(SizeOf(f.Image().Bitmap()), QSize(400, 300));
        QCOMPARE(f.Puzzle().View().PictureSize(), (TSize{1200, 900}));
        QCOMPARE(SizeOf(f.Puzzle().View().Picture()), QSize(450, 338)); // three eighths
        QCOMPARE(Cells(f.Puzzle()), Cells(whole.Puzzle()));
        const TDifference difference = DifferenceOf(f.Image().Bitmap().Image(), whole.Image().Bitmap().Image());
        // A sharp edge, shown at nearly the size decoded, rings differently.
        QVERIFY2(difference.Largest <= 48 && difference.Mean <= 1.5,
                 qPrintable(QStringLiteral("largest %1, mean %2").arg(difference.Largest).arg(difference.Mean)));

        // At 100 %, every pixel of the whole picture, the file gone or not.
        QVERIFY(QFile::remove(jpeg));
        f.Puzzle().SetOptions(3, 3, 0, 2, false, false, TPuzzle::TFit{});
        whole.Puzzle().SetOptions(3, 3, 0, 2, false, false, TPuzzle::TFit{});
        QVERIFY(!f.Puzzle().View().Fitted());
        QCOMPARE(SizeOf(f.Puzzle().View().Picture()), QSize(1200, 900));
        QCOMPARE(FirstDifference(f.Puzzle().View().Picture().Image(), decoded.Image()), QString());
        QCOMPARE(FirstDifference(f.Image().Bitmap().Image(), whole.Image().Bitmap().Image()), QString());
    }

    // At 100 % the first deal's board takes the picture's own pixels, its
    // tiles moved where they lie: every pixel as the tiles cut from a picture
    // of its own give it, and the picture is whole again for what follows
    // (a new deal, a slide, the end of the game), its file gone or not.
    void aDealAtFullSizeMovesTheTilesWhereTheyLie_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("border");
        QTest::addColumn<quint64>("seed");
        QTest::newRow("4 x 4") << 4 << 4 << 0 << quint64(1);
        QTest::newRow("5 x 3, a border") << 5 << 3 << 7 << quint64(2);
        QTest::newRow("2 x 2") << 2 << 2 << 0 << quint64(3);
        QTest::newRow("8 x 6, a border") << 8 << 6 << 3 << quint64(4);
    }
    void aDealAtFullSizeMovesTheTilesWhereTheyLie()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, border);
        QFETCH(quint64, seed);
        TFiles files;
        const QString jpeg = files.Jpeg(QStringLiteral("photo.jpg"), Photo(643, 481));
        TBitmap decoded;
        LoadPictureFile(jpeg, decoded);
        const auto options = [&](TPuzzleFixture& fixture) {
            fixture.SetSeed(seed);
            fixture.Puzzle().SetOptions(quint8(columns - 1), quint8(rows - 1), quint8(border), 2, true, true);
        };
        TPuzzleFixture whole;
        options(whole);
        whole.Puzzle().LoadPicture(whole.WritePicture(decoded.Image()));
        TPuzzleFixture f;
        options(f);
        f.Puzzle().LoadPicture(jpeg);
        QCOMPARE(Cells(f.Puzzle()), Cells(whole.Puzzle()));
        QCOMPARE(FirstDifference(f.Image().Bitmap().Image(), whole.Image().Bitmap().Image()), QString());

        QVERIFY(QFile::remove(jpeg));
        // The last fixture made draws every deal's seed.
        f.SetSeed(seed + 10);
        for (TPuzzleFixture* fixture : {&whole, &f}) {
            fixture->Puzzle().Session().NewGame();
            fixture->Puzzle().Session().SlideTile(sdDown);
        }
        QCOMPARE(Cells(f.Puzzle()), Cells(whole.Puzzle()));
        QCOMPARE(FirstDifference(f.Image().Bitmap().Image(), whole.Image().Bitmap().Image()), QString());
        QCOMPARE(FirstDifference(f.Puzzle().View().Picture().Image(), decoded.Image()), QString());
    }

    // A larger room than the pixels cover decodes more of them; one they
    // cover already decodes nothing.
    void aLargerRoomDecodesMorePixels()
    {
        TFiles files;
        const QString jpeg = files.Jpeg(QStringLiteral("photo.jpg"), Photo(1200, 900));
        TPuzzleFixture f;
        f.Puzzle().SetOptions(3, 3, 0, 2, false, false, TPuzzle::TFit{true, TSize{150, 150}});
        f.Puzzle().LoadPicture(jpeg);
        QCOMPARE(SizeOf(f.Puzzle().View().Picture()), QSize(150, 113)); // an eighth
        f.Puzzle().SetOptions(3, 3, 0, 2, false, false, TPuzzle::TFit{true, TSize{140, 140}});
        QCOMPARE(SizeOf(f.Puzzle().View().Picture()), QSize(150, 113));
        f.Puzzle().SetOptions(3, 3, 0, 2, false, false, TPuzzle::TFit{true, TSize{500, 500}});
        QCOMPARE(SizeOf(f.Image().Bitmap()), QSize(500, 375));
        QCOMPARE(SizeOf(f.Puzzle().View().Picture()), QSize(600, 450)); // a half
    }
};

QTEST_MAIN(TestScaledDecode)
#include "test_scaled_decode.moc"
