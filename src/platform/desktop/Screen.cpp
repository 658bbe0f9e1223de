#include "platform/desktop/Screen.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

std::optional<QSize>& ScreenSizeOverride()
{
    static std::optional<QSize> size;
    return size;
}

} // namespace

QSize PrimaryScreenSize()
{
    if (ScreenSizeOverride())
        return *ScreenSizeOverride();
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->geometry().size() : QSize(0, 0);
}

void SetPrimaryScreenSizeForTesting(std::optional<QSize> size)
{
    ScreenSizeOverride() = size;
}

void MoveFrameTo(QWidget* window, const QPoint& topLeft)
{
    // A resize still waiting in the layout would move the window again by
    // its client's corner, so it happens now, before the frame is placed.
    if (QLayout* layout = window->layout())
        layout->activate();
    // On X11 the frame is unknown until the window manager has framed the
    // window, so the position is handed over as the frame's own (north-west
    // gravity) and the window manager puts the client inside it.
    if (QWindow* handle = window->windowHandle())
        handle->setFramePosition(topLeft);
    else
        window->move(topLeft);
}
