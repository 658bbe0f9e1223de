#pragma once

#include "platform/widgets/Bitmap.h"
#include "platform/widgets/ClickDetector.h"
#include "platform/widgets/Rect.h"

#include <QWidget>
#include <functional>

class QPainter;

// An image control: a child window that shows its own bitmap at (0, 0). The
// program draws on the bitmap's canvas and the control repaints what changed.
// The bitmap has as many pixels as the screen shows on the control: on a
// high-density screen more than its logical size.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetWidth(int width);
    void SetHeight(int height);

    TBitmap& Bitmap() { return FBitmap; }
    // The control has painted itself at least once.
    bool Painted() const { return FPainted; }
    TCanvas& Canvas() { return FBitmap.Canvas(); }

    // The pointer moved over the control, at (x, y) in its pixels.
    std::function<void(int x, int y)> OnMouseMove;
    // A button was pressed and released over the control.
    std::function<void()> OnClick;
    // The control changed its size.
    std::function<void()> OnResize;
    // The control moved to a screen of another density; its bitmap has new,
    // blank pixels, to be drawn again.
    std::function<void()> OnScaleChange;
    // The control's first paint is done and on its way to the screen.
    std::function<void()> OnFirstPaint;

    // Shows another bitmap of the same size instead of its own while one is
    // given; nullptr shows its own again. Its own stays as it is meanwhile.
    void ShowInstead(const TBitmap* other);
    // Drawn over the bitmap as the control paints, with a painter that works
    // in the bitmap's device pixels; deviceArea is what is being painted.
    std::function<void(QPainter& painter, const QRect& deviceArea)> OnPaintOver;
    // Paints a rectangle of the bitmap's device pixels again.
    void RepaintDevice(const QRect& device);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void PointerAt(const QPointF& position);
    void Invalidate(const TRect& rect);
    void RepaintInvalid();
    void FollowScreen();

    TBitmap FBitmap;
    const TBitmap* FShownInstead = nullptr;
    TClickDetector FClick;
    QRect FInvalid; // device pixels changed since the last repaint was asked for
    bool FWatchingScreen = false;
    bool FPainted = false;
};
