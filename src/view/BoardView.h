#pragma once

#include "core/Board.h"
#include "core/Fit.h"
#include "view/BoardGeometry.h"

#include "platform/widgets/Bitmap.h"

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QtGlobal>
#include <functional>
#include <vector>

class QPainter;
class QTimer;

class TCanvas;
class TGameSession;
class TImage;

// The board as the player sees it: the picture cut into tiles at the current
// zoom, with frames and numbers, drawn on the board image. It follows a game
// session: a deal draws everything, a slide moves one tile's pixels, the end
// of a game shows the whole picture.
class TBoardView : public QObject {
    Q_OBJECT
public:
    // Fit to screen: while on, the board is the picture scaled down, keeping
    // its aspect, to the largest size that fits Room, and never larger than
    // the picture; the zoom waits until fit is off again.
    using TFit = ::TFit;

    TBoardView(TGameSession& session, TImage* image, QObject* parent = nullptr);

    // The look of the board. Raises an error, with nothing changed, where the
    // picture is too large to show at that zoom. Returns whether the look
    // changed: each value is compared as passed with the one held, so an
    // out-of-range value counts as a change every time; fit counts where it
    // changes what the board shows. Draws nothing.
    bool SetLook(quint8 border, quint8 zoom, bool showGrid, bool showNumbers, const TFit& fit);
    // Takes a loaded picture over (the one passed is left empty). Raises an
    // error, with nothing changed, where it is too large to show. Draws
    // nothing: a new deal follows.
    void SetPicture(TBitmap& picture);
    // Decodes the picture again with at least atLeast pixels on each side
    // (its whole size for every pixel) into the bitmap; raises on failure.
    using TDecodeAgain = std::function<void(const TSize& atLeast, TBitmap& pixels)>;
    // The same for a picture of the whole size given whose pixels may be
    // fewer, as PixelsWanted asked for: the board decodes it again, with
    // decodeAgain, where it is later shown larger (a zoom, a larger room, a
    // denser screen). At 100 % the first deal's board may take the whole
    // picture's own pixels, its tiles moved where they lie; the picture is
    // then decoded again on its next need.
    void SetPicture(TBitmap& pixels, const TSize& whole, TDecodeAgain decodeAgain);
    // While on, a picture set is never lent to the board (see SetPicture): a
    // game about to be taken up in place of the deal needs it at once.
    void KeepPictureApart(bool apart) { FKeepPictureApart = apart; }
    // The fewest pixels a picture of this whole size needs on each side to be
    // shown as the board would show it now: a fitted board's pixels on the
    // screen, else the whole picture.
    TSize PixelsWanted(const TSize& whole) const;
    // The room the next picture is fitted to; the board as it is stays.
    void SetFitRoom(const TSize& room) { FFit.Room = room; }

    // Draws the whole board image again.
    void DrawBoard();

    // Slides that glide: while on, each tile moved travels from its cell to
    // the blank's in about GlideTime, eased; the tiles of one action (a
    // click's run, an undo, a restart) travel together. The board image
    // holds the board as it is at once; the glide is drawn over it, so the
    // last frame is that board, pixel for pixel. A slide that comes while an
    // earlier action's tiles still travel finishes those at once.
    void SetAnimate(bool animate);
    bool Animate() const { return FAnimate; }
    bool Gliding() const { return !FGlides.empty(); }
    // Ends every glide now, as the next input does.
    void FinishGlides();
    static constexpr int GlideTime = 120; // ms
    // Tests move the glides' clock by hand: milliseconds from any start.
    void SetGlideClockForTesting(std::function<qint64()> clock);
    // Draws the frame the glides' clock says, as the frame timer does.
    void GlideFrame();

    // A peek at the finished picture, at the board's size, over the board;
    // the board stays as it is beneath. Only while a game is played.
    void SetPeek(bool peek);
    bool Peeking() const { return FPeeking; }
    // A plain cover over the whole board while the game is paused: no tile
    // shows, nor a peek. It stays over the board drawn again beneath it.
    void SetCovered(bool covered);
    bool Covered() const { return FCovered; }
    static constexpr QRgb CoverColor = 0xFF5A5A5A;

    // For players who see poorly: tile numbers as large as the tiles allow,
    // and a gap edged in white and black, which shows on any picture and in
    // any palette. Off, the board is drawn exactly as without it. A change
    // draws the board again.
    void SetHighVisibility(bool on);
    bool HighVisibility() const { return FHighVisibility; }

signals:
    // The board stands still: no tile travels any more.
    void Still();

public:
    qint32 BorderSize() const { return FBorderSize; }
    quint8 Zoom() const { return FZoom; }
    const TFit& Fit() const { return FFit; }
    // Whether the board shows the picture scaled to fit: fit is on and the
    // picture is larger than its room. As of the last full redraw.
    bool Fitted() const { return FView.Fitted; }
    bool ShowGrid() const { return FShowGrid; }
    bool ShowNumbers() const { return FShowNumbers; }
    const TBoardGeometry& Geometry() const { return FGeometry; }
    // The picture's pixels: the whole picture, or for a fitted board perhaps
    // fewer (see SetPicture); PictureSize is the whole picture's size.
    const TBitmap& Picture() const;
    TSize PictureSize() const { return FWhole; }
    TImage& Image() const { return *FImage; }

