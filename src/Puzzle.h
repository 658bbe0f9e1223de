#pragma once

#include "core/Board.h"
#include "core/Fit.h"
#include "core/MoveHistory.h"
#include "platform/Bitmap.h"
#include "platform/Rect.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class TImage;

// The sliding puzzle as the player sees it: the board and its rules (the
// core's TBoard), the picture the tiles are cut from, the geometry at the
// current zoom, the game clock, the move counter and what can be taken back.
// It draws on the board image's canvas and knows nothing else of windows.
class TPuzzle {
public:
    static constexpr int MaxCells = TBoard::MaxSide;

    explicit TPuzzle(TImage* image);
    virtual ~TPuzzle();
    TPuzzle(const TPuzzle&) = delete;
    TPuzzle& operator=(const TPuzzle&) = delete;

    // Board, moves and new game.
    void NewGame();
    bool SlideTile(TDirection direction);
    void ClickAt(qint32 x, qint32 y);

    // Play aids. Restart goes back to the arrangement dealt, with no moves, the
    // clock at 00:00 and nothing to take back; after a completed game it plays
    // the same deal again. Undo takes back the last action (one slide by a key,
    // or the whole run of one click) and Redo makes it again; each returns
    // whether anything moved. A hint is one slide made for the player: it can
    // be taken back like any other, and marks the game as helped.
    bool CanRestart() const { return FDealt; }
    bool CanUndo() const { return FPlaying && FHistory.CanUndo(); }
    bool CanRedo() const { return FPlaying && FHistory.CanRedo(); }
    void Restart();
    bool Undo();
    bool Redo();
    bool HintSlide(TDirection direction);
    bool Helped() const { return FHelped; }
    // The arrangement dealt, and a number that changes with every deal.
    const TBoard& DealtBoard() const { return FDealtBoard; }
    quint64 DealNumber() const { return FDealNumber; }

    // Called when a slide has solved the board: the whole picture is shown and
    // the clock has stopped. The window congratulates the player.
    std::function<void(const QString& timeText, qint32 moves)> OnCompleted;

    // Fit to screen: while on, the board is the picture scaled down, keeping
    // its aspect, to the largest size that fits Room, and never larger than
    // the picture; the zoom waits until fit is off again.
    struct TFit {
        bool On = false;
        TSize Room;
        bool operator==(const TFit&) const = default;
    };

    // Picture, options, clock and completion.
    void SetOptions(quint8 maxCol, quint8 maxRow, quint8 border, quint8 zoom, bool showGrid, bool showNumbers);
    // The same, with fit to screen; the options as above keep fit as it is.
    void SetOptions(quint8 maxCol, quint8 maxRow, quint8 border, quint8 zoom, bool showGrid, bool showNumbers,
                    const TFit& fit);
    bool LoadPicture(const QString& fileName);
    // Draws the whole board image again, as when the screen's density changed.
    void Redraw() { DrawBoard(); }
    QString GetTimeText();
    // The time played in whole seconds, as the time text shows it.
    qint32 SecondsPlayed();

    // What the rest of the program may look at.
    const TBoard& Board() const { return FBoard; }
    qint32 Moves() const { return FMoves; }
    bool Playing() const { return FPlaying; }
    quint8 Cell(int col, int row) const { return FBoard.Cell(col, row); }
    quint8 MaxCol() const { return FBoard.MaxCol(); }
    quint8 MaxRow() const { return FBoard.MaxRow(); }
    qint32 BorderSize() const { return FBorderSize; }
    quint8 Zoom() const { return FZoom; }
    const TFit& Fit() const { return FFit; }
    // The room the next picture is fitted to; the board as it is stays.
    void SetFitRoom(const TSize& room) { FFit.Room = room; }
    // Whether the board shows the picture scaled to fit: fit is on and the
    // picture is larger than its room. As of the last full redraw.
    bool Fitted() const { return FView.Fitted; }
    bool ShowGrid() const { return FShowGrid; }
    bool ShowNumbers() const { return FShowNumbers; }
    qint32 TileWidth() const { return FTileWidth; }
    qint32 TileHeight() const { return FTileHeight; }
    qint32 BorderX() const { return FBorderX; }
    qint32 BorderY() const { return FBorderY; }
    const TBitmap& Picture() const { return *FBitmap; }

    // Where a cell lies on the board image, in its logical pixels; clicks find
    // their cell by the same geometry.
    TRect CellRect(int col, int row) const;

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
    struct TView {
        bool Fitted = false;
        int Zoom = 2;
        TSize Board;
        bool operator==(const TView&) const = default;
    };
    // The view of a picture of w x h pixels at a zoom index and fit.
    static TView ViewOf(qint32 w, qint32 h, int zoom, const TFit& fit);
    // The picture the tiles are cut from: the loaded one, or at fit a copy
    // scaled down to the pixels the screen shows (made on first need).
    TBitmap& ShownPicture();

    // A slide of the player's (or a hint's): counted, drawn, recorded to be
    // taken back, and the end of the game when it solves the board.
    bool MakeSlide(TDirection direction, bool startsAction);
    // A slide that takes back or makes again what was recorded: counted up or
    // down and drawn, not recorded again.
    bool ReplaySlide(TDirection direction, qint32 moveChange);

    void ReserveBoardImage(qint32 w, qint32 h, const TView& view);
    void CalcLayout(qint32 width, qint32 height, qint32 zoom);
    bool CellAt(qint32 x, qint32 y, int& col, int& row) const;
    void DrawBoard();
    // Where every tile's number starts within its cell.
    TPoint NumberOffset();
    // One cell as the board holds it: its tile with frame and number, or the blank.
    void DrawCell(int col, int row, const TPoint& numberOffset);
    void DrawPicture();
    void DrawTileFrame(qint32 x, qint32 y);
    void DrawNumber(qint32 x, qint32 y, const QString& text);
    void DrawMove(quint8 fromCol, quint8 fromRow, quint8 toCol, quint8 toRow);

    void UpdateTimeText();
    void ShowCompleted();

    int Columns() const { return FBoard.Columns(); }
    int Rows() const { return FBoard.Rows(); }

    TBoard FBoard;
    qint32 FBorderSize = 0;
    bool FShowGrid = false;
    bool FShowNumbers = false;
    quint8 FZoom = 0;
    TFit FFit;
    TView FView; // as laid out by the last full redraw
    TBitmap FFittedPicture; // empty until a fitted board needs it
    qint32 FTileWidth = 0;
    qint32 FTileHeight = 0;
    qint32 FBorderX = 0;
    qint32 FBorderY = 0;
    std::unique_ptr<TBitmap> FBitmap;
    TImage* FImage = nullptr;
    bool FPlaying = false;
    double FStartTime = 0;
    QString FTimeText;
    qint32 FSecondsPlayed = 0;
    qint32 FMoves = 0;

    // The arrangement dealt, the actions made since, and whether a hint helped.
    TBoard FDealtBoard;
    bool FDealt = false;
    quint64 FDealNumber = 0;
    TMoveHistory FHistory;
    bool FHelped = false;
};
