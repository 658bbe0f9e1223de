#include "platform/widgets/ImageControl.h"

#include "platform/widgets/Canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <cmath>

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    FBitmap.SetScale(devicePixelRatioF());
    FBitmap.Canvas().OnChange = [this](const TRect& r) { Invalidate(r); };
}

void TImage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window may open on, or later move to, a screen of another density.
    if (!FWatchingScreen && window()->windowHandle()) {
        FWatchingScreen = true;
        connect(window()->windowHandle(), &QWindow::screenChanged, this, &TImage::FollowScreen);
    }
    FollowScreen();
}

void TImage::FollowScreen()
{
    if (devicePixelRatioF() == FBitmap.Scale())
        return;
    FBitmap.SetScale(devicePixelRatioF());
    update();
    if (OnScaleChange)
        OnScaleChange();
}

void TImage::Invalidate(const TRect& rect)
{
    // A redraw changes the pixels hundreds of times over; the window is asked
    // once, when the program is back in its event loop, to show them all.
    if (FInvalid.isNull())
        QMetaObject::invokeMethod(this, &TImage::RepaintInvalid, Qt::QueuedConnection);
    FInvalid |= QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

void TImage::RepaintInvalid()
{
    RepaintDevice(FInvalid);
    FInvalid = QRect();
}

void TImage::RepaintDevice(const QRect& device)
{
    // The logical pixels that hold the device pixels.
    const double scale = FBitmap.Scale();
    const int left = int(std::floor(device.left() / scale));
    const int top = int(std::floor(device.top() / scale));
    const int right = int(std::ceil((device.right() + 1) / scale));
    const int bottom = int(std::ceil((device.bottom() + 1) / scale));
    update(QRect(left, top, right - left, bottom - top));
}

void TImage::ShowInstead(const TBitmap* other)
{
    if (other == FShownInstead)
        return;
    FShownInstead = other;
    update();
}

void TImage::SetWidth(int width)
{
    resize(std::max(width, 0), height());
}

void TImage::SetHeight(int height)
{
    resize(width(), std::max(height, 0));
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (!FPainted) {
        FPainted = true;
        // Called once the program is back in its event loop, when the window
        // has what it shows.
        if (OnFirstPaint)
            QMetaObject::invokeMethod(this, OnFirstPaint, Qt::QueuedConnection);
    }
    QPainter painter(this);
    const QRect area = event->rect();
    const QImage& pixels = FShownInstead ? FShownInstead->Image() : FBitmap.Image();
    // Where the bitmap does not reach, the window's own colour shows.
    const QRegion beyond = QRegion(area).subtracted(QRect(0, 0, FBitmap.Width(), FBitmap.Height()));
    for (const QRect& part : beyond)
        painter.fillRect(part, palette().window());
    if (pixels.isNull())
        return;
    const double scale = FBitmap.Scale();
    // Device pixel for device pixel: the logical area widened to whole
    // device pixels, drawn where they lie.
    const QRect device(int(std::floor(area.left() * scale)), int(std::floor(area.top() * scale)),
                       int(std::ceil((area.right() + 1) * scale)) - int(std::floor(area.left() * scale)),
                       int(std::ceil((area.bottom() + 1) * scale)) - int(std::floor(area.top() * scale)));
    if (scale == 1)
        painter.drawImage(area.topLeft(), pixels, area);
    else
        painter.drawImage(
            QRectF(device.left() / scale, device.top() / scale, device.width() / scale, device.height() / scale),
            pixels, device);
    if (OnPaintOver && !FShownInstead) {
        painter.scale(1 / scale, 1 / scale);
        painter.setClipRect(device);
        OnPaintOver(painter, device);
    }
}

void TImage::PointerAt(const QPointF& position)
{
    if (OnMouseMove)
        OnMouseMove(int(std::floor(position.x())), int(std::floor(position.y())));
}

void TImage::mouseMoveEvent(QMouseEvent* event)
{
    PointerAt(event->position());
}

void TImage::enterEvent(QEnterEvent* event)
{
    PointerAt(event->position());
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    PointerAt(event->position());
    FClick.Press(*event);
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (FClick.Release(*event, rect()) && OnClick)
        OnClick();
}

void TImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (OnResize)
        OnResize();
}
