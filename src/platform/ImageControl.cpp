#include "platform/ImageControl.h"

#include "platform/Canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    FBitmap.Canvas().OnChange = [this](const TRect& r) { Invalidate(r); };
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
    update(FInvalid);
    FInvalid = QRect();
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
    QPainter painter(this);
    const QRect area = event->rect();
    const QImage& pixels = FBitmap.Image();
    // Where the bitmap does not reach, the window's own colour shows.
    painter.fillRect(area, palette().window());
    if (!pixels.isNull())
        painter.drawImage(area.topLeft(), pixels, area);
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
