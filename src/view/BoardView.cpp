// The board's geometry at each zoom, and everything drawn on the board image.
#include "view/BoardView.h"

#include "core/Limits.h"
#include "core/Zoom.h"
#include "game/GameSession.h"

#include "platform/os/Exception.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ImageControl.h"
#include "platform/widgets/ScaleDown.h"
#include "platform/widgets/SystemColors.h"

TBoardView::TBoardView(TGameSession& session, TImage* image, QObject* parent)
    : QObject(parent)
    , FSession(session)
    , FImage(image)
{
    connect(&session, &TGameSession::Dealt, this, &TBoardView::DrawBoard);
    connect(&session, &TGameSession::Slid, this, &TBoardView::TileSlid);
    connect(&session, &TGameSession::Rearranged, this, &TBoardView::BoardRearranged);
    connect(&session, &TGameSession::Completed, this, &TBoardView::GameCompleted);
}

void TBoardView::BoardImageSize(qint32 w, qint32 h, int zoom, qint32& width, qint32& height)
{
    const TZoomLevel& level = ZoomLevel(zoom);
    width = qint32(level.ToBoard(w));
    height = qint32(level.ToBoard(h));
}

void TBoardView::CheckBoardSize(qint32 w, qint32 h, int zoom)
{
    qint32 width = 0, height = 0;
    BoardImageSize(w, h, zoom, width, height);
    if (width > MaxBoardSide || height > MaxBoardSide || qint64(width) * height > MaxBoardPixels)
        //: %1% is the zoom, as "400%"; %2 x %3 are the width and height the board would have.
        throw Exception(tr("The picture is too large to show at %1% (%2 x %3 pixels)")
                            .arg(ZoomLevel(zoom).Percentage)
                            .arg(width)
                            .arg(height));
}

TBoardView::TLayoutView TBoardView::ViewOf(qint32 w, qint32 h, int zoom, const TFit& fit)
{
    // A picture that fits its room shows at 100 %, exactly as that zoom does.
    if (fit.On) {
        const TSize fitted = FittedBoardSize(TSize{w, h}, fit.Room);
        if (fitted != TSize{w, h})
            return TLayoutView{true, DefaultZoom, fitted};
        zoom = DefaultZoom;
    }
    qint32 width = 0, height = 0;
    BoardImageSize(w, h, zoom, width, height);
    return TLayoutView{false, ZoomLevel(zoom).Index, TSize{width, height}};
}

void TBoardView::ReserveBoardImage(qint32 w, qint32 h, const TLayoutView& view)
{
    // A fitted board is never larger than the picture at 100 %.
    if (!view.Fitted)
        CheckBoardSize(w, h, view.Zoom);
    FImage->Bitmap().SetSize(view.Board.Width, view.Board.Height);
}

bool TBoardView::SetLook(quint8 border, quint8 zoom, bool showGrid, bool showNumbers, const TFit& fit)
{
    // A zoom the board image cannot take is refused before anything changes.
    const quint8 newZoom = quint8(ZoomLevel(zoom).Index);
    const bool picture = !FPicture.Empty();
    const TLayoutView oldView = picture ? ViewOf(FPicture.Width(), FPicture.Height(), FZoom, FFit) : TLayoutView{};
    const TLayoutView newView = picture ? ViewOf(FPicture.Width(), FPicture.Height(), newZoom, fit) : TLayoutView{};
    if (picture)
        ReserveBoardImage(FPicture.Width(), FPicture.Height(), newView);

    bool changed = border != FBorderSize;
    FBorderSize = border > MaxBorderSize ? MaxBorderSize : border;
    changed = changed || zoom != FZoom;
    FZoom = newZoom;
    changed = changed || showGrid != FShowGrid;
    FShowGrid = showGrid;
    changed = changed || showNumbers != FShowNumbers;
    FShowNumbers = showNumbers;
    // Fit changes the look only where it changes what the board shows: a
    // picture that fits its room looks the same fitted or at 100 %.
    changed = changed || newView != oldView;
    FFit = fit;
    return changed;
}

void TBoardView::SetPicture(TBitmap& picture)
{
    ReserveBoardImage(picture.Width(), picture.Height(), ViewOf(picture.Width(), picture.Height(), FZoom, FFit));
    FPicture.TakeOver(picture);
    FFittedPicture.Assign(QImage(), TPixelFormat::pfDevice);
}

TBitmap& TBoardView::ShownPicture()
{
    if (!FView.Fitted)
        return FPicture;
    // As many pixels as the screen shows of the fitted board; the picture
    // itself where it has no more than that.
    const double scale = FImage->Bitmap().Scale();
    const int width = DevicePixels(FView.Board.Width, scale);
    const int height = DevicePixels(FView.Board.Height, scale);
    if (width >= FPicture.Width() || height >= FPicture.Height())
        return FPicture;
    if (FFittedPicture.Width() != width || FFittedPicture.Height() != height) {
        QImage scaled = ScaleDownByArea(FPicture.Image(), width, height);
        if (scaled.isNull())
            throw std::bad_alloc();
        FFittedPicture.Assign(std::move(scaled), FPicture.PixelFormat());
    }
    return FFittedPicture;
}

