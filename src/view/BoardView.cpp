// The board's geometry at each zoom, and everything drawn on the board image.
#include "view/BoardView.h"

#include "core/Limits.h"
#include "core/Zoom.h"
#include "game/GameSession.h"

#include "platform/os/Exception.h"
#include "platform/widgets/Bitmap.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ImageControl.h"
#include "platform/widgets/ScaleDown.h"
#include "platform/widgets/SystemColors.h"

#include <QEasingCurve>
#include <QFont>
#include <QPainter>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// A glide's frames come as often as a fast screen shows them.
constexpr int FrameInterval = 8; // ms

// The numbers' pixel sizes: the plain font's, and the least the large
// numbers start from.
constexpr int PlainNumberSize = 11;
constexpr int LargeNumberMinimum = 22;

} // namespace

TBoardView::TBoardView(TGameSession& session, TImage* image, QObject* parent)
    : QObject(parent)
    , FSession(session)
    , FImage(image)
    , FFrameTimer(new QTimer(this))
{
    FFrameTimer->setTimerType(Qt::PreciseTimer);
    FFrameTimer->setInterval(FrameInterval);
    connect(FFrameTimer, &QTimer::timeout, this, &TBoardView::GlideFrame);
    FElapsed.start();
    FImage->OnPaintOver = [this](QPainter& painter, const QRect& area) { PaintGlides(painter, area); };
    connect(&session, &TGameSession::Dealt, this, &TBoardView::DrawBoard);
    connect(&session, &TGameSession::Slid, this, &TBoardView::TileSlid);
    connect(&session, &TGameSession::Rearranged, this, &TBoardView::BoardRearranged);
    connect(&session, &TGameSession::Completed, this, &TBoardView::GameCompleted);
    // An action's slides have all been made once the session says it changed.
    connect(&session, &TGameSession::Changed, this, [this] { FBatchOpen = false; });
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
    const bool picture = HasPicture();
    const TLayoutView oldView = picture ? ViewOf(FWhole.Width, FWhole.Height, FZoom, FFit) : TLayoutView{};
    const TLayoutView newView = picture ? ViewOf(FWhole.Width, FWhole.Height, newZoom, fit) : TLayoutView{};
    if (picture) {
        ReserveBoardImage(FWhole.Width, FWhole.Height, newView);
        // The same view needs no pixels it does not have (or has lent).
        if (newView != oldView)
            ReservePixels(newView);
    }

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
    SetPicture(picture, TSize{picture.Width(), picture.Height()}, TDecodeAgain());
}

void TBoardView::SetPicture(TBitmap& pixels, const TSize& whole, TDecodeAgain decodeAgain)
{
    // At 100 % the board image of a deal is the picture with its tiles in
    // other places: the first deal takes the picture's own pixels and moves
    // the tiles where they lie, so that a start holds one picture's worth of
    // fresh memory, not two. The picture is decoded again when it is next
    // needed (a new deal, the end of the game, a peek, another zoom).
    const TLayoutView view = ViewOf(whole.Width, whole.Height, FZoom, FFit);
    const bool isWhole = pixels.Width() == whole.Width && pixels.Height() == whole.Height;
    const bool mayLend = decodeAgain && isWhole && !FKeepPictureApart && !view.Fitted && view.Zoom == DefaultZoom
        && FImage->Bitmap().Scale() == 1;
    if (mayLend)
        CheckBoardSize(whole.Width, whole.Height, view.Zoom);
    else
        ReserveBoardImage(whole.Width, whole.Height, view);
    FPicture.TakeOver(pixels);
    FWhole = whole;
    FMayLend = mayLend;
    FDecodeAgain = std::move(decodeAgain);
    FFittedPicture.Assign(QImage(), TPixelFormat::pfDevice);
}

const TBitmap& TBoardView::Picture() const
{
    if (FPicture.Empty() && FDecodeAgain && HasPicture())
        FDecodeAgain(FWhole, FPicture);
    return FPicture;
}

