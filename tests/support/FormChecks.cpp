/*
 * Inspects a form through its tree of child widgets and reports in plain strings, so a failed
 * comparison shows what is wrong. One check compares each visible widget with its own size needs,
 * its parent and its siblings. The other reads the label texts by position, whatever order the
 * labels were created in. Both only read the form, and positions count as they are at the call, so
 * the layout must be settled first.
 */
#include "FormChecks.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <functional>

namespace {

QString Name(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QString Describe(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

QStringList LayoutFaults(const QWidget* form)
{
    QStringList faults;
    const QList<QWidget*> components = form->findChildren<QWidget*>();
    for (const QWidget* c : components) {
        // Asks whether the widget would show if the form did, so the check also works on a form
        // that is not on screen.
        if (!c->isVisibleTo(form))
            continue;
        const QSize need = c->minimumSizeHint();
        // A widget with no minimum of its own reports -1 for the hint, so only positive sizes are
        // compared.
        if ((need.width() > 0 && c->width() < need.width()) || (need.height() > 0 && c->height() < need.height()))
            faults << QStringLiteral("%1 is %2x%3 but needs %4x%5")
                          .arg(Name(c))
                          .arg(c->width())
                          .arg(c->height())
                          .arg(need.width())
                          .arg(need.height());
        const QWidget* parent = c->parentWidget();
        // Both rectangles are in the parent's coordinates, so nested widgets need no mapping.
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
    // Labels without text are dropped, but hidden ones with text stay in the list.
    labels.removeIf([](const QLabel* label) { return label->text().isEmpty(); });
    std::sort(labels.begin(), labels.end(), [form](const QLabel* a, const QLabel* b) {
        // Labels may sit in different parents, so their corners are mapped to the form before they
        // are compared.
        const QPoint pa = a->mapTo(form, QPoint()), pb = b->mapTo(form, QPoint());
        // Height decides first and exactly: a label at (200, 10) comes before one at (5, 11),
        // though they look like one line.
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    QStringList texts;
    for (const QLabel* label : labels)
        texts << label->text();
    return texts;
}
