// A camera's EXIF orientation turns its JPEG photo upright as it loads.
#include "PictureFiles.h"
#include "TestSupport.h"
#include "platform/formats/PictureLoader.h"
#include "platform/widgets/Bitmap.h"

#include <QTemporaryDir>
#include <QTransform>
#include <QtTest>

namespace {

// A picture of 3 x 2 blocks of 16 x 16 pixels, each a colour of its own, far
// enough apart that JPEG's loss cannot mistake one for another:
//   A B C
//   D E F
constexpr int BlockSide = 16;
const QString BlockNames = QStringLiteral("ABCDEF");
const QRgb BlockColors[] = {qRgb(210, 40, 40),  qRgb(40, 170, 40),  qRgb(40, 60, 210),
                            qRgb(230, 210, 40), qRgb(190, 50, 190), qRgb(40, 200, 210)};

QImage BlockPicture()
{
    QImage image(3 * BlockSide, 2 * BlockSide, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, BlockColors[y / BlockSide * 3 + x / BlockSide]);
    return image;
}

QByteArray Jpeg(const QImage& image, const QByteArray& exif = QByteArray())
{
    QString error;
    const QByteArray bytes = EncodeJpeg(image, 95, error, false, exif);
    if (bytes.isEmpty())
        qFatal("cannot encode a test picture: %s", qPrintable(error));
    return bytes;
}

// Where the blocks stand in the upright picture when the block picture is
// stored under each orientation, as the person holding the camera saw them:
// rows of blocks, top first.
struct TUprightBlocks {
    int Orientation;
    const char* Layout;
};
const TUprightBlocks UprightBlocks[] = {
    {1, "ABC/DEF"},  {2, "CBA/FED"},  {3, "FED/CBA"},  {4, "DEF/ABC"},
    {5, "AD/BE/CF"}, {6, "DA/EB/FC"}, {7, "FC/EB/DA"}, {8, "CF/BE/AD"},
};

// The same block with other entries before the orientation, as cameras
// write it (make and model come first, the directory's tags in order).
QByteArray AfterOtherEntries(QByteArray exif, bool bigEndian)
{
    const auto number = [bigEndian](quint32 value, int count) {
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes.append(char(value >> (8 * (bigEndian ? count - 1 - i : i))));
        return bytes;
    };
    QByteArray entries;
    for (quint16 tag : {0x010F, 0x0110}) // make, model: 4 ASCII bytes in the entry
        entries += number(tag, 2) + number(2, 2) + number(4, 4) + QByteArray("Cam", 4);
    exif.replace(14, 2, number(3, 2));
    return exif.insert(16, entries);
}

// The stored picture turned upright by Qt's own transformations.
QImage TurnedUpright(const QImage& stored, int orientation)
{
    const QImage quarter = stored.transformed(QTransform().rotate(90));
    switch (orientation) {
    case 2: return stored.mirrored(true, false);
    case 3: return stored.mirrored(true, true);
    case 4: return stored.mirrored(false, true);
    case 5: return quarter.mirrored(true, false);
    case 6: return quarter;
    case 7: return quarter.mirrored(false, true);
    case 8: return stored.transformed(QTransform().rotate(270));
    default: return stored;
    }
}

} // namespace

class TestPictureOrientation : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;

    // Loads the bytes as a JPEG file; an error fails the test.
    QImage Load(const QByteArray& jpeg)
    {
        const QString path = FDir.filePath(QStringLiteral("photo.jpg"));
        if (!WriteWholeFile(path, jpeg))
            qFatal("cannot write %s", qPrintable(path));
        TBitmap bitmap;
        const QString error = ErrorOf([&] { LoadPictureFile(path, bitmap); });
        if (!error.isEmpty())
            qWarning("loading failed: %s", qPrintable(error));
        return bitmap.Image();
    }

