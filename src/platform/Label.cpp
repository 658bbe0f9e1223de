/*
 * Sets up a QLabel once in the constructor, then keeps each caption twice, as passed in FCaption
 * and with line feeds as the text Qt draws, while mouse events pass through FClick to OnClick.
 */
#include "platform/Label.h"

#include "platform/LineBreaks.h"

#include <QMouseEvent>

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void TLabel::SetCaption(const QString& caption)
{
    FCaption = caption;
    setText(WithLineFeeds(caption));
    adjustSize();
}

void TLabel::SetFontColor(QRgb color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, QColor::fromRgb(color));
    setPalette(colors);
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    FClick.Press(*event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Release is called first, even when OnClick is empty, so FClick sees the end of the press
    // either way.
    if (FClick.Release(*event, rect()) && OnClick)
        OnClick();
}
