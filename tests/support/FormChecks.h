#pragma once

#include <QString>
#include <QStringList>

class QMenu;
class QMenuBar;
class QMessageBox;
class QTableView;
class QWidget;

// What a person would see wrong in a fixed-size window: a component too small
// for its text or picture, one that sticks out of its parent's inner area, or
// two neighbours that overlap. Empty when the window looks right.
QStringList LayoutFaults(const QWidget* form);

// The texts of a window's labels in reading order: top to bottom, then left
// to right.
QStringList LabelTextsInReadingOrder(const QWidget* form);

// What a person would see wrong in a table: what LayoutFaults finds in its
// window, a cell narrower or lower than its text, a column narrower than its
// header, or columns that do not all fit in view.
QStringList TableFaults(const QTableView* table);

// The texts of a table, a row a line, its cells between "|".
QStringList TableTexts(const QTableView* table);

// What a person would see wrong in a menu bar and its menus: a title or an
// item cut or folded away, or two of one bar or one menu with the same access
// key. The menus are shown on the way, each in its turn.
QStringList MenuFaults(QMenuBar* bar);

// Two buttons, check boxes, labels or group boxes of one window with the
// same access key.
QStringList AccessKeyFaults(const QWidget* form);

// What a person would see wrong in a shown message box: what LayoutFaults
// finds, two buttons with the same access key, or a box too narrow for its
// caption in the window manager's bold title beside the title bar's icon and
// three buttons (about two and a half lines' height each).
QStringList MessageBoxFaults(const QMessageBox* box);
