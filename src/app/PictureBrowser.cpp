// The current picture, the pictures of its folder, and stepping through them.
#include "app/PictureBrowser.h"

#include "settings/Settings.h"

#include "platform/os/AsciiCase.h"
#include "platform/os/FolderListing.h"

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

void TPictureBrowser::UpdatePictureList(const QString& fileName)
{
    if (fileName.isEmpty()) {
        SplitPath(FSettings.PicturePath, FSettings.PictureFile);
        RebuildPictureList();
        return;
    }
    QString folder, name = fileName;
    SplitPath(folder, name);
    const bool sameFolder = folder == FSettings.PicturePath;
    FSettings.PicturePath = folder;
    FSettings.PictureFile = name;
    if (!sameFolder)
        RebuildPictureList();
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

QString TPictureBrowser::Neighbour(int step) const
{
    QString folder, name = FSettings.PictureFile;
    SplitPath(folder, name);
    qsizetype position = -1;
    for (qsizetype i = 0; i < FPictureList.size() && position < 0; ++i)
        if (CompareText(FPictureList[i], name) == 0)
            position = i;
    if (position < 0)
        return QString();
    position += step > 0 ? 1 : -1;
    if (position < 0)
        position = FPictureList.size() - 1;
    if (position > FPictureList.size() - 1)
        position = 0;
    return FPictureList[position];
}
