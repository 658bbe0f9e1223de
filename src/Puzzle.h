#pragma once

#include "platform/Bitmap.h"

#include <QString>
#include <QtGlobal>
#include <memory>

class TImage;

// The way a tile travels into the blank; the blank travels the other way.
inline constexpr quint8 sdUp = 1;    // the tile below the blank moves up
inline constexpr quint8 sdDown = 2;  // the tile above the blank moves down
inline constexpr quint8 sdLeft = 3;  // the tile right of the blank moves left
inline constexpr quint8 sdRight = 4; // the tile left of the blank moves right

// The sliding puzzle: the board of tile numbers, the picture the tiles are cut
// from, the geometry at the current zoom, the game clock and the move counter.
// It draws on the board image's canvas and knows nothing else of windows.
//
// Cells are (column, row) from 0 at the top-left. Tiles are numbered 1 to
// columns x rows in reading order of their home cells; the highest number is
// the blank.
class TPuzzle {
public:
    static constexpr int MaxCells = 15;

    explicit TPuzzle(TImage* image);
    virtual ~TPuzzle();
    TPuzzle(const TPuzzle&) = delete;
    TPuzzle& operator=(const TPuzzle&) = delete;

    // Board, moves and new game.
    void NewGame();
    bool SlideTile(quint8 direction);
    void ClickAt(qint32 x, qint32 y);

    // Picture, options, clock and completion.
    void SetOptions(quint8 maxCol, quint8 maxRow, quint8 border, quint8 zoom, bool showGrid,
                    bool showNumbers);
    bool LoadPicture(const QString& fileName);
    QString GetTimeText();

    // What the rest of the program may look at.
    qint32 Moves() const { return FMoves; }
    bool Playing() const { return FPlaying; }
    quint8 Cell(int col, int row) const { return FBoard[col][row]; }
    quint8 MaxCol() const { return FMaxCol; }
    quint8 MaxRow() const { return FMaxRow; }
    qint32 BorderSize() const { return FBorderSize; }
    quint8 Zoom() const { return FZoom; }
    bool ShowGrid() const { return FShowGrid; }
    bool ShowNumbers() const { return FShowNumbers; }
    qint32 TileWidth() const { return FTileWidth; }
    qint32 TileHeight() const { return FTileHeight; }
    qint32 BorderX() const { return FBorderX; }
    qint32 BorderY() const { return FBorderY; }
    const TBitmap& Picture() const { return *FBitmap; }

    // The size of the board image for a picture of w x h pixels at a zoom index.
    static void BoardImageSize(qint32 w, qint32 h, int zoom, qint32& width, qint32& height);

    // The largest board image: no side longer than a window may be, and no more
    // pixels than a gigabyte holds.
    static constexpr qint64 MaxBoardSide = 32767;
    static constexpr qint64 MaxBoardPixels = qint64(1) << 28;
    // Raises an error when a picture of w x h pixels is too large to show at a zoom.
    static void CheckBoardSize(qint32 w, qint32 h, int zoom);

private:
    void Shuffle();
    bool IsSolvable() const;
    void FindBlank(quint8& col, quint8& row) const;
    bool IsSolved() const;

    void ReserveBoardImage(qint32 w, qint32 h, int zoom);
    void CalcLayout(qint32 width, qint32 height, qint32 zoom);
    void DrawBoard();
    void DrawPicture();
    void DrawTileFrame(qint32 x, qint32 y);
    void DrawNumber(qint32 x, qint32 y, const QString& text);
    void DrawMove(quint8 fromCol, quint8 fromRow, quint8 toCol, quint8 toRow);

    void UpdateTimeText();
    void ShowCompleted();

    int Columns() const { return FMaxCol + 1; }
    int Rows() const { return FMaxRow + 1; }
    quint8 BlankNumber() const { return quint8(Columns() * Rows()); }

    quint8 FBoard[MaxCells][MaxCells] = {};
    quint8 FMaxCol = 0;
    quint8 FMaxRow = 0;
    qint32 FBorderSize = 0;
    bool FShowGrid = false;
    bool FShowNumbers = false;
    quint8 FZoom = 0;
    qint32 FTileWidth = 0;
    qint32 FTileHeight = 0;
    qint32 FBorderX = 0;
    qint32 FBorderY = 0;
    std::unique_ptr<TBitmap> FBitmap;
    TImage* FImage = nullptr;
    bool FPlaying = false;
    double FStartTime = 0;
    QString FTimeText;
    qint32 FMoves = 0;
};
