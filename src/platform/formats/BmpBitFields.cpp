/*
 * Turns rows of 16- or 32-bit bitmap pixels into opaque 32-bit image rows. ReadBitFieldPixels
 * builds one converter from each colour mask, reads the file in blocks of whole rows and hands
 * each row to DecodeRow, which passes every pixel through the three converters. HoldsColorBytes
 * stands apart and looks only at the masks.
 */
#include "platform/formats/BmpBitFields.h"

#include "platform/formats/PictureFile.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <vector>

namespace {

// One colour of the pixels: its bits moved down and scaled to 8 bits. Up to
// 16 bits go through a table of every value they can take.
class TColorBits {
public:
    // FLargest is computed from FShift, so the fields must stay declared in this order. An empty
    // mask takes shift 0, as countr_zero would give 32, too far for a 32-bit shift.
    explicit TColorBits(quint32 mask) : FMask(mask), FShift(mask ? std::countr_zero(mask) : 0), FLargest(mask >> FShift)
    {
        if (FLargest <= 0xFFFF) {
            FTable.resize(FLargest + 1);
            for (quint32 value = 0; value <= FLargest; ++value)
                FTable[value] = Scaled(value);
        }
    }

    uchar operator()(quint32 pixel) const
    {
        const quint32 value = (pixel & FMask) >> FShift;
        return FTable.empty() ? Scaled(value) : FTable[value];
    }

private:
    uchar Scaled(quint32 value) const
    {
        // Adding half the divisor rounds to nearest: a 5-bit 16 gives (4080 + 15) / 31 = 132. The
        // product needs 64 bits for wide masks.
        return FLargest == 0 ? 0 : uchar((quint64(value) * 255 + FLargest / 2) / FLargest);
    }

    quint32 FMask;
    int FShift;
    quint32 FLargest;
    std::vector<uchar> FTable;
};

struct TColors {
    TColorBits Red;
    TColorBits Green;
    TColorBits Blue;
};

template <typename TPixel> void DecodeRow(const char* from, QRgb* to, int width, const TColors& colors)
{
    for (int x = 0; x < width; ++x) {
        const quint32 pixel = qFromLittleEndian<TPixel>(from + qsizetype(x) * qsizetype(sizeof(TPixel)));
        to[x] = qRgb(colors.Red(pixel), colors.Green(pixel), colors.Blue(pixel));
    }
}

} // namespace

bool HoldsColorBytes(const TBitFields& fields)
{
    for (quint32 mask : {fields.Red, fields.Green, fields.Blue})
        if (mask != 0 && mask >> std::countr_zero(mask) != 0xFF)
            return false;
    return true;
}

bool ReadBitFieldPixels(const TPictureFile& file, qint64 start, bool topDown, int bitCount, const TBitFields& fields,
                        QImage& image)
{
    const TColors colors{TColorBits(fields.Red), TColorBits(fields.Green), TColorBits(fields.Blue)};
    const int width = image.width();
    const int height = image.height();
    // Padded to 4 bytes: three 16-bit pixels take (48 + 31) / 32 * 4 = 8 bytes.
    const qint64 rowBytes = (qint64(width) * bitCount + 31) / 32 * 4;
    // About a megabyte of the file at a time.
    const int rowsPerRead = int(std::clamp<qint64>((1 << 20) / rowBytes, 1, height));
    for (int first = 0; first < height; first += rowsPerRead) {
        const int rows = std::min(rowsPerRead, height - first);
        const QByteArray bytes = file.ReadAt(start + first * rowBytes, rows * rowBytes);
        // Rows decoded from earlier blocks stay in the image on failure.
        if (bytes.size() < rows * rowBytes)
            return false;
        for (int i = 0; i < rows; ++i) {
            const int y = topDown ? first + i : height - 1 - (first + i);
            const char* from = bytes.constData() + i * rowBytes;
            QRgb* to = reinterpret_cast<QRgb*>(image.scanLine(y));
            if (bitCount == 16)
                DecodeRow<quint16>(from, to, width, colors);
            else
                DecodeRow<quint32>(from, to, width, colors);
        }
    }
    return true;
}
