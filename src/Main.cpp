// The main window: its parts, its start and end, and the player's input.
#include "Main.h"

#include "BackgroundSolver.h"
#include "BestTimesDialog.h"
#include "CompletionBox.h"
#include "HelpAbout.h"
#include "Puzzle.h"
#include "Records.h"
#include "Settings.h"
#include "SettingsDialog.h"
#include "core/Zoom.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/ImageControl.h"
#include "platform/Label.h"
#include "platform/MessageBox.h"
#include "platform/OpenDialog.h"
#include "platform/Screen.h"
#include "platform/SystemColors.h"
#include "platform/Trim.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

namespace {

// The direction a key gives: the arrows, and 8, 2, 4 and 6 of the numeric pad
// with Num Lock on (with it off the pad sends arrows). The digits of the main
// keyboard give none.
std::optional<TDirection> DirectionForKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    switch (key) {
    case Qt::Key_Up: return sdUp;
    case Qt::Key_Down: return sdDown;
    case Qt::Key_Left: return sdLeft;
    case Qt::Key_Right: return sdRight;
    case Qt::Key_8: return keypad ? std::optional(sdUp) : std::nullopt;
    case Qt::Key_2: return keypad ? std::optional(sdDown) : std::nullopt;
    case Qt::Key_4: return keypad ? std::optional(sdLeft) : std::nullopt;
    case Qt::Key_6: return keypad ? std::optional(sdRight) : std::nullopt;
    default: return std::nullopt;
    }
}

// The first local file among dropped addresses, or an empty text.
QString FirstLocalFile(const QMimeData* data)
{
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                return url.toLocalFile();
    return QString();
}

} // namespace

TfrmMain::TfrmMain(const QStringList& arguments) : FArguments(arguments)
{
    setObjectName(QStringLiteral("frmMain"));
    CreateComponents();
    Guarded([this] { FormCreate(); });
}

TfrmMain::~TfrmMain()
{
    Guarded([this] { FormDestroy(); });
}

QAction* TfrmMain::AddMenuItem(QMenu* menu, const char* name, const QString& caption, int tag,
                               void (TfrmMain::*handler)(QAction*))
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setData(tag);
    connect(item, &QAction::triggered, this,
            [this, item, handler] { Handle([this, item, handler] { (this->*handler)(item); }); });
    return item;
}

void TfrmMain::Handle(const std::function<void()>& handler)
{
    Guarded(handler);
    FollowBoard();
    UpdateGameItems();
}

void TfrmMain::FollowBoard()
{
    if (!FPuzzle)
        return;
    FSolver->KeepHintFor(FPuzzle->Board());
    // Until the window first shows, the machine's time goes to showing it.
    if (imgMain->Painted() && FPuzzle->CanRestart() && FPuzzle->DealNumber() != FFewestMovesDeal) {
        FFewestMovesDeal = FPuzzle->DealNumber();
        FFewestPossible = 0;
        FSolver->FindFewestMoves(FPuzzle->DealtBoard(), [this](int moves) { FFewestPossible = moves; });
    }
}

void TfrmMain::UpdateGameItems()
{
    const bool puzzle = FPuzzle != nullptr;
    miRestart->setEnabled(puzzle && FPuzzle->CanRestart());
    miUndo->setEnabled(puzzle && FPuzzle->CanUndo());
    miRedo->setEnabled(puzzle && FPuzzle->CanRedo());
    miHint->setEnabled(puzzle && FPuzzle->Playing());
}

