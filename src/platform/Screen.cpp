/*
 * Answers the screen size from a process-wide override when one is set, otherwise from Qt at each
 * call.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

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
    // Without an application object the size is 0 by 0.
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->geometry().size() : QSize(0, 0);
}

void SetPrimaryScreenSizeForTesting(std::optional<QSize> size)
{
    ScreenSizeOverride() = size;
}
