#pragma once

#include <QMargins>
#include <optional>

class QWidget;

// The frame a window manager will draw around a top-level window, asked for
// before the window is first shown, so that it can be placed and sized whole
// from its very first showing: the borders and title bar in the window's
// own (logical) pixels; none at all where no window manager runs. Nullopt
// where the platform does not say (no X11, or a window manager that does not
// answer within a moment).
std::optional<QMargins> AnnouncedFrameExtents(QWidget* window);
