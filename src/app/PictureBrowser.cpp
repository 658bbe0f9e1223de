// The current picture, the pictures of its folder, and stepping through them.
#include "app/PictureBrowser.h"

#include "settings/Settings.h"

#include "platform/os/AsciiCase.h"
#include "platform/os/FolderListing.h"

#include <QDir>
#include <algorithm>

void TPictureBrowser::SplitPath(QString& folder, QString& fileName)
{
    const QString path = fileName;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    folder = path.left(slash + 1);
    fileName = path.mid(slash + 1);
}

void TPictureBrowser::AddPictureFiles(const QString& extension)
{
    // Names that end in "." and the extension, in any letter case. Folders
    // and hidden files with such names are listed too.
    const QString ending = QLatin1Char('.') + AsciiUpper(extension);
    for (const QString& name : ListFolder(FSettings.PicturePath))
        if (AsciiUpper(name.right(ending.size())) == ending)
            FPictureList.append(name);
}

namespace {

// A folder named relatively, or not at all (the working folder), as an
// absolute path ending in "/".
QString AbsoluteFolder(const QString& folder)
{
    if (folder.startsWith(QLatin1Char('/')))
        return folder;
    const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

void TPictureBrowser::UpdatePictureList(const QString& fileName)
{
    FSteppedTo.clear();
    if (fileName.isEmpty()) {
        SplitPath(FSettings.PicturePath, FSettings.PictureFile);
        RebuildPictureList();
        KeepFolderAbsolute();
        return;
    }
    QString folder, name = fileName;
    SplitPath(folder, name);
    if (!name.isEmpty())
        folder = AbsoluteFolder(folder);
    const bool sameFolder = folder == FSettings.PicturePath;
    FSettings.PicturePath = folder;
    FSettings.PictureFile = name;
    if (!sameFolder)
        RebuildPictureList();
    KeepFolderAbsolute();
}

void TPictureBrowser::KeepFolderAbsolute()
{
    // Without a picture the folder stays as it was named, so that nothing
    // named still says so.
    if (!FSettings.PictureFile.isEmpty())
        FSettings.PicturePath = AbsoluteFolder(FSettings.PicturePath);
}

void TPictureBrowser::RebuildPictureList()
{
    FPictureList.clear();
    for (const char* extension : {"bmp", "jpg", "jpeg", "jpe"})
        AddPictureFiles(QLatin1String(extension));
    std::sort(FPictureList.begin(), FPictureList.end(),
              [](const QString& a, const QString& b) { return CompareText(a, b) < 0; });
    if (OnListed)
        OnListed(FPictureList.size() > 1);
    if (FSettings.PictureFile.isEmpty() && !FPictureList.isEmpty())
        FSettings.PictureFile = FPictureList.constFirst();
}

QString TPictureBrowser::Step(int step)
{
    const auto positionOf = [this](QString name) {
        QString folder;
        SplitPath(folder, name);
        for (qsizetype i = 0; i < FPictureList.size(); ++i)
            if (CompareText(FPictureList[i], name) == 0)
                return i;
        return qsizetype(-1);
    };
    qsizetype position = FSteppedTo.isEmpty() ? -1 : positionOf(FSteppedTo);
    if (position < 0)
        position = positionOf(FSettings.PictureFile);
    if (position < 0)
        return QString();
    position += step > 0 ? 1 : -1;
    if (position < 0)
        position = FPictureList.size() - 1;
    if (position > FPictureList.size() - 1)
        position = 0;
    FSteppedTo = FPictureList[position];
    return FSteppedTo;
}
