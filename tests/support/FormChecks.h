#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What a person would see wrong in a fixed-size window: a component too small
// for its text or picture, one that sticks out of its parent's inner area, or
// two neighbours that overlap. Empty when the window looks right.
QStringList LayoutFaults(const QWidget* form);

// The texts of a window's labels in reading order: top to bottom, then left
// to right.
QStringList LabelTextsInReadingOrder(const QWidget* form);
