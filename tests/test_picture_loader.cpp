/*
 * Tests the loader that fills a TBitmap from a picture file, and the size check it shares. Small
 * Windows bitmap, JPEG, icon and metafile files are built in memory, written into a temporary
 * folder and loaded by name. A load that raises an Exception is turned into its message text, so
 * success and failure are checked with the same comparison. Loaded pixels are compared with
 * hand-written pictures or with a separate plain libjpeg decode. Broken files are made by patching
 * or cutting valid ones at known byte offsets, so the encoders' layouts and those offsets must
 * change together.
 */
#include "PictureFiles.h"
#include "TestSupport.h"
#include "platform/formats/PictureFile.h"
#include "platform/formats/PictureLoader.h"
#include "platform/os/Exception.h"
#include "platform/widgets/Bitmap.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

// QFETCH and addColumn carry values through Qt's meta-type system, so both enums must be declared
// to it before the test tables use them.
Q_DECLARE_METATYPE(TPixelFormat)
Q_DECLARE_METATYPE(J_COLOR_SPACE)

namespace {

// ---- Running the loader -------------------------------------------------

// The message a load raises, or an empty text when it succeeds.
QString LoadError(const QString& fileName, TBitmap& bitmap)
{
    // Only Exception is turned into text. Anything else thrown leaves the function, so it cannot
    // be mistaken for a refusal with a message.
    try {
        LoadPictureFile(fileName, bitmap);
    } catch (const Exception& error) {
        return error.Message();
    }
    return QString();
}

// Builds the expected picture from colours listed row by row, the top row first. The first row
// sets the width, so the list must not be empty and the other rows must be at least as long.
// Opaque alpha is added here, which lets the tables write 0x00ff00 for green.
QImage Picture(const QList<QList<QRgb>>& rows)
{
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, rows[y][x] | 0xff000000);
    return image;
}

// ---- Windows bitmap files, byte by byte ---------------------------------

void Put16(QByteArray& data, quint16 value)
{
    // The bytes are put in little-endian order whatever the machine's own order is: 0x4210 is
    // stored as 10 42.
    char bytes[2];
    qToLittleEndian(value, bytes);
    data.append(bytes, 2);
}

void Put32(QByteArray& data, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    data.append(bytes, 4);
}

// Describes a bitmap file before it is encoded. The fields are written as they stand, without
// checks, so that tests can describe files that break the format. The defaults give a 24-bit
// picture of 1 x 1 with no pixel data at all, which is enough where the loader must stop earlier.
struct TBmp {
    qint32 Width = 1;
    // A positive height stores the bottom row first, a negative one the top row first.
    qint32 Height = 1;
    quint16 BitCount = 24;
    quint32 Compression = 0;
    QList<QRgb> Colors; // the colour table
    QList<quint32> Masks; // red, green, blue and maybe alpha
    // 12 selects the short OS/2 header, 40 the common one; longer headers such as 108 and 124 are
    // filled up with zeros.
    quint32 InfoSize = 40;
    QByteArray Pixels; // the rows as stored, padding included
};

// Lays out the file in order: 14 bytes of file header, the info header with any masks, the colour
// table, then the pixels. The info part is built first because its length decides where the pixels
// start.
QByteArray Encode(const TBmp& bmp)
{
    QByteArray info;
    Put32(info, bmp.InfoSize);
    // The 12-byte header has 16-bit sizes and no fields for compression, masks or a colour count,
    // so those members of the description are not written.
    if (bmp.InfoSize == 12) {
        Put16(info, quint16(bmp.Width));
        Put16(info, quint16(bmp.Height));
        Put16(info, 1);
        Put16(info, bmp.BitCount);
    } else {
        Put32(info, quint32(bmp.Width));
        // A negative height goes out as its two's complement: -2 becomes FE FF FF FF.
        Put32(info, quint32(bmp.Height));
        Put16(info, 1);
        Put16(info, bmp.BitCount);
        Put32(info, bmp.Compression);
        Put32(info, quint32(bmp.Pixels.size()));
        Put32(info, 2835);
        Put32(info, 2835);
        // The stored count lets a palette be shorter than the bit depth allows, for example 3
        // colours in a 4-bit bitmap.
        Put32(info, quint32(bmp.Colors.size()));
        Put32(info, 0);
        // Masks follow a 40-byte header; the longer headers hold them.
        for (quint32 mask : bmp.Masks)
            Put32(info, mask);
        // With the size field the info holds 40 bytes before the masks. Four masks make 56, so a
        // 108-byte header gets 52 zeros here. This must come before the colour table, which starts
        // where the header ends.
        if (bmp.InfoSize > 40)
            info.append(QByteArray(qsizetype(bmp.InfoSize) - info.size(), '\0'));
    }
    // Colours are stored blue first. An entry takes 4 bytes, the last one unused, but only 3 after
    // an OS/2 header.
    for (QRgb color : bmp.Colors) {
        info.append(char(qBlue(color)));
        info.append(char(qGreen(color)));
        info.append(char(qRed(color)));
        if (bmp.InfoSize != 12)
            info.append('\0');
    }
    QByteArray file("BM");
    // The offset counts everything in front of the pixels. A 24-bit file with a 40-byte header and
    // no colours has its pixels at 54; three masks move them to 66.
    const quint32 pixelsOffset = quint32(14 + info.size());
    Put32(file, pixelsOffset + quint32(bmp.Pixels.size()));
    Put32(file, 0);
    Put32(file, pixelsOffset);
    return file + info + bmp.Pixels;
}

// A bitmap whose pixels keep their colours in bit fields.
TBmp BitFields(quint32 infoSize, quint16 bitCount, const QList<quint32>& masks, qint32 width, const QByteArray& pixels,
               qint32 height = 1)
{
    // Compression 3 marks pixels described by masks. The masks are given as red, green, blue and,
    // where the header has room for it, alpha.
    TBmp bmp;
    bmp.InfoSize = infoSize;
    bmp.Width = width;
    bmp.Height = height;
    bmp.BitCount = bitCount;
    bmp.Compression = 3;
    bmp.Masks = masks;
    bmp.Pixels = pixels;
    return bmp;
}

