#include "app/WindowPlacement.h"

#include "core/Fit.h"

#include "platform/desktop/Screen.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// What a window manager usually adds around a window, for as long as this
// one's frame is not known; and the smallest side of the window.
constexpr int AssumedFrameSide = 4;
constexpr int AssumedTitleBar = 30;
constexpr int MinimumWindowSide = 64;

// Whether a length in the window's pixels is a whole number of the screen's.
bool WholeOnScreen(int logical, qreal ratio)
{
    const qreal device = logical * ratio;
    return std::abs(device - std::round(device)) < 1e-6;
}

QRect AvailableArea(const QWidget& window)
{
    const QScreen* shownOn = window.screen();
    if (!shownOn)
        return QRect(QPoint(0, 0), PrimaryScreenSize());
    // At a fractional scale the area is the screen's own pixels rounded,
    // perhaps outward: a window as large could then reach a pixel beyond it
    // (under the panel, or off the screen). Each such edge comes a pixel in.
    QRect area = shownOn->availableGeometry();
    const qreal ratio = shownOn->devicePixelRatio();
    if (!WholeOnScreen(area.left(), ratio))
        area.setLeft(area.left() + 1);
    if (!WholeOnScreen(area.top(), ratio))
        area.setTop(area.top() + 1);
    if (!WholeOnScreen(area.right() + 1, ratio))
        area.setRight(area.right() - 1);
    if (!WholeOnScreen(area.bottom() + 1, ratio))
        area.setBottom(area.bottom() - 1);
    return area;
}

bool FrameShown(const QMainWindow& window)
{
    return window.isVisible() && window.frameGeometry() != window.geometry();
}

TWindowChrome ChromeOf(QMainWindow& window, const TFrameKnown& known)
{
    TWindowChrome chrome{AssumedFrameSide, AssumedTitleBar, AssumedFrameSide, AssumedFrameSide, 0};
    if (FrameShown(window) || known.Settled) {
        const QRect frame = window.frameGeometry(), client = window.geometry();
        chrome = TWindowChrome{client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                               frame.bottom() - client.bottom(), 0};
    } else if (const auto& announced = known.Announced) {
        chrome = TWindowChrome{announced->left(), announced->top(), announced->right(), announced->bottom(), 0};
    }
    chrome.MenuHeight = window.menuBar()->sizeHint().height();
    return chrome;
}

// The window's frame, known or as it will be assumed.
QSize FrameSize(QMainWindow& window, const TFrameKnown& known)
{
    if (FrameShown(window) || known.Settled)
        return window.frameGeometry().size();
    const TWindowChrome chrome = ChromeOf(window, known);
    return window.size() + QSize(chrome.FrameLeft + chrome.FrameRight, chrome.FrameTop + chrome.FrameBottom);
}

} // namespace

TBoardView::TFit FitRoom(QMainWindow& window, const TSize& picture, const TFrameKnown& frame)
{
    const QRect available = AvailableArea(window);
    TWindowChrome chrome = ChromeOf(window, frame);
    const TSize area{available.width(), available.height()};
    const TSize room = BoardRoom(area, chrome);
    // A board narrower than the menu wraps the menu into more rows.
    if (picture.Width > 0 && picture.Height > 0) {
        const TSize board = FittedBoardSize(picture, room);
        const int menuHeight = window.menuBar()->heightForWidth(std::max(board.Width, MinimumWindowSide));
        if (menuHeight > chrome.MenuHeight) {
            chrome.MenuHeight = menuHeight;
            return TBoardView::TFit{true, BoardRoom(area, chrome)};
        }
    }
    return TBoardView::TFit{true, room};
}

QPoint FramePositionOnScreen(QMainWindow& window, const QPoint& stored, bool fitted, const TFrameKnown& known)
{
    if (!fitted || !window.screen())
        return stored;
    if (QLayout* windowLayout = window.layout())
        windowLayout->activate();
    const QRect available = AvailableArea(window);
    const QSize frame = FrameSize(window, known);
    return QPoint(std::max(available.left(), std::min(stored.x(), available.right() + 1 - frame.width())),
                  std::max(available.top(), std::min(stored.y(), available.bottom() + 1 - frame.height())));
}

void KeepOnScreen(QMainWindow& window, const TFrameKnown& known)
{
    if (!window.isVisible() || !window.screen())
        return;
    if (QLayout* windowLayout = window.layout())
        windowLayout->activate();
    const QRect available = AvailableArea(window);
    QRect frame(window.frameGeometry().topLeft(), FrameSize(window, known));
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
