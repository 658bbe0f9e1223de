/*
 * Draws rectangles, lines, picture copies and unsmoothed text straight into the 32-bit pixels of a
 * QImage. Callers give logical coordinates, which are turned into device pixels by FScale and
 * clipped to the image before anything is written. Text takes two steps: MaskOf renders a string
 * once and keeps the runs of pixels it covers, and PlaceMask paints those runs in a given colour.
 * The kept masks depend on font and scale, so a change of either goes through SetFont, which drops
 * them. Drawing reports the device rectangle it touched through Changed.
 */
#include "platform/widgets/Canvas.h"

#include "platform/widgets/Bitmap.h"
#include "platform/widgets/OutlinedText.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>

// A size in pixels rather than points does not vary with the screen's dots per inch.
QFont DefaultUIFont()
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(11);
    return font;
}

namespace {

// Canvas text is drawn without smoothing, as on the classic desktop: each
// pixel is either the font colour or left alone, which also lets a text's
// pixels be worked out once and placed anywhere.
QFont CanvasFont(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Pixels are 32-bit values, as are the wide characters of the C library,
// whose fill routine the system tunes to the processor.
static_assert(sizeof(wchar_t) == sizeof(QRgb));

// The count is in pixels, not bytes, since wmemset counts wide characters.
void FillPixels(QRgb* first, size_t count, QRgb color)
{
    std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(color), count);
}

// Too many different texts are not worth keeping; the board has at most 225.
constexpr qsizetype MaxKeptTexts = 1024;

} // namespace

// The image is taken by reference and must outlive the canvas. The metrics and the device font are
// made from FFont, so FFont has to be declared before them in the class.
TCanvas::TCanvas(QImage& pixels)
    : FPixels(pixels)
    , FPenColor(qRgb(0, 0, 0))
    , FBrushColor(qRgb(255, 255, 255))
    , FFontColor(qRgb(0, 0, 0))
    , FFont(CanvasFont(DefaultUIFont()))
    , FMetrics(FFont)
    , FDeviceFont(FFont)
    , FDeviceMetrics(FDeviceFont)
{
}

namespace {

QFont ScaledFont(QFont font, double scale)
{
    if (scale == 1)
        return font;
    // A font sized in points reports a pixel size of -1 and is scaled in points instead. Pixel
    // sizes are rounded and kept at 1 or more: 11 at scale 1.5 is 16.5, which becomes 17.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

} // namespace

// FFont and FMetrics measure in logical pixels, while FDeviceFont and FDeviceMetrics serve to
// render at the screen's density. Masks made with the former device font no longer fit and are
// dropped.
void TCanvas::SetFont(const QFont& font)
{
    FFont = CanvasFont(font);
    FMetrics = QFontMetrics(FFont);
    FDeviceFont = ScaledFont(FFont, FScale);
    FDeviceMetrics = QFontMetrics(FDeviceFont);
    FTextMasks.clear();
}

void TCanvas::SetScale(double scale)
{
    if (scale == FScale)
        return;
    FScale = scale;
    SetFont(FFont);
}

// Also makes the brush solid again, so a caller that wants a clear brush must set the style after
// the colour.
void TCanvas::SetBrushColor(QRgb color)
{
    FBrushColor = color;
    FBrushStyle = TBrushStyle::bsSolid;
}

// An empty rectangle, such as FillDevice returns when all is clipped away, is not reported.
void TCanvas::Changed(const TRect& deviceRect)
{
    if (OnChange && !deviceRect.IsEmpty())
        OnChange(deviceRect);
}

// bits() gives the image pixels of its own if it shares them with a copy, so the pointer is good
// for the drawing at hand and must not be kept once the image is copied or replaced.
TCanvas::TRows TCanvas::Rows()
{
    return TRows{FPixels.bits(), FPixels.bytesPerLine(), FPixels.width(), FPixels.height()};
}

void TCanvas::FillSpan(const TRows& rows, int y, int x0, int x1, QRgb color)
{
    if (y < 0 || y >= rows.Height)
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, rows.Width);
    // Format_RGB32 expects the top byte of each pixel to be 0xff, whatever alpha the colour came
    // with.
    if (x0 < x1)
        FillPixels(rows.Row(y) + x0, size_t(x1 - x0), color | 0xff000000u);
}

// Returns the part really painted: columns -3 to 5 on an image 4 wide come back as 0 to 4.
TRect TCanvas::FillDevice(const TRows& rows, const TRect& device, QRgb color)
{
    const int x0 = std::max(device.Left, 0), x1 = std::min(device.Right, rows.Width);
    const int y0 = std::max(device.Top, 0), y1 = std::min(device.Bottom, rows.Height);
    if (x0 >= x1 || y0 >= y1)
        return TRect();
    for (int y = y0; y < y1; ++y)
        FillPixels(rows.Row(y) + x0, size_t(x1 - x0), color | 0xff000000u);
    return Rect(x0, y0, x1, y1);
}

