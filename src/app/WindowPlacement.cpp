#include "app/WindowPlacement.h"

#include "core/Fit.h"

#include "platform/os/Screen.h"
#include "platform/widgets/Bitmap.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

namespace {

// What a window manager usually adds around a window, for as long as this
// one's frame is not known; and the smallest side of the window.
constexpr int AssumedFrameSide = 4;
constexpr int AssumedTitleBar = 30;
constexpr int MinimumWindowSide = 64;

QRect AvailableArea(const QWidget& window)
{
    const QScreen* shownOn = window.screen();
    return shownOn ? shownOn->availableGeometry() : QRect(QPoint(0, 0), PrimaryScreenSize());
}

bool FrameShown(const QMainWindow& window)
{
    return window.isVisible() && window.frameGeometry() != window.geometry();
}

TWindowChrome ChromeOf(QMainWindow& window, bool settled)
{
    TWindowChrome chrome{AssumedFrameSide, AssumedTitleBar, AssumedFrameSide, AssumedFrameSide, 0};
    if (FrameShown(window) || settled) {
        const QRect frame = window.frameGeometry(), client = window.geometry();
        chrome = TWindowChrome{client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                               frame.bottom() - client.bottom(), 0};
    }
    chrome.MenuHeight = window.menuBar()->sizeHint().height();
    return chrome;
}

// The window's frame, known or as it will be assumed.
QSize FrameSize(QMainWindow& window, bool settled)
{
    if (FrameShown(window) || settled)
        return window.frameGeometry().size();
    const TWindowChrome chrome = ChromeOf(window, settled);
    return window.size() + QSize(chrome.FrameLeft + chrome.FrameRight, chrome.FrameTop + chrome.FrameBottom);
}

} // namespace

TBoardView::TFit FitRoom(QMainWindow& window, const TBitmap& picture, bool settled)
{
    const QRect available = AvailableArea(window);
    TWindowChrome chrome = ChromeOf(window, settled);
    const TSize area{available.width(), available.height()};
    const TSize room = BoardRoom(area, chrome);
    // A board narrower than the menu wraps the menu into more rows.
    if (!picture.Empty()) {
        const TSize board = FittedBoardSize(TSize{picture.Width(), picture.Height()}, room);
        const int menuHeight = window.menuBar()->heightForWidth(std::max(board.Width, MinimumWindowSide));
        if (menuHeight > chrome.MenuHeight) {
            chrome.MenuHeight = menuHeight;
            return TBoardView::TFit{true, BoardRoom(area, chrome)};
        }
    }
    return TBoardView::TFit{true, room};
}

QPoint FramePositionOnScreen(QMainWindow& window, const QPoint& stored, bool fitted)
{
    if (!fitted || !window.screen())
        return stored;
    if (QLayout* windowLayout = window.layout())
        windowLayout->activate();
    const QRect available = AvailableArea(window);
    const QSize frame = FrameSize(window, false);
    return QPoint(std::max(available.left(), std::min(stored.x(), available.right() + 1 - frame.width())),
                  std::max(available.top(), std::min(stored.y(), available.bottom() + 1 - frame.height())));
}

void KeepOnScreen(QMainWindow& window, bool settled)
{
    if (!window.isVisible() || !window.screen())
        return;
    if (QLayout* windowLayout = window.layout())
        windowLayout->activate();
    const QRect available = AvailableArea(window);
    QRect frame(window.frameGeometry().topLeft(), FrameSize(window, settled));
    frame.moveRight(std::min(frame.right(), available.right()));
    frame.moveBottom(std::min(frame.bottom(), available.bottom()));
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    if (frame.topLeft() != window.frameGeometry().topLeft())
        window.move(frame.topLeft());
}

bool PlatformTellsWindowPlace()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
