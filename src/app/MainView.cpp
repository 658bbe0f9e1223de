// The main window's size and the board's zoom: the zoom items, fit to the
// screen, and the window manager's frame a fitted board waits for.
#include "app/Main.h"

#include "app/Puzzle.h"
#include "app/StatusOverlay.h"
#include "app/WindowPlacement.h"
#include "core/Limits.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/ImageControl.h"
#include "settings/Settings.h"

#include <QAction>
#include <QLayout>
#include <QMenuBar>
#include <QTimer>

namespace {

// The smallest side of the window.
constexpr int MinimumWindowSide = 64;

// After the first paint the window manager's frame is looked for this
// often, for at most this many times.
constexpr int FrameWatchInterval = 100; // ms
constexpr int FrameWatchTicks = 50;

} // namespace

void TfrmMain::UpdateClientSize()
{
    if (!FClient || !FOverlay)
        return;
    // The client area takes the extent of what it holds: the board image, or
    // the status text where it reaches further. The whole window is at
    // least 64 x 64 pixels.
    const QRect extent = imgMain->geometry() | FOverlay->TextExtent();
    const int menuHeight = menuBar()->heightForWidth(std::max(extent.right() + 1, MinimumWindowSide));
    const int width = std::max(extent.right() + 1, MinimumWindowSide);
    const int height = std::max(extent.bottom() + 1, MinimumWindowSide - std::max(menuHeight, 0));
    FClient->setFixedSize(width, height);
}

void TfrmMain::FrameSettled()
{
    if (FFrame.Settled)
        return;
    FFrame.Settled = true;
    // The window manager may frame the window a moment after its first
    // paint; a board fitted before is fitted to the real frame then.
    const auto refit = [this] {
        Guarded([this] {
            if (!IniSettings.Fit || FPuzzle->View().PictureSize().Width == 0)
                return;
            if (!(FitOptions() == FPuzzle->View().Fit()))
                ApplySettings();
            KeepOnScreen(*this, FFrame);
        });
    };
    refit();
    // How long the window manager takes to frame it depends on how busy
    // the machine is; without one no frame ever comes.
    auto* frameWatch = new QTimer(this);
    frameWatch->setInterval(FrameWatchInterval);
    connect(frameWatch, &QTimer::timeout, this, [this, frameWatch, refit, ticks = 0]() mutable {
        const bool framed = frameGeometry() != geometry();
        if (!framed && ++ticks < FrameWatchTicks)
            return;
        frameWatch->stop();
        frameWatch->deleteLater();
        if (framed)
            refit();
    });
    frameWatch->start();
}

void TfrmMain::miZoomClick(QAction* sender)
{
    // A fixed zoom ends fit to screen.
    ShowZoom(sender->data().toInt(), false);
}

void TfrmMain::miZoomFitClick(QAction*)
{
    ShowZoom(IniSettings.Zoom, true);
    KeepOnScreen(*this, FFrame);
}

void TfrmMain::CheckZoomItem()
{
    // One check mark among the six: the zoom, or fit to screen.
    for (QAction* item : FZoomItems)
        item->setChecked(!IniSettings.Fit && item->data().toInt() == IniSettings.Zoom);
    miZoomFit->setChecked(IniSettings.Fit);
}

void TfrmMain::SetZoom(int zoom)
{
    ShowZoom(zoom, IniSettings.Fit);
}

void TfrmMain::ShowZoom(int zoom, bool fit)
{
    const quint8 previousZoom = IniSettings.Zoom;
    const bool previousFit = IniSettings.Fit;
    FSettings->SetZoom(quint8(zoom), fit);
    // A checkable item chosen again has taken its own mark off.
    CheckZoomItem();
    try {
        ApplySettings();
    } catch (...) {
        // A zoom the picture is too large for changes nothing: the menu and
        // the settings keep the zoom the board still shows.
        FSettings->SetZoom(previousZoom, previousFit);
        throw;
    }
}

void TfrmMain::ApplySettings()
{
    FPuzzle->SetOptions(HighestIndex(IniSettings.XGrid), HighestIndex(IniSettings.YGrid), IniSettings.BorderSize,
                        IniSettings.Zoom, IniSettings.ShowGrid, IniSettings.ShowNumbers, FitOptions());
    FOverlay->UpdateDisplay();
}

TBoardView::TFit TfrmMain::FitOptions()
{
    if (!IniSettings.Fit)
        return TBoardView::TFit{};
    return FitRoom(*this, FPuzzle->View().PictureSize(), FFrame);
}