// The destination has the bitmap's logical size, so differing scales make CopyRect stretch: a 10
// by 10 bitmap at scale 2 holds 20 by 20 pixels and lands on 10 by 10 of a canvas at scale 1.
void TCanvas::Draw(int x, int y, TBitmap& bitmap)
{
    CopyRect(Bounds(x, y, bitmap.Width(), bitmap.Height()), bitmap.Canvas(),
             Rect(0, 0, bitmap.Width(), bitmap.Height()));
}

void TCanvas::StretchDraw(const TRect& dest, TBitmap& bitmap)
{
    CopyRect(dest, bitmap.Canvas(), Rect(0, 0, bitmap.Width(), bitmap.Height()));
}

namespace {

bool Overlaps(const TRect& a, const TRect& b)
{
    // Right and Bottom are excluded, so rectangles that share only an edge do not overlap.
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The source pixel of destination pixel i of a scaled copy: whole pixels
// picked at even steps, as a stretching blit without blending does.
int SourcePixel(int i, int destSize, int sourceStart, int sourceSize)
{
    // The product is formed in 64 bits, as two large ints could overflow. Stretching 3 pixels to 6
    // picks 0, 0, 1, 1, 2, 2.
    return sourceStart + int(std::int64_t(i) * sourceSize / destSize);
}

} // namespace

// Rectangles of equal device size are copied in whole runs; others have a source pixel picked for
// each column and row.
void TCanvas::CopyRect(const TRect& logicalDest, TCanvas& source, const TRect& logicalSource)
{
    // From here on everything is in device pixels.
    const TRect dest = DeviceRect(logicalDest, FScale);
    const TRect sourceRect = DeviceRect(logicalSource, source.FScale);
    if (dest.IsEmpty() || sourceRect.IsEmpty() || FPixels.isNull() || source.FPixels.isNull())
        return;
    const int firstX = std::max(dest.Left, 0);
    const int lastX = std::min(dest.Right, FPixels.width());
    const int firstY = std::max(dest.Top, 0);
    const int lastY = std::min(dest.Bottom, FPixels.height());
    if (firstX >= lastX || firstY >= lastY)
        return;

    // Copying from overlapping pixels of this same canvas reads a snapshot,
    // so no pixel is read after it has been written.
    QImage snapshot;
    const QImage* from = &source.FPixels;
    TRect fromRect = sourceRect;
    if (&source.FPixels == &FPixels && Overlaps(dest, sourceRect)) {
        // Only the part inside the image is copied, because QImage::copy fills what lies outside
        // with zeros, which would then be drawn. fromRect keeps its full size and moves with the
        // snapshot, so the ratio of the copy stays the same and the outside parts are still
        // clipped.
        const TRect inside = Rect(std::max(sourceRect.Left, 0), std::max(sourceRect.Top, 0),
                                  std::min(sourceRect.Right, FPixels.width()),
                                  std::min(sourceRect.Bottom, FPixels.height()));
        if (inside.IsEmpty())
            return;
        snapshot = FPixels.copy(inside.Left, inside.Top, inside.Width(), inside.Height());
        from = &snapshot;
        fromRect = Rect(sourceRect.Left - inside.Left, sourceRect.Top - inside.Top, sourceRect.Right - inside.Left,
                        sourceRect.Bottom - inside.Top);
    }
    const bool scaled = dest.Width() != fromRect.Width() || dest.Height() != fromRect.Height();
    const uchar* inBits = from->constBits();
    const qsizetype inStride = from->bytesPerLine();
    uchar* outBits = FPixels.bits();
    const qsizetype outStride = FPixels.bytesPerLine();

    if (!scaled) {
        // One run of whole pixels a row: clip it to both pictures and copy it.
        const int shiftX = fromRect.Left - dest.Left;
        const int shiftY = fromRect.Top - dest.Top;
        // Adding the shift turns a destination coordinate into a source one, so x + shiftX must
        // stay within 0 and the source width. With the source at 5, the destination at 20 and a
        // source 10 wide, the shift is -15 and the run ends at 25 at the latest.
        const int x0 = std::max(firstX, -shiftX);
        const int x1 = std::min(lastX, from->width() - shiftX);
        const int y0 = std::max(firstY, -shiftY);
        const int y1 = std::min(lastY, from->height() - shiftY);
        if (x0 >= x1 || y0 >= y1)
            return;
        for (int y = y0; y < y1; ++y)
            std::memcpy(outBits + y * outStride + x0 * 4, inBits + (y + shiftY) * inStride + (x0 + shiftX) * 4,
                        size_t(x1 - x0) * 4);
        Changed(Rect(x0, y0, x1, y1));
        return;
    }

    // The source column is the same in every row, so it is worked out once. Steps count from
    // dest.Left, not firstX, so clipping at the left does not move the picture: with dest.Left at
    // -4, the first entry is step 4.
    FColumns.resize(size_t(lastX - firstX));
    for (int x = firstX; x < lastX; ++x)
        FColumns[size_t(x - firstX)] = SourcePixel(x - dest.Left, dest.Width(), fromRect.Left, fromRect.Width());
    // Matches no row that gets this far, as negative rows are skipped before the comparison.
    int previousRow = -1;
    for (int y = firstY; y < lastY; ++y) {
        const int sy = SourcePixel(y - dest.Top, dest.Height(), fromRect.Top, fromRect.Height());
        if (sy < 0 || sy >= from->height())
            continue;
        QRgb* out = reinterpret_cast<QRgb*>(outBits + y * outStride);
        // A row repeated from the one above is copied whole.
        if (sy == previousRow) {
            std::memcpy(out + firstX, reinterpret_cast<const QRgb*>(outBits + (y - 1) * outStride) + firstX,
                        size_t(lastX - firstX) * 4);
            continue;
        }
        const QRgb* in = reinterpret_cast<const QRgb*>(inBits + sy * inStride);
        for (int x = firstX; x < lastX; ++x) {
            const int sx = FColumns[size_t(x - firstX)];
            if (sx >= 0 && sx < from->width())
                out[x] = in[sx];
        }
        previousRow = sy;
    }
    Changed(Rect(firstX, firstY, lastX, lastY));
}

void TCanvas::FillRect(const TRect& rect)
{
    if (FBrushStyle == TBrushStyle::bsClear || FPixels.isNull())
        return;
    Changed(FillDevice(Rows(), DeviceRect(rect, FScale), FBrushColor));
}

void TCanvas::MoveTo(int x, int y)
{
    FPenX = x;
    FPenY = y;
}

// Paints from the pen position up to, but not including, the end, then leaves the pen there, so
// that a chain of lines does not paint its joints twice. The pen moves even when there are no
// pixels.
void TCanvas::LineTo(int x, int y)
{
    const int fromX = FPenX, fromY = FPenY;
    FPenX = x;
    FPenY = y;
    if (FPixels.isNull() || (fromX == x && fromY == y))
        return;
    const TRows rows = Rows();
    // Logical pixels from (left, top) up to, not including, (right, bottom).
    const auto fill = [&](int left, int top, int right, int bottom) {
        // Both edges go through Dev, so logical pixel 1 ends at the very Dev(2) where pixel 2
        // begins and a fractional scale leaves no gaps.
        FillDevice(rows, Rect(Dev(left), Dev(top), Dev(right), Dev(bottom)), FPenColor);
    };
    // Going left from 5 to 2 fills 3 up to 6, that is pixels 5, 4 and 3: the start is in and the
    // end is out.
    if (fromY == y) {
        // Horizontal: every pixel from the start toward the end, the end left out.
        fill(fromX < x ? fromX : x + 1, y, fromX < x ? x : fromX + 1, y + 1);
    } else if (fromX == x) {
        fill(x, fromY < y ? fromY : y + 1, x + 1, fromY < y ? y : fromY + 1);
    } else {
        // Bresenham's line, stopping before the end point.
        const int dx = std::abs(x - fromX), dy = -std::abs(y - fromY);
        const int stepX = fromX < x ? 1 : -1, stepY = fromY < y ? 1 : -1;
        // dy is negative here, so the sum weighs the two directions against each other. From (0,0)
        // to (3,1) the error starts at 3 - 1 = 2, and the loop paints (0,0), (1,0) and (2,1).
        int error = dx + dy;
        int px = fromX, py = fromY;
        while (px != x || py != y) {
            fill(px, py, px + 1, py + 1);
            // Taken before either correction, so both tests judge the same error; when both pass,
            // the step is diagonal.
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                px += stepX;
            }
            if (twice <= dx) {
                error += dx;
                py += stepY;
            }
        }
    }
    // The box spans both ends, with 1 added because right and bottom are excluded. It includes the
    // end pixel, though that is not painted.
    Changed(DeviceRect(Rect(std::min(fromX, x), std::min(fromY, y), std::max(fromX, x) + 1, std::max(fromY, y) + 1),
                       FScale));
}