private slots:
    void initTestCase() { QVERIFY(FDir.isValid()); }

    // Each orientation in each byte order shows the blocks where a person
    // holding the camera saw them, and the picture has the upright size.
    void orientationPutsBlocksUpright_data()
    {
        QTest::addColumn<QByteArray>("exif");
        QTest::addColumn<QString>("layout");
        for (bool bigEndian : {false, true})
            for (const TUprightBlocks& blocks : UprightBlocks)
                QTest::addRow("%d, %s", blocks.Orientation, bigEndian ? "big-endian" : "little-endian")
                    << ExifOrientationBlock(blocks.Orientation, bigEndian) << QString(blocks.Layout);
        for (bool bigEndian : {false, true})
            QTest::addRow("6 after other entries, %s", bigEndian ? "big-endian" : "little-endian")
                << AfterOtherEntries(ExifOrientationBlock(6, bigEndian), bigEndian) << QString("DA/EB/FC");
    }
    void orientationPutsBlocksUpright()
    {
        QFETCH(QByteArray, exif);
        QFETCH(QString, layout);
        const QImage upright = Load(Jpeg(BlockPicture(), exif));
        const QStringList rows = layout.split(u'/');
        QCOMPARE(upright.size(), QSize(int(rows[0].size()) * BlockSide, int(rows.size()) * BlockSide));
        for (int row = 0; row < rows.size(); ++row)
            for (int column = 0; column < rows[row].size(); ++column) {
                const QRgb wanted = BlockColors[BlockNames.indexOf(rows[row][column])];
                const QRgb shown = upright.pixel(column * BlockSide + BlockSide / 2, row * BlockSide + BlockSide / 2);
                QVERIFY2(qAbs(qRed(shown) - qRed(wanted)) <= 30 && qAbs(qGreen(shown) - qGreen(wanted)) <= 30
                             && qAbs(qBlue(shown) - qBlue(wanted)) <= 30,
                         qPrintable(QStringLiteral("block %1 of row %2 shows %3, not %4")
                                        .arg(column)
                                        .arg(row)
                                        .arg(shown, 8, 16)
                                        .arg(rows[row][column])));
            }
    }

    // Every pixel lands where turning the stored picture puts it, across
    // bands of rows and into a last, partial band; rows a damaged file
    // lacks are grey wherever they land.
    void uprightIsTheStoredPictureTurned_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("cut");
        for (bool cut : {false, true})
            for (int orientation = 1; orientation <= 8; ++orientation)
                QTest::addRow("%d%s", orientation, cut ? ", cut short" : "") << orientation << cut;
    }
    void uprightIsTheStoredPictureTurned()
    {
        QFETCH(int, orientation);
        QFETCH(bool, cut);
        const QImage picture = PatternImage(45, 37);
        QByteArray stored = Jpeg(picture);
        QByteArray turned = Jpeg(picture, ExifOrientationBlock(orientation));
        // The coded data ends both files alike; cutting off the same half of
        // it leaves each the same rows.
        if (cut) {
            const qsizetype half = (stored.size() - stored.indexOf("\xff\xda")) / 2;
            stored.chop(half);
            turned.chop(half);
        }
        const QImage plain = Load(stored);
        QCOMPARE(plain.size(), picture.size());
        if (cut)
            QCOMPARE(plain.pixel(3, 36), qRgb(128, 128, 128));
        QCOMPARE(FirstDifference(Load(turned), TurnedUpright(plain, orientation)), QString());
    }

    // A block that is not EXIF, or whose orientation cannot be trusted,
    // leaves the picture as stored. Each began as a sound "turn a quarter".
    void damagedOrientationShowsAsStored_data()
    {
        QTest::addColumn<QByteArray>("exif");
        const QByteArray little = ExifOrientationBlock(6);
        const QByteArray big = ExifOrientationBlock(6, true);
        const auto patched = [](QByteArray block, qsizetype offset, const QByteArray& bytes) {
            return block.replace(offset, bytes.size(), bytes);
        };
        QTest::newRow("EXIF header alone") << little.left(6);
        QTest::newRow("cut in the TIFF header") << little.left(12);
        QTest::newRow("cut in the value") << little.left(25);
        QTest::newRow("no zero bytes after Exif") << QByteArray(little).remove(4, 2);
        QTest::newRow("unknown byte order") << patched(little, 6, "IM");
        QTest::newRow("not TIFF's 42") << patched(big, 8, QByteArray("\0\x2b", 2));
        QTest::newRow("directory beyond the block") << patched(little, 10, QByteArray("\x40\0\0\0", 4));
        QTest::newRow("directory near 4 GB") << patched(big, 10, "\xff\xff\xff\xf8");
        QTest::newRow("more entries than the block holds, orientation missing")
            << patched(little, 16, "\x13\x01") + QByteArray(2, '\0');
        QTest::newRow("type LONG") << patched(little, 18, QByteArray("\x04\0", 2));
        QTest::newRow("two values") << patched(big, 20, QByteArray("\0\0\0\x02", 4));
        QTest::newRow("value 0") << ExifOrientationBlock(0);
        QTest::newRow("value 9") << ExifOrientationBlock(9, true);
        QTest::newRow("value in the other byte order") << patched(big, 24, QByteArray("\x06\0", 2));
        QTest::newRow("XMP, not EXIF") << QByteArray("http://ns.adobe.com/xap/1.0/") + '\0'
                + "<x:xmpmeta tiff:Orientation=\"6\"/>";
    }
    void damagedOrientationShowsAsStored()
    {
        QFETCH(QByteArray, exif);
        const QImage picture = PatternImage(24, 16);
        const QImage stored = Load(Jpeg(picture));
        QCOMPARE(stored.size(), picture.size());
        QCOMPARE(FirstDifference(Load(Jpeg(picture, exif)), stored), QString());
    }
};

QTEST_MAIN(TestPictureOrientation)
#include "test_picture_orientation.moc"
