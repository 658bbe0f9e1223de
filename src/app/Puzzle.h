#pragma once

#include "game/GameSession.h"
#include "view/BoardView.h"

#include <QString>
#include <QtGlobal>

class TImage;

// The puzzle as the window drives it: a game session and the board view that
// follows it, with the picture and the options set as one. The window talks
// to the session for the game and to this for what changes both.
class TPuzzle {
public:
    using TFit = TBoardView::TFit;

    explicit TPuzzle(TImage* image);
    TPuzzle(const TPuzzle&) = delete;
    TPuzzle& operator=(const TPuzzle&) = delete;

    TGameSession& Session() { return FSession; }
    const TGameSession& Session() const { return FSession; }
    TBoardView& View() { return FView; }
    const TBoardView& View() const { return FView; }

    // The grid and the look at once. A zoom the picture is too large for
    // raises an error and changes nothing; a new grid deals a new game, a new
    // look draws the board again, and otherwise nothing happens.
    void SetOptions(quint8 maxCol, quint8 maxRow, quint8 border, quint8 zoom, bool showGrid, bool showNumbers);
    // The same, with fit to screen; the options as above keep fit as it is.
    void SetOptions(quint8 maxCol, quint8 maxRow, quint8 border, quint8 zoom, bool showGrid, bool showNumbers,
                    const TFit& fit);
    // Loads a picture and deals a new game on it. Raises an error with a
    // message for the player, with nothing changed, when it cannot.
    bool LoadPicture(const QString& fileName);
    // A click at a point of the board image: the run of tiles toward the blank.
    void ClickAt(qint32 x, qint32 y);

    // The session's game, named as the window and its tests know it.
    void NewGame() { FSession.NewGame(); }
    bool SlideTile(TDirection direction) { return FSession.SlideTile(direction); }
    bool CanRestart() const { return FSession.CanRestart(); }
    bool CanUndo() const { return FSession.CanUndo(); }
    bool CanRedo() const { return FSession.CanRedo(); }
    void Restart() { FSession.Restart(); }
    bool Undo() { return FSession.Undo(); }
    bool Redo() { return FSession.Redo(); }
    bool Helped() const { return FSession.Helped(); }
    const TBoard& DealtBoard() const { return FSession.DealtBoard(); }
    QString GetTimeText() { return FSession.GetTimeText(); }
    const TBoard& Board() const { return FSession.Board(); }
    qint32 Moves() const { return FSession.Moves(); }
    bool Playing() const { return FSession.Playing(); }
    quint8 Cell(int col, int row) const { return Board().Cell(col, row); }
    quint8 MaxCol() const { return Board().MaxCol(); }
    quint8 MaxRow() const { return Board().MaxRow(); }

    // The view's look and layout.
    void Redraw() { FView.DrawBoard(); }
    qint32 BorderSize() const { return FView.BorderSize(); }
    quint8 Zoom() const { return FView.Zoom(); }
    const TFit& Fit() const { return FView.Fit(); }
    void SetFitRoom(const TSize& room) { FView.SetFitRoom(room); }
    bool Fitted() const { return FView.Fitted(); }
    bool ShowGrid() const { return FView.ShowGrid(); }
    bool ShowNumbers() const { return FView.ShowNumbers(); }
    qint32 TileWidth() const { return FView.Geometry().TileWidth; }
    qint32 TileHeight() const { return FView.Geometry().TileHeight; }
    qint32 BorderX() const { return FView.Geometry().BorderX; }
    qint32 BorderY() const { return FView.Geometry().BorderY; }
    const TBitmap& Picture() const { return FView.Picture(); }
    TSize PictureSize() const { return FView.PictureSize(); }
    TRect CellRect(int col, int row) const { return FView.Geometry().CellRect(col, row); }

    static void BoardImageSize(qint32 w, qint32 h, int zoom, qint32& width, qint32& height)
    {
        TBoardView::BoardImageSize(w, h, zoom, width, height);
    }
    static void CheckBoardSize(qint32 w, qint32 h, int zoom) { TBoardView::CheckBoardSize(w, h, zoom); }

private:
    TGameSession FSession;
    TBoardView FView;
};