// Use the returned reference before the next call of MaskOf, SetFont or SetScale, as each of them
// can empty the store.
const TCanvas::TTextMask& TCanvas::MaskOf(const QString& text)
{
    const auto kept = FTextMasks.constFind(text);
    if (kept != FTextMasks.constEnd())
        return *kept;
    // A full store is emptied at once, and texts still in use are rendered again when next drawn.
    if (FTextMasks.size() >= MaxKeptTexts)
        FTextMasks.clear();

    // Draw the text once, with room around it for glyphs that reach beyond
    // their cells, and note which pixels it covers.
    const int pad = FDeviceMetrics.height();
    QImage scratch(FDeviceMetrics.horizontalAdvance(text) + 2 * pad, FDeviceMetrics.height() + 2 * pad,
                   QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and the scan below takes any pixel with alpha for text.
    scratch.fill(Qt::transparent);
    QPainter painter(&scratch);
    painter.setFont(FDeviceFont);
    painter.setPen(Qt::black);
    painter.drawText(pad, pad + FDeviceMetrics.ascent(), text);
    painter.end();

    TTextMask mask;
    // The advance is in logical pixels, for the box in TextOut, while the spans are in device
    // pixels.
    mask.Advance = FMetrics.horizontalAdvance(text);
    for (int y = 0; y < scratch.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width();) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < scratch.width() && qAlpha(row[x]) != 0)
                ++x;
            // Taking off the padding puts (0, 0) at the top left of the text's cell, so glyphs
            // that reach out of it get negative coordinates. With a pad of 14, covered pixels 16
            // to 18 become 2 up to 5, the end excluded.
            mask.Spans.push_back({y - pad, start - pad, x - pad});
        }
    }
    return *FTextMasks.insert(text, std::move(mask));
}