TSize TBoardView::PixelsFor(const TLayoutView& view, const TSize& whole) const
{
    if (!view.Fitted)
        return whole;
    // As many as the screen shows of the fitted board.
    const double scale = FImage->Bitmap().Scale();
    return TSize{std::min(DevicePixels(view.Board.Width, scale), whole.Width),
                 std::min(DevicePixels(view.Board.Height, scale), whole.Height)};
}

TSize TBoardView::PixelsWanted(const TSize& whole) const
{
    return PixelsFor(ViewOf(whole.Width, whole.Height, FZoom, FFit), whole);
}

void TBoardView::ReservePixels(const TLayoutView& view)
{
    const TSize needed = PixelsFor(view, FWhole);
    if (!FDecodeAgain || (FPicture.Width() >= needed.Width && FPicture.Height() >= needed.Height))
        return;
    TBitmap pixels;
    FDecodeAgain(needed, pixels);
    FPicture.TakeOver(pixels);
    FFittedPicture.Assign(QImage(), TPixelFormat::pfDevice);
}

TBitmap& TBoardView::ShownPicture()
{
    Picture();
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
    // What was on its way, or peeked at, belongs to the board as it was.
    FGlides.clear();
    FFrameTimer->stop();
    FWholeWhenStill = false;
    SetPeek(false);
    const auto cover = qScopeGuard([this] {
        if (FCovered)
            ShowCover();
    });
    if (!HasPicture())
        return;
    const TBoard& board = FSession.Board();
    FView = ViewOf(FWhole.Width, FWhole.Height, FZoom, FFit);
    // A denser screen than the pixels were decoded for takes more of them.
    ReservePixels(FView);
    // A fitted board is laid out on its own size, as the small zooms are on
    // the reduced picture.
    if (FView.Fitted)
        FGeometry = TBoardGeometry::Layout(FView.Board.Width, FView.Board.Height, DefaultZoom, FBorderSize,
                                           board.Columns(), board.Rows());
    else
        FGeometry = TBoardGeometry::Layout(FWhole.Width, FWhole.Height, FView.Zoom, FBorderSize, board.Columns(),
                                           board.Rows());

    FImage->SetWidth(FView.Board.Width);
    FImage->SetHeight(FView.Board.Height);
    const bool lent = LendPicture();
    if (!lent) {
        FImage->Bitmap().SetSize(FView.Board.Width, FView.Board.Height);
        DrawPicture(FImage->Canvas());
    }
    FShown = board;
    FShowsWhole = !FSession.Playing();
    if (FShowsWhole)
        return;

    const TPoint offset = NumberOffset();
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            DrawCell(c, r, offset, !lent);
}

bool TBoardView::LendPicture()
{
    const bool mayLend = FMayLend;
    FMayLend = false;
    if (!mayLend || FView.Fitted || FView.Zoom != DefaultZoom || !FSession.Playing() || FPicture.Empty()
        || FImage->Bitmap().Scale() != 1 || FPicture.Width() != FView.Board.Width
        || FPicture.Height() != FView.Board.Height)
        return false;
    TBitmap& shown = FImage->Bitmap();
    shown.TakeOver(FPicture);
    PlaceTilesInPlace();
    FImage->RepaintDevice(QRect(0, 0, shown.Width(), shown.Height()));
    return true;
}

