// The pictures of the current picture's folder, and stepping through them.
#include "app/PictureBrowser.h"

#include "platform/os/AsciiCase.h"
#include "platform/os/FolderListing.h"

#include <algorithm>

void TPictureBrowser::AddPictureFiles(const QString& extension)
{
    // Names that end in "." and the extension, in any letter case. Folders
    // and hidden files with such names are listed too.
    const QString ending = QLatin1Char('.') + AsciiUpper(extension);
    for (const QString& name : ListFolder(FFolder))
        if (AsciiUpper(name.right(ending.size())) == ending)
            FPictureList.append(name);
}

TPicturePlace TPictureBrowser::Start(const QString& path)
{
    FSteppedTo.clear();
    TPicturePlace place = SplitPath(path);
    RebuildPictureList(place.Folder);
    if (place.Name.isEmpty() && !FPictureList.isEmpty())
        place.Name = FPictureList.constFirst();
    // Without a picture the folder stays as it was named, so that nothing
    // named still says so.
    if (!place.Name.isEmpty())
        place.Folder = AbsoluteFolder(place.Folder);
    FFolder = place.Folder;
    return place;
}

void TPictureBrowser::UpdatePictureList(const QString& folder)
{
    FSteppedTo.clear();
    if (folder != FFolder)
        RebuildPictureList(folder);
}

void TPictureBrowser::RebuildPictureList(const QString& folder)
{
    FFolder = folder;
    FPictureList.clear();
    for (const char* extension : {"bmp", "jpg", "jpeg", "jpe"})
        AddPictureFiles(QLatin1String(extension));
    std::sort(FPictureList.begin(), FPictureList.end(),
              [](const QString& a, const QString& b) { return CompareText(a, b) < 0; });
    if (OnListed)
        OnListed(FPictureList.size() > 1);
}

QString TPictureBrowser::Step(int step, const QString& current)
{
    const auto positionOf = [this](const QString& path) {
        const QString name = SplitPath(path).Name;
        for (qsizetype i = 0; i < FPictureList.size(); ++i)
            if (CompareText(FPictureList[i], name) == 0)
                return i;
        return qsizetype(-1);
    };
    qsizetype position = FSteppedTo.isEmpty() ? -1 : positionOf(FSteppedTo);
    if (position < 0)
        position = positionOf(current);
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