void TfrmMain::CreateComponents()
{
    setWindowTitle(QStringLiteral("Tessivo 2.0"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::StrongFocus);

    FSolver = new TBackgroundSolver(this);

    FClient = new QWidget(this);
    FClient->setObjectName(QStringLiteral("client"));
    FClient->setAutoFillBackground(true);
    FClient->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(FClient);
    // The window always takes the size its contents ask for.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    imgMain = new TImage(FClient);
    imgMain->setObjectName(QStringLiteral("imgMain"));
    imgMain->setGeometry(0, 0, 162, 145);
    imgMain->OnMouseMove = [this](int x, int y) { Guarded([=, this] { imgMainMouseMove(x, y); }); };
    imgMain->OnClick = [this] { Handle([this] { imgMainClick(); }); };
    imgMain->OnResize = [this] { UpdateClientSize(); };
    imgMain->OnScaleChange = [this] { Guarded([this] { FPuzzle->Redraw(); }); };
    imgMain->OnFirstPaint = [this] {
        // What waited for the board to be on the screen: the icon for the
        // window manager, and the search for the deal's fewest moves.
        QApplication::setWindowIcon(ApplicationIcon());
        FollowBoard();
    };

    // Created in this order, so the centre label is painted last, on top.
    for (int number : {1, 2, 3, 4, 6, 7, 8, 9, 5}) {
        TLabel* label = new TLabel(FClient);
        label->setObjectName(QStringLiteral("lblDisplay%1").arg(number));
        label->SetFontColor(ColorToRGB(number == 5 ? clWindow : clWindowText));
        label->move(8, 8 * number);
        label->SetCaption(label->objectName());
        label->OnClick = [this] { Handle([this] { lblDisplay1Click(); }); };
        FLabels[size_t(number - 1)] = label;
    }

    QMenuBar* menuMain = menuBar();
    menuMain->setObjectName(QStringLiteral("menuMain"));
    miGame = menuMain->addMenu(QStringLiteral("&Game"));
    miGame->setObjectName(QStringLiteral("miGame"));
    miNewGame = AddMenuItem(miGame, "miNewGame", QStringLiteral("&New game"), 0, &TfrmMain::miNewGameClick);
    miNewGame->setShortcut(QKeySequence(Qt::Key_F2));
    // Added to the game's own items; their access keys leave N, O, S and E
    // to those.
    miRestart = AddMenuItem(miGame, "miRestart", QStringLiteral("Res&tart"), 0, &TfrmMain::miRestartClick);
    miRestart->setShortcut(QKeySequence(Qt::Key_F5));
    miUndo = AddMenuItem(miGame, "miUndo", QStringLiteral("&Undo"), 0, &TfrmMain::miUndoClick);
    miUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    miRedo = AddMenuItem(miGame, "miRedo", QStringLiteral("&Redo"), 0, &TfrmMain::miRedoClick);
    miRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    miHint = AddMenuItem(miGame, "miHint", QStringLiteral("&Hint"), 0, &TfrmMain::miHintClick);
    miHint->setShortcut(QKeySequence(Qt::Key_H));
    miOpen = AddMenuItem(miGame, "miOpen", QStringLiteral("&Open picture"), 0, &TfrmMain::miOpenClick);
    miOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    miPreviousPicture = AddMenuItem(miGame, "miPreviousPicture", QStringLiteral("Previous picture"), 0,
                                    &TfrmMain::miPreviousPictureClick);
    miPreviousPicture->setShortcut(QKeySequence(Qt::Key_PageUp));
    miPreviousPicture->setEnabled(false);
    miNextPicture = AddMenuItem(miGame, "miNextPicture", QStringLiteral("Next picture"), 1,
                                &TfrmMain::miPreviousPictureClick);
    miNextPicture->setShortcut(QKeySequence(Qt::Key_PageDown));
    miNextPicture->setEnabled(false);
    miSettings = AddMenuItem(miGame, "miSettings", QStringLiteral("&Settings"), 0, &TfrmMain::miSettingsClick);
    miBestTimes = AddMenuItem(miGame, "miBestTimes", QStringLiteral("&Best times..."), 0, &TfrmMain::miBestTimesClick);
    miBestTimes->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    miDummy = miGame->addSeparator();
    miDummy->setObjectName(QStringLiteral("miDummy"));
    miExit = AddMenuItem(miGame, "miExit", QStringLiteral("&Exit"), 0, &TfrmMain::miExitClick);

    Zoom1 = menuMain->addMenu(QStringLiteral("&Zoom"));
    Zoom1->setObjectName(QStringLiteral("Zoom1"));
    // "25%" to "400%", named miZoom25 to miZoom400, tagged with their index.
    for (const TZoomLevel& level : ZoomLevels) {
        const QByteArray name = "miZoom" + QByteArray::number(level.Percentage);
        QAction* item = AddMenuItem(Zoom1, name.constData(), QStringLiteral("%1%").arg(level.Percentage), level.Index,
                                    &TfrmMain::miZoom100Click);
        item->setCheckable(true);
        FZoomItems[size_t(level.Index)] = item;
    }
    miZoomFit = AddMenuItem(Zoom1, "miZoomFit", QStringLiteral("&Fit to screen"), 0, &TfrmMain::miZoomFitClick);
    miZoomFit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    miZoomFit->setCheckable(true);

    miHelp = menuMain->addMenu(QStringLiteral("&Help"));
    miHelp->setObjectName(QStringLiteral("miHelp"));
    miAbout = AddMenuItem(miHelp, "miAbout", QStringLiteral("&About"), 0, &TfrmMain::miAboutClick);

    dlgOpenPicture = std::make_unique<TOpenDialog>(this);
    dlgOpenPicture->SetFilter(QStringLiteral(
        "All picture files|*.bmp;*.jpg;*.jpe;*.jpeg|Bitmap files|*.bmp|JPEG files|*.jpg;*.jpe;*.jpeg|All files|*.*"));

    tmrTimePlayed = new QTimer(this);
    tmrTimePlayed->setObjectName(QStringLiteral("tmrTimePlayed"));
    tmrTimePlayed->setInterval(1000);
    connect(tmrTimePlayed, &QTimer::timeout, this, [this] { Guarded([this] { tmrTimePlayedTimer(); }); });

    UpdateClientSize();
    UpdateGameItems();
}

void TfrmMain::UpdateClientSize()
{
    if (!FClient)
        return;
    // The client area takes the extent of what it holds: the board image, or
    // the status labels where they reach further. The whole window is at
    // least 64 x 64 pixels.
    QRect extent = imgMain->geometry();
    for (TLabel* label : FLabels)
        if (label)
            extent |= label->geometry();
    const int menuHeight = menuBar()->heightForWidth(std::max(extent.right() + 1, MinimumWindowSide));
    const int width = std::max(extent.right() + 1, MinimumWindowSide);
    const int height = std::max(extent.bottom() + 1, MinimumWindowSide - std::max(menuHeight, 0));
    FClient->setFixedSize(width, height);
}

void TfrmMain::FormCreate()
{
    FPuzzle = std::make_unique<TPuzzle>(imgMain);
    FPuzzle->OnCompleted = [this](const QString& timeText, qint32 moves) { PuzzleCompleted(timeText, moves); };
    FPictureList.clear();
    FFirstStart = !QFileInfo(SettingsFileToLoad()).isFile();
    LoadSettings();
    if (!FArguments.isEmpty())
        IniSettings.PictureFile = Trim(FArguments.constFirst());
    UpdatePictureList(QString());
    const QString samples = InstalledDataFolder(QStringLiteral("pictures"));
    if (IniSettings.PictureFile.isEmpty() && !samples.isEmpty()) {
        // Nothing named and nothing here: an installed game starts on its
        // sample pictures, and browses them, as long as it has some.
        const QString here = IniSettings.PicturePath;
        UpdatePictureList(samples);
        if (IniSettings.PictureFile.isEmpty())
            UpdatePictureList(here);
    }
    move(IniSettings.XPos, IniSettings.YPos);
    ArrangeDisplayLabels();
    setAcceptDrops(true);
}

void TfrmMain::FormShow()
{
    // The stored corner is the frame's, placed once the window has the size
    // of its picture, whether or not the picture opens.
    const auto placeFrame = qScopeGuard([this] { MoveFrameTo(this, FramePositionOnScreen()); });
    // A first start fits a picture too large for the screen to it; one that
    // fits starts at 100 % as always.
    if (FFirstStart)
        IniSettings.Fit = 1;
    SetZoom(IniSettings.Zoom);
    std::exception_ptr failure;
    try {
        OpenPicture(IniSettings.PicturePath + IniSettings.PictureFile);
    } catch (...) {
        failure = std::current_exception();
    }
    if (FFirstStart && !FPuzzle->Fitted()) {
        IniSettings.Fit = 0;
        CheckZoomItem();
        ApplySettings(); // the same view: nothing is drawn again
    }
    if (failure)
        std::rethrow_exception(failure);
}

QPoint TfrmMain::FramePositionOnScreen()
{
    const QPoint stored(IniSettings.XPos, IniSettings.YPos);
    const QScreen* shownOn = screen();
    if (IniSettings.Fit != 1 || !shownOn)
        return stored;
    // A window fitted to the screen is seen whole: with the frame a window
    // manager usually draws, it is moved up and left as far as it must.
    if (QLayout* windowLayout = layout())
        windowLayout->activate();
    const QRect available = shownOn->availableGeometry();
    const QSize frame = size() + QSize(2 * AssumedFrameSide, AssumedTitleBar + AssumedFrameSide);
    return QPoint(std::max(available.left(), std::min(stored.x(), available.right() + 1 - frame.width())),
                  std::max(available.top(), std::min(stored.y(), available.bottom() + 1 - frame.height())));
}

void TfrmMain::FormDestroy()
{
    IniSettings.XPos = x();
    IniSettings.YPos = y();
    SaveSettings();
    FPuzzle.reset();
    FPictureList.clear();
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Restoring a minimised window shows it again; the game starts only once.
    if (FShown)
        return;
    FShown = true;
    // The game is set up before the window first appears, so it appears at
    // its size; an error on the way is shown once the window is there.
    const std::optional<QString> message = RunCatching([this] { FormShow(); });
    FollowBoard();
    UpdateGameItems();
    if (message)
        QTimer::singleShot(0, this, [text = *message] { ShowErrorBox(text); });
}

void TfrmMain::keyPressEvent(QKeyEvent* event)
{
    // The menu's shortcuts belong to the menu, also while their item is
    // disabled: such a key does nothing at all.
    const QKeySequence pressed(event->keyCombination());
    for (const QMenu* menu : {miGame, Zoom1})
        for (const QAction* item : menu->actions())
            if (item->shortcuts().contains(pressed))
                return;
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    Handle([=, this] { FormKeyDown(key, modifiers); });
    QMainWindow::keyPressEvent(event);
}

void TfrmMain::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (const std::optional<TDirection> direction = DirectionForKey(key, modifiers))
        FPuzzle->SlideTile(*direction);
    if (IniSettings.ShowMoves == 1)
        UpdateDisplay();
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    // A completion message may still be open; closing this window ends the
    // game all the same.
    QCoreApplication::quit();
}

