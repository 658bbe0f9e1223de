#pragma once

#include <QAccessible>
#include <QString>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

class QObject;

// Asks the screen reader to say a message now, whatever has the focus, where
// the toolkit can ask for that (from Qt 6.8); older ones have no such request
// and say nothing here; the caller tells the focused object's description
// as well, which every one passes on. The one place the toolkit's version is
// looked at.

inline void AnnounceToScreenReader(QObject* object, const QString& message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(object, message);
    QAccessible::updateAccessibility(&event);
#else
    Q_UNUSED(object);
    Q_UNUSED(message);
#endif
}