void TBoardView::PlaceTilesInPlace()
{
    // Cell i shows the tile whose home is cell source[i]; the blank's cell
    // shows none, and no cell shows the blank's home. Following where each
    // cell's pixels come from gives one chain that starts at the blank's home
    // (whose pixels no cell needs) and ends at the blank's cell, and cycles,
    // each of which sets one tile aside.
    const TBoard& board = FSession.Board();
    const int columns = board.Columns();
    const int count = columns * board.Rows();
    std::vector<int> source(std::size_t(count), -1);
    std::vector<bool> needed(std::size_t(count), false);
    for (int i = 0; i < count; ++i) {
        const int n = board.Cell(i % columns, i / columns);
        if (n != board.BlankNumber()) {
            source[std::size_t(i)] = n - 1;
            needed[std::size_t(n - 1)] = true;
        }
    }
    QImage& pixels = FImage->Bitmap().Image();
    const qsizetype stride = pixels.bytesPerLine();
    const std::size_t rowBytes = std::size_t(FGeometry.TileWidth) * 4;
    const auto tileStart = [&](int i) {
        const TRect cell = FGeometry.CellRect(i % columns, i / columns);
        return pixels.bits() + cell.Top * stride + qsizetype(cell.Left) * 4;
    };
    const auto copyTile = [&](uchar* to, qsizetype toStride, const uchar* from, qsizetype fromStride) {
        for (int y = 0; y < FGeometry.TileHeight; ++y)
            std::memcpy(to + y * toStride, from + y * fromStride, rowBytes);
    };
    std::vector<bool> done(std::size_t(count), false);
    const auto follow = [&](int start, int until) {
        int j = start;
        while (source[std::size_t(j)] >= 0 && source[std::size_t(j)] != until && !done[std::size_t(j)]) {
            copyTile(tileStart(j), stride, tileStart(source[std::size_t(j)]), stride);
            done[std::size_t(j)] = true;
            j = source[std::size_t(j)];
        }
        return j;
    };
    for (int i = 0; i < count; ++i)
        if (!needed[std::size_t(i)])
            follow(i, -1);
    std::vector<uchar> aside(rowBytes * std::size_t(FGeometry.TileHeight));
    const qsizetype asideStride = qsizetype(rowBytes);
    for (int i = 0; i < count; ++i) {
        if (done[std::size_t(i)] || source[std::size_t(i)] < 0)
            continue;
        if (source[std::size_t(i)] == i) {
            done[std::size_t(i)] = true;
            continue;
        }
        copyTile(aside.data(), asideStride, tileStart(i), stride);
        const int last = follow(i, i);
        copyTile(tileStart(last), stride, aside.data(), asideStride);
        done[std::size_t(last)] = true;
    }
}

void TBoardView::TileSlid(const TSlide& slide)
{
    FShown.SetCell(slide.ToCol, slide.ToRow, FShown.Cell(slide.FromCol, slide.FromRow));
    FShown.SetCell(slide.FromCol, slide.FromRow, FShown.BlankNumber());
    if (!HasPicture())
        return;
    DrawMove(slide);
    if (FAnimate)
        StartGlide(slide.FromCol, slide.FromRow, slide.ToCol, slide.ToRow);
}

void TBoardView::BoardRearranged()
{
    if (!HasPicture())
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
    // Each tile that moved travels from where it was.
    if (FAnimate)
        for (int r = 0; r < board.Rows(); ++r)
            for (int c = 0; c < board.Columns(); ++c) {
                const std::uint8_t tile = board.Cell(c, r);
                if (tile == FShown.Cell(c, r) || tile == board.BlankNumber())
                    continue;
                for (int fromRow = 0; fromRow < board.Rows(); ++fromRow)
                    for (int fromCol = 0; fromCol < board.Columns(); ++fromCol)
                        if (FShown.Cell(fromCol, fromRow) == tile)
                            StartGlide(fromCol, fromRow, c, r);
            }
    FShown = board;
}

void TBoardView::GameCompleted()
{
    if (!HasPicture())
        return;
    // The last tile arrives first; then the picture is whole.
    if (Gliding()) {
        FWholeWhenStill = true;
        return;
    }
    DrawPicture(FImage->Canvas());
    FShowsWhole = true;
}

void TBoardView::SetAnimate(bool animate)
{
    FAnimate = animate;
    if (!animate)
        FinishGlides();
}

QRect TBoardView::DeviceCell(int col, int row) const
{
    const TRect cell = DeviceRect(FGeometry.CellRect(col, row), FImage->Bitmap().Scale());
    return QRect(cell.Left, cell.Top, cell.Width(), cell.Height());
}

QRect TBoardView::GlideArea() const
{
    QRect area;
    for (const TGlide& glide : FGlides)
        area |= glide.From | glide.To;
    return area;
}

qint64 TBoardView::GlideClock() const
{
    return FTestClock ? FTestClock() : FElapsed.elapsed();
}

