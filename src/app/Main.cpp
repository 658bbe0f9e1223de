// The main window: its parts and how they follow the game, its start and end.
#include "app/Main.h"

#include "app/BoardReader.h"
#include "app/CompletionBox.h"
#include "app/Puzzle.h"
#include "app/StatusOverlay.h"
#include "app/WindowPlacement.h"
#include "game/DistanceLeft.h"
#include "game/PlayController.h"
#include "settings/Settings.h"
#include "settings/SettingsLocation.h"

#include "platform/desktop/FrameExtents.h"
#include "platform/desktop/Screen.h"
#include "platform/formats/Thumbnails.h"
#include "platform/os/Exception.h"
#include "platform/os/PlayClock.h"
#include "platform/os/Random.h"
#include "platform/os/Trim.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/ImageControl.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/OpenDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLayout>
#include <QScopeGuard>
#include <QTimer>

#include <optional>

namespace {

// A hint found within this time needs no sign that it is on its way.
constexpr int HintMarkDelay = 100; // ms

} // namespace

TfrmMain::TfrmMain(TIniSettings& settings, const QStringList& arguments)
    : IniSettings(settings)
    , FSettings(new TSettings(settings, this))
    , FArguments(arguments)
{
    setObjectName(QStringLiteral("frmMain"));
    CreateComponents();
    Guarded([this] { FormCreate(); });
}

TfrmMain::~TfrmMain()
{
    Guarded([this] { FormDestroy(); });
}

void TfrmMain::GameActionsChanged(const TPlayController::TActions& actions)
{
    miRestart->setEnabled(actions.Restart);
    miUndo->setEnabled(actions.Undo);
    miRedo->setEnabled(actions.Redo);
    miHint->setEnabled(actions.Hint);
    miPeek->setEnabled(actions.Hint);
    miShowSolution->setEnabled(actions.Hint);
    miPause->setEnabled(actions.Pause);
    miPause->setChecked(actions.Paused);
    FPuzzle->View().SetCovered(actions.Paused);
}

void TfrmMain::HintPendingChanged(bool pending)
{
    // A hint found within a moment needs no sign that it is on its way; the
    // mark goes with the search, when the slide comes or it is abandoned.
    if (pending) {
        FHintMarkDelay->start();
        return;
    }
    FHintMarkDelay->stop();
    FOverlay->SetBusy(false);
    imgMain->unsetCursor();
}

