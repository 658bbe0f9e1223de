#pragma once

#include <QLatin1String>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <utility>
#include <vector>

// A component of a window, owned by its parent and named after its field, so
// that it can be found by its name.
template <class TComponent, class... TArgs> TComponent* NewComponent(QWidget* parent, const char* name, TArgs&&... args)
{
    auto* component = new TComponent(std::forward<TArgs>(args)..., parent);
    component->setObjectName(QLatin1String(name));
    return component;
}

// The border of a fixed-size dialog: a title bar with a close box and no
// minimise or maximise box.
inline constexpr Qt::WindowFlags DialogBorder = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Places a window's components at their designed pixel rectangles.
//
// The windows were drawn for a UI font that is narrower and shorter than the
// usual Linux desktop fonts. Rather than nudge single controls about, the whole
// design is stretched, across and down separately and the same everywhere,
// just enough that every component fits what it shows into the room the design
// gave it. Positions, order and proportions stay as drawn, and no text is
// clipped whatever font the desktop uses.
class TFormLayout {
public:
    // A component that fills its designed rectangle (edit, button, check box,
    // group box, track bar, bevel), given in its parent's coordinates.
    void Place(QWidget* component, const QRect& design);

    // A component that takes its own natural size (never below its minimum
    // size), as a label that sizes itself to its caption or a picture does.
    // Its left edge and its vertical centre stay where the design put them;
    // its text may run `room` design pixels to the right before it would meet
    // its neighbour.
    void PlaceAutoSize(QWidget* component, const QRect& design, int room);

    // Stretches the design, places every component and fixes the form's
    // client size.
    void Apply(QWidget* form, const QSize& designClientSize) const;

private:
    struct TItem {
        QWidget* Component;
        QRect Design;
        int Room;
        bool AutoSize;
    };
    void MakeRoomForGroupTitles(const QWidget* form, std::vector<QRect>& rects, QSize& formSize) const;

    std::vector<TItem> FItems;
};
