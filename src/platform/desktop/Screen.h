#pragma once

#include <QPoint>
#include <QSize>
#include <optional>

class QWidget;

// The primary screen's size in pixels, as Qt reports its geometry; an empty
// size when there is no screen at all.
QSize PrimaryScreenSize();

// Tests fix the screen size; no size restores the real one.
void SetPrimaryScreenSizeForTesting(std::optional<QSize> size);

// Puts a top-level window's outer frame, title bar and borders included, at
// topLeft; without a window manager the frame is the window itself. Meant for
// the moment the window is about to be mapped for the first time: its size is
// settled first, since a later resize would place the client instead. Where
// the frame is now, QWidget::pos() tells.
void MoveFrameTo(QWidget* window, const QPoint& topLeft);