QByteArray Bytes(std::initializer_list<int> values)
{
    // Values come in as int so that bytes above 127, such as 0xff, can be listed without a
    // narrowing error. Only the low 8 bits are kept.
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

QByteArray Words16(std::initializer_list<quint16> values)
{
    QByteArray bytes;
    for (quint16 value : values)
        Put16(bytes, value);
    return bytes;
}

QByteArray Words32(std::initializer_list<quint32> values)
{
    QByteArray bytes;
    for (quint32 value : values)
        Put32(bytes, value);
    return bytes;
}

// ---- JPEG files through libjpeg -----------------------------------------

struct TJpegRecipe {
    // The size must match the samples passed along with the recipe: EncodeJpeg reads Width x
    // Height pixels without checking the length.
    int Width = 0;
    int Height = 0;
    J_COLOR_SPACE Input = JCS_RGB; // the samples handed over
    J_COLOR_SPACE File = JCS_YCbCr; // the colour space stored in the file
    bool Progressive = false;
    bool AdobeMarker = true; // libjpeg writes one for RGB, CMYK and YCCK
};

int ComponentsOf(J_COLOR_SPACE space)
{
    // Asked only about the input samples, which are RGB, grey or CMYK in these tests. YCCK occurs
    // just as a colour space inside the file, and libjpeg makes it from CMYK input.
    return space == JCS_GRAYSCALE ? 1 : space == JCS_CMYK ? 4 : 3;
}

// Compresses tightly packed samples into a JPEG file in memory. The order of the calls matters:
// the defaults depend on the input colour space, and the later settings change what the defaults
// chose. libjpeg's standard error handler ends the process on an error, so a bad recipe stops the
// whole test run.
QByteArray EncodeJpeg(const TJpegRecipe& recipe, const QByteArray& samples)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the memory itself and replaces it as the file grows.
    // Pointer and size are final only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(recipe.Width);
    info.image_height = JDIMENSION(recipe.Height);
    info.input_components = ComponentsOf(recipe.Input);
    info.in_color_space = recipe.Input;
    jpeg_set_defaults(&info);
    // Setting the colour space also decides whether an Adobe marker is written, so switching the
    // marker off has to come after this call.
    jpeg_set_colorspace(&info, recipe.File);
    if (!recipe.AdobeMarker)
        info.write_Adobe_marker = FALSE;
    jpeg_set_quality(&info, 90, TRUE);
    // The scan script depends on the number of components and the file's colour space, so it is
    // made after both are set.
    if (recipe.Progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    const qsizetype stride = qsizetype(recipe.Width) * info.input_components;
    while (info.next_scanline < info.image_height) {
        // Rows follow one another without padding: row 2 of a picture 40 pixels wide in RGB starts
        // at byte 240. The cast only satisfies libjpeg's non-const row type; the compressor reads
        // the samples.
        JSAMPROW row = reinterpret_cast<JSAMPROW>(const_cast<char*>(samples.constData())) + stride * info.next_scanline;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The bytes are copied before the buffer is freed. jpeg_destroy_compress does not release this
    // buffer, so it must be freed here.
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

// Lists the pixels row by row without padding, one byte each for grey and three for RGB, just as
// EncodeJpeg steps through them.
QByteArray Samples(const QImage& image, bool grey)
{
    QByteArray samples;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (grey) {
                samples.append(char(qGray(p)));
            } else {
                samples.append(char(qRed(p)));
                samples.append(char(qGreen(p)));
                samples.append(char(qBlue(p)));
            }
        }
    return samples;
}

// Makes a colour JPEG of the test pattern. Without the progressive flag the frame header has
// marker 0xC0, which WithFrameSize and the byte patches further down look for.
QByteArray PatternJpeg(int width, int height, bool progressive = false)
{
    TJpegRecipe recipe;
    recipe.Width = width;
    recipe.Height = height;
    recipe.Progressive = progressive;
    return EncodeJpeg(recipe, Samples(PatternImage(width, height), false));
}

// A plain decode with libjpeg's defaults, into RGB or grey, to compare with.
QImage ReferenceDecode(const QByteArray& jpeg, J_COLOR_SPACE out)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    // Warnings are dropped, because a truncated file is decoded here on purpose and would
    // otherwise print messages. Real errors still go to the standard handler, which ends the
    // process.
    errors.emit_message = [](j_common_ptr, int) {};
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()), (unsigned long)jpeg.size());
    jpeg_read_header(&info, TRUE);
    // The output colour space can be chosen only between reading the header and starting the
    // decoder. The row length below is known only once decoding has started.
    info.out_color_space = out;
    jpeg_start_decompress(&info);
    QImage image(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    std::vector<JSAMPLE> row(size_t(info.output_width) * size_t(info.output_components));
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < image.width(); ++x) {
            const JSAMPLE* p = row.data() + size_t(x) * size_t(info.output_components);
            image.setPixel(x, y, out == JCS_GRAYSCALE ? qRgb(p[0], p[0], p[0]) : qRgb(p[0], p[1], p[2]));
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

// One marker segment as byte offsets into the file. Start points at the 0xFF of the marker and End
// is one past the last byte, so End - Start is the length to copy.
struct TSegment {
    uchar Marker;
    qsizetype Start;
    qsizetype End; // a scan's segment ends after its coded data
};

// The marker segments of a JPEG file in order, up to its end marker.
QList<TSegment> Segments(const QByteArray& jpeg)
{
    QList<TSegment> segments;
    // The first two bytes are the start marker, which has no length field. The walk stops early at
    // a byte that is not 0xFF, so a file that is no JPEG gives an empty list.
    qsizetype pos = 2;
    while (pos + 1 < jpeg.size() && uchar(jpeg[pos]) == 0xFF) {
        const uchar marker = uchar(jpeg[pos + 1]);
        if (marker == 0xD9) {
            segments.append({marker, pos, pos + 2});
            break;
        }
        // The length is big-endian and counts its own two bytes but not the marker. A frame header
        // with three components has the length 17, so its segment ends 19 bytes after its start.
        qsizetype end = pos + 2 + (uchar(jpeg[pos + 2]) << 8 | uchar(jpeg[pos + 3]));
        if (marker == 0xDA) {
            // Coded data runs to the next marker other than a stuffed zero or a restart.
            while (end + 1 < jpeg.size()
                   && !(uchar(jpeg[end]) == 0xFF && uchar(jpeg[end + 1]) != 0
                        && (uchar(jpeg[end + 1]) < 0xD0 || uchar(jpeg[end + 1]) > 0xD7)))
                ++end;
        }
        segments.append({marker, pos, end});
        pos = end;
    }
    return segments;
}

// Going from segment to segment, not searching for the byte pair, keeps a marker value inside
// another segment's data, such as an Exif block, from being taken for the real one.
qsizetype SegmentStart(const QByteArray& jpeg, uchar marker)
{
    for (const TSegment& segment : Segments(jpeg))
        if (segment.Marker == marker)
            return segment.Start;
    return -1;
}

// The same file claiming another size in its frame header.
QByteArray WithFrameSize(QByteArray jpeg, int width, int height)
{
    // The file must be baseline, since a progressive one has another frame marker and would give
    // -1 here. Two marker bytes, two length bytes and one precision byte come first, so the height
    // is at offset 5 and the width at 7, both big-endian and at most 65535.
    const qsizetype frame = SegmentStart(jpeg, 0xC0);
    qToBigEndian(quint16(height), jpeg.data() + frame + 5);
    qToBigEndian(quint16(width), jpeg.data() + frame + 7);
    return jpeg;
}

// ---- Other picture kinds ------------------------------------------------

QByteArray PngBytes()
{
    // A real PNG file, used under a bitmap's name to show that the content is checked after the
    // extension has picked the format.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PatternImage(4, 4).save(&buffer, "PNG");
    return bytes;
}

QByteArray EmfHeader()
{
    // The signature must stand at offset 40: two words make 8 bytes and the zeros 32 more. Stored
    // little-endian, 0x464D4520 reads as a blank followed by EMF. The 64 zeros bring the total to
    // the 108 bytes claimed in the second word.
    QByteArray bytes = Words32({1, 108});
    bytes.append(QByteArray(32, '\0'));
    Put32(bytes, 0x464D4520);
    bytes.append(QByteArray(64, '\0'));
    return bytes;
}

} // namespace

