/*
 * Draws pixels, rectangles, lines, text and scaled copies straight into the rows of a 32-bit
 * QImage that the canvas refers to but does not own. Draw and StretchDraw only work out rectangles
 * and hand over to CopyRect, and LineTo plots through SetPixel. Rectangles are half-open: Right
 * and Bottom are the first column and row outside. An operation that may have touched pixels
 * reports one rectangle through Changed when it is done, so a listener hears once per line or copy
 * rather than once per pixel.
 */
#include "platform/Canvas.h"

#include "platform/Bitmap.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

QFont DefaultUIFont()
{
    // Family and style stay those of the desktop; the pixel size replaces its point size, so text
    // height does not follow the screen's resolution.
    QFont font = QGuiApplication::font();
    font.setPixelSize(11);
    return font;
}

// Keeps a reference, so the image must outlive the canvas. Its size is read afresh in each
// operation, which lets the owner replace or resize the image between calls.
TCanvas::TCanvas(QImage& pixels)
    : FPixels(pixels)
    , FPenColor(qRgb(0, 0, 0))
    , FBrushColor(qRgb(255, 255, 255))
    , FFontColor(qRgb(0, 0, 0))
    , FFont(DefaultUIFont())
{
}

void TCanvas::SetBrushColor(QRgb color)
{
    FBrushColor = color;
    FBrushStyle = TBrushStyle::bsSolid;
}

void TCanvas::Changed(const TRect& rect)
{
    // LineTo and TextOut pass rectangles that may reach past the picture, so a listener must not
    // take them as clipped.
    if (OnChange && !rect.IsEmpty())
        OnChange(rect);
}

void TCanvas::SetPixel(int x, int y, QRgb color)
{
    // The bounds test also rejects a null image, whose width and height are 0. The alpha byte is
    // forced to opaque, as Format_RGB32 expects. No change is reported here; the caller does that.
    if (x >= 0 && y >= 0 && x < FPixels.width() && y < FPixels.height())
        reinterpret_cast<QRgb*>(FPixels.scanLine(y))[x] = color | 0xff000000u;
}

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
    // Rectangles that merely touch do not overlap: columns 0 to 10 and 10 to 20 share no pixel.
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The source pixel for each destination pixel 0..destSize-1 of a scaled copy:
// whole pixels picked at even steps, as a stretching blit without blending does.
std::vector<int> PixelMap(int destSize, int sourceStart, int sourceSize)
{
    std::vector<int> map(static_cast<size_t>(destSize));
    // Five pixels from three give offsets 0, 0, 1, 1, 2, and three from six give 0, 2, 4. The
    // division rounds down, so an offset stays below sourceSize; the 64-bit product keeps large
    // sizes from overflowing.
    for (int i = 0; i < destSize; ++i)
        map[size_t(i)] = sourceStart + int(std::int64_t(i) * sourceSize / destSize);
    return map;
}

} // namespace

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect)
{
    if (dest.IsEmpty() || sourceRect.IsEmpty() || FPixels.isNull() || source.FPixels.isNull())
        return;

    // Copying from overlapping pixels of this same canvas reads a snapshot,
    // so no pixel is read after it has been written.
    QImage snapshot;
    const QImage* from = &source.FPixels;
    TRect fromRect = sourceRect;
    if (&source.FPixels == &FPixels && Overlaps(dest, sourceRect)) {
        const TRect inside = Rect(std::max(sourceRect.Left, 0), std::max(sourceRect.Top, 0),
                                  std::min(sourceRect.Right, FPixels.width()),
                                  std::min(sourceRect.Bottom, FPixels.height()));
        if (inside.IsEmpty())
            return;
        snapshot = FPixels.copy(inside.Left, inside.Top, inside.Width(), inside.Height());
        from = &snapshot;
        // Moves the source rectangle into the snapshot's coordinates without clipping it, so the
        // scale stays the same. A source Left of -5 stays -5, and those columns are skipped later
        // like others outside the picture.
        fromRect = Rect(sourceRect.Left - inside.Left, sourceRect.Top - inside.Top,
                        sourceRect.Right - inside.Left, sourceRect.Bottom - inside.Top);
    }

    // The maps cover the whole destination, even parts off the canvas, so clipping never shifts
    // which source pixel a visible one gets.
    const std::vector<int> columns = PixelMap(dest.Width(), fromRect.Left, fromRect.Width());
    const std::vector<int> rows = PixelMap(dest.Height(), fromRect.Top, fromRect.Height());
    const int firstX = std::max(dest.Left, 0);
    const int lastX = std::min(dest.Right, FPixels.width());
    const int firstY = std::max(dest.Top, 0);
    const int lastY = std::min(dest.Bottom, FPixels.height());
    if (firstX >= lastX || firstY >= lastY)
        return;

    // Only the widths matter here, since rows go through their own map: a copy stretched in height
    // alone still moves whole runs.
    const bool unscaled = dest.Width() == fromRect.Width();
    for (int y = firstY; y < lastY; ++y) {
        const int sy = rows[size_t(y - dest.Top)];
        // A destination row whose source row does not exist keeps its old pixels.
        if (sy < 0 || sy >= from->height())
            continue;
        const QRgb* in = reinterpret_cast<const QRgb*>(from->constScanLine(sy));
        QRgb* out = reinterpret_cast<QRgb*>(FPixels.scanLine(y));
        if (unscaled) {
            // One run of whole pixels: clip it to both pictures and copy it.
            int x0 = firstX, x1 = lastX;
            const int shift = fromRect.Left - dest.Left;
            // Column x reads source column x + shift. With dest.Left 10 and fromRect.Left -3 the
            // shift is -13, so copying starts at x = 13, source column 0.
            x0 = std::max(x0, -shift);
            x1 = std::min(x1, from->width() - shift);
            if (x0 < x1)
                std::memmove(out + x0, in + x0 + shift, size_t(x1 - x0) * sizeof(QRgb));
            continue;
        }
        for (int x = firstX; x < lastX; ++x) {
            const int sx = columns[size_t(x - dest.Left)];
            if (sx >= 0 && sx < from->width())
                out[x] = in[sx];
        }
    }
    Changed(Rect(firstX, firstY, lastX, lastY));
}

