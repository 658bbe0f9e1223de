// The board's geometry at each zoom, and everything drawn on the board image.
#include "Puzzle.h"

#include "core/Zoom.h"
#include "platform/Canvas.h"
#include "platform/Exception.h"
#include "platform/ImageControl.h"
#include "platform/ScaleDown.h"
#include "platform/SystemColors.h"

#include <cmath>

void TPuzzle::BoardImageSize(qint32 w, qint32 h, int zoom, qint32& width, qint32& height)
{
    const TZoomLevel& level = ZoomLevel(zoom);
    width = qint32(level.ToBoard(w));
    height = qint32(level.ToBoard(h));
}

void TPuzzle::CheckBoardSize(qint32 w, qint32 h, int zoom)
{
    qint32 width = 0, height = 0;
    BoardImageSize(w, h, zoom, width, height);
    if (width > MaxBoardSide || height > MaxBoardSide || qint64(width) * height > MaxBoardPixels)
        throw Exception(QStringLiteral("The picture is too large to show at %1% (%2 x %3 pixels)")
                            .arg(ZoomLevel(zoom).Percentage)
                            .arg(width)
                            .arg(height));
}

TPuzzle::TView TPuzzle::ViewOf(qint32 w, qint32 h, int zoom, const TFit& fit)
{
    // A picture that fits its room shows at 100 %, exactly as that zoom does.
    if (fit.On) {
        const TSize fitted = FittedBoardSize(TSize{w, h}, fit.Room);
        if (fitted != TSize{w, h})
            return TView{true, DefaultZoom, fitted};
        zoom = DefaultZoom;
    }
    qint32 width = 0, height = 0;
    BoardImageSize(w, h, zoom, width, height);
    return TView{false, ZoomLevel(zoom).Index, TSize{width, height}};
}

void TPuzzle::ReserveBoardImage(qint32 w, qint32 h, const TView& view)
{
    // Everything that can fail about a new board image fails here, before the
    // caller has changed anything: the size check, and the memory. A fitted
    // board is never larger than the picture at 100 %.
    if (!view.Fitted)
        CheckBoardSize(w, h, view.Zoom);
    FImage->Bitmap().SetSize(view.Board.Width, view.Board.Height);
}

TBitmap& TPuzzle::ShownPicture()
{
    if (!FView.Fitted)
        return *FBitmap;
    // As many pixels as the screen shows of the fitted board; the picture
    // itself where it has no more than that.
    const double scale = FImage->Bitmap().Scale();
    const int width = DevicePixels(FView.Board.Width, scale);
    const int height = DevicePixels(FView.Board.Height, scale);
    if (width >= FBitmap->Width() || height >= FBitmap->Height())
        return *FBitmap;
    if (FFittedPicture.Width() != width || FFittedPicture.Height() != height) {
        QImage scaled = ScaleDownByArea(FBitmap->Image(), width, height);
        if (scaled.isNull())
            throw std::bad_alloc();
        FFittedPicture.Assign(std::move(scaled), FBitmap->PixelFormat());
    }
    return FFittedPicture;
}

namespace {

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
    const TZoomLevel& level = ZoomLevel(zoom);
    width /= level.Divide;
    height /= level.Divide;
    FBorderX = Margin(width, FBorderSize);
    FBorderY = Margin(height, FBorderSize);
    FTileWidth = (width - 2 * FBorderX) / Columns();
    FTileHeight = (height - 2 * FBorderY) / Rows();
    FTileWidth *= level.Multiply;
    FTileHeight *= level.Multiply;
    FBorderX *= level.Multiply;
    FBorderY *= level.Multiply;
}

TRect TPuzzle::CellRect(int col, int row) const
{
    return Bounds(FBorderX + col * FTileWidth, FBorderY + row * FTileHeight, FTileWidth, FTileHeight);
}

bool TPuzzle::CellAt(qint32 x, qint32 y, int& col, int& row) const
{
    // Before a picture is laid out the tiles have no size, and nothing can be hit.
    if (FTileWidth <= 0 || FTileHeight <= 0)
        return false;
    const qint32 dx = x - FBorderX;
    const qint32 dy = y - FBorderY;
    if (dx < 0 || dy < 0)
        return false;
    col = dx / FTileWidth;
    row = dy / FTileHeight;
    return col <= MaxCol() && row <= MaxRow();
}