void TfrmMain::CreateComponents()
{
    setWindowTitle(QStringLiteral("Tessivo 2.0"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::StrongFocus);

    FHintMarkDelay = new QTimer(this);
    FHintMarkDelay->setSingleShot(true);
    FHintMarkDelay->setInterval(HintMarkDelay);
    connect(FHintMarkDelay, &QTimer::timeout, this, [this] {
        FOverlay->SetBusy(true);
        imgMain->setCursor(Qt::BusyCursor);
    });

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
    imgMain->OnClick = [this] { Guarded([this] { imgMainClick(); }); };
    imgMain->OnResize = [this] { UpdateClientSize(); };
    imgMain->OnScaleChange = [this] { Guarded([this] { FPuzzle->View().DrawBoard(); }); };
    imgMain->OnFirstPaint = [this] {
        // What waited for the board to be on the screen: the icon for the
        // window manager, the search for the deal's fewest moves, and a fit
        // to the frame the window manager has now drawn.
        QApplication::setWindowIcon(ApplicationIcon());
        FController->BoardShown();
        FrameSettled();
    };

    FController = new TPlayController(
        PlayClock,
        [] {
            // The generator starts afresh from the clock for every deal.
            Randomize();
            return Random;
        },
        TPlayController::TPlayerFiles{RecordsFileName, SavedGameFileName,
                                      [] { return StartingFileBesideSettings(QStringLiteral("-records.json")); },
                                      [] { return StartingFileBesideSettings(QStringLiteral("-game.json")); },
                                      [] { return FallbackFileBesideSettings(QStringLiteral("-records.json")); },
                                      [] { return FallbackFileBesideSettings(QStringLiteral("-game.json")); }},
        this);
    TGameSession& session = FController->Session();
    FPuzzle = std::make_unique<TPuzzle>(session, imgMain);
    // Every deal has a code, to be shown and played again.
    session.SetSeededDeals(true);
    // What a screen reader reads of the board, and is told as it changes.
    FBoardReader = new TBoardReader(session, FPuzzle->View(), imgMain);
    FController->SetPictureLoader([this](const QString& fileName) { ShowPicture(fileName); });
    connect(FController, &TPlayController::PictureOpened, this, &TfrmMain::PictureOpened);
    connect(FController, &TPlayController::PictureChanged, FSettings, &TSettings::SetPicture);
    // A message waits until what told it is over, and the window is there
    // to show it over; so does the congratulation, which also waits for the
    // whole picture to be drawn.
    connect(
        FController, &TPlayController::Message, this, [](const QString& message) { ShowErrorBox(message); },
        Qt::QueuedConnection);
    connect(
        FController, &TPlayController::Completed, this,
        [this](const QString& timeText, qint32 moves, TRecordNews news) {
            ShowCompletionLine(moves, news);
            PuzzleCompleted(timeText, moves);
        },
        Qt::QueuedConnection);
    connect(FController, &TPlayController::ActionsChanged, this, &TfrmMain::GameActionsChanged);
    connect(FController, &TPlayController::HintPendingChanged, this, &TfrmMain::HintPendingChanged);
    connect(FController, &TPlayController::HintSliding, FBoardReader, &TBoardReader::HintComing);

    FOverlay = new TStatusOverlay(IniSettings, session, FClient);
    FDistance = new TDistanceLeft(this);
    connect(&session, &TGameSession::Dealt, FDistance, &TDistanceLeft::Forget);
    connect(&session, &TGameSession::Changed, this, &TfrmMain::FollowDistance);
    connect(&session, &TGameSession::Dealt, this, &TfrmMain::FollowDistance);
    connect(FDistance, &TDistanceLeft::Changed, this, &TfrmMain::FollowDistance);
    // What shows the settings follows them as they change.
    connect(FSettings, &TSettings::Changed, this, &TfrmMain::SettingsChanged);
    // A click on the status overlay acts as one on the board.
    FOverlay->OnClick = [this] { Guarded([this] { imgMainClick(); }); };
    FOverlay->OnResize = [this] { UpdateClientSize(); };

    CreateMenu();
    dlgOpenPicture = std::make_unique<TOpenDialog>(this);
    //: A kind of file the open dialog lists, as are the three that follow.
    dlgOpenPicture->SetFilter(tr("All picture files") + QStringLiteral("|*.bmp;*.jpg;*.jpe;*.jpeg|")
                              + tr("Bitmap files") + QStringLiteral("|*.bmp|") + tr("JPEG files")
                              + QStringLiteral("|*.jpg;*.jpe;*.jpeg|") + tr("All files") + QStringLiteral("|*.*"));
    dlgOpenPicture->SetPreviewMaker(MakeThumbnail);
    FBrowser.OnListed = [this](bool several) {
        miPreviousPicture->setEnabled(several);
        miNextPicture->setEnabled(several);
    };

    UpdateClientSize();
    GameActionsChanged(FController->Actions());
}

void TfrmMain::FormCreate()
{
    FBrowser.Clear();
    FFirstStart = !QFileInfo(SettingsFileToLoad()).isFile();
    FSettings->Load(PrimaryScreenSize());
    // "--" ends the options, so that a picture whose name begins with "-"
    // can be named after it. The picture is the first argument that is no
    // option.
    QString picture;
    bool named = false;
    bool options = true;
    for (qsizetype i = 0; i < FArguments.size(); ++i) {
        if (options && FArguments[i] == QLatin1String("--"))
            options = false;
        else if (options && IsDealOption(FArguments[i]))
            TakeDealOption(i);
        else if (!named) {
            picture = FArguments[i];
            named = true;
        }
    }
    TPicturePlace place = FBrowser.Start(named ? Trim(picture) : IniSettings.PictureFile);
    const QString samples = InstalledDataFolder(QStringLiteral("pictures"));
    if (place.Name.isEmpty() && !samples.isEmpty()) {
        // Nothing named and nothing here: an installed game starts on its
        // sample pictures, and browses them, as long as it has some.
        const QString here = place.Folder;
        place = FBrowser.Start(samples);
        if (place.Name.isEmpty())
            place = FBrowser.Start(here);
    }
    // The picture remembered stays the current one whether or not it opens.
    FController->SetPicture(place.Folder, place.Name);
    move(IniSettings.XPos, IniSettings.YPos);
    UpdateClientSize();
    setAcceptDrops(true);
}

void TfrmMain::FormShow()
{
    // The stored corner is the frame's, placed once the window has the size
    // of its picture, whether or not the picture opens.
    const auto placeFrame = qScopeGuard([this] {
        MoveFrameTo(this,
                    FramePositionOnScreen(*this, QPoint(IniSettings.XPos, IniSettings.YPos), IniSettings.Fit, FFrame));
    });
    // A first start fits a picture too large for the screen to it; one that
    // fits starts at 100 % as always.
    if (FFirstStart)
        FSettings->SetZoom(IniSettings.Zoom, true);
    // Only a window fitted to the screen needs its frame before it is shown,
    // to be whole in the work area from its very first showing; it is asked
    // for before anything is fitted.
    if (IniSettings.Fit)
        FFrame.Announced = AnnouncedFrameExtents(this);
    SetZoom(IniSettings.Zoom);
    std::exception_ptr failure;
    try {
        OpenPicture(FController->PicturePath() + FController->PictureFile());
        if (FDealRequested)
            PlayDealRequest(FDealRequest);
    } catch (...) {
        failure = std::current_exception();
    }
    if (FFirstStart && !FPuzzle->View().Fitted()) {
        FSettings->SetZoom(IniSettings.Zoom, false);
        ApplySettings(); // the same view: nothing is drawn again
    }
    if (failure)
        std::rethrow_exception(failure);
}

void TfrmMain::FormDestroy()
{
    // Where the platform does not tell the window's place, the stored one
    // stays exactly as it was read.
    if (PlatformTellsWindowPlace())
        FSettings->SetPosition(x(), y());
    // Every failure of the end is told: the game that could not be kept
    // and the settings that could not be saved alike.
    QStringList failures;
    const auto attempt = [&failures](const std::function<void()>& write) {
        try {
            write();
        } catch (const Exception& error) {
            failures << error.Message();
        }
    };
    attempt([this] { FController->KeepGame(IniSettings.KeepGame); });
    attempt([this] { FSettings->Save(); });
    FPuzzle.reset();
    FBrowser.Clear();
    if (!failures.isEmpty())
        throw Exception(failures.join(QStringLiteral("\n\n")));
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
    if (message)
        QTimer::singleShot(0, this, [text = *message] { ShowErrorBox(text); });
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    // A completion message may still be open; closing this window ends the
    // game all the same.
    QCoreApplication::quit();
}

void TfrmMain::SettingsChanged()
{
    const TIniSettings& settings = FSettings->Values();
    miKeepGame->setChecked(settings.KeepGame);
    miAnimate->setChecked(settings.Animate);
    miContrast->setChecked(settings.Contrast);
    miShowDistance->setChecked(settings.Distance);
    FollowDistance();
    FController->SetKeeping(settings.KeepGame);
    if (FPuzzle) {
        // A kept game taken up in place of the deal needs the whole picture.
        FPuzzle->View().KeepPictureApart(settings.KeepGame);
        FPuzzle->View().SetAnimate(settings.Animate);
        FPuzzle->View().SetHighVisibility(settings.Contrast);
    }
    FOverlay->SetHighVisibility(settings.Contrast);
    CheckZoomItem();
}

void TfrmMain::FollowDistance()
{
    if (!FPuzzle || !FDistance)
        return;
    const TGameSession& session = FController->Session();
    if (!IniSettings.Distance || !session.Playing() || session.Board().CellCount() > 16) {
        FOverlay->SetLine(QString());
        return;
    }
    FDistance->Follow(session.Board());
    const std::optional<int> distance = FDistance->Distance();
    //: Below the time and moves: the fewest moves that still solve the board; "..." while it is worked out.
    FOverlay->SetLine(tr("Fewest moves left: %1").arg(distance ? QString::number(*distance) : QStringLiteral("...")));
}

void TfrmMain::PuzzleCompleted(const QString& timeText, qint32 moves)
{
    // Gliding tiles arrive first, and the picture is whole.
    if (FPuzzle && FPuzzle->View().Gliding()) {
        auto* arrival = new QTimer(this);
        arrival->setSingleShot(true);
        const auto show = [arrival, timeText, moves] {
            arrival->disconnect();
            arrival->deleteLater();
            ShowCompletionBox(timeText, moves);
        };
        connect(&FPuzzle->View(), &TBoardView::Still, arrival, show);
        connect(arrival, &QTimer::timeout, this, show);
        arrival->start(4 * TBoardView::GlideTime);
        return;
    }
    ShowCompletionBox(timeText, moves);
}
