#include "platform/formats/UprightRows.h"

#include <algorithm>

namespace {

// Sixteen 32-bit pixels make 64 bytes, a cache line: a band written across
// the image puts that much into each image row it reaches.
constexpr int BandRows = 16;

} // namespace

TUprightRows::TUprightRows(QImage& upright, TOrientation orientation)
    : FImage(upright)
    , FOrientation(orientation)
    , FStoredWidth(SwapsSides(orientation) ? upright.height() : upright.width())
    , FStoredHeight(SwapsSides(orientation) ? upright.width() : upright.height())
{
    if (SwapsSides(orientation))
        FBand.resize(std::size_t(BandRows) * std::size_t(FStoredWidth));
}

QRgb* TUprightRows::Row(int y)
{
    if (SwapsSides(FOrientation))
        return FBand.data() + std::size_t(y % BandRows) * std::size_t(FStoredWidth);
    const bool upsideDown = FOrientation == TOrientation::otBottomRight || FOrientation == TOrientation::otBottomLeft;
    const int uprightY = upsideDown ? FStoredHeight - 1 - y : y;
    return reinterpret_cast<QRgb*>(FImage.bits() + qsizetype(uprightY) * FImage.bytesPerLine());
}

void TUprightRows::Done(int y)
{
    if (SwapsSides(FOrientation)) {
        if (y % BandRows == BandRows - 1 || y == FStoredHeight - 1)
            WriteBand(y);
    } else if (FOrientation == TOrientation::otTopRight || FOrientation == TOrientation::otBottomRight) {
        QRgb* row = Row(y);
        std::reverse(row, row + FStoredWidth);
    }
}

void TUprightRows::WriteBand(int lastRow)
{
    const int firstRow = lastRow - lastRow % BandRows;
    const int rows = lastRow - firstRow + 1;
    // Stored column x becomes upright row x, or counts up from the bottom;
    // stored row y becomes upright column y, or counts in from the right.
    const bool columnsFromTop = FOrientation == TOrientation::otLeftTop || FOrientation == TOrientation::otRightTop;
    const bool rowsFromLeft = FOrientation == TOrientation::otLeftTop || FOrientation == TOrientation::otLeftBottom;
    uchar* const pixels = FImage.bits();
    const qsizetype bytesPerLine = FImage.bytesPerLine();
    const std::size_t stride = std::size_t(FStoredWidth);
    for (int x = 0; x < FStoredWidth; ++x) {
        const int uprightY = columnsFromTop ? x : FStoredWidth - 1 - x;
        QRgb* const uprightRow = reinterpret_cast<QRgb*>(pixels + qsizetype(uprightY) * bytesPerLine);
        const QRgb* from = FBand.data() + x;
        if (rowsFromLeft) {
            QRgb* to = uprightRow + firstRow;
            for (int r = 0; r < rows; ++r)
                to[r] = from[std::size_t(r) * stride];
        } else {
            QRgb* to = uprightRow + (FStoredHeight - 1 - firstRow);
            for (int r = 0; r < rows; ++r)
                *(to - r) = from[std::size_t(r) * stride];
        }
    }
}