void TfrmMain::imgMainMouseMove(int x, int y)
{
    FMouseX = x;
    FMouseY = y;
}

void TfrmMain::imgMainClick()
{
    // A click carries no position: it acts where the pointer was last seen
    // over the board image.
    FPuzzle->ClickAt(FMouseX, FMouseY);
    if (IniSettings.ShowMoves == 1)
        UpdateDisplay();
}

void TfrmMain::lblDisplay1Click()
{
    imgMainClick();
}

void TfrmMain::miNewGameClick(QAction*)
{
    FPuzzle->NewGame();
    UpdateDisplay();
}

// Restart, Undo and Redo move tiles as slides do, and refresh the status as
// a slide does.
void TfrmMain::miRestartClick(QAction*)
{
    if (!FPuzzle->CanRestart())
        return;
    FPuzzle->Restart();
    if (IniSettings.ShowMoves == 1)
        UpdateDisplay();
}

void TfrmMain::miUndoClick(QAction*)
{
    if (FPuzzle->Undo() && IniSettings.ShowMoves == 1)
        UpdateDisplay();
}

void TfrmMain::miRedoClick(QAction*)
{
    if (FPuzzle->Redo() && IniSettings.ShowMoves == 1)
        UpdateDisplay();
}

void TfrmMain::miHintClick(QAction*)
{
    // One search at a time: a second hint while it runs asks nothing more.
    if (!FPuzzle->Playing() || FSolver->HintPending())
        return;
    FSolver->FindHint(FPuzzle->Board(), [this](TDirection slide) { Handle([=, this] { HintFound(slide); }); });
}