bool TBoardView::CellAt(qint32 x, qint32 y, int& col, int& row) const
{
    const TBoard& board = FSession.Board();
    return FGeometry.CellAt(x, y, board.Columns(), board.Rows(), col, row);
}

void TBoardView::DrawBoard()
{
    if (FPicture.Empty())
        return;
    const TBoard& board = FSession.Board();
    FView = ViewOf(FPicture.Width(), FPicture.Height(), FZoom, FFit);
    // A fitted board is laid out on its own size, as the small zooms are on
    // the reduced picture.
    if (FView.Fitted)
        FGeometry = TBoardGeometry::Layout(FView.Board.Width, FView.Board.Height, DefaultZoom, FBorderSize,
                                           board.Columns(), board.Rows());
    else
        FGeometry = TBoardGeometry::Layout(FPicture.Width(), FPicture.Height(), FView.Zoom, FBorderSize,
                                           board.Columns(), board.Rows());

    FImage->SetWidth(FView.Board.Width);
    FImage->SetHeight(FView.Board.Height);
    FImage->Bitmap().SetSize(FView.Board.Width, FView.Board.Height);
    DrawPicture();
    FShown = board;
    FShowsWhole = !FSession.Playing();
    if (FShowsWhole)
        return;

    const TPoint offset = NumberOffset();
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            DrawCell(c, r, offset);
}

void TBoardView::TileSlid(const TSlide& slide)
{
    FShown.SetCell(slide.ToCol, slide.ToRow, FShown.Cell(slide.FromCol, slide.FromRow));
    FShown.SetCell(slide.FromCol, slide.FromRow, FShown.BlankNumber());
    if (!FPicture.Empty())
        DrawMove(slide);
}

void TBoardView::BoardRearranged()
{
    if (FPicture.Empty())
        return;
    // The whole picture shown at the end of a game goes whole.
    if (FShowsWhole) {
        DrawBoard();
        return;
    }
    const TBoard& board = FSession.Board();
    const TPoint offset = NumberOffset();
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            if (board.Cell(c, r) != FShown.Cell(c, r))
                DrawCell(c, r, offset);
    FShown = board;
}

void TBoardView::GameCompleted()
{
    if (FPicture.Empty())
        return;
    DrawPicture();
    FShowsWhole = true;
}

TPoint TBoardView::NumberOffset()
{
    // Every number starts where the highest one would end 4 pixels inside the
    // cell's bottom-right corner.
    const TCanvas& canvas = FImage->Canvas();
    const QString highest = QString::number(FSession.Board().BlankNumber());
    return TPoint{FGeometry.TileWidth - canvas.TextWidth(highest) - 4,
                  FGeometry.TileHeight - canvas.TextHeight(highest) - 4};
}

void TBoardView::DrawCell(int col, int row, const TPoint& numberOffset)
{
    TCanvas& canvas = FImage->Canvas();
    const TBoard& board = FSession.Board();
    const quint8 n = board.Cell(col, row);
    const TRect cell = FGeometry.CellRect(col, row);
    if (n == board.BlankNumber()) {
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
    const int homeCol = (n - 1) % board.Columns();
    const int homeRow = (n - 1) / board.Columns();
    canvas.CopyRect(cell, shown.Canvas(),
                    Bounds(pictureX(FGeometry.BorderX) + homeCol * pictureX(FGeometry.TileWidth),
                           pictureY(FGeometry.BorderY) + homeRow * pictureY(FGeometry.TileHeight),
                           pictureX(FGeometry.TileWidth), pictureY(FGeometry.TileHeight)));
    if (FShowGrid)
        DrawTileFrame(cell.Left, cell.Top);
    if (FShowNumbers)
        DrawNumber(cell.Left + numberOffset.X, cell.Top + numberOffset.Y, QString::number(n));
}

void TBoardView::DrawPicture()
{
    TCanvas& canvas = FImage->Canvas();
    if (!FView.Fitted && FView.Zoom == DefaultZoom) {
        canvas.Draw(0, 0, FPicture);
        return;
    }
    canvas.StretchDraw(Rect(0, 0, FView.Board.Width, FView.Board.Height), ShownPicture());
}

void TBoardView::DrawTileFrame(qint32 x, qint32 y)
{
    TCanvas& canvas = FImage->Canvas();
    const qint32 tw = FGeometry.TileWidth;
    const qint32 th = FGeometry.TileHeight;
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

void TBoardView::DrawNumber(qint32 x, qint32 y, const QString& text)
{
    // Dark copies around a light one: the number reads on any picture.
    FImage->Canvas().OutlinedTextOut(x, y, text, ColorToRGB(clWindowText), ColorToRGB(clWindow));
}

void TBoardView::DrawMove(const TSlide& slide)
{
    // The tile's finished pixels (picture, frame and number) move as they are.
    TCanvas& canvas = FImage->Canvas();
    const TRect from = FGeometry.CellRect(slide.FromCol, slide.FromRow);
    canvas.CopyRect(FGeometry.CellRect(slide.ToCol, slide.ToRow), canvas, from);
    canvas.SetBrushColor(ColorToRGB(clWindowText));
    canvas.FillRect(from);
}
