#pragma once

#include "view/BoardView.h"

#include <QMargins>
#include <QPoint>
#include <QRect>

#include <optional>

class QMainWindow;

// Where the game's window goes and how much room its board has: the
// screen's available area (the desktop's panels left out) less what the
// window adds around the board, its frame and its menu.

// What is known of the window manager's frame: at first nothing, so that a
// usual one is assumed; the extents the window manager announced when asked
// before the window was shown; then the frame itself, once the window
// manager has framed the window (it then differs from the window), or, once
// the window has been painted (settled), the window as it stands, framed or
// not. A frame that comes later is fitted to when it comes.
struct TFrameKnown {
    bool Settled = false;
    std::optional<QMargins> Announced;
};

// The room of a fitted board for a picture of this size (0 x 0 for none) in
// the window as it is now.
TBoardView::TFit FitRoom(QMainWindow& window, const TSize& picture, const TFrameKnown& frame);

// Where the frame goes at the first showing: the stored corner, moved only
// as far as a window fitted to the screen needs to be seen whole.
QPoint FramePositionOnScreen(QMainWindow& window, const QPoint& stored, bool fitted, const TFrameKnown& frame);

// Moves a window, if need be, to be seen whole.
void KeepOnScreen(QMainWindow& window, const TFrameKnown& frame);

// Whether the platform tells where a window is: Wayland keeps that from
// programs, and what it reports instead must never be stored.
bool PlatformTellsWindowPlace();
