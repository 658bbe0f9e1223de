#pragma once

#include "app/PictureBrowser.h"
#include "app/WindowPlacement.h"
#include "core/Direction.h"
#include "core/Zoom.h"
#include "game/PlayController.h"
#include "view/BoardView.h"

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QTimer;
class TBoardReader;
class TDistanceLeft;
class TImage;
class TOpenDialog;
class TPuzzle;
class TStatusOverlay;
class TfrmHowToPlay;
struct TIniSettings;
class TSettings;
struct TDeal;

// The game's one window: the board image with the status overlay over it and
// the menu. It turns the player's input into calls on the play controller
// and the dialogs; the board, the overlay, the picture browser and the
// menu's states follow the controller and the game as they tell what
// happened.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // settings: the program's settings, read at creation and written at the
    // end. arguments: the command line after the program's name, with the
    // toolkit's own options already taken out.
    explicit TfrmMain(TIniSettings& settings, const QStringList& arguments = {});
    ~TfrmMain() override;

    // What tests and tools may look at.
    const TPuzzle& Puzzle() const { return *FPuzzle; }
    const TPlayController& Controller() const { return *FController; }
    const QStringList& PictureList() const { return FBrowser.List(); }
    const TStatusOverlay& Overlay() const { return *FOverlay; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateComponents();
    void CreateMenu();
    QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption, int tag,
                         void (TfrmMain::*handler)(QAction*));
    // The game's items follow what the controller says can be done.
    void GameActionsChanged(const TPlayController::TActions& actions);
    void HintPendingChanged(bool pending);
    // What follows a picture opened, however it came: the folder's list,
    // the time and moves, the window kept on the screen.
    void PictureOpened();
    void UpdateClientSize();

    // Window events.
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Any key or click first stops the solution shown, and is used up by
    // that (true), or ends a peek from the menu and goes on.
    bool InputEndsShowing();
    void imgMainMouseMove(int x, int y);
    void imgMainClick();
    void miNewGameClick(QAction* sender);
    void miRestartClick(QAction* sender);
    void miUndoClick(QAction* sender);
    void miRedoClick(QAction* sender);
    void miHintClick(QAction* sender);
    void miKeepGameClick(QAction* sender);
    void miPeekClick(QAction* sender);
    void miPauseClick(QAction* sender);
    void miShowDistanceClick(QAction* sender);
    // The distance left follows the board while shown and a game is played.
    void FollowDistance();
    // Shows the solution, or stops showing it.
    void miShowSolutionClick(QAction* sender);
    void miAnimateClick(QAction* sender);
    void miContrastClick(QAction* sender);
    void miHowToPlayClick(QAction* sender);
    void miExitClick(QAction* sender);
    void miSettingsClick(QAction* sender);
    void miAboutClick(QAction* sender);
    void miBestTimesClick(QAction* sender);
    // One handler for the five zoom items, told apart by their tag
    // (miZoom100Click).
    void miZoomClick(QAction* sender);
    void miZoomFitClick(QAction* sender);
    void miOpenClick(QAction* sender);
    // One handler for Previous and Next, told apart by their tag
    // (miPreviousPictureClick).
    void miStepPictureClick(QAction* sender);
    // The album of the folder's pictures; the one chosen opens as Open does.
    void miPicturesClick(QAction* sender);
    // Deals by code: the code shown, a code or "today" asked for.
    void miDealCodeClick(QAction* sender);
    void miPlayDealClick(QAction* sender);
    void miTodaysDealClick(QAction* sender);
    // "--deal CODE", "--deal=CODE" and "--deal today" on the command line.
    static bool IsDealOption(const QString& argument);
    void TakeDealOption(qsizetype& index);
    // A deal code or "today" as the player gave it; a bad one is told, and
    // the game goes on.
    void PlayDealRequest(const QString& text);
    // The deal at its grid, which becomes the grid played.
    void PlayDeal(const TDeal& deal);
    void PuzzleCompleted(const QString& timeText, qint32 moves);
    // Under the time and moves: what the completion did to the records, or
    // why it did nothing, the deal's fewest moves and its code.
    void ShowCompletionLine(qint32 moves, const TRecordNews& news);

    // Options and zoom.
    void ApplySettings();
    // The items and the view that show a setting follow it.
    void SettingsChanged();
    void SetZoom(int zoom);
    // The board at a zoom, or fitted to the screen; a picture too large for
    // it raises the error and changes nothing.
    void ShowZoom(int zoom, bool fit);
    void CheckZoomItem();
    // Fit to screen as the settings ask for it, with the room the screen has.
    TBoardView::TFit FitOptions();
    // Once the window manager has framed the window, a board fitted with a
    // frame assumed is fitted again to the real one.
    void FrameSettled();

    // Every picture opened, from the command line, the open dialog, the
    // album, a step through the folder or a drop (WMDropFiles), comes here.
    void OpenPicture(const QString& fileName);
    // Loads a picture into the view, fitted to the screen where fit is on.
    void ShowPicture(const QString& fileName);

    const TIniSettings& IniSettings; // read here, changed through FSettings
    TSettings* FSettings = nullptr; // the record as an object, owned by the window
    QStringList FArguments;
    QString FDealRequest; // from the command line, dealt once the picture is open
    bool FDealRequested = false;
    QWidget* FClient = nullptr;
    TImage* imgMain = nullptr;
    TStatusOverlay* FOverlay = nullptr;
    QMenu* miGame = nullptr;
    QAction* miNewGame = nullptr;
    QAction* miRestart = nullptr;
    QAction* miUndo = nullptr;
    QAction* miRedo = nullptr;
    QAction* miHint = nullptr;
    QAction* miDealCode = nullptr;
    QAction* miPlayDeal = nullptr;
    QAction* miTodaysDeal = nullptr;
    QAction* miKeepGame = nullptr;
    QAction* miPeek = nullptr;
    QAction* miPause = nullptr;
    QAction* miShowDistance = nullptr;
    TDistanceLeft* FDistance = nullptr; // owned by the window
    QAction* miShowSolution = nullptr;
    QAction* miAnimate = nullptr;
    QAction* miContrast = nullptr;
    QAction* miHowToPlay = nullptr;
    QAction* miExitSeparator = nullptr;
    QAction* miExit = nullptr;
    QMenu* miHelp = nullptr;
    QAction* miAbout = nullptr;
    QAction* miOpen = nullptr;
    QAction* miSettings = nullptr;
    QAction* miBestTimes = nullptr;
    std::unique_ptr<TOpenDialog> dlgOpenPicture;
    QMenu* miZoom = nullptr;
    std::array<QAction*, ZoomLevels.size()> FZoomItems{}; // miZoom25 to miZoom400
    QAction* miZoomFit = nullptr;
    QAction* miPreviousPicture = nullptr;
    QAction* miNextPicture = nullptr;
    QTimer* FHintMarkDelay = nullptr;
    TfrmHowToPlay* FHowToPlay = nullptr; // owned by the window once shown

    std::unique_ptr<TPuzzle> FPuzzle;
    TPictureBrowser FBrowser;
    TPlayController* FController = nullptr; // owned by the window
    TBoardReader* FBoardReader = nullptr; // owned by the board's image
    qint32 FMouseX = 0;
    qint32 FMouseY = 0;
    bool FShown = false;
    bool FFirstStart = false; // no settings file was there to read
    TFrameKnown FFrame; // what is known of the window manager's frame
    bool FPeekUntilInput = false; // a peek from the menu, ended by the next key or click
};