void TBoardView::SetGlideClockForTesting(std::function<qint64()> clock)
{
    FTestClock = std::move(clock);
}

void TBoardView::StartGlide(int fromCol, int fromRow, int toCol, int toRow)
{
    // The tiles of an action start in one go; a later action finds the
    // earlier one's tiles arrived.
    if (!FBatchOpen) {
        FinishGlides();
        FBatchOpen = true;
        FGlideStart = GlideClock();
    }
    FGlides.push_back(TGlide{DeviceCell(fromCol, fromRow), DeviceCell(toCol, toRow)});
    FImage->RepaintDevice(GlideArea());
    if (!FFrameTimer->isActive() && !FTestClock)
        FFrameTimer->start();
}

void TBoardView::GlideFrame()
{
    if (FGlides.empty())
        return;
    if (GlideClock() - FGlideStart >= GlideTime)
        FinishGlides();
    else
        FImage->RepaintDevice(GlideArea());
}

void TBoardView::FinishGlides()
{
    if (FGlides.empty())
        return;
    const QRect area = GlideArea();
    FGlides.clear();
    FFrameTimer->stop();
    FImage->RepaintDevice(area);
    // Unless a restart or a new deal came first, the game that ended shows
    // its whole picture now.
    if (FWholeWhenStill && !FSession.Playing()) {
        DrawPicture(FImage->Canvas());
        FShowsWhole = true;
    }
    FWholeWhenStill = false;
    emit Still();
}

void TBoardView::PaintGlides(QPainter& painter, const QRect& area)
{
    if (FGlides.empty())
        return;
    static const QEasingCurve ease(QEasingCurve::OutCubic);
    const double progress = ease.valueForProgress(std::clamp(double(GlideClock() - FGlideStart) / GlideTime, 0.0, 1.0));
    // The cells the tiles leave and enter are blank beneath them.
    const QColor blank = QColor::fromRgb(ColorToRGB(clWindowText));
    for (const TGlide& glide : FGlides) {
        painter.fillRect(glide.From & area, blank);
        painter.fillRect(glide.To & area, blank);
    }
    // Each tile as the board image shows it where it arrives, on its way there.
    const QImage& pixels = FImage->Bitmap().Image();
    for (const TGlide& glide : FGlides) {
        const QPoint travel = glide.To.topLeft() - glide.From.topLeft();
        const QPoint at = glide.From.topLeft()
            + QPoint(int(std::lround(travel.x() * progress)), int(std::lround(travel.y() * progress)));
        painter.drawImage(at, pixels, glide.To);
    }
}

void TBoardView::SetPeek(bool peek)
{
    if (peek == FPeeking)
        return;
    if (!peek) {
        FPeeking = false;
        FImage->ShowInstead(FCovered ? &FCover : nullptr);
        FPeek.Assign(QImage(), TPixelFormat::pfDevice);
        return;
    }
    if (!HasPicture() || !FSession.Playing() || FCovered)
        return;
    FinishGlides();
    const TBitmap& board = FImage->Bitmap();
    FPeek.SetScale(board.Scale());
    FPeek.SetSize(board.Width(), board.Height());
    DrawPicture(FPeek.Canvas());
    FPeeking = true;
    FImage->ShowInstead(&FPeek);
}

void TBoardView::SetCovered(bool covered)
{
    if (covered == FCovered)
        return;
    FCovered = covered;
    if (covered) {
        SetPeek(false);
        ShowCover();
        return;
    }
    FImage->ShowInstead(nullptr);
    FCover.Assign(QImage(), TPixelFormat::pfDevice);
}

void TBoardView::ShowCover()
{
    const TBitmap& board = FImage->Bitmap();
    FCover.SetScale(board.Scale());
    FCover.SetSize(board.Width(), board.Height());
    TCanvas& canvas = FCover.Canvas();
    canvas.SetBrushStyle(TBrushStyle::bsSolid);
    canvas.SetBrushColor(CoverColor);
    canvas.FillRect(TRect{0, 0, board.Width(), board.Height()});
    FImage->ShowInstead(&FCover);
    FImage->update(); // also when it was shown before, at another size
}