void TfrmMain::HintFound(TDirection slide)
{
    // A hint is a slide like any other, made for the player.
    if (FPuzzle->HintSlide(slide) && IniSettings.ShowMoves == 1)
        UpdateDisplay();
}

void TfrmMain::PuzzleCompleted(const QString& timeText, qint32 moves)
{
    // The items show the ended game while the message is open, and the
    // records are written before it: the player may well quit from there.
    UpdateGameItems();
    Guarded([this, moves] { AddToRecords(moves); });
    ShowCompletionBox(timeText, moves);
}

TRecords& TfrmMain::Records()
{
    if (!FRecords)
        FRecords = std::make_unique<TRecords>(RecordsFileName());
    const QString damaged = FRecords->Load();
    if (!damaged.isEmpty())
        ShowErrorBox(damaged);
    return *FRecords;
}

void TfrmMain::AddToRecords(qint32 moves)
{
    TCompletedGame game;
    game.Picture = IniSettings.PictureFile;
    game.Columns = FPuzzle->Board().Columns();
    game.Rows = FPuzzle->Board().Rows();
    game.Seconds = FPuzzle->SecondsPlayed();
    game.Moves = moves;
    game.Helped = FPuzzle->Helped();
    if (FFewestMovesDeal == FPuzzle->DealNumber())
        game.FewestPossible = FFewestPossible;
    game.When = QDateTime::currentDateTime();
    Records().Add(game);
}

void TfrmMain::miBestTimesClick(QAction*)
{
    TfrmBestTimes dialog(Records(), IniSettings.PictureFile, this);
    dialog.exec();
}

void TfrmMain::miExitClick(QAction*)
{
    close();
}

void TfrmMain::miSettingsClick(QAction*)
{
    const auto dialog = std::make_unique<TfrmSettings>();
    if (dialog->exec() == QDialog::Accepted)
        ApplySettings();
}

void TfrmMain::miAboutClick(QAction*)
{
    const auto dialog = std::make_unique<TfrmHelpAbout>();
    dialog->exec();
}