// QtTest runs a slot once for each row of its matching _data slot. Files from all the tests share
// one temporary folder, which is removed together with the object; writing to a name again
// replaces the earlier file.
class TestPictureLoader : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;

    QString PathOf(const QString& name) const { return FDir.filePath(name); }

    QString Write(const QString& name, const QByteArray& bytes) const
    {
        // Missing parent folders are made first, so a name may contain a path. A failed write
        // aborts the run, since later results would say nothing about the loader. The file is
        // closed on return, before it is loaded.
        const QString path = PathOf(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("cannot write the test file %s", qPrintable(path));
        return path;
    }

    // Loads bytes written under a name; the message, empty on success.
    QString LoadBytes(const QString& name, const QByteArray& bytes, TBitmap& bitmap) const
    {
        return LoadError(Write(name, bytes), bitmap);
    }

private slots:
    // QtTest calls this before the other tests and skips them if it fails, so they can rely on the
    // folder being there.
    void initTestCase() { QVERIFY(FDir.isValid()); }

    // ---- Names and extensions --------------------------------------------

    void extensionDecidesFormat_data()
    {
        // The rows show that the extension is looked at before the file is opened: a missing .gif
        // is reported as unknown, a missing .bmp as impossible to open. The extension is the text
        // after the last dot of the last path part, compared without regard to case and not
        // trimmed.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("content"); // jpeg, bmp, folder, pipe, or nothing
        QTest::addColumn<QString>("error"); // %1 stands for the name as passed
        QTest::newRow("upper-case JPG") << "tiles.JPG"
                                        << "jpeg"
                                        << "";
        QTest::newRow("jpeg") << "tiles.jpeg"
                              << "jpeg"
                              << "";
        QTest::newRow("jpe") << "tiles.jpe"
                             << "jpeg"
                             << "";
        QTest::newRow("upper-case BMP") << "tiles.BMP"
                                        << "bmp"
                                        << "";
        // The whole name counts as the extension, although nothing stands in front of the dot.
        QTest::newRow("hidden file named .bmp") << ".bmp"
                                                << "bmp"
                                                << "";
        QTest::newRow("png, a JPEG inside") << "tiles.png"
                                            << "jpeg"
                                            << "Unknown picture file extension (.png)";
        QTest::newRow("no extension") << "tiles"
                                      << "jpeg"
                                      << "Unknown picture file extension (.)";
        QTest::newRow("ends in a dot") << "tiles."
                                       << "jpeg"
                                       << "Unknown picture file extension (.)";
        QTest::newRow("trailing blank") << "tiles.jpg "
                                        << "jpeg"
                                        << "Unknown picture file extension (.jpg )";
        QTest::newRow("dot in the folder only") << "dir.v2/picture"
                                                << ""
                                                << "Unknown picture file extension (.)";
        // A backslash is an ordinary character in a name here. The text after the last dot
        // therefore runs through it, up to the end of the name.
        QTest::newRow("backslash is no separator") << "pics.v2\\tiles"
                                                   << ""
                                                   << "Unknown picture file extension (.v2\\tiles)";
        QTest::newRow("unknown and missing") << "missing.gif"
                                             << ""
                                             << "Unknown picture file extension (.gif)";
        QTest::newRow("missing bitmap") << "a.bmp"
                                        << ""
                                        << "Cannot open file %1";
        QTest::newRow("backslashes and colon in a name") << "C:\\pics\\a.bmp"
                                                         << ""
                                                         << "Cannot open file %1";
        QTest::newRow("missing icon") << "a.ico"
                                      << ""
                                      << "Cannot open file %1";
        QTest::newRow("folder named like a bitmap") << "folder.bmp"
                                                    << "folder"
                                                    << "Cannot open file %1";
        // Opening a pipe for reading normally waits for a writer. A loader that did so would hang
        // this test, so the pipe has to be turned down without waiting.
        QTest::newRow("pipe named like a JPEG") << "pipe.jpg"
                                                << "pipe"
                                                << "Cannot open file %1";
        // The extension picks the JPEG reader, which then finds no start marker. The number comes
        // from libjpeg's own header because the codes can differ between versions of the library.
        QTest::newRow("bitmap named like a JPEG") << "tiles2.jpg"
                                                  << "bmp" << QString("JPEG error #%1").arg(JERR_NO_SOI);
        QTest::newRow("JPEG named like a bitmap") << "tiles2.bmp"
                                                  << "jpeg"
                                                  << "Bitmap image is not valid";
    }
    void extensionDecidesFormat()
    {
        QFETCH(QString, name);
        QFETCH(QString, content);
        QFETCH(QString, error);
        const QString path = PathOf(name);
        // Rows with no content create nothing, so the path stays missing.
        if (content == "jpeg")
            Write(name, PatternJpeg(24, 16));
        else if (content == "bmp")
            QVERIFY(WriteBmp24(path, PatternImage(24, 16)));
        else if (content == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (content == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

        TBitmap bitmap;
        // The message must repeat the path just as it was passed in. replace leaves texts without
        // %1 untouched, which arg would complain about.
        QCOMPARE(LoadError(path, bitmap), QString(error).replace("%1", path));
        if (error.isEmpty()) {
            QCOMPARE(bitmap.Width(), 24);
            QCOMPARE(bitmap.Height(), 16);
            QCOMPARE(bitmap.PixelFormat(), TPixelFormat::pf24bit);
        } else {
            // The bitmap was new before the load, and a refused file must leave it empty.
            QVERIFY(bitmap.Empty());
        }
    }

    void unreadableFileCannotBeOpened()
    {
        // Permission bits do not stop root from reading, so the load would get past the opening
        // and the expected message would not come.
        if (::geteuid() == 0)
            QSKIP("root may read any file");
        const QString path = Write("locked.bmp", Encode(TBmp{}));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        TBitmap bitmap;
        QCOMPARE(LoadError(path, bitmap), "Cannot open file " + path);
    }

    // ---- Icons and metafiles ----------------------------------------------

    void iconsAndMetafilesCannotBecomeBitmaps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        const QString icon = "Cannot assign a TIcon to a TBitmap";
        const QString badIcon = "Icon image is not valid";
        const QString metafile = "Cannot assign a TMetafile to a TBitmap";
        const QString badMetafile = "Metafile is not valid";
        // One directory entry of an icon file takes 16 bytes. The filler value shows that the
        // entry's content plays no part in these results.
        const QByteArray entry(16, '\x01');
        QTest::newRow("icon") << "a.ico" << Words16({0, 1, 1}) + entry << icon;
        QTest::newRow("icon, upper case") << "A.ICO" << Words16({0, 1, 2}) + entry + entry << icon;
        QTest::newRow("cursor") << "b.ico" << Words16({0, 2, 1}) + entry << badIcon;
        QTest::newRow("reserved word set") << "c.ico" << Words16({1, 1, 1}) + entry << badIcon;
        QTest::newRow("no images") << "d.ico" << Words16({0, 1, 0}) + entry << badIcon;
        // Two images are announced, which needs 6 + 32 bytes, but only 22 are there.
        QTest::newRow("directory cut short") << "e.ico" << Words16({0, 1, 2}) + entry << badIcon;
        QTest::newRow("empty icon") << "f.ico" << QByteArray() << badIcon;
        QTest::newRow("enhanced metafile") << "a.emf" << EmfHeader() << metafile;
        QTest::newRow("placeable metafile") << "b.wmf" << Words32({0x9AC6CDD7}) + QByteArray(40, '\0') << metafile;
        // The words 1 and 9 start a metafile held in memory, 2 and 9 one from a disk. The disk row
        // below has the extension .emf, so either extension accepts both metafile families and the
        // content decides.
        QTest::newRow("memory metafile") << "c.WMF" << Words16({1, 9, 0x300}) + QByteArray(30, '\0') << metafile;
        QTest::newRow("disk metafile named emf")
            << "d.emf" << Words16({2, 9, 0x300}) + QByteArray(30, '\0') << metafile;
        // The replacement is as long as the signature, so the other bytes keep their places and
        // only the signature check can fail.
        QTest::newRow("EMF signature missing") << "e.emf" << EmfHeader().replace(" EMF", "XEMF") << badMetafile;
        QTest::newRow("header size not 9") << "f.wmf" << Words16({1, 8, 0x300}) + QByteArray(30, '\0') << badMetafile;
        QTest::newRow("short metafile") << "g.emf" << QByteArray(10, '\x01') << badMetafile;
        QTest::newRow("bitmap named wmf") << "h.wmf" << Encode(TBmp{}) << badMetafile;
    }
    void iconsAndMetafilesCannotBecomeBitmaps()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        TBitmap bitmap;
        // A valid icon or metafile is refused too, with a message that differs from the one for a
        // damaged file. Neither kind leaves anything in the bitmap.
        QCOMPARE(LoadBytes(name, bytes, bitmap), error);
        QVERIFY(bitmap.Empty());
    }

    // ---- Windows bitmaps --------------------------------------------------

    void bitmapFormsLoadExactly_data()
    {
        // Rows are stored in multiples of 4 bytes, which explains the trailing zeros in the pixel
        // data below. Unless the height is negative, the stored rows run from the bottom up while
        // Picture lists them from the top down.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TPixelFormat>("format");
        QTest::addColumn<QImage>("expected");
        const QRgb c0 = 0x102030, c1 = 0xff0000, c2 = 0x00ff00, c3 = 0x0000ff;

        TBmp mono;
        mono.Width = 10;
        mono.Height = 2;
        mono.BitCount = 1;
        mono.Colors = {0xaabbcc, 0x112233}; // the lighter colour first
        // The highest bit is the leftmost pixel. 0x5f is 01011111, so the bottom row starts a b a
        // b b b b b, and the top two bits of the second byte add a a. The remaining bits and bytes
        // are padding.
        mono.Pixels = Bytes({0x5f, 0x00, 0, 0, 0xa0, 0xc0, 0, 0}); // bottom row first
        const QRgb a = 0xaabbcc, b = 0x112233;
        QTest::newRow("1 bit") << Encode(mono) << TPixelFormat::pf1bit
                               << Picture({{b, a, b, a, a, a, a, a, b, b}, {a, b, a, b, b, b, b, b, a, a}});

        TBmp nibbles;
        nibbles.Width = 3;
        nibbles.Height = 2;
        nibbles.BitCount = 4;
        nibbles.Colors = {c0, c1, c2};
        // The high half of a byte is the left pixel: 21 00 gives colours 2, 1, 0 for the bottom
        // row.
        nibbles.Pixels = Bytes({0x21, 0x00, 0, 0, 0x01, 0x20, 0, 0});
        QTest::newRow("4 bits") << Encode(nibbles) << TPixelFormat::pf4bit << Picture({{c0, c1, c2}, {c2, c1, c0}});

        // A run, a literal run, an end of line; a jump, a run, an end of line;
        // then the end of the bitmap before the top row. Skipped pixels are colour 0.
        TBmp rle4;
        rle4.Width = 6;
        rle4.Height = 3;
        rle4.BitCount = 4;
        rle4.Compression = 2;
        rle4.Colors = {c0, c1, c2, c3};
        // 03 12 is a run of three alternating pixels 1, 2, 1. 00 03 gives three literal pixels 3,
        // 3, 3 in two bytes. 00 00 ends the line. 00 02 02 00 moves two pixels right and no row
        // up, and 02 11 sets two pixels of colour 1. 00 01 ends the bitmap.
        rle4.Pixels = Bytes({0x03, 0x12, 0x00, 0x03, 0x33, 0x30, 0x00, 0x00, 0x00, 0x02, 0x02, 0x00, 0x02, 0x11, 0x00,
                             0x00, 0x00, 0x01});
        QTest::newRow("4 bits, run-length encoded")
            << Encode(rle4) << TPixelFormat::pf4bit
            << Picture({{c0, c0, c0, c0, c0, c0}, {c0, c0, c1, c1, c0, c0}, {c1, c2, c1, c3, c3, c3}});

        TBmp bytes8;
        bytes8.Width = 3;
        bytes8.Height = 2;
        bytes8.BitCount = 8;
        bytes8.Colors = {c0, c1, c2, c3};
        bytes8.Pixels = Bytes({3, 2, 1, 0, 0, 1, 2, 0});
        QTest::newRow("8 bits") << Encode(bytes8) << TPixelFormat::pf8bit << Picture({{c0, c1, c2}, {c3, c2, c1}});

        TBmp rle8;
        rle8.Width = 6;
        rle8.Height = 2;
        rle8.BitCount = 8;
        rle8.Compression = 1;
        rle8.Colors = {c0, c1, c2, c3};
        rle8.Pixels = Bytes({0x03, 0x01, 0x00, 0x03, 0x02, 0x03, 0x02, 0x00, 0x00, 0x00, 0x02, 0x03, 0x00, 0x01});
        QTest::newRow("8 bits, run-length encoded")
            << Encode(rle8) << TPixelFormat::pf8bit << Picture({{c3, c3, c0, c0, c0, c0}, {c1, c1, c1, c2, c3, c2}});

        // Colours of other than 8 bits are scaled to 8, v * 255 / largest
        // rounded: the largest value is full colour, 16 of 31 gives 132,
        // 32 of 63 gives 130, 512 of 1023 gives 128.
        TBmp rgb555;
        rgb555.Width = 6;
        rgb555.BitCount = 16;
        // 0x4210 holds 16 in each of its three 5-bit fields and so gives 0x84 three times. 0x8421
        // holds 1 in each, and 255 / 31 rounds to 8; its top bit belongs to no colour and must be
        // ignored.
        rgb555.Pixels = Words16({0x7c00, 0x03e0, 0x001f, 0x7fff, 0x4210, 0x8421});
        QTest::newRow("16 bits, 5-5-5") << Encode(rgb555) << TPixelFormat::pf15bit
                                        << Picture({{0xff0000, 0x00ff00, 0x0000ff, 0xffffff, 0x848484, 0x080808}});

        const QList<quint32> masks565 = {0xf800, 0x07e0, 0x001f};
        // 0x8410 holds 16, 32 and 16. Green has 6 bits here, so its 32 of 63 gives 0x82 beside
        // 0x84 for red and blue.
        const TBmp rgb565 = BitFields(40, 16, masks565, 6, Words16({0xf800, 0x07e0, 0x001f, 0xffff, 0x8410, 0x0000}));
        QTest::newRow("16 bits, 5-6-5 bit fields") << Encode(rgb565) << TPixelFormat::pf16bit
                                                   << Picture({{0xff0000, 0x00ff00, 0x0000ff, 0xffffff, 0x848284, 0}});

        // Three pixels in a row of 6 bytes and 2 of padding, the top row first.
        const TBmp rgb565TopDown = BitFields(40, 16, masks565, 3,
                                             Words16({0xf800, 0x07e0, 0x001f, 0, 0xffff, 0x0000, 0x8410, 0}), -2);
        QTest::newRow("16 bits, 5-6-5 bit fields, top-down")
            << Encode(rgb565TopDown) << TPixelFormat::pf16bit
            << Picture({{0xff0000, 0x00ff00, 0x0000ff}, {0xffffff, 0, 0x848284}});

        // The top four bits are outside every colour.
        const TBmp rgb444 = BitFields(108, 16, {0x0f00, 0x00f0, 0x000f, 0xf000}, 3,
                                      Words16({0x0fff, 0x0888, 0xf000, 0}));
        QTest::newRow("16 bits, 4-4-4 bit fields and alpha")
            << Encode(rgb444) << TPixelFormat::pf16bit << Picture({{0xffffff, 0x888888, 0}});

        // A transparent pixel keeps its colour: alpha is no part of the picture.
        const TBmp rgb1010102 = BitFields(124, 32, {0x3ff00000, 0x000ffc00, 0x000003ff, 0xc0000000}, 4,
                                          Words32({0x3fffffff, 0xe0080200, 0xc0000000, 0x000ffc00}));
        QTest::newRow("32 bits, 10-10-10-2 bit fields")
            << Encode(rgb1010102) << TPixelFormat::pf32bit << Picture({{0xffffff, 0x808080, 0, 0x00ff00}});

        const TBmp rgb101010 = BitFields(40, 32, {0x3ff00000, 0x000ffc00, 0x000003ff}, 2,
                                         Words32({0x3ff00000, 0x000003ff, // bottom row first
                                                  0x20080200, 0x3fffffff}),
                                         2);
        QTest::newRow("32 bits, 10-10-10 bit fields after the header, bottom-up")
            << Encode(rgb101010) << TPixelFormat::pf32bit << Picture({{0x808080, 0xffffff}, {0xff0000, 0x0000ff}});

        // 2^19 of 2^20 - 1 is a shade above half.
        const TBmp wide = BitFields(40, 32, {0xfffff000, 0x00000fc0, 0x0000003f}, 3,
                                    Words32({0xfffff000, 0x80000000, 0x7ffff03f}));
        QTest::newRow("32 bits, a 20-bit colour")
            << Encode(wide) << TPixelFormat::pf32bit << Picture({{0xff0000, 0x800000, 0x7f00ff}});

        TBmp topDown;
        topDown.Width = 2;
        topDown.Height = -2;
        // A pixel is stored as blue, green, red: 00 00 ff is red. Two pixels take 6 bytes, so 2
        // bytes of padding end the row.
        topDown.Pixels = Bytes({0x00, 0x00, 0xff, 0x00, 0xff, 0x00, 0, 0, // top row first
                                0xff, 0x00, 0x00, 0x30, 0x20, 0x10, 0, 0});
        QTest::newRow("24 bits, top-down") << Encode(topDown) << TPixelFormat::pf24bit << Picture({{c1, c2}, {c3, c0}});

        TBmp core;
        core.InfoSize = 12;
        core.Width = 2;
        core.Height = 2;
        core.Pixels = Bytes({0xff, 0x00, 0x00, 0x30, 0x20, 0x10, 0, 0, 0x00, 0x00, 0xff, 0x00, 0xff, 0x00, 0, 0});
        QTest::newRow("24 bits, OS/2 header") << Encode(core) << TPixelFormat::pf24bit << Picture({{c1, c2}, {c3, c0}});

        // An OS/2 palette holds as many colours as fit between the headers
        // and the pixels: 252 here, not the 256 that 8 bits could index.
        TBmp coreShortPalette;
        coreShortPalette.InfoSize = 12;
        coreShortPalette.Width = 3;
        coreShortPalette.Height = 2;
        coreShortPalette.BitCount = 8;
        coreShortPalette.Colors = {c0, c1, c2, c3};
        // Each added colour has its own index as the red part, so entry 251 is recognisable in the
        // result. The pixels use it to prove that the last entry was read.
        while (coreShortPalette.Colors.size() < 252)
            coreShortPalette.Colors.append(qRgb(coreShortPalette.Colors.size(), 7, 9));
        coreShortPalette.Pixels = Bytes({3, 2, 251, 0, 0, 1, 2, 0});
        QTest::newRow("8 bits, OS/2 header, a palette of 252 colours")
            << Encode(coreShortPalette) << TPixelFormat::pf8bit << Picture({{c0, c1, c2}, {c3, c2, qRgb(251, 7, 9)}});

        TBmp rgbx;
        rgbx.Width = 2;
        rgbx.BitCount = 32;
        // The high byte differs between the two pixels but has no meaning without an alpha mask.
        // Both must load as plain colours.
        rgbx.Pixels = Words32({0x00102030, 0x7fff0000});
        QTest::newRow("32 bits") << Encode(rgbx) << TPixelFormat::pf32bit << Picture({{c0, c1}});

        // Colour as stored, whatever the alpha: a fully transparent pixel keeps its colour.
        TBmp alpha;
        alpha.InfoSize = 124;
        alpha.Width = 3;
        alpha.BitCount = 32;
        alpha.Compression = 3;
        alpha.Masks = {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000};
        alpha.Pixels = Words32({0x00102030, 0x80ff0000, 0xff00ff00});
        QTest::newRow("32 bits with alpha") << Encode(alpha) << TPixelFormat::pf32bit << Picture({{c0, c1, c2}});
    }
    void bitmapFormsLoadExactly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TPixelFormat, format);
        QFETCH(QImage, expected);
        TBitmap bitmap;
        QCOMPARE(LoadBytes("form.bmp", bytes, bitmap), QString());
        // The pixels are compared first, so a failure names the first difference before the
        // plainer size and format checks are reached.
        QCOMPARE(FirstDifference(bitmap.Image(), expected), QString());
        QCOMPARE(bitmap.Width(), expected.width());
        QCOMPARE(bitmap.Height(), expected.height());
        QCOMPARE(bitmap.PixelFormat(), format);
    }

    void malformedBitmapIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The starting point is a valid file of 70 bytes: 54 bytes of headers and two rows of 8
        // bytes. Each patched row changes one field of it, so the refusal can be traced to that
        // field.
        TBmp good;
        good.Width = 2;
        good.Height = 2;
        good.Pixels = QByteArray(16, '\x40');
        const QByteArray valid = Encode(good);
        // Overwrites bytes in a copy and keeps the length. The offsets count from the start of the
        // file: 10 is the pixel offset, 14 the header size, 18 the width, 22 the height, 26 the
        // planes, 28 the bit count and 30 the compression.
        auto patched = [&valid](qsizetype offset, const QByteArray& bytes) {
            return QByteArray(valid).replace(offset, bytes.size(), bytes);
        };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not BM") << patched(0, "MB");
        QTest::newRow("header cut short") << valid.left(30);
        // A row has 6 bytes of colour and 2 of padding, so only the last row's padding is missing.
        // That alone must be enough for a refusal.
        QTest::newRow("last row cut short") << valid.chopped(2);
        QTest::newRow("pixels beyond the end") << patched(10, Words32({4000}));
        QTest::newRow("unknown header size") << patched(14, Words32({56}));
        QTest::newRow("zero width") << patched(18, Words32({0}));
        QTest::newRow("zero height") << patched(22, Words32({0}));
        QTest::newRow("two planes") << patched(26, Words16({2}));
        QTest::newRow("2 bits per pixel") << patched(28, Words16({2}));
        QTest::newRow("run-length encoded 24 bits") << patched(30, Words32({1}));
        QTest::newRow("PNG compression") << patched(30, Words32({5}));
        TBmp colors;
        colors.BitCount = 8;
        // 8 bits can index 256 colours, so a stored count of 300 is refused even though the file
        // does contain all of them.
        colors.Colors = QList<QRgb>(300, 0x808080);
        colors.Pixels = QByteArray(4, '\0');
        QTest::newRow("300 colours") << Encode(colors);
        QTest::newRow("PNG file") << PngBytes();
        // Bit-field pixels, which the game decodes itself, meet the same checks.
        const QByteArray pixels = QByteArray(12, '\x40');
        // A row of three 16-bit pixels takes 8 bytes with padding. Without the last 3 bytes the
        // third pixel is incomplete as well.
        QTest::newRow("16 bits, last row cut short")
            << Encode(BitFields(40, 16, {0xf800, 0x07e0, 0x001f}, 3, pixels.left(8))).chopped(3);
        QTest::newRow("a colour mask of all 32 bits")
            << Encode(BitFields(40, 32, {0x3ff00000, 0x000ffc00, 0xffffffff}, 3, pixels));
        QTest::newRow("an alpha mask of all 32 bits")
            << Encode(BitFields(124, 32, {0x3ff00000, 0x000ffc00, 0x000003ff, 0xffffffff}, 3, pixels));
    }
    void malformedBitmapIsRefused()
    {
        QFETCH(QByteArray, bytes);
        TBitmap bitmap;
        QCOMPARE(LoadBytes("bad.bmp", bytes, bitmap), "Bitmap image is not valid");
    }

    // ---- JPEG ---------------------------------------------------------------

    // The loader asks libjpeg for rows laid out as the bitmap's own; they must
    // hold exactly what a plain RGB (or grey) decode gives.
    void jpegMatchesPlainDecode_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<TPixelFormat>("format");
        // 37 x 23 does not fill whole coding blocks, so the surplus at the right and bottom edges
        // has to be cut off correctly.
        QTest::newRow("baseline, odd size") << PatternJpeg(37, 23) << TPixelFormat::pf24bit;
        QTest::newRow("progressive") << PatternJpeg(64, 48, true) << TPixelFormat::pf24bit;
        TJpegRecipe rgb;
        rgb.Width = 40;
        rgb.Height = 24;
        rgb.File = JCS_RGB;
        QTest::newRow("stored as RGB") << EncodeJpeg(rgb, Samples(PatternImage(40, 24), false))
                                       << TPixelFormat::pf24bit;
        TJpegRecipe grey;
        grey.Width = 33;
        grey.Height = 17;
        grey.Input = grey.File = JCS_GRAYSCALE;
        QTest::newRow("greyscale") << EncodeJpeg(grey, Samples(PatternImage(33, 17), true)) << TPixelFormat::pf8bit;
        const QByteArray whole = PatternJpeg(64, 64);
        // Both decoders get the same half of the file. libjpeg ends such input with a warning and
        // fills in the rest, so the two pictures must still agree, and the load must succeed.
        QTest::newRow("truncated") << whole.left(whole.size() / 2) << TPixelFormat::pf24bit;
    }
    void jpegMatchesPlainDecode()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(TPixelFormat, format);
        TBitmap bitmap;
        QCOMPARE(LoadBytes("picture.jpg", jpeg, bitmap), QString());
        // The expected format also chooses the reference: a file that loads as 8 bits is compared
        // with a grey decode.
        const bool grey = format == TPixelFormat::pf8bit;
        QCOMPARE(FirstDifference(bitmap.Image(), ReferenceDecode(jpeg, grey ? JCS_GRAYSCALE : JCS_RGB)), QString());
        QCOMPARE(bitmap.PixelFormat(), format);
        // Runs only for grey pictures. It checks along the middle row that the palette behind the
        // 8-bit pixels has equal red, green and blue.
        for (int x = 0; grey && x < bitmap.Width(); ++x) {
            const QRgb p = bitmap.Image().pixel(x, bitmap.Height() / 2);
            QVERIFY(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
        }
    }

    void truncatedJpegShowsTheRestGrey()
    {
        const QByteArray whole = PatternJpeg(64, 64);
        TBitmap bitmap;
        QCOMPARE(LoadBytes("cut.jpg", whole.left(whole.size() / 2), bitmap), QString());
        QCOMPARE(bitmap.Height(), 64);
        // Blocks with no data decode as all zeros, which is the middle value 128. The last row
        // lies in the missing half. The check after the loop makes sure that the start of the
        // picture was really decoded.
        for (int x = 0; x < 64; ++x)
            QCOMPARE(bitmap.Image().pixel(x, 63), qRgb(128, 128, 128));
        QVERIFY(bitmap.Image().pixel(5, 0) != qRgb(128, 128, 128));
    }

    void cmykJpegBecomesRgb_data()
    {
        QTest::addColumn<J_COLOR_SPACE>("file");
        QTest::addColumn<bool>("adobe");
        QTest::newRow("CMYK, Adobe marker: inks inverted") << JCS_CMYK << true;
        QTest::newRow("CMYK, no marker: inks as they are") << JCS_CMYK << false;
        QTest::newRow("YCCK") << JCS_YCCK << true;
    }
    void cmykJpegBecomesRgb()
    {
        QFETCH(J_COLOR_SPACE, file);
        QFETCH(bool, adobe);
        // Blocks of 16 x 16 pixels, one ink mix each, and the colour it shows.
        struct TInk {
            uchar Cmyk[4];
            QRgb Color;
        };
        const TInk inks[] = {
            {{0, 255, 255, 0}, qRgb(255, 0, 0)},   {{255, 0, 255, 0}, qRgb(0, 255, 0)},
            {{255, 255, 0, 0}, qRgb(0, 0, 255)},   {{0, 0, 0, 0}, qRgb(255, 255, 255)},
            {{0, 0, 0, 255}, qRgb(0, 0, 0)},       {{0, 0, 0, 128}, qRgb(127, 127, 127)},
            {{0, 128, 255, 64}, qRgb(191, 95, 0)},
        };
        const int blocks = int(std::size(inks));
        TJpegRecipe recipe;
        recipe.Width = 16 * blocks;
        recipe.Height = 16;
        recipe.Input = JCS_CMYK;
        recipe.File = file;
        recipe.AdobeMarker = adobe;
        // With an Adobe marker the inks are stored inverted, so full ink is written as 0. Both
        // forms of one mix must load as the same colour.
        QByteArray samples;
        for (int y = 0; y < recipe.Height; ++y)
            for (int x = 0; x < recipe.Width; ++x)
                for (uchar ink : inks[x / 16].Cmyk)
                    samples.append(char(adobe ? 255 - ink : ink));
        TBitmap bitmap;
        QCOMPARE(LoadBytes("print.jpg", EncodeJpeg(recipe, samples), bitmap), QString());
        QCOMPARE(bitmap.PixelFormat(), TPixelFormat::pf24bit);
        for (int i = 0; i < blocks; ++i) {
            // The middle of a block is read because JPEG losses gather at the borders between
            // colours. Even there rounding shifts the values a little, so each part may differ by
            // up to 6.
            const QRgb shown = bitmap.Image().pixel(16 * i + 8, 8);
            const QRgb wanted = inks[i].Color;
            QVERIFY2(qAbs(qRed(shown) - qRed(wanted)) <= 6 && qAbs(qGreen(shown) - qGreen(wanted)) <= 6
                         && qAbs(qBlue(shown) - qBlue(wanted)) <= 6,
                     qPrintable(QString("block %1 shows %2").arg(i).arg(shown, 8, 16)));
        }
    }

    void brokenJpegReportsLibjpegError_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("code");
        const QByteArray valid = PatternJpeg(16, 16);
        QTest::newRow("not a JPEG") << QByteArray("this is just some text, no picture") << int(JERR_NO_SOI);
        QTest::newRow("empty") << QByteArray() << int(JERR_INPUT_EMPTY);
        // The two bytes are a correct start marker, so the reader gets further than with plain
        // text and reports a missing image instead.
        QTest::newRow("start marker only") << valid.left(2) << int(JERR_NO_IMAGE);
        QByteArray precision = valid;
        // Offset 4 is the precision byte, right after the marker and the length.
        precision[SegmentStart(valid, 0xC0) + 4] = 12;
        QTest::newRow("12-bit samples") << precision << int(JERR_BAD_PRECISION);
        // Found only when decoding starts, after the picture's memory is taken.
        QByteArray table = valid;
        // Offset 12 is the table number of the first component, after marker, length, precision,
        // size, component count, and the component's id and sampling. libjpeg's defaults write
        // tables 0 and 1, so 3 names a table the file does not hold.
        table[SegmentStart(valid, 0xC0) + 12] = 3;
        QTest::newRow("quantization table missing") << table << int(JERR_NO_QUANT_TABLE);
    }
    void brokenJpegReportsLibjpegError()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, code);
        TBitmap bitmap;
        QCOMPARE(LoadBytes("broken.jpg", bytes, bitmap), QString("JPEG error #%1").arg(code));
        QVERIFY(bitmap.Empty());
    }

    // A progressive file whose last scan comes again and again: libjpeg takes
    // the repeats (with a warning), a few of them load, thousands are refused.
    void endlessScansAreRefused_data()
    {
        QTest::addColumn<int>("repeats");
        QTest::addColumn<QString>("error");
        // The accepted and the refused row lie far apart, so the test does not pin down the exact
        // limit.
        QTest::newRow("a few") << 10 << "";
        QTest::newRow("thousands") << 2000 << "JPEG file has too many scans";
    }
    void endlessScansAreRefused()
    {
        QFETCH(int, repeats);
        QFETCH(QString, error);
        QByteArray jpeg = PatternJpeg(16, 16, true);
        const QList<TSegment> segments = Segments(jpeg);
        QCOMPARE(segments.last().Marker, uchar(0xD9));
        // The end marker comes last, so the segment before it should be the final scan. Both
        // markers are checked, since a wrong segment would produce a different kind of broken
        // file.
        const TSegment lastScan = segments[segments.size() - 2];
        QCOMPARE(lastScan.Marker, uchar(0xDA));
        // The copies go in behind the last scan and before the end marker, so the file stays
        // complete in form. Start and End cover the scan's header and its coded data together.
        jpeg.insert(lastScan.End, jpeg.mid(lastScan.Start, lastScan.End - lastScan.Start).repeated(repeats));
        TBitmap bitmap;
        QCOMPARE(LoadBytes("scans.jpg", jpeg, bitmap), error);
    }

    // ---- Size limit -----------------------------------------------------------

    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        QTest::addColumn<bool>("accepted");
        // Two limits apply together: no side over 65500, and a cap on the pixel count. 65500 x
        // 3053 is 199,971,500 pixels and passes, while 65500 x 3054 is 200,037,000 and does not.
        // The square has 199,996,164.
        QTest::newRow("longest side, most pixels") << qint64(65500) << qint64(3053) << true;
        QTest::newRow("one row too many") << qint64(65500) << qint64(3054) << false;
        QTest::newRow("square, most pixels") << qint64(14142) << qint64(14142) << true;
        QTest::newRow("side too long") << qint64(65501) << qint64(1) << false;
        QTest::newRow("side too high") << qint64(1) << qint64(65501) << false;
    }
    void sizeLimit()
    {
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QFETCH(bool, accepted);
        QString error;
        try {
            CheckPictureSize(width, height);
        } catch (const Exception& e) {
            error = e.Message();
        }
        // The message names the sides in the order they were passed, the width first.
        QCOMPARE(error, accepted ? QString() : QString("Picture is too large (%1 x %2 pixels)").arg(width).arg(height));
    }

    // Headers of tiny files claim huge pictures; they are refused before any
    // pixel memory is taken.
    void hugePictureIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        const QByteArray jpeg = PatternJpeg(16, 16);
        QTest::newRow("JPEG 65000 x 65000")
            << "huge.jpg" << WithFrameSize(jpeg, 65000, 65000) << "Picture is too large (65000 x 65000 pixels)";
        // libjpeg has an error of its own for sides over 65500. The loader's message is expected
        // instead, so the size has to be judged before libjpeg does it.
        QTest::newRow("JPEG beyond libjpeg's side")
            << "wide.jpg" << WithFrameSize(jpeg, 65535, 8) << "Picture is too large (65535 x 8 pixels)";
        // Both sides are within the limit here; the 240,000,000 pixels are what is refused.
        QTest::newRow("JPEG 20000 x 12000")
            << "big.jpg" << WithFrameSize(jpeg, 20000, 12000) << "Picture is too large (20000 x 12000 pixels)";
        // A photo to be turned a quarter is judged, and named, upright.
        QString error;
        // Exif orientation 6 asks for a quarter turn, so the stored width becomes the height
        // shown, and the message must give the two swapped. The frame header is patched after
        // encoding, behind the Exif block.
        const QByteArray turned = EncodeJpeg(PatternImage(16, 16), 90, error, false, ExifOrientationBlock(6));
        QTest::newRow("JPEG 20000 x 12000, turned")
            << "turned.jpg" << WithFrameSize(turned, 20000, 12000) << "Picture is too large (12000 x 20000 pixels)";
        QTest::newRow("JPEG beyond libjpeg's side, turned")
            << "turned2.jpg" << WithFrameSize(turned, 65535, 8) << "Picture is too large (8 x 65535 pixels)";
        // These files hold no pixel data. The size message is expected, not the one for an invalid
        // bitmap, so the size must be checked before the length of the file.
        TBmp bmp;
        bmp.Width = 20000;
        // The sign only tells the order of the rows and must not appear in the message.
        bmp.Height = -20000;
        QTest::newRow("bitmap 20000 x 20000")
            << "huge.bmp" << Encode(bmp) << "Picture is too large (20000 x 20000 pixels)";
        bmp.Width = 70000;
        bmp.Height = 1;
        QTest::newRow("bitmap 70000 x 1") << "wide.bmp" << Encode(bmp) << "Picture is too large (70000 x 1 pixels)";
    }
    void hugePictureIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        TBitmap bitmap;
        QCOMPARE(LoadBytes(name, bytes, bitmap), error);
    }

    // ---- A failed load changes nothing -------------------------------------

    void failedLoadKeepsTheBitmap_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray jpeg = PatternJpeg(16, 16);
        QByteArray noTable = jpeg;
        noTable[SegmentStart(jpeg, 0xC0) + 12] = 3;
        QTest::newRow("unknown extension") << "keep.png" << jpeg;
        // The smallest description has no pixels and encodes to 54 bytes, so cutting 2 off damages
        // the info header itself.
        QTest::newRow("malformed bitmap") << "keep.bmp" << Encode(TBmp{}).chopped(2);
        QTest::newRow("not a JPEG") << "keep.jpg" << QByteArray("text");
        // The hardest case for keeping the old picture: the header is fine and the failure comes
        // only when decoding starts, after memory for the new picture has been taken.
        QTest::newRow("JPEG failing while decoding") << "keep2.jpg" << noTable;
        QTest::newRow("too large") << "keep3.jpg" << WithFrameSize(jpeg, 65000, 65000);
        QTest::newRow("icon") << "keep.ico" << Words16({0, 1, 1}) + QByteArray(16, '\0');
    }
    void failedLoadKeepsTheBitmap()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        TBitmap bitmap;
        TBmp before32;
        // The earlier picture is 2 x 1 with 32 bits, unlike anything the failing files describe. A
        // size or format taken over from one of them would therefore show.
        before32.Width = 2;
        before32.BitCount = 32;
        before32.Pixels = Words32({0x123456, 0xabcdef});
        QCOMPARE(LoadBytes("before.bmp", Encode(before32), bitmap), QString());
        // A deep copy is needed: if the image shared its pixels with the bitmap, a loader that
        // wrote into them could change both sides of the comparison.
        const QImage before = bitmap.Image().copy();
        QVERIFY(!LoadBytes(name, bytes, bitmap).isEmpty());
        QCOMPARE(FirstDifference(bitmap.Image(), before), QString());
        QCOMPARE(bitmap.Width(), 2);
        QCOMPARE(bitmap.Height(), 1);
        QCOMPARE(bitmap.PixelFormat(), TPixelFormat::pf32bit);
        // A second failure, now at opening the file, must leave the same picture in place after
        // the first one.
        QVERIFY(!LoadError(PathOf("missing.jpg"), bitmap).isEmpty());
        QCOMPARE(FirstDifference(bitmap.Image(), before), QString());
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included after the class is complete.
QTEST_MAIN(TestPictureLoader)
#include "test_picture_loader.moc"
