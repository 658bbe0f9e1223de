/*
 * Lists a folder through QDir and compares texts through one shared QCollator.
 */
#include "platform/os/FolderListing.h"

#include <QCollator>
#include <QDir>

QStringList ListFolder(const QString& folder)
{
    const QDir dir(folder.isEmpty() ? QDir::currentPath() : folder);
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
}

int CompareText(const QString& a, const QString& b)
{
    // Built on the first call and then reused, so it keeps the default locale of that moment.
    static const QCollator collator = [] {
        QCollator c{QLocale()};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}
