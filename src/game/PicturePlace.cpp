// Where a picture is, as the game remembers it.
#include "game/PicturePlace.h"

#include <QDir>

TPicturePlace SplitPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // Without a slash, lastIndexOf gives -1: the folder is empty and the name is the whole path.
    return TPicturePlace{path.left(slash + 1), path.mid(slash + 1)};
}

QString AbsoluteFolder(const QString& folder)
{
    if (folder.startsWith(QLatin1Char('/')))
        return folder;
    // cleanPath drops a trailing slash, so one is put back, except on the root, which keeps its
    // own.
    const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

TPicturePlace PicturePlace(const QString& path)
{
    TPicturePlace place = SplitPath(path);
    if (!place.Name.isEmpty())
        place.Folder = AbsoluteFolder(place.Folder);
    return place;
}