void TBoardView::SetHighVisibility(bool on)
{
    if (on == FHighVisibility)
        return;
    FHighVisibility = on;
    DrawBoard();
}

void TBoardView::ChooseNumberFont()
{
    TCanvas& canvas = FImage->Canvas();
    if (!FHighVisibility) {
        // The plain font comes back only where the large one was chosen,
        // so that a board never drawn large is drawn as it always was.
        if (FLargeNumbers)
            canvas.SetFont(DefaultUIFont());
        FLargeNumbers = false;
        return;
    }
    // Two fifths of the tile's height, bold, as long as the highest number
    // keeps 4 pixels inside the tile; never below the plain size.
    const QString highest = QString::number(FSession.Board().BlankNumber());
    QFont font = DefaultUIFont();
    font.setBold(true);
    for (int size = std::max(FGeometry.TileHeight * 2 / 5, LargeNumberMinimum); size >= PlainNumberSize; --size) {
        font.setPixelSize(size);
        canvas.SetFont(font);
        if (canvas.TextWidth(highest) + 8 <= FGeometry.TileWidth
            && canvas.TextHeight(highest) + 8 <= FGeometry.TileHeight)
            break;
    }
    FLargeNumbers = true;
}

TPoint TBoardView::NumberOffset()
{
    ChooseNumberFont();
    // Every number starts where the highest one would end 4 pixels inside the
    // cell's bottom-right corner.
    const TCanvas& canvas = FImage->Canvas();
    const QString highest = QString::number(FSession.Board().BlankNumber());
    return TPoint{FGeometry.TileWidth - canvas.TextWidth(highest) - 4,
                  FGeometry.TileHeight - canvas.TextHeight(highest) - 4};
}

void TBoardView::DrawCell(int col, int row, const TPoint& numberOffset, bool tile)
{
    const TBoard& board = FSession.Board();
    const quint8 n = board.Cell(col, row);
    const TRect cell = FGeometry.CellRect(col, row);
    if (n == board.BlankNumber()) {
        DrawGap(cell);
        return;
    }
    if (tile)
        DrawTile(col, row, n);
    if (FShowGrid)
        DrawTileFrame(cell.Left, cell.Top);
    if (FShowNumbers)
        DrawNumber(cell.Left + numberOffset.X, cell.Top + numberOffset.Y, QString::number(n));
}

void TBoardView::DrawTile(int col, int row, int n)
{
    TCanvas& canvas = FImage->Canvas();
    const TBoard& board = FSession.Board();
    const TRect cell = FGeometry.CellRect(col, row);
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
}

void TBoardView::DrawPicture(TCanvas& canvas)
{
    if (!FView.Fitted && FView.Zoom == DefaultZoom) {
        canvas.Draw(0, 0, ShownPicture());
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
    DrawGap(from);
}

void TBoardView::DrawGap(const TRect& cell)
{
    TCanvas& canvas = FImage->Canvas();
    canvas.SetBrushColor(ColorToRGB(clWindowText));
    canvas.FillRect(cell);
    if (!FHighVisibility)
        return;
    // A white ring outside a black one: whatever the picture and the palette
    // around and in the gap, one of them stands out.
    const auto ring = [&canvas](const TRect& outer, int width, QRgb colour) {
        canvas.SetBrushColor(colour);
        canvas.FillRect(Rect(outer.Left, outer.Top, outer.Right, outer.Top + width));
        canvas.FillRect(Rect(outer.Left, outer.Bottom - width, outer.Right, outer.Bottom));
        canvas.FillRect(Rect(outer.Left, outer.Top, outer.Left + width, outer.Bottom));
        canvas.FillRect(Rect(outer.Right - width, outer.Top, outer.Right, outer.Bottom));
    };
    const int width = std::clamp(std::min(cell.Width(), cell.Height()) / 16, 1, 3);
    ring(cell, width, qRgb(255, 255, 255));
    ring(Rect(cell.Left + width, cell.Top + width, cell.Right - width, cell.Bottom - width), width, qRgb(0, 0, 0));
    canvas.SetBrushColor(ColorToRGB(clWindowText));
}
