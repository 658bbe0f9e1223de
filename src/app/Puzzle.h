#pragma once

#include "game/GameSession.h"
#include "view/BoardView.h"

#include <QString>
#include <QtGlobal>

class TImage;

// The picture and the options, which change both the game and how it is
// shown: a board view drawing on the window's image, over the session the
// play controller owns.
class TPuzzle {
public:
    using TFit = TBoardView::TFit;

    TPuzzle(TGameSession& session, TImage* image);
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
    // Loads a picture into the view, dealing nothing: the one who deals
    // deals next. Raises an error as LoadPicture does.
    void ShowPicture(const QString& fileName);

private:
    TGameSession& FSession;
    TBoardView FView;
};
