/*
 * Measures live widgets after Qt has laid them out and turns what does not fit into a list of
 * sentences for a test to print; an empty list means that nothing was found. The checks compare
 * the size a widget, cell or menu item got with what its size hint or font metrics ask for.
 * LayoutFaults is the base on which the table and message box checks build, and SharedAccessKeys
 * serves menu bars, menus and forms alike. The checks only read their widgets, except that the
 * menu check pops the menus up.
 */
#include "FormChecks.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace {

// An unnamed widget, such as one Qt makes for itself, goes by its class name. TableFaults relies
// on this when it drops faults that begin with "QHeaderView is ".
QString Name(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QString Describe(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A text as it stands on the screen: its access key marks gone.
QString Shown(QString text)
{
    // A doubled mark stands for a real ampersand, so it is parked as \x01 while the single marks
    // go: "Fish && &Chips" becomes "Fish \x01 &Chips", then "Fish \x01 Chips", then "Fish &
    // Chips".
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(u'\x01', u'&');
}

// Texts that share an access key, as "&S in 'Show grid' and 'Settings'".
QStringList SharedAccessKeys(const QStringList& texts)
{
    // The first text to claim a key stays its owner, so three texts with one key give two faults,
    // both naming the first.
    QMap<int, QString> owners;
    QStringList faults;
    for (const QString& text : texts) {
        // QKeySequence::mnemonic turns "&Save" into Alt+S and gives an empty sequence for a text
        // without a mark.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            continue;
        const int code = key[0].toCombined();
        if (owners.contains(code))
            faults << QStringLiteral("%1 in '%2' and '%3'")
                          .arg(key.toString(QKeySequence::NativeText), owners[code], Shown(text));
        else
            owners[code] = Shown(text);
    }
    return faults;
}

QStringList MenuItemFaults(QMenu* menu)
{
    QStringList faults;
    // Shown, so that each item has its place; a menu is at most as wide as
    // the screen, and an item's text and shortcut must fit into its place.
    menu->popup(QPoint(0, 0));
    if (!QTest::qWaitForWindowExposed(menu))
        return {QStringLiteral("the menu '%1' did not show").arg(Shown(menu->title()))};
    const QFontMetrics metrics(menu->font());
    QStringList texts;
    for (QAction* item : menu->actions()) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        // Kept with its marks, which SharedAccessKeys needs to find the key.
        texts << item->text();
        const QRect place = menu->actionGeometry(item);
        const QString shortcut = item->shortcut().toString(QKeySequence::NativeText);
        // A lower bound, without margins or the gap before the shortcut: a text of 80 pixels and a
        // shortcut of 40 need 120.
        const int need = metrics.horizontalAdvance(Shown(item->text()))
            + (shortcut.isEmpty() ? 0 : metrics.horizontalAdvance(shortcut));
        if (place.width() < need || place.height() < metrics.height() || !menu->rect().contains(place))
            faults << QStringLiteral("'%1' of the menu '%2' is %3 but needs %4x%5")
                          .arg(Shown(item->text()), Shown(menu->title()), Describe(place))
                          .arg(need)
                          .arg(metrics.height());
    }
    menu->hide();
    for (const QString& shared : SharedAccessKeys(texts))
        faults << QStringLiteral("the menu '%1' has %2").arg(Shown(menu->title()), shared);
    return faults;
}

} // namespace

QStringList LayoutFaults(const QWidget* form)
{
    QStringList faults;
    // The list is walked again for each component to find overlaps. There std::less gives
    // unrelated pointers a total order, so of two neighbours just one sees the other, and none is
    // compared with itself. Rectangles that merely touch do not intersect: one 10 wide at x 0
    // covers 0 to 9, the next starts at 10.
    const QList<QWidget*> components = form->findChildren<QWidget*>();
    for (const QWidget* c : components) {
        // Asks whether the component would show once the form does, so the form itself need not be
        // on screen for this test.
        if (!c->isVisibleTo(form))
            continue;
        // A component without a hint reports -1 x -1, which is why a dimension counts only when it
        // is above 0.
        const QSize need = c->minimumSizeHint();
        if ((need.width() > 0 && c->width() < need.width()) || (need.height() > 0 && c->height() < need.height()))
            faults << QStringLiteral("%1 is %2x%3 but needs %4x%5")
                          .arg(Name(c))
                          .arg(c->width())
                          .arg(c->height())
                          .arg(need.width())
                          .arg(need.height());
        const QWidget* parent = c->parentWidget();
        // Both rectangles are in the parent's coordinates, so nested components are judged one
        // level at a time.
        if (!parent->contentsRect().contains(c->geometry()))
            faults << QStringLiteral("%1 %2 sticks out of %3's inner area %4")
                          .arg(Name(c), Describe(c->geometry()), Name(parent), Describe(parent->contentsRect()));
        // Each pair once.
        for (const QWidget* other : components)
            if (std::less<const QWidget*>()(c, other) && other->parentWidget() == parent && other->isVisibleTo(form)
                && c->geometry().intersects(other->geometry()))
                faults << QStringLiteral("%1 %2 overlaps %3 %4")
                              .arg(Name(c), Describe(c->geometry()), Name(other), Describe(other->geometry()));
    }
    return faults;
}