// FillSpan clips each run, but the returned rectangle is not clipped and may reach beyond the
// image.
TRect TCanvas::PlaceMask(const TRows& rows, const TTextMask& mask, int x, int y, QRgb color)
{
    TRect placed;
    for (const TSpan& span : mask.Spans) {
        FillSpan(rows, y + span.Y, x + span.X0, x + span.X1, color);
        placed = United(placed, Rect(x + span.X0, y + span.Y, x + span.X1, y + span.Y + 1));
    }
    return placed;
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    if (FPixels.isNull() || text.isEmpty())
        return;
    const TTextMask& mask = MaskOf(text);
    const TRect box = Bounds(x, y, mask.Advance, FMetrics.height());
    // The background has to come before the glyphs, which it would cover. FillRect reports its own
    // change, apart from the one reported for the text.
    if (FBrushStyle == TBrushStyle::bsSolid)
        FillRect(box);
    const TRect device = DeviceRect(box, FScale);
    Changed(United(device, PlaceMask(Rows(), mask, device.Left, device.Top, FFontColor)));
}

void TCanvas::OutlinedTextOut(int x, int y, const QString& text, QRgb outline, QRgb face)
{
    // A solid brush would fill the cell at each pass and wipe out the copies already drawn. The
    // brush stays clear after the call.
    SetBrushStyle(TBrushStyle::bsClear);
    if (FScale == 1) {
        DrawOutlined(x, y, [&](int at, int top, bool isOutline) {
            SetFontColor(isOutline ? outline : face);
            TextOut(at, top, text);
        });
        return;
    }
    SetFontColor(face);
    if (FPixels.isNull() || text.isEmpty())
        return;
    // The outline reaches one logical pixel, as many device pixels as the
    // scale makes it, all round the face.
    const TTextMask& mask = MaskOf(text);
    const TRows rows = Rows();
    // The face sits one logical pixel right and down of the given point, which leaves room for the
    // outline.
    const int faceX = Dev(x + 1), faceY = Dev(y + 1);
    const int reach = std::max(1, int(std::lround(FScale)));
    TRect changed;
    // At scale 2 the reach is 2, so the outline colour is placed at the 24 offsets of a 5 by 5
    // square around its centre. The face goes on last, over the outline.
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx != 0 || dy != 0)
                changed = United(changed, PlaceMask(rows, mask, faceX + dx, faceY + dy, outline));
    Changed(United(changed, PlaceMask(rows, mask, faceX, faceY, face)));
}

// Logical pixels, measured with the unscaled font; this is the advance, which glyphs may overhang.
int TCanvas::TextWidth(const QString& text) const
{
    return FMetrics.horizontalAdvance(text);
}

// The height of one line of the font whatever the text, so an empty text gives it too and line
// breaks add nothing.
int TCanvas::TextHeight(const QString& text) const
{
    Q_UNUSED(text);
    return FMetrics.height();
}