void TCanvas::FillRect(const TRect& rect)
{
    if (FBrushStyle == TBrushStyle::bsClear || FPixels.isNull())
        return;
    const int x0 = std::max(rect.Left, 0), x1 = std::min(rect.Right, FPixels.width());
    const int y0 = std::max(rect.Top, 0), y1 = std::min(rect.Bottom, FPixels.height());
    if (x0 >= x1 || y0 >= y1)
        return;
    const QRgb color = FBrushColor | 0xff000000u;
    for (int y = y0; y < y1; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(FPixels.scanLine(y));
        std::fill(row + x0, row + x1, color);
    }
    Changed(Rect(x0, y0, x1, y1));
}

void TCanvas::MoveTo(int x, int y)
{
    FPenX = x;
    FPenY = y;
}

void TCanvas::LineTo(int x, int y)
{
    // Bresenham's line from the pen position, stopping before the end point.
    const int dx = std::abs(x - FPenX), dy = -std::abs(y - FPenY);
    const int stepX = FPenX < x ? 1 : -1, stepY = FPenY < y ? 1 : -1;
    // From (0,0) to (3,1) the error starts at 3 - 1 = 2, and the pixels drawn are (0,0), (1,0) and
    // (2,1).
    int error = dx + dy;
    int px = FPenX, py = FPenY;
    while (px != x || py != y) {
        SetPixel(px, py, FPenColor);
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
    Changed(Rect(std::min(FPenX, x), std::min(FPenY, y), std::max(FPenX, x) + 1,
                 std::max(FPenY, y) + 1));
    // The pen rests on the undrawn end point, so a following LineTo draws it and joined lines
    // leave no gap.
    FPenX = x;
    FPenY = y;
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    if (FPixels.isNull() || text.isEmpty())
        return;
    const QFontMetrics metrics(FFont);
    const TRect box = Bounds(x, y, metrics.horizontalAdvance(text), metrics.height());
    if (FBrushStyle == TBrushStyle::bsSolid)
        FillRect(box);
    QPainter painter(&FPixels);
    painter.setFont(FFont);
    painter.setPen(QColor::fromRgb(FFontColor));
    // drawText places the baseline, so the ascent is added to make y the top of the text.
    painter.drawText(x, y + metrics.ascent(), text);
    painter.end();
    // Glyphs may reach a little beyond their advance box.
    Changed(Rect(box.Left - 2, box.Top, box.Right + 2, box.Bottom));
}

int TCanvas::TextWidth(const QString& text) const
{
    return QFontMetrics(FFont).horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString& text) const
{
    // One line's height in the current font, whatever the text, even an empty one.
    Q_UNUSED(text);
    return QFontMetrics(FFont).height();
}
