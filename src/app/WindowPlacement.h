#pragma once

#include "view/BoardView.h"

#include <QPoint>
#include <QRect>

class QMainWindow;
class TBitmap;

// Where the game's window goes and how much room its board has: the
// screen's available area (the desktop's panels left out) less what the
// window adds around the board, its frame and its menu.

// The window's frame is known once the window manager has framed it: the
// frame then differs from the window, or, once the window has been on the
// screen (settled), there is none. Until then a usual one is assumed.

// The room of a fitted board for this picture in the window as it is now.
TBoardView::TFit FitRoom(QMainWindow& window, const TBitmap& picture, bool settled);

// Where the frame goes at the first showing: the stored corner, moved only
// as far as a window fitted to the screen needs to be seen whole.
QPoint FramePositionOnScreen(QMainWindow& window, const QPoint& stored, bool fitted);

// Moves a window, if need be, to be seen whole.
void KeepOnScreen(QMainWindow& window, bool settled);

// Whether the platform tells where a window is: Wayland keeps that from
// programs, and what it reports instead must never be stored.
bool PlatformTellsWindowPlace();
