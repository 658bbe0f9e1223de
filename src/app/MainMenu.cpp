// The main window's menu: its items, their shortcuts and their handlers.
#include "app/Main.h"

#include "app/BestTimesDialog.h"
#include "app/HelpAbout.h"
#include "app/HowToPlay.h"
#include "app/Puzzle.h"
#include "app/SettingsDialog.h"
#include "settings/Settings.h"

#include "platform/widgets/Application.h"

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>

QAction* TfrmMain::AddMenuItem(QMenu* menu, const char* name, const QString& caption, int tag,
                               void (TfrmMain::*handler)(QAction*))
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setData(tag);
    connect(item, &QAction::triggered, this,
            [this, item, handler] { Guarded([this, item, handler] { (this->*handler)(item); }); });
    return item;
}

void TfrmMain::CreateMenu()
{
    QMenuBar* menuMain = menuBar();
    menuMain->setObjectName(QStringLiteral("menuMain"));
    miGame = menuMain->addMenu(tr("&Game"));
    miGame->setObjectName(QStringLiteral("miGame"));
    //: The Game menu. Each of its items needs an access key (&) of its own.
    miNewGame = AddMenuItem(miGame, "miNewGame", tr("&New game"), 0, &TfrmMain::miNewGameClick);
    miNewGame->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)});
    // Added to the game's own items; their access keys leave N, O, S and E
    // to those.
    //: Plays the same deal again from the start.
    miRestart = AddMenuItem(miGame, "miRestart", tr("Res&tart"), 0, &TfrmMain::miRestartClick);
    miRestart->setShortcut(QKeySequence(Qt::Key_F5));
    //: Asks for a deal code and deals that board.
    miPlayDeal = AddMenuItem(miGame, "miPlayDeal", tr("Pla&y a deal..."), 0, &TfrmMain::miPlayDealClick);
    //: The same deal for every player on the same day, at the grid played.
    miTodaysDeal = AddMenuItem(miGame, "miTodaysDeal", tr("Today's dea&l"), 0, &TfrmMain::miTodaysDealClick);
    //: Shows the code of the deal being played.
    miDealCode = AddMenuItem(miGame, "miDealCode", tr("&Deal code..."), 0, &TfrmMain::miDealCodeClick);
    miUndo = AddMenuItem(miGame, "miUndo", tr("&Undo"), 0, &TfrmMain::miUndoClick);
    miUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    miRedo = AddMenuItem(miGame, "miRedo", tr("&Redo"), 0, &TfrmMain::miRedoClick);
    miRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    //: The game makes the next move for the player.
    miHint = AddMenuItem(miGame, "miHint", tr("&Hint"), 0, &TfrmMain::miHintClick);
    miHint->setShortcut(QKeySequence(Qt::Key_H));
    //: The game plays the rest of the solution, slide after slide, until any key or click.
    miShowSolution = AddMenuItem(miGame, "miShowSolution", tr("Sho&w solution"), 0, &TfrmMain::miShowSolutionClick);
    miShowSolution->setShortcut(QKeySequence(Qt::Key_D));
    // Held Space peeks as long as it is held; the item shows the picture
    // until the next key or click.
    miPeek = AddMenuItem(miGame, "miPeek", tr("&Peek"), 0, &TfrmMain::miPeekClick);
    //: A check item: the clock stops and the board is covered until the player goes on.
    miPause = AddMenuItem(miGame, "miPause", tr("Pause &game"), 0, &TfrmMain::miPauseClick);
    miPause->setCheckable(true);
    miPause->setShortcut(QKeySequence(Qt::Key_P));
    miOpen = AddMenuItem(miGame, "miOpen", tr("&Open picture"), 0, &TfrmMain::miOpenClick);
    miOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    //: Opens the previous picture of the current picture's folder.
    miPreviousPicture = AddMenuItem(miGame, "miPreviousPicture", tr("Pre&vious picture"), 0,
                                    &TfrmMain::miStepPictureClick);
    miPreviousPicture->setShortcut(QKeySequence(Qt::Key_PageUp));
    miPreviousPicture->setEnabled(false);
    miNextPicture = AddMenuItem(miGame, "miNextPicture", tr("Ne&xt picture"), 1, &TfrmMain::miStepPictureClick);
    miNextPicture->setShortcut(QKeySequence(Qt::Key_PageDown));
    miNextPicture->setEnabled(false);
    //: Shows the pictures of the current folder as thumbnails, to open one.
    AddMenuItem(miGame, "miPictures", tr("P&ictures..."), 0, &TfrmMain::miPicturesClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    miSettings = AddMenuItem(miGame, "miSettings", tr("&Settings"), 0, &TfrmMain::miSettingsClick);
    miBestTimes = AddMenuItem(miGame, "miBestTimes", tr("&Best times..."), 0, &TfrmMain::miBestTimesClick);
    miBestTimes->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    //: A check item: a game not completed is kept when the game ends, and taken up at the next start.
    miKeepGame = AddMenuItem(miGame, "miKeepGame", tr("&Keep unfinished game"), 0, &TfrmMain::miKeepGameClick);
    miKeepGame->setCheckable(true);
    miAnimate = AddMenuItem(miGame, "miAnimate", tr("&Animate slides"), 0, &TfrmMain::miAnimateClick);
    miAnimate->setCheckable(true);
    //: A check item: large tile numbers, a gap that shows in any palette, the time and moves on a solid ground.
    miContrast = AddMenuItem(miGame, "miContrast", tr("&Contrast and large numbers"), 0, &TfrmMain::miContrastClick);
    miContrast->setCheckable(true);
    //: A check item: the fewest moves still needed, below the time and moves, on boards of up to 16 tiles.
    miShowDistance = AddMenuItem(miGame, "miShowDistance", tr("Show distance le&ft"), 0,
                                 &TfrmMain::miShowDistanceClick);
    miShowDistance->setCheckable(true);
    miExitSeparator = miGame->addSeparator();
    miExitSeparator->setObjectName(QStringLiteral("miExitSeparator"));
    miExit = AddMenuItem(miGame, "miExit", tr("&Exit"), 0, &TfrmMain::miExitClick);

    miZoom = menuMain->addMenu(tr("&Zoom"));
    miZoom->setObjectName(QStringLiteral("miZoom"));
    // "25%" to "400%", named miZoom25 to miZoom400, tagged with their index;
    // one group with fit to screen, each with an access key of its own.
    auto* zoomGroup = new QActionGroup(this);
    for (const TZoomLevel& level : ZoomLevels) {
        const QByteArray name = "miZoom" + QByteArray::number(level.Percentage);
        const QString caption = level.Percentage == 200 ? QStringLiteral("2&00%")
                                                        : QStringLiteral("&%1%").arg(level.Percentage);
        QAction* item = AddMenuItem(miZoom, name.constData(), caption, level.Index, &TfrmMain::miZoomClick);
        item->setCheckable(true);
        zoomGroup->addAction(item);
        FZoomItems[size_t(level.Index)] = item;
    }
    //: Scales the picture down until the whole window fits on the screen.
    miZoomFit = AddMenuItem(miZoom, "miZoomFit", tr("&Fit to screen"), 0, &TfrmMain::miZoomFitClick);
    miZoomFit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    miZoomFit->setCheckable(true);
    zoomGroup->addAction(miZoomFit);

    miHelp = menuMain->addMenu(tr("&Help"));
    miHelp->setObjectName(QStringLiteral("miHelp"));
    miHowToPlay = AddMenuItem(miHelp, "miHowToPlay", tr("&How to play"), 0, &TfrmMain::miHowToPlayClick);
    miHowToPlay->setShortcut(QKeySequence(Qt::Key_F1));
    miAbout = AddMenuItem(miHelp, "miAbout", tr("&About"), 0, &TfrmMain::miAboutClick);
}

