#include "platform/widgets/ScaleDown.h"

#include "platform/widgets/PixelMemory.h"

#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

// Exact area averaging. Along each side, measure in units that make both
// pixel sizes whole: with g the greatest common divisor of the two lengths, a
// source pixel is (result length / g) units long and a result pixel (source
// length / g), so every share of a source pixel under a result pixel is a
// whole number of units, and every sum below is a whole number. The rows under
// a result row are added up first, byte by byte, each weighted by its share,
// in floats: a byte times the shares of a result row is at most 255 * 65535,
// below 2^24, up to which floats hold whole numbers exactly. The columns under
// each result pixel follow in doubles (exact up to 2^53), and one rounded
// division ends it. The four bytes of a pixel are summed alike, alpha too:
// plain loops over bytes are what the compiler turns into vector operations.

namespace {

// The longest source side whose row sums stay exact in floats (see above); no
// picture the game shows is longer.
constexpr int MaxSourceSide = 65535;

// The alpha byte of a 32-bit pixel 0xAARRGGBB in memory.
constexpr int AlphaByte = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 3 : 0;

// The source pixels under one result pixel along a side: the first and the
// last are cut in general, those between are covered whole.
struct TCover {
    int First = 0;
    int Last = 0;
    std::int32_t FirstShare = 0;
    std::int32_t LastShare = 0; // 0 when Last is First
};

struct TSide {
    std::vector<TCover> Covers;
    std::int32_t WholeShare = 0; // of a source pixel covered whole
    std::int32_t Total = 0; // the shares of one result pixel together
};

TSide SideOf(int sourceLength, int length)
{
    const int divisor = std::gcd(sourceLength, length);
    TSide side;
    side.WholeShare = length / divisor;
    side.Total = sourceLength / divisor;
    side.Covers.resize(std::size_t(length));
    for (int i = 0; i < length; ++i) {
        const std::int64_t start = std::int64_t(i) * side.Total;
        const std::int64_t end = start + side.Total;
        TCover& cover = side.Covers[std::size_t(i)];
        cover.First = int(start / side.WholeShare);
        cover.Last = int((end - 1) / side.WholeShare);
        const std::int64_t firstEnd = std::min<std::int64_t>(std::int64_t(cover.First + 1) * side.WholeShare, end);
        cover.FirstShare = std::int32_t(firstEnd - start);
        cover.LastShare = cover.Last > cover.First ? std::int32_t(end - std::int64_t(cover.Last) * side.WholeShare) : 0;
    }
    return side;
}

// The rows under one result row, each with its share.
struct TRowShare {
    const uchar* Row;
    float Share;
};

// Adds up the bytes of the rows, each weighted by its share, a piece of the
// rows at a time: its sums stay in the fastest cache while each row's piece is
// added in turn, and the piece's fixed size lets the compiler turn the loops
// into vector operations at any optimisation level.
constexpr std::size_t Piece = 256;

template <std::size_t Count> void SumPiece(const std::vector<TRowShare>& rows, std::size_t start, double* to)
{
    float piece[Count];
    const TRowShare& first = rows.front();
    for (std::size_t k = 0; k < Count; ++k)
        piece[k] = first.Share * float(first.Row[start + k]);
    std::size_t next = 1;
    for (; next + 1 < rows.size(); next += 2) {
        const TRowShare& one = rows[next];
        const TRowShare& two = rows[next + 1];
        for (std::size_t k = 0; k < Count; ++k)
            piece[k] += one.Share * float(one.Row[start + k]) + two.Share * float(two.Row[start + k]);
    }
    if (next < rows.size()) {
        const TRowShare& last = rows[next];
        for (std::size_t k = 0; k < Count; ++k)
            piece[k] += last.Share * float(last.Row[start + k]);
    }
    for (std::size_t k = 0; k < Count; ++k)
        to[k] = piece[k];
}

void SumRows(const std::vector<TRowShare>& rows, std::vector<double>& sums)
{
    std::size_t start = 0;
    for (; start + Piece <= sums.size(); start += Piece)
        SumPiece<Piece>(rows, start, sums.data() + start);
    // The rest, a whole number of pixels, 16 bytes at a time and then the last.
    for (; start + 16 <= sums.size(); start += 16)
        SumPiece<16>(rows, start, sums.data() + start);
    for (; start < sums.size(); start += 4)
        SumPiece<4>(rows, start, sums.data() + start);
}

// Rounds sum / divisor to the nearest integer, halves up, for the sums of one
// result pixel: sum < 256 * divisor < 2^53. Exactly: sum / divisor + 1/2 is a
// whole number or at least 1 / (2 divisor) away from one, while the product
// below errs by less than 2^-43; nudging it up by 1 / (4 divisor), far more
// than that error for a divisor below 2^41, puts it on the right side of every
// whole number.
class TRounding {
public:
    explicit TRounding(double divisor) : FInverse(1.0 / divisor), FOffset(0.5 + 0.25 / divisor) {}
    int operator()(double sum) const { return int(sum * FInverse + FOffset); }

private:
    double FInverse;
    double FOffset;
};

void AverageColumns(const std::vector<double>& sums, const TSide& columns, const TRounding& round, uchar* to)
{
    const double wholeShare = columns.WholeShare;
    for (const TCover& cover : columns.Covers) {
        const double* first = sums.data() + 4 * std::size_t(cover.First);
        const double* last = sums.data() + 4 * std::size_t(cover.Last);
        double between[4] = {};
        for (const double* at = first + 4; at < last; at += 4)
            for (int b = 0; b < 4; ++b)
                between[b] += at[b];
        const double firstShare = cover.FirstShare;
        const double lastShare = cover.LastShare;
        int bytes[4];
        for (int b = 0; b < 4; ++b)
            bytes[b] = round(firstShare * first[b] + lastShare * last[b] + wholeShare * between[b]);
        // Whatever the source's alpha bytes held, the result is opaque.
        bytes[AlphaByte] = 0xff;
        qToLittleEndian(quint32(bytes[0] | bytes[1] << 8 | bytes[2] << 16) | quint32(bytes[3]) << 24, to);
        to += 4;
    }
}

} // namespace

QImage ScaleDownByArea(const QImage& source, int width, int height)
{
    if (source.isNull() || width < 1 || height < 1 || width > source.width() || height > source.height()
        || source.width() > MaxSourceSide || source.height() > MaxSourceSide)
        return QImage();
    const QImage pixels = source.format() == QImage::Format_RGB32 ? source
                                                                  : source.convertToFormat(QImage::Format_RGB32);
    QImage result = NewPixelImage(width, height);
    if (pixels.isNull() || result.isNull())
        return QImage();

    const TSide columns = SideOf(pixels.width(), width);
    const TSide rows = SideOf(pixels.height(), height);
    const TRounding round(double(columns.Total) * double(rows.Total));
    std::vector<double> sums(4 * std::size_t(pixels.width()));
    std::vector<TRowShare> rowShares;
    for (int y = 0; y < height; ++y) {
        const TCover& cover = rows.Covers[std::size_t(y)];
        rowShares.clear();
        for (int sourceY = cover.First; sourceY <= cover.Last; ++sourceY) {
            const std::int32_t share = sourceY == cover.First ? cover.FirstShare
                : sourceY == cover.Last                       ? cover.LastShare
                                                              : rows.WholeShare;
            rowShares.push_back({pixels.constScanLine(sourceY), float(share)});
        }
        SumRows(rowShares, sums);
        uchar* row = result.scanLine(y);
        AverageColumns(sums, columns, round, row);
    }
    return result;
}
