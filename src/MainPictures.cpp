// The current picture, the pictures of its folder, and opening them.
#include "Main.h"

#include "Puzzle.h"
#include "Settings.h"
#include "platform/AsciiCase.h"
#include "platform/FolderListing.h"
#include "platform/OpenDialog.h"

#include <QAction>
#include <algorithm>

// Splits after the last slash, which stays with the folder: "/a/b.jpg" gives "/a/" and "b.jpg".
// Without a slash the folder is empty and the name is unchanged.
void TfrmMain::SplitPath(QString& folder, QString& fileName)
{
    const QString path = fileName;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    folder = path.left(slash + 1);
    fileName = path.mid(slash + 1);
}

void TfrmMain::AddPictureFiles(const QString& extension)
{
    // Names that end in "." and the extension, in any letter case. Folders
    // and hidden files with such names are listed too.
    const QString ending = QLatin1Char('.') + AsciiUpper(extension);
    // The dot is part of the match, so "x.jpeg" is not also found by the "jpe" or "jpg" pass.
    for (const QString& name : ListFolder(IniSettings.PicturePath))
        if (AsciiUpper(name.right(ending.size())) == ending)
            FPictureList.append(name);
}

void TfrmMain::UpdatePictureList(const QString& fileName)
{
    // An empty argument takes the path already held in the settings and lists its folder even if
    // it has not changed.
    if (fileName.isEmpty()) {
        SplitPath(IniSettings.PicturePath, IniSettings.PictureFile);
        RebuildPictureList();
        return;
    }
    QString folder, name = fileName;
    SplitPath(folder, name);
    // Compared before the settings are overwritten; the same folder keeps its list as it was last
    // read.
    const bool sameFolder = folder == IniSettings.PicturePath;
    IniSettings.PicturePath = folder;
    IniSettings.PictureFile = name;
    if (!sameFolder)
        RebuildPictureList();
}

void TfrmMain::RebuildPictureList()
{
    FPictureList.clear();
    for (const char* extension : {"bmp", "jpg", "jpeg", "jpe"})
        AddPictureFiles(QLatin1String(extension));
    // The names were gathered one extension after another; sorting merges them into one browsing
    // order.
    std::sort(FPictureList.begin(), FPictureList.end(),
              [](const QString& a, const QString& b) { return CompareText(a, b) < 0; });
    const bool several = FPictureList.size() > 1;
    miPreviousPicture->setEnabled(several);
    miNextPicture->setEnabled(several);
    // A path ending in a slash leaves no name, so the folder's first picture is taken.
    if (IniSettings.PictureFile.isEmpty() && !FPictureList.isEmpty())
        IniSettings.PictureFile = FPictureList.constFirst();
}

void TfrmMain::LoadPicture(const QString& fileName)
{
    // Fit follows the picture: each one is fitted to the room the screen
    // has now, and the window stays in sight.
    if (IniSettings.Fit == 1)
        FPuzzle->SetFitRoom(FitOptions().Room);
    FPuzzle->LoadPicture(fileName);
    KeepOnScreen();
}

void TfrmMain::OpenPicture(const QString& fileName)
{
    // Loading comes first: if it throws, the settings, list and timer stay with the former
    // picture.
    LoadPicture(fileName);
    UpdatePictureList(fileName);
    UpdateDisplay();
    RestartTimer();
}

void TfrmMain::miOpenClick(QAction*)
{
    dlgOpenPicture->SetInitialDir(IniSettings.PicturePath);
    if (dlgOpenPicture->Execute())
        OpenPicture(dlgOpenPicture->FileName());
}

void TfrmMain::miPreviousPictureClick(QAction* sender)
{
    QString folder, name = IniSettings.PictureFile;
    SplitPath(folder, name);
    qsizetype position = -1;
    for (qsizetype i = 0; i < FPictureList.size() && position < 0; ++i)
        if (CompareText(FPictureList[i], name) == 0)
            position = i;
    // A picture that is not in the list has no neighbours, so nothing happens.
    if (position < 0)
        return;
    // The tag is 1 for next and 0 for previous. The ends wrap: with three pictures, next from 2
    // gives 3, then 0; previous from 0 gives -1, then 2.
    position += sender->data().toInt() != 0 ? 1 : -1;
    if (position < 0)
        position = FPictureList.size() - 1;
    if (position > FPictureList.size() - 1)
        position = 0;
    const QString next = FPictureList[position];
    LoadPicture(IniSettings.PicturePath + next);
    // Stored only once the load has returned, so a throw leaves the browsing position unchanged.
    IniSettings.PictureFile = next;
    UpdateDisplay();
    RestartTimer();
}

void TfrmMain::WMDropFiles(const QString& fileName)
{
    OpenPicture(fileName);
}