    // The cell under a point of the board image; false off the tiles.
    bool CellAt(qint32 x, qint32 y, int& col, int& row) const;

    // The size of the board image for a picture of w x h pixels at a zoom index.
    static void BoardImageSize(qint32 w, qint32 h, int zoom, qint32& width, qint32& height);
    // The largest board image: no side longer than a window may be, and no more
    // pixels than a gigabyte holds.
    static constexpr qint64 MaxBoardSide = 32767;
    static constexpr qint64 MaxBoardPixels = qint64(1) << 28;
    // Raises an error when a picture of w x h pixels is too large to show at a zoom.
    static void CheckBoardSize(qint32 w, qint32 h, int zoom);

private:
    // How the board shows the picture: at a zoom level, or fitted to a size.
    struct TLayoutView {
        bool Fitted = false;
        int Zoom = 2;
        TSize Board;
        bool operator==(const TLayoutView&) const = default;
    };
    static TLayoutView ViewOf(qint32 w, qint32 h, int zoom, const TFit& fit);
    // Everything that can fail about a new board image fails here, before the
    // caller has changed anything: the size check, and the memory.
    void ReserveBoardImage(qint32 w, qint32 h, const TLayoutView& view);
    // The pixels of the picture a view needs, and decoding them where the
    // picture has fewer; raises with nothing changed when that fails.
    TSize PixelsFor(const TLayoutView& view, const TSize& whole) const;
    void ReservePixels(const TLayoutView& view);
    // The picture the tiles are cut from: the loaded one, or at fit a copy
    // scaled down to the pixels the screen shows (made on first need).
    TBitmap& ShownPicture();
    bool HasPicture() const { return FWhole.Width > 0; }
    // The first deal at 100 % may take the picture's own pixels for the
    // board image (see SetPicture); whether it did.
    bool LendPicture();
    void PlaceTilesInPlace();

    // A tile that travels from one cell to another, in the board image's
    // device pixels; the image already shows it where it arrives.
    struct TGlide {
        QRect From;
        QRect To;
    };
    // Starts a tile on its way; the tiles of one action start together.
    void StartGlide(int fromCol, int fromRow, int toCol, int toRow);
    QRect DeviceCell(int col, int row) const;
    QRect GlideArea() const;
    qint64 GlideClock() const;
    void PaintGlides(QPainter& painter, const QRect& area);

    // What the session says happened.
    void TileSlid(const TSlide& slide);
    void BoardRearranged();
    void GameCompleted();

    // Where every tile's number starts within its cell.
    TPoint NumberOffset();
    // One cell as the board holds it: its tile with frame and number, or the blank.
    void DrawCell(int col, int row, const TPoint& numberOffset, bool tile = true);
    void DrawTile(int col, int row, int n);
    void DrawPicture(TCanvas& canvas);
    void DrawTileFrame(qint32 x, qint32 y);
    void DrawNumber(qint32 x, qint32 y, const QString& text);
    void DrawMove(const TSlide& slide);
    void DrawGap(const TRect& cell);
    // The canvas's font for the numbers: the plain one, or at high
    // visibility one as large as the tiles allow.
    void ChooseNumberFont();

    TGameSession& FSession;
    TImage* FImage;
    // Empty of pixels while lent to the board image; decoded again on first need.
    mutable TBitmap FPicture;
    TSize FWhole; // the picture's own size, whatever FPicture holds
    TDecodeAgain FDecodeAgain; // empty where the picture cannot be decoded again
    bool FMayLend = false; // the next deal may take the picture's pixels
    bool FKeepPictureApart = false;
    TBitmap FFittedPicture; // empty until a fitted board needs it
    qint32 FBorderSize = 0;
    bool FShowGrid = true;
    bool FShowNumbers = true;
    quint8 FZoom = 2;
    TFit FFit;
    TLayoutView FView; // as laid out by the last full redraw
    TBoardGeometry FGeometry;
    // The board as the image shows it, and whether it shows the whole
    // picture instead (a completed game).
    TBoard FShown;
    bool FShowsWhole = true;
    // The whole picture is drawn once the tiles of the last slide stand still.
    bool FWholeWhenStill = false;

    bool FAnimate = false;
    std::vector<TGlide> FGlides;
    qint64 FGlideStart = 0;
    bool FBatchOpen = false; // the session's action is still making its slides
    QTimer* FFrameTimer;
    QElapsedTimer FElapsed;
    std::function<qint64()> FTestClock;

    bool FPeeking = false;
    TBitmap FPeek; // the whole picture, while peeking
    bool FCovered = false;
    TBitmap FCover; // shown while covered
    void ShowCover();

    bool FHighVisibility = false;
    bool FLargeNumbers = false; // the canvas holds the large numbers' font
};