QStringList LabelTextsInReadingOrder(const QWidget* form)
{
    QList<QLabel*> labels = form->findChildren<QLabel*>();
    labels.removeIf([](const QLabel* label) { return label->text().isEmpty(); });
    // A label's own position is relative to its parent, so both are mapped to the form before they
    // are compared. Rows are not grouped: a label at (200,10) comes before one at (10,11), though
    // a reader would see them on one line.
    std::sort(labels.begin(), labels.end(), [form](const QLabel* a, const QLabel* b) {
        const QPoint pa = a->mapTo(form, QPoint()), pb = b->mapTo(form, QPoint());
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    QStringList texts;
    for (const QLabel* label : labels)
        texts << label->text();
    return texts;
}

QStringList TableFaults(const QTableView* table)
{
    // A header reports the least size of any scrolling view, room for two
    // scroll bars, which no table gives it; what it shows is checked column
    // by column instead.
    QStringList faults = LayoutFaults(table->window());
    // Only the size fault of an unnamed header reads this way; its "sticks out" and "overlaps"
    // faults continue with a rectangle after the name and stay in the list.
    faults.removeIf([](const QString& fault) { return fault.startsWith("QHeaderView is "); });
    const QAbstractItemModel* model = table->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (table->columnWidth(column) < table->horizontalHeader()->sectionSizeHint(column))
            faults << QStringLiteral("column %1 is narrower than its header").arg(column);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, column);
            // The hint comes from the cell's delegate. The size of visualRect does not depend on
            // scrolling, so rows below the visible part are measured too.
            const QSize need = table->sizeHintForIndex(index), has = table->visualRect(index).size();
            if (has.width() < need.width() || has.height() < need.height())
                faults << QStringLiteral("'%1' is %2x%3 but needs %4x%5")
                              .arg(index.data().toString())
                              .arg(has.width())
                              .arg(has.height())
                              .arg(need.width())
                              .arg(need.height());
        }
    }
    // isVisible is true only while the window is shown, so the table must be on screen for this
    // check to mean anything. A vertical scroll bar is no fault.
    if (table->horizontalScrollBar()->isVisible())
        faults << QStringLiteral("the columns do not fit in view");
    return faults;
}

QStringList TableTexts(const QTableView* table)
{
    const QAbstractItemModel* model = table->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        // Takes the display text of each cell; a row of "a" and "b" gives "a|b", and an empty cell
        // leaves its separator in place.
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList MenuFaults(QMenuBar* bar)
{
    QStringList faults;
    QStringList titles;
    const QFontMetrics metrics(bar->font());
    for (QAction* title : bar->actions()) {
        if (!title->isVisible())
            continue;
        titles << title->text();
        const QRect place = bar->actionGeometry(title);
        // Measured without the access key mark, which takes up no room on the screen.
        const int need = metrics.horizontalAdvance(Shown(title->text()));
        if (place.width() < need || !bar->rect().contains(place))
            faults << QStringLiteral("the title '%1' is %2 in a bar of %3 but needs %4 across")
                          .arg(Shown(title->text()), Describe(place), Describe(bar->rect()))
                          .arg(need);
    }
    // Titles that do not fit go behind the bar's extension button.
    for (const QToolButton* extension : bar->findChildren<QToolButton*>())
        if (extension->isVisible())
            faults << QStringLiteral("the bar folds titles away behind its extension button");
    for (const QString& shared : SharedAccessKeys(titles))
        faults << QStringLiteral("the menu bar has ") + shared;
    // Visibility is not asked here, so the menu of a hidden title is checked as well; a title that
    // acts by itself has no menu and is skipped.
    for (QAction* title : bar->actions())
        if (title->menu())
            faults << MenuItemFaults(title->menu());
    return faults;
}

QStringList AccessKeyFaults(const QWidget* form)
{
    QStringList texts;
    for (const QWidget* c : form->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(form))
            continue;
        // Each component gives at most one text. QAbstractButton covers push buttons, check boxes,
        // radio buttons and tool buttons at once.
        if (const auto* button = qobject_cast<const QAbstractButton*>(c))
            texts << button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(c))
            texts << label->text();
        else if (const auto* group = qobject_cast<const QGroupBox*>(c))
            texts << group->title();
    }
    QStringList faults;
    for (const QString& shared : SharedAccessKeys(texts))
        faults << form->windowTitle() + QStringLiteral(" has ") + shared;
    return faults;
}

QStringList MessageBoxFaults(const QMessageBox* box)
{
    QStringList faults = LayoutFaults(box) + AccessKeyFaults(box);
    QFont bold = box->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // Icon and three buttons at two and a half heights each make ten: with a line height of 14 and
    // a caption of 100 pixels the box needs 240.
    const int need = metrics.horizontalAdvance(box->windowTitle()) + 10 * metrics.height();
    if (box->width() < need)
        faults << QStringLiteral("the box is %1 across but its caption '%2' needs %3")
                      .arg(box->width())
                      .arg(box->windowTitle())
                      .arg(need);
    return faults;
}
