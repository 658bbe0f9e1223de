// The main window's pictures: opening one, however it is chosen, and what
// follows the picture opened.
#include "app/Main.h"

#include "app/PictureAlbum.h"
#include "app/Puzzle.h"
#include "app/StatusOverlay.h"
#include "app/WindowPlacement.h"
#include "settings/Settings.h"

#include "platform/widgets/OpenDialog.h"

#include <QAction>

void TfrmMain::ShowPicture(const QString& fileName)
{
    // Fit follows the picture: each one is fitted to the room the screen
    // has now, and the window stays in sight.
    if (IniSettings.Fit)
        FPuzzle->View().SetFitRoom(FitOptions().Room);
    FPuzzle->ShowPicture(fileName);
}

void TfrmMain::OpenPicture(const QString& fileName)
{
    FController->OpenPicture(fileName);
}

void TfrmMain::PictureOpened()
{
    FBrowser.UpdatePictureList(FController->PicturePath());
    FOverlay->UpdateDisplay();
    FOverlay->RestartTimer();
    if (IniSettings.Fit)
        KeepOnScreen(*this, FFrame);
}

void TfrmMain::miOpenClick(QAction*)
{
    dlgOpenPicture->SetInitialDir(FController->PicturePath());
    if (dlgOpenPicture->Execute())
        OpenPicture(dlgOpenPicture->FileName());
}

void TfrmMain::miPicturesClick(QAction*)
{
    const TBoard& board = FController->Session().Board();
    TfrmPictures album(FController->PicturePath(), FBrowser.List(), FController->PictureFile(), FController->Records(),
                       board.Columns(), board.Rows(), this);
    if (album.exec() == QDialog::Accepted)
        OpenPicture(album.FileName());
}

void TfrmMain::miStepPictureClick(QAction* sender)
{
    const QString next = FBrowser.Step(sender->data().toInt() != 0 ? +1 : -1, FController->PictureFile());
    if (!next.isEmpty())
        OpenPicture(FController->PicturePath() + next);
}
