#pragma once

#include <QMouseEvent>
#include <QRect>

// A click as the desktop counts one: the left button pressed over a control
// and released over it again. The release reaches the control wherever the
// pointer went, so where it happens decides.
class TClickDetector {
public:
    void Press(const QMouseEvent& event) { FPressed = event.button() == Qt::LeftButton; }

    // True when this release ends a click on a control of this area.
    bool Release(const QMouseEvent& event, const QRect& area)
    {
        const bool click = FPressed && event.button() == Qt::LeftButton && area.contains(event.position().toPoint());
        FPressed = false;
        return click;
    }

private:
    bool FPressed = false;
};
