#pragma once

#include "platform/ClickDetector.h"

#include <QLabel>
#include <functional>

// A transparent label: only its text is drawn, whatever lies below shows
// around the letters. It takes the size of its text, and a lone carriage
// return in the caption breaks the line.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    void SetFontColor(QRgb color);

    // A button pressed and released over the label.
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString FCaption;
    TClickDetector FClick;
};