void TfrmMain::miNewGameClick(QAction*)
{
    FController->NewGame();
}

void TfrmMain::miRestartClick(QAction*)
{
    FController->Restart();
}

void TfrmMain::miUndoClick(QAction*)
{
    FController->Undo();
}

void TfrmMain::miRedoClick(QAction*)
{
    FController->Redo();
}

void TfrmMain::miHintClick(QAction*)
{
    FController->Hint();
}

void TfrmMain::miKeepGameClick(QAction* sender)
{
    FSettings->SetKeepGame(sender->isChecked());
}

void TfrmMain::miPeekClick(QAction*)
{
    FPuzzle->View().SetPeek(true);
    FPeekUntilInput = FPuzzle->View().Peeking();
}

void TfrmMain::miShowSolutionClick(QAction*)
{
    if (FController->ShowingSolution())
        FController->StopSolution();
    else
        FController->ShowSolution();
}

void TfrmMain::miShowDistanceClick(QAction* sender)
{
    FSettings->SetDistance(sender->isChecked());
}

void TfrmMain::miPauseClick(QAction* sender)
{
    FController->SetPaused(sender->isChecked());
}

void TfrmMain::miAnimateClick(QAction* sender)
{
    FSettings->SetAnimate(sender->isChecked());
}

void TfrmMain::miContrastClick(QAction* sender)
{
    FSettings->SetContrast(sender->isChecked());
}

void TfrmMain::miHowToPlayClick(QAction*)
{
    // One window, beside the game: asked for again, it comes to the front.
    if (!FHowToPlay)
        FHowToPlay = new TfrmHowToPlay(this);
    FHowToPlay->show();
    FHowToPlay->raise();
    FHowToPlay->activateWindow();
}

void TfrmMain::miBestTimesClick(QAction*)
{
    TfrmBestTimes dialog(FController->Records(), FController->PictureFile(), this, FController->PictureId());
    dialog.SetHighVisibility(FSettings->Values().Contrast);
    dialog.exec();
}

void TfrmMain::miExitClick(QAction*)
{
    close();
}

void TfrmMain::miSettingsClick(QAction*)
{
    const auto dialog = std::make_unique<TfrmSettings>(*FSettings);
    if (dialog->exec() == QDialog::Accepted)
        FController->ApplyOptions([this] { ApplySettings(); });
}

void TfrmMain::miAboutClick(QAction*)
{
    const auto dialog = std::make_unique<TfrmHelpAbout>();
    dialog->exec();
}
