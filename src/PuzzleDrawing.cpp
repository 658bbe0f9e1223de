// The board's geometry at each zoom, and everything drawn on the board image.
#include "Puzzle.h"

#include "platform/Canvas.h"
#include "platform/Exception.h"
#include "platform/ImageControl.h"
#include "platform/SystemColors.h"

#include <cmath>

void TPuzzle::BoardImageSize(qint32 w, qint32 h, int zoom, qint32& width, qint32& height)
{
    switch (zoom) {
    case 0: width = w / 4; height = h / 4; break;
    case 1: width = w / 2; height = h / 2; break;
    case 3: width = 2 * w; height = 2 * h; break;
    case 4: width = 4 * w; height = 4 * h; break;
    default: width = w; height = h; break;
    }
}

void TPuzzle::CheckBoardSize(qint32 w, qint32 h, int zoom)
{
    qint32 width = 0, height = 0;
    BoardImageSize(w, h, zoom, width, height);
    if (width > MaxBoardSide || height > MaxBoardSide || qint64(width) * height > MaxBoardPixels) {
        static const char* const scales[] = {"25%", "50%", "100%", "200%", "400%"};
        throw Exception(QStringLiteral("The picture is too large to show at %1 (%2 x %3 pixels)")
                            .arg(QLatin1String(scales[zoom >= 0 && zoom <= 4 ? zoom : 2]))
                            .arg(width)
                            .arg(height));
    }
}

void TPuzzle::ReserveBoardImage(qint32 w, qint32 h, int zoom)
{
    // Everything that can fail about a new board image fails here, before the
    // caller has changed anything: the size check, and the memory.
    CheckBoardSize(w, h, zoom);
    qint32 width = 0, height = 0;
    BoardImageSize(w, h, zoom, width, height);
    FImage->Bitmap().SetSize(width, height);
}

namespace {

// A picture measure for a measure on the board image at a zoom index.
qint32 PictureMeasure(qint32 screen, int zoom)
{
    switch (zoom) {
    case 0: return screen * 4;
    case 1: return screen * 2;
    case 3: return screen / 2;
    case 4: return screen / 4;
    default: return screen;
    }
}

// A margin of a side at a border percentage. Worked one rounding at a time in
// extended precision, as the game has always done it: the percentage as a
// fraction is inexact, so a whole product can come out just below and lose a
// pixel (600 at 21 % gives 62).
qint32 Margin(qint32 side, qint32 borderSize)
{
    const long double fraction = static_cast<long double>(borderSize) / 100;
    const long double product = static_cast<long double>(side) * fraction;
    const long double half = product / 2;
    return static_cast<qint32>(std::trunc(half));
}

} // namespace

void TPuzzle::CalcLayout(qint32 width, qint32 height, qint32 zoom)
{
    // The small zooms lay out the reduced picture; the large ones scale up the
    // layout at 100 %, so their tiles are exact multiples.
    if (zoom == 0) {
        width /= 4;
        height /= 4;
    } else if (zoom == 1) {
        width /= 2;
        height /= 2;
    }
    FBorderX = Margin(width, FBorderSize);
    FBorderY = Margin(height, FBorderSize);
    FTileWidth = (width - 2 * FBorderX) / Columns();
    FTileHeight = (height - 2 * FBorderY) / Rows();
    const qint32 factor = zoom == 3 ? 2 : zoom == 4 ? 4 : 1;
    FTileWidth *= factor;
    FTileHeight *= factor;
    FBorderX *= factor;
    FBorderY *= factor;
}

