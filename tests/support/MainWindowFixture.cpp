/*
 * Gives a test a running main window whose surroundings are its own: a temporary program folder, a
 * configuration folder, a screen size, a clock and a random seed. The constructor swaps these
 * process-wide settings in and the destructor puts them back, so two fixtures must not live at
 * once. Start builds the window, and the helpers that look up components, click or press keys work
 * on that window, so they need a Start before them and no Stop since.
 */
#include "MainWindowFixture.h"

#include "PuzzleFixture.h"

#include "app/Puzzle.h"
#include "app/StatusOverlay.h"
#include "platform/desktop/Screen.h"
#include "platform/os/Clock.h"
#include "platform/os/PlayClock.h"
#include "platform/os/Random.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ImageControl.h"
#include "platform/widgets/OpenDialog.h"
#include "settings/Settings.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

// Must be called before the step that opens the dialog. That step blocks in the dialog's own event
// loop, and the zero timer fires there; `act` is copied because it runs after this function has
// returned.
void AnswerModal(std::function<void(QWidget*)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            QTest::qFail("no dialog open", __FILE__, __LINE__);
            return;
        }
        act(dialog);
    });
}

TOpenDialogAnswer::TOpenDialogAnswer(const QString& answer)
{
    TOpenDialog::SetHookForTesting([this, answer](const TOpenDialog& dialog) {
        ++FShown;
        // Overwritten each time, so these tell of the last dialog while FShown counts them all.
        FInitialDir = dialog.InitialDir();
        FOfferedName = dialog.FileName();
        FFilters = dialog.NameFilters();
        return answer;
    });
}

TOpenDialogAnswer::~TOpenDialogAnswer()
{
    // The hook holds a pointer to this object and must not outlive it.
    TOpenDialog::SetHookForTesting({});
}

TMainWindowFixture::TMainWindowFixture() : FOldCurrent(QDir::currentPath())
{
    QApplication::setFont(DefaultUIFont());
    SetProgramFilePathForTesting(FFolder.filePath(QStringLiteral("tessivo2")));
    // The player's own configuration folder is the test's too: what the game
    // finds or leaves there is never the real player's.
    FOldConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ConfigHome()));
    SetPrimaryScreenSizeForTesting(QSize(1920, 1080));
    // The clock counts in days, hence the division: SetSeconds(43200) gives 46000.5. FSeconds is
    // read at each call, so a new value takes effect at once.
    SetClockForTesting([this] { return 46000.0 + FSeconds / 86400.0; });
    SetPlayClockForTesting([this] { return 46000.0 + FSeconds / 86400.0; });
    SetRandomSeedForTesting([this] { return FSeed; });
    // The folder has to exist before it can become the current one.
    QDir(FFolder.path()).mkdir(QStringLiteral("pictures"));
    QDir::setCurrent(PictureFolder());
}

TMainWindowFixture::~TMainWindowFixture()
{
    // The window closes first, while the test's clock, seed and folders are still in place. The
    // current folder then leaves the temporary one before FFolder, destroyed after this body,
    // removes it.
    Stop();
    QDir::setCurrent(FOldCurrent);
    SetProgramFilePathForTesting(QString());
    // Null means the variable was not set at all; one set to an empty text is put back as such.
    if (FOldConfigHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", FOldConfigHome);
    SetPrimaryScreenSizeForTesting(std::nullopt);
    SetClockForTesting({});
    SetPlayClockForTesting({});
    SetRandomSeedForTesting({});
}

QString TMainWindowFixture::AddPicture(const QString& name, int width, int height)
{
    const QString path = PictureFolder() + name;
    if (!WriteBmp24(path, PatternImage(width, height)))
        QTest::qFail("could not write a test picture", __FILE__, __LINE__);
    return path;
}

void TMainWindowFixture::WriteSettings(const QByteArray& text)
{
    WriteWholeFile(SettingsPath(), text);
}

TfrmMain& TMainWindowFixture::Start(const QStringList& arguments)
{
    FWindow = std::make_unique<TfrmMain>(FSettings, arguments);
    FWindow->show();
    FWindow->activateWindow();
    if (!QTest::qWaitForWindowExposed(FWindow.get()))
        QTest::qFail("the window did not show", __FILE__, __LINE__);
    return *FWindow;
}

void TMainWindowFixture::Stop()
{
    // Lets the destructor call this after a test has already stopped the window.
    if (!FWindow)
        return;
    FWindow->close();
    FWindow.reset();
}

TImage& TMainWindowFixture::Image()
{
    return *FWindow->findChild<TImage*>(QStringLiteral("imgMain"));
}

TStatusOverlay& TMainWindowFixture::Overlay()
{
    return *FWindow->findChild<TStatusOverlay*>();
}

QAction& TMainWindowFixture::Item(const char* name)
{
    QAction* item = FWindow->findChild<QAction*>(QLatin1String(name));
    if (!item)
        QTest::qFail("no such menu item", __FILE__, __LINE__);
    return *item;
}

QPoint TMainWindowFixture::Blank() const
{
    return BlankCell(FWindow->Puzzle());
}

int TMainWindowFixture::PlayRoundTheLoop()
{
    const Qt::Key loop[] = {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left};
    int slides = 0;
    // A key that slides nothing adds 0, so the walk may start from any corner. The positions
    // reachable on a 2 x 2 board form one cycle of 12, so going round in one direction meets them
    // all well within 100 keys.
    for (int i = 0; FWindow->Puzzle().Session().Playing() && i < 100; ++i) {
        const int before = FWindow->Puzzle().Session().Moves();
        QTest::keyClick(FWindow.get(), loop[i % 4]);
        slides += FWindow->Puzzle().Session().Moves() - before;
    }
    return slides;
}

void TMainWindowFixture::ClickCell(int col, int row)
{
    const QPoint at = CellCentre(FWindow->Puzzle(), col, row);
    // mouseClick sends only a press and a release, so the move is sent separately.
    QTest::mouseMove(&Image(), at);
    QTest::mouseClick(&Image(), Qt::LeftButton, Qt::NoModifier, at);
}
