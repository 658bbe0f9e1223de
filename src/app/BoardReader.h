#pragma once

#include "core/Board.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QAccessibleEvent;
class QWidget;
class TBoardView;
class TGameSession;
class TImage;

// The board as a screen reader tells it: each cell's name, the state of the
// game, where the gap is, the time and moves; every slide, undo, hint,
// restart and completion told as it happens; and a reading focus that moves
// over the cells without sliding anything.
//
// It belongs to the board's image control, and it makes the control an
// accessible table of cells. Its keys come to the window and go on to it
// untouched: I, K, J and L move the reading focus up, down, left and right,
// G tells where the gap is and what stands around it, T tells the time and
// the moves, Esc ends the reading focus. The focused cell is marked on the
// board while the reading focus is in use, and only then.
class TBoardReader : public QObject {
    Q_OBJECT
public:
    TBoardReader(TGameSession& session, const TBoardView& view, TImage* image);

    // A test sees every accessibility event the readers send, whether or
    // not a screen reader listens; an empty function ends that.
    static void WatchEventsForTesting(std::function<void(QAccessibleEvent&)> watch);

    // The reader of a board's image control, or nullptr.
    static TBoardReader* Of(const QObject* image);

    const TBoard& Board() const;
    TImage* Image() const { return FImage; }
    const TBoardView* View() const { return &FView; }

    // "7, belongs in row 2, column 3", "7, in place" or "gap"; rows and
    // columns counted from 1.
    QString CellName(int col, int row) const;
    // The last thing told, for the focused cell while the reading focus is
    // on it; empty for every other cell.
    QString CellDescription(int col, int row) const;
    // "12 of 15 tiles in place".
    QString StateText() const;
    // The board's description: the last thing told (an action's ends with
    // the state), or the state alone.
    QString Description() const;
    // "Gap in row 3, column 2. Above it: 5. Left of it: 7."
    QString GapText() const;
    // "Time: 01:23, moves: 12."
    QString TimeText() const;
    // What was told last, as it was told.
    const QString& LastTold() const { return FLastTold; }

    // The reading focus: in use from the first key that moves it until Esc.
    bool Reading() const { return FReading; }
    int FocusCol() const { return FFocusCol; }
    int FocusRow() const { return FFocusRow; }
    // Moves the reading focus by a step, kept on the board; the first call
    // puts it into use where it stood.
    void MoveFocus(int colStep, int rowStep);
    void EndReading();

    // The next action is a hint, and is told as one.
    void HintComing() { FHintComing = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the session says happened.
    void Dealt();
    void Slid(const TSlide& slide);
    void Rearranged();
    void Completed(const QString& timeText, qint32 moves);
    void Changed();

    // The slides of the action that just ended, as a sentence.
    QString SlidesText() const;
    void ForgetAction();
    // The action took the last one back.
    bool TakenBack() const;
    // Tells a text through the focused object's description and as an
    // announcement.
    void Tell(const QString& text);
    // The accessible focus on the focused cell, or on the board.
    void SendFocus();
    void SendCellEvent(int col, int row, int type);
    void PlaceMark();

    TGameSession& FSession;
    const TBoardView& FView;
    TImage* FImage;
    QPointer<QWidget> FMark; // made at the first use of the reading focus

    QString FLastTold;
    int FColumns = 0; // the board's size as last told, to see a new size
    int FRows = 0;

    bool FReading = false;
    int FFocusCol = 0;
    int FFocusRow = 0;

    // The action under way, told once it ends.
    std::vector<TSlide> FSlides;
    size_t FDoneBefore = 0; // the history's length before the action
    bool FPlayingBefore = false;
    bool FDealt = false;
    bool FRearranged = false;
    bool FHintComing = false;
    bool FCompletionTold = false;
};