void TPuzzle::DrawBoard()
{
    if (FBitmap->Empty())
        return;
    const qint32 w = FBitmap->Width();
    const qint32 h = FBitmap->Height();
    CalcLayout(w, h, FZoom);

    qint32 boardWidth = 0, boardHeight = 0;
    BoardImageSize(w, h, FZoom, boardWidth, boardHeight);
    const qint32 tileWidth = PictureMeasure(FTileWidth, FZoom);
    const qint32 tileHeight = PictureMeasure(FTileHeight, FZoom);
    const qint32 marginX = PictureMeasure(FBorderX, FZoom);
    const qint32 marginY = PictureMeasure(FBorderY, FZoom);

    FImage->SetWidth(boardWidth);
    FImage->SetHeight(boardHeight);
    FImage->Bitmap().SetSize(boardWidth, boardHeight);
    DrawPicture();
    if (!FPlaying)
        return;

    TCanvas& canvas = FImage->Canvas();
    // Every number starts where the highest one would end 4 pixels inside the
    // cell's bottom-right corner.
    const QString highest = QString::number(Columns() * Rows());
    const qint32 dx = FTileWidth - canvas.TextWidth(highest) - 4;
    const qint32 dy = FTileHeight - canvas.TextHeight(highest) - 4;

    for (int r = 0; r <= FMaxRow; ++r) {
        for (int c = 0; c <= FMaxCol; ++c) {
            const quint8 n = FBoard[c][r];
            const qint32 x = FBorderX + c * FTileWidth;
            const qint32 y = FBorderY + r * FTileHeight;
            const TRect cell = Bounds(x, y, FTileWidth, FTileHeight);
            if (n == BlankNumber()) {
                canvas.SetBrushColor(ColorToRGB(clWindowText));
                canvas.FillRect(cell);
                continue;
            }
            const int homeCol = (n - 1) % Columns();
            const int homeRow = (n - 1) / Columns();
            canvas.CopyRect(cell, FBitmap->Canvas(),
                            Bounds(marginX + homeCol * tileWidth, marginY + homeRow * tileHeight,
                                   tileWidth, tileHeight));
            if (FShowGrid)
                DrawTileFrame(x, y);
            if (FShowNumbers)
                DrawNumber(x + dx, y + dy, QString::number(n));
        }
    }
}

void TPuzzle::DrawPicture()
{
    const qint32 w = FBitmap->Width();
    const qint32 h = FBitmap->Height();
    TCanvas& canvas = FImage->Canvas();
    if (FZoom == 2 || FZoom > 4) {
        canvas.Draw(0, 0, *FBitmap);
        return;
    }
    qint32 width = 0, height = 0;
    BoardImageSize(w, h, FZoom, width, height);
    canvas.StretchDraw(Rect(0, 0, width, height), *FBitmap);
}

void TPuzzle::DrawTileFrame(qint32 x, qint32 y)
{
    TCanvas& canvas = FImage->Canvas();
    const qint32 tw = FTileWidth;
    const qint32 th = FTileHeight;
    canvas.SetPenColor(ColorToRGB(clBtnHighlight));
    canvas.MoveTo(x, y + th - 2);
    canvas.LineTo(x, y);
    canvas.LineTo(x + tw - 1, y);
    canvas.SetPenColor(ColorToRGB(cl3DDkShadow));
    canvas.LineTo(x + tw - 1, y + th - 1);
    canvas.LineTo(x - 1, y + th - 1);
    canvas.SetPenColor(ColorToRGB(clBtnShadow));
    canvas.MoveTo(x + 1, y + th - 2);
    canvas.LineTo(x + tw - 2, y + th - 2);
    canvas.LineTo(x + tw - 2, y);
}

void TPuzzle::DrawNumber(qint32 x, qint32 y, const QString& text)
{
    // Eight dark copies around a light one: the number reads on any picture.
    TCanvas& canvas = FImage->Canvas();
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    for (int dy = 0; dy <= 2; ++dy)
        for (int dx = 0; dx <= 2; ++dx)
            if (dx != 1 || dy != 1) {
                canvas.SetFontColor(ColorToRGB(clWindowText));
                canvas.TextOut(x + dx, y + dy, text);
            }
    canvas.SetFontColor(ColorToRGB(clWindow));
    canvas.TextOut(x + 1, y + 1, text);
}

void TPuzzle::DrawMove(quint8 fromCol, quint8 fromRow, quint8 toCol, quint8 toRow)
{
    // The tile's finished pixels (picture, frame and number) move as they are.
    TCanvas& canvas = FImage->Canvas();
    const TRect from = Bounds(FBorderX + fromCol * FTileWidth, FBorderY + fromRow * FTileHeight,
                              FTileWidth, FTileHeight);
    const TRect to = Bounds(FBorderX + toCol * FTileWidth, FBorderY + toRow * FTileHeight,
                            FTileWidth, FTileHeight);
    canvas.CopyRect(to, canvas, from);
    canvas.SetBrushColor(ColorToRGB(clWindowText));
    canvas.FillRect(from);
}