void TfrmMain::miZoom100Click(QAction* sender)
{
    // A fixed zoom ends fit to screen.
    const quint8 previousFit = IniSettings.Fit;
    IniSettings.Fit = 0;
    try {
        SetZoom(sender->data().toInt());
    } catch (...) {
        IniSettings.Fit = previousFit;
        CheckZoomItem();
        throw;
    }
}

void TfrmMain::miZoomFitClick(QAction*)
{
    const quint8 previousFit = IniSettings.Fit;
    IniSettings.Fit = 1;
    CheckZoomItem();
    try {
        ApplySettings();
    } catch (...) {
        IniSettings.Fit = previousFit;
        CheckZoomItem();
        throw;
    }
    KeepOnScreen();
}

void TfrmMain::CheckZoomItem()
{
    // One check mark among the six: the zoom, or fit to screen.
    for (QAction* item : FZoomItems)
        item->setChecked(IniSettings.Fit != 1 && item->data().toInt() == IniSettings.Zoom);
    miZoomFit->setChecked(IniSettings.Fit == 1);
}

void TfrmMain::SetZoom(int zoom)
{
    const quint8 previous = IniSettings.Zoom;
    IniSettings.Zoom = quint8(zoom);
    CheckZoomItem();
    try {
        ApplySettings();
    } catch (...) {
        // A zoom the picture is too large for changes nothing: the menu and
        // the settings keep the zoom the board still shows.
        IniSettings.Zoom = previous;
        CheckZoomItem();
        throw;
    }
}

void TfrmMain::ApplySettings()
{
    // The grid sizes become highest indexes in 8-bit arithmetic: 0 columns
    // arrive as 255, and the puzzle bounds what it is given.
    FPuzzle->SetOptions(quint8(IniSettings.XGrid - 1), quint8(IniSettings.YGrid - 1), IniSettings.BorderSize,
                        IniSettings.Zoom, IniSettings.ShowGrid == 1, IniSettings.ShowNumbers == 1, FitOptions());
    UpdateDisplay();
}

TPuzzle::TFit TfrmMain::FitOptions() const
{
    if (IniSettings.Fit != 1)
        return TPuzzle::TFit{};
    // The room of the screen the window is on, less what the window adds
    // around the board. Until the window manager has framed the window its
    // frame is not known, and a usual one is assumed.
    const QScreen* shownOn = screen();
    const QRect available = shownOn ? shownOn->availableGeometry() : QRect(QPoint(0, 0), PrimaryScreenSize());
    TWindowChrome chrome;
    const QRect frame = frameGeometry(), client = geometry();
    if (isVisible()) {
        chrome = TWindowChrome{client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                               frame.bottom() - client.bottom(), 0};
    } else {
        chrome = TWindowChrome{AssumedFrameSide, AssumedTitleBar, AssumedFrameSide, AssumedFrameSide, 0};
    }
    chrome.MenuHeight = menuBar()->sizeHint().height();
    const TSize room = BoardRoom(TSize{available.width(), available.height()}, chrome);
    // A board narrower than the menu wraps the menu into more rows.
    if (FPuzzle && !FPuzzle->Picture().Empty()) {
        const TSize board = FittedBoardSize(TSize{FPuzzle->Picture().Width(), FPuzzle->Picture().Height()}, room);
        const int menuHeight = menuBar()->heightForWidth(std::max(board.Width, MinimumWindowSide));
        if (menuHeight > chrome.MenuHeight) {
            chrome.MenuHeight = menuHeight;
            return TPuzzle::TFit{true, BoardRoom(TSize{available.width(), available.height()}, chrome)};
        }
    }
    return TPuzzle::TFit{true, room};
}

void TfrmMain::KeepOnScreen()
{
    // A window fitted to the screen is moved, if need be, to be seen whole.
    if (!isVisible() || IniSettings.Fit != 1 || !screen())
        return;
    if (QLayout* windowLayout = layout())
        windowLayout->activate();
    const QRect available = screen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveRight(std::min(frame.right(), available.right()));
    frame.moveBottom(std::min(frame.bottom(), available.bottom()));
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    if (frame.topLeft() != frameGeometry().topLeft())
        move(frame.topLeft());
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    if (!FirstLocalFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfrmMain::dragMoveEvent(QDragMoveEvent* event)
{
    if (!FirstLocalFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event)
{
    const QString fileName = FirstLocalFile(event->mimeData());
    if (fileName.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over, so that the program the file came from
    // is not kept waiting while the picture loads or an error is shown.
    QTimer::singleShot(0, this, [this, fileName] { Handle([this, fileName] { WMDropFiles(fileName); }); });
}