void TPuzzle::DrawBoard()
{
    if (FBitmap->Empty())
        return;
    FView = ViewOf(FBitmap->Width(), FBitmap->Height(), FZoom, FFit);
    // A fitted board is laid out on its own size, as the small zooms are on
    // the reduced picture.
    if (FView.Fitted)
        CalcLayout(FView.Board.Width, FView.Board.Height, DefaultZoom);
    else
        CalcLayout(FBitmap->Width(), FBitmap->Height(), FView.Zoom);

    FImage->SetWidth(FView.Board.Width);
    FImage->SetHeight(FView.Board.Height);
    FImage->Bitmap().SetSize(FView.Board.Width, FView.Board.Height);
    DrawPicture();
    if (!FPlaying)
        return;

    const TPoint offset = NumberOffset();
    for (int r = 0; r < Rows(); ++r)
        for (int c = 0; c < Columns(); ++c)
            DrawCell(c, r, offset);
}

TPoint TPuzzle::NumberOffset()
{
    // Every number starts where the highest one would end 4 pixels inside the
    // cell's bottom-right corner.
    const TCanvas& canvas = FImage->Canvas();
    const QString highest = QString::number(FBoard.BlankNumber());
    return TPoint{FTileWidth - canvas.TextWidth(highest) - 4, FTileHeight - canvas.TextHeight(highest) - 4};
}

void TPuzzle::DrawCell(int col, int row, const TPoint& numberOffset)
{
    TCanvas& canvas = FImage->Canvas();
    const quint8 n = FBoard.Cell(col, row);
    const TRect cell = CellRect(col, row);
    if (n == FBoard.BlankNumber()) {
        canvas.SetBrushColor(ColorToRGB(clWindowText));
        canvas.FillRect(cell);
        return;
    }
    // The tile is cut from its home cell in the picture's own pixels.
    TBitmap& shown = ShownPicture();
    const TZoomLevel& level = ZoomLevel(FView.Zoom);
    const auto pictureX = [&](qint32 measure) {
        return qint32(FView.Fitted ? qint64(measure) * shown.Width() / FView.Board.Width : level.ToPicture(measure));
    };
    const auto pictureY = [&](qint32 measure) {
        return qint32(FView.Fitted ? qint64(measure) * shown.Height() / FView.Board.Height : level.ToPicture(measure));
    };
    const int homeCol = (n - 1) % Columns();
    const int homeRow = (n - 1) / Columns();
    canvas.CopyRect(cell, shown.Canvas(),
                    Bounds(pictureX(FBorderX) + homeCol * pictureX(FTileWidth),
                           pictureY(FBorderY) + homeRow * pictureY(FTileHeight), pictureX(FTileWidth),
                           pictureY(FTileHeight)));
    if (FShowGrid)
        DrawTileFrame(cell.Left, cell.Top);
    if (FShowNumbers)
        DrawNumber(cell.Left + numberOffset.X, cell.Top + numberOffset.Y, QString::number(n));
}

void TPuzzle::DrawPicture()
{
    TCanvas& canvas = FImage->Canvas();
    if (!FView.Fitted && FView.Zoom == DefaultZoom) {
        canvas.Draw(0, 0, *FBitmap);
        return;
    }
    canvas.StretchDraw(Rect(0, 0, FView.Board.Width, FView.Board.Height), ShownPicture());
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
    // Dark copies around a light one: the number reads on any picture.
    FImage->Canvas().OutlinedTextOut(x, y, text, ColorToRGB(clWindowText), ColorToRGB(clWindow));
}

void TPuzzle::DrawMove(quint8 fromCol, quint8 fromRow, quint8 toCol, quint8 toRow)
{
    // The tile's finished pixels (picture, frame and number) move as they are.
    TCanvas& canvas = FImage->Canvas();
    const TRect from = CellRect(fromCol, fromRow);
    canvas.CopyRect(CellRect(toCol, toRow), canvas, from);
    canvas.SetBrushColor(ColorToRGB(clWindowText));
    canvas.FillRect(from);
}
