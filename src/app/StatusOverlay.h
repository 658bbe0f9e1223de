#pragma once

#include "platform/widgets/ClickDetector.h"

#include <QString>
#include <QWidget>
#include <functional>

class QTimer;
class TGameSession;
struct TIniSettings;

// The time played and the number of moves in the top-left corner of the
// board, over the picture, as outlined text that reads on any picture; and
// the timer that keeps the time moving once a second. What it shows follows
// the settings' ShowTime and ShowMoves. It refreshes itself when the session
// deals or changes its moves; the window tells it when the player's input
// arrived.
class TStatusOverlay : public QWidget {
    Q_OBJECT
public:
    TStatusOverlay(const TIniSettings& settings, TGameSession& session, QWidget* parent);

    // Composes the status text from the session and shows it.
    void UpdateDisplay();
    // A key or a click reached the window: the text is refreshed when the
    // moves are shown.
    void InputSeen();
    // Starts the once-a-second refresh afresh, as a new picture does.
    void RestartTimer();

    // The text shown: "Time: 00:00", a carriage return, "Moves: 0".
    const QString& Caption() const { return FCaption; }
    // Where the text reaches on its parent, its outline included; the busy
    // mark below it takes no room of its own.
    QRect TextExtent() const { return QRect(pos(), FTextSize); }

    // A short mark under the text while a hint is on its way.
    void SetBusy(bool busy);
    bool Busy() const { return FBusy; }

    // Lines below the time and moves, after them like the busy mark and
    // taking no room of their own: what a completion meant. Gone once the
    // game is played again.
    void SetNote(const QString& note);
    const QString& Note() const { return FNote; }
    // A line below them while a game is played: the distance left.
    void SetLine(const QString& line);
    const QString& Line() const { return FLine; }
    // For players who see poorly: the text in the window's text colour on a
    // solid ground of the window's colour instead of outlined over the
    // picture. Off, it is drawn exactly as without it.
    void SetHighVisibility(bool on);
    bool HighVisibility() const { return FHighVisibility; }

    // A button pressed and released over the text.
    std::function<void()> OnClick;
    // The text's extent changed.
    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void tmrTimePlayedTimer();
    void MovesChanged();
    void SetCaption(const QString& caption);
    // What is painted: the caption, and the busy mark on a line of its own.
    QString ShownText() const;
    void FitText();

    const TIniSettings& FSettings;
    TGameSession& FSession;
    QTimer* tmrTimePlayed;
    QString FCaption;
    QSize FTextSize;
    bool FBusy = false;
    QString FNote;
    QString FLine;
    bool FHighVisibility = false;
    TClickDetector FClick;
};
