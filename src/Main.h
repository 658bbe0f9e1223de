#pragma once

#include "Puzzle.h"
#include "core/Zoom.h"

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QTimer;
class TImage;
class TLabel;
class TOpenDialog;
class TRecords;
class TBackgroundSolver;

// The game's one window: the board image with the status overlay over it and
// the menu. It turns every user action into calls on the puzzle, the picture
// list and the status display.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // arguments: the command line after the program's name, with the
    // toolkit's own options already taken out.
    explicit TfrmMain(const QStringList& arguments = {});
    ~TfrmMain() override;

    // What tests and tools may look at.
    const TPuzzle& Puzzle() const { return *FPuzzle; }
    const QStringList& PictureList() const { return FPictureList; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateComponents();
    QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption, int tag,
                         void (TfrmMain::*handler)(QAction*));
    // Runs one event handler in the error guard, then brings the items that
    // depend on the game up to date.
    void Handle(const std::function<void()>& handler);
    void UpdateGameItems();
    // Searches that no longer fit the board are abandoned, and a new deal
    // has its fewest moves worked out.
    void FollowBoard();
    void HintFound(TDirection slide);
    void UpdateClientSize();

    // Window events.
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void imgMainMouseMove(int x, int y);
    void imgMainClick();
    void lblDisplay1Click();
    void miNewGameClick(QAction* sender);
    void miRestartClick(QAction* sender);
    void miUndoClick(QAction* sender);
    void miRedoClick(QAction* sender);
    void miHintClick(QAction* sender);
    void miExitClick(QAction* sender);
    void miSettingsClick(QAction* sender);
    void miAboutClick(QAction* sender);
    void miBestTimesClick(QAction* sender);
    void miZoom100Click(QAction* sender);
    void miZoomFitClick(QAction* sender);
    void miOpenClick(QAction* sender);
    void miPreviousPictureClick(QAction* sender);
    void tmrTimePlayedTimer();
    void WMDropFiles(const QString& fileName);
    void PuzzleCompleted(const QString& timeText, qint32 moves);
    // The records, read on first need; what a damaged file was is told once.
    TRecords& Records();
    void AddToRecords(qint32 moves);

    // Options and zoom.
    void ApplySettings();
    void SetZoom(int zoom);
    void CheckZoomItem();
    // Fit to screen as the settings ask for it, with the room the screen has.
    TPuzzle::TFit FitOptions() const;
    void KeepOnScreen();
    // Where the frame goes at the first showing: the stored corner, moved
    // only as far as a window fitted to the screen needs to be seen whole.
    QPoint FramePositionOnScreen();

    // Picture browsing.
    void SplitPath(QString& folder, QString& fileName);
    void AddPictureFiles(const QString& extension);
    void UpdatePictureList(const QString& fileName);
    void RebuildPictureList();
    void OpenPicture(const QString& fileName);
    // The puzzle's LoadPicture, fitted to the screen where fit is on.
    void LoadPicture(const QString& fileName);
    void RestartTimer();

    // Status overlay.
    void ArrangeDisplayLabels();
    void UpdateDisplay();

    // What a window manager usually adds around a window, for as long as
    // this one's frame is not known; and the smallest side of the window.
    static constexpr int AssumedFrameSide = 4;
    static constexpr int AssumedTitleBar = 30;
    static constexpr int MinimumWindowSide = 64;

    QStringList FArguments;
    QWidget* FClient = nullptr;
    TImage* imgMain = nullptr;
    QMenu* miGame = nullptr;
    QAction* miNewGame = nullptr;
    QAction* miRestart = nullptr;
    QAction* miUndo = nullptr;
    QAction* miRedo = nullptr;
    QAction* miHint = nullptr;
    QAction* miDummy = nullptr;
    QAction* miExit = nullptr;
    QMenu* miHelp = nullptr;
    QAction* miAbout = nullptr;
    QAction* miOpen = nullptr;
    QAction* miSettings = nullptr;
    QAction* miBestTimes = nullptr;
    std::unique_ptr<TOpenDialog> dlgOpenPicture;
    QMenu* Zoom1 = nullptr;
    std::array<QAction*, ZoomLevels.size()> FZoomItems{}; // miZoom25 to miZoom400
    QAction* miZoomFit = nullptr;
    QAction* miPreviousPicture = nullptr;
    QAction* miNextPicture = nullptr;
    QTimer* tmrTimePlayed = nullptr;
    std::array<TLabel*, 9> FLabels{}; // lblDisplay1 to lblDisplay9, as created

    std::unique_ptr<TPuzzle> FPuzzle;
    std::unique_ptr<TRecords> FRecords;
    TBackgroundSolver* FSolver = nullptr; // owned by the window
    quint64 FFewestMovesDeal = 0; // the deal FFewestPossible belongs to
    int FFewestPossible = 0; // of that deal; 0 until known
    qint32 FMouseX = 0;
    qint32 FMouseY = 0;
    QStringList FPictureList;
    std::array<TLabel*, 9> FDisplayLabels{};
    bool FShown = false;
    bool FFirstStart = false; // no settings file was there to read
};
