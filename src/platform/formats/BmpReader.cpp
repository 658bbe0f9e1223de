#include "platform/formats/BmpReader.h"

#include "platform/formats/BmpBitFields.h"
#include "platform/formats/PictureFile.h"
#include "platform/os/Exception.h"
#include "platform/widgets/Bitmap.h"
#include "platform/widgets/PixelMemory.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <climits>
#include <new>

// Qt's bitmap reader decodes the pixels. This file reads the headers first,
// for what Qt does not tell or does not check: the stored depth, the size
// limit, and whether the file holds all the pixel rows it promises (Qt would
// leave the missing rows as whatever memory held). Pixels whose colours are
// not whole bytes are ours to decode: Qt moves a colour's bits up instead of
// scaling them (white 5-bit colours come out light grey), and drops colours of
// more than 8 bits altogether.

namespace {

constexpr qint64 FileHeaderSize = 14;
constexpr quint32 CoreHeaderSize = 12; // the old OS/2 header with 16-bit sizes

enum : quint32 { CompressionNone = 0, CompressionRle8 = 1, CompressionRle4 = 2, CompressionBitFields = 3 };

struct TBmpHeader {
    qint64 Width = 0;
    qint64 Height = 0; // rows, whichever way they are stored
    bool TopDown = false;
    int BitCount = 0;
    quint32 Compression = CompressionNone;
    TBitFields Fields; // of 16- and 32-bit pixels
    bool FullMask = false; // a mask of all 32 bits, colour or alpha
    qint64 PixelsStart = 0;
    // An OS/2 palette shorter than the bits can index: where it ends, and
    // how many colours it lacks.
    qint64 PaletteEnd = 0;
    qint64 MissingColors = 0;
};

[[noreturn]] void NotValid()
{
    throw Exception(QCoreApplication::translate("PictureLoader", "Bitmap image is not valid"));
}

bool KnownHeaderSize(quint32 size)
{
    // The sizes Qt's reader understands: Windows 3, OS/2 2, Windows 4 and 5.
    return size == 40 || size == 64 || size == 108 || size == 124;
}

bool KnownForm(int bitCount, quint32 compression)
{
    switch (compression) {
    case CompressionNone:
        return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
    case CompressionRle8: return bitCount == 8;
    case CompressionRle4: return bitCount == 4;
    case CompressionBitFields: return bitCount == 16 || bitCount == 32;
    default: return false;
    }
}

// The masks of bit-field pixels: after a 40- or 64-byte info header, or at
// the same place inside the longer ones, which hold an alpha mask next.
void ReadMasks(const QByteArray& bytes, quint32 infoSize, TBmpHeader& header)
{
    const qint64 start = FileHeaderSize + (infoSize == 64 ? 64 : 40);
    header.Fields.Red = LittleEndianAt<quint32>(bytes, start);
    header.Fields.Green = LittleEndianAt<quint32>(bytes, start + 4);
    header.Fields.Blue = LittleEndianAt<quint32>(bytes, start + 8);
    const quint32 alpha = infoSize >= 108 ? LittleEndianAt<quint32>(bytes, start + 12) : 0;
    for (quint32 mask : {header.Fields.Red, header.Fields.Green, header.Fields.Blue, alpha})
        header.FullMask = header.FullMask || mask == 0xFFFFFFFF;
}

TBmpHeader ReadHeader(const TPictureFile& file)
{
    // File header, the longest info header we look into and its colour masks.
    const QByteArray bytes = file.ReadAt(0, FileHeaderSize + 64 + 12);
    if (bytes.size() < FileHeaderSize + 4 || !bytes.startsWith("BM"))
        NotValid();
    const quint32 pixelsOffset = LittleEndianAt<quint32>(bytes, 10);
    const quint32 infoSize = LittleEndianAt<quint32>(bytes, 14);

    TBmpHeader header;
    qint64 height = 0;
    quint16 planes = 0;
    quint32 colorsUsed = 0;
    if (infoSize == CoreHeaderSize) {
        if (bytes.size() < FileHeaderSize + CoreHeaderSize)
            NotValid();
        // Signed, as the decoder reads them.
        header.Width = LittleEndianAt<qint16>(bytes, 18);
        height = LittleEndianAt<qint16>(bytes, 20);
        planes = LittleEndianAt<quint16>(bytes, 22);
        header.BitCount = LittleEndianAt<quint16>(bytes, 24);
    } else if (KnownHeaderSize(infoSize)) {
        if (bytes.size() < FileHeaderSize + 40)
            NotValid();
        header.Width = LittleEndianAt<qint32>(bytes, 18);
        height = LittleEndianAt<qint32>(bytes, 22);
        planes = LittleEndianAt<quint16>(bytes, 26);
        header.BitCount = LittleEndianAt<quint16>(bytes, 28);
        header.Compression = LittleEndianAt<quint32>(bytes, 30);
        colorsUsed = LittleEndianAt<quint32>(bytes, 46);
        if (header.Compression == CompressionBitFields)
            ReadMasks(bytes, infoSize, header);
    } else {
        NotValid();
    }
    if (header.Width <= 0 || height == 0 || height == INT_MIN || planes != 1
        || !KnownForm(header.BitCount, header.Compression))
        NotValid();
    header.Height = qAbs(height);
    header.TopDown = height < 0;
    CheckPictureSize(header.Width, header.Height);
    // Qt's reader refuses a mask of all 32 bits (it cannot work out its
    // scale), and so do we, whoever decodes the pixels.
    if (header.FullMask)
        NotValid();

    // The pixels follow the colour masks and the colour table, or start
    // further on where the file header says so.
    qint64 tableEnd = FileHeaderSize + infoSize;
    if (infoSize < 108 && header.Compression == CompressionBitFields)
        tableEnd += 12;
    if (header.BitCount <= 8) {
        qint64 colors = colorsUsed ? colorsUsed : 1 << header.BitCount;
        // The old OS/2 header has no count of colours: its palette is what
        // fits between the headers and the pixels, up to all that the bits
        // can index.
        if (infoSize == CoreHeaderSize && pixelsOffset > tableEnd)
            colors = std::min<qint64>(colors, (pixelsOffset - tableEnd) / 3);
        if (colors > 256)
            NotValid();
        tableEnd += colors * (infoSize == CoreHeaderSize ? 3 : 4);
        if (infoSize == CoreHeaderSize) {
            header.PaletteEnd = tableEnd;
            header.MissingColors = (qint64(1) << header.BitCount) - colors;
        }
    }
    header.PixelsStart = std::max<qint64>(pixelsOffset, tableEnd);
    return header;
}

bool IsRunLengthEncoded(const TBmpHeader& header)
{
    return header.Compression == CompressionRle4 || header.Compression == CompressionRle8;
}

// 16-bit pixels, and 32-bit bit fields with colours of other than 8 bits.
bool HasScaledColors(const TBmpHeader& header)
{
    return header.BitCount == 16
        || (header.BitCount == 32 && header.Compression == CompressionBitFields && !HoldsColorBytes(header.Fields));
}

bool HoldsAllRows(const TBmpHeader& header, qint64 fileSize)
{
    const qint64 rowBytes = (header.Width * header.BitCount + 31) / 32 * 4;
    return fileSize - header.PixelsStart >= rowBytes * header.Height;
}

TPixelFormat PixelFormatOf(const TBmpHeader& header)
{
    switch (header.BitCount) {
    case 1: return TPixelFormat::pf1bit;
    case 4: return TPixelFormat::pf4bit;
    case 8: return TPixelFormat::pf8bit;
    case 16:
        // Plain 16-bit pixels hold 5 bits of each colour; bit fields may give
        // green a sixth.
        return header.Compression == CompressionBitFields && header.Fields.Green != 0x03E0 ? TPixelFormat::pf16bit
                                                                                           : TPixelFormat::pf15bit;
    case 24: return TPixelFormat::pf24bit;
    default: return TPixelFormat::pf32bit;
    }
}

// Qt refuses to allocate images beyond a limit far below the largest picture
// we accept; raise it to fit that picture at 32 bits per pixel.
void AllowLargestPicture()
{
    constexpr int neededMegabytes = int(MaxPicturePixels * 4 / (1024 * 1024)) + 1;
    const int limit = QImageReader::allocationLimit();
    if (limit != 0 && limit < neededMegabytes)
        QImageReader::setAllocationLimit(neededMegabytes);
}

// Qt's reader takes an OS/2 palette to hold every colour the bits can index,
// and reads the pixels from the wrong place when it holds fewer. The file as
// Qt expects it: the palette filled up with black, which no pixel of a sound
// file uses, and the pixels' place moved on by as much.
QByteArray WithFullPalette(const TPictureFile& file, const TBmpHeader& header)
{
    const QByteArray bytes = file.ReadAt(0, file.Size());
    if (bytes.size() != file.Size())
        NotValid();
    const qint64 added = header.MissingColors * 3;
    QByteArray full = bytes.left(header.PaletteEnd) + QByteArray(added, '\0') + bytes.mid(header.PaletteEnd);
    const auto put32 = [&full](qsizetype at, qint64 value) {
        for (int i = 0; i < 4; ++i)
            full[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    put32(2, full.size());
    put32(10, LittleEndianAt<quint32>(bytes, 10) + added);
    return full;
}

// A 32-bit picture with an alpha mask comes as ARGB32; turning it into RGB32
// later keeps every pixel's colour and drops its alpha, as the game wants.
void ReadWithQt(const TPictureFile& file, const TBmpHeader& header, QImage& image)
{
    QFile fileDevice;
    QByteArray repaired;
    QBuffer repairedDevice(&repaired);
    QIODevice* device = &fileDevice;
    bool open = false;
    if (header.MissingColors > 0) {
        repaired = WithFullPalette(file, header);
        device = &repairedDevice;
        open = repairedDevice.open(QIODevice::ReadOnly);
    } else {
        open = fileDevice.open(file.Handle(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
    }
    if (!open)
        NotValid();
    AllowLargestPicture();
    // The name chose the format; the contents must never choose another.
    QImageReader reader(device, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    if (!reader.read(&image) || image.width() != header.Width || image.height() != header.Height)
        NotValid();
}

} // namespace

void ReadBmpPicture(const TPictureFile& file, TBitmap& bitmap)
{
    const TBmpHeader header = ReadHeader(file);
    if (!IsRunLengthEncoded(header) && !HoldsAllRows(header, file.Size()))
        NotValid();

    QImage image;
    if (header.BitCount >= 16 && !IsRunLengthEncoded(header)) {
        // Qt decodes pixels of 16 bits and more as our own 32-bit pixels, into
        // an image of that size and form when it is given one: memory of
        // ours, which large pictures get in huge pages.
        image = NewPixelImage(int(header.Width), int(header.Height));
        if (image.isNull())
            throw std::bad_alloc();
    } else if (IsRunLengthEncoded(header)) {
        // Runs may skip pixels (a jump, or an early end); those keep colour 0.
        // Qt leaves them untouched, and decodes into an image of the right
        // size and form when it is given one.
        image = QImage(int(header.Width), int(header.Height), QImage::Format_Indexed8);
        if (image.isNull())
            throw std::bad_alloc();
        image.fill(0);
    }

    if (HasScaledColors(header)) {
        if (!ReadBitFieldPixels(file, header.PixelsStart, header.TopDown, header.BitCount, header.Fields, image))
            NotValid();
    } else {
        ReadWithQt(file, header, image);
    }
    bitmap.Assign(std::move(image), PixelFormatOf(header));
}
