// The hint as the player gets it on a position they have paused on: the
// real window deals (Game > New game), the board stands still for a while
// with the event loop running, as the player looks at it, then H is pressed,
// and the time runs from the key to the moment the board image has painted
// the slide and the program is back in its event loop.
//   hint_probe <picture> <deals> [pause ms] [key|action]
// "key" (the default on X) sends H through the X server, as a keyboard
// does; "action" triggers Game > Hint (the only way on platforms without a
// display). The window reads the settings file beside the program
// (<program>.ini); bench/run starts a copy of this probe in a folder with a
// 4 x 4 one, and points XDG_CACHE_HOME at a folder that holds the solver's
// tables. The probe waits for the tables to be ready before the first deal
// it measures.
// Prints one line per deal, the milliseconds from the key to the slide
// painted (-1 where no slide came within ten seconds), then a line "# "
// with the way the key was sent.
#include "app/Main.h"
#include "app/Puzzle.h"
#include "core/solver/SolverTables.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ImageControl.h"
#include "settings/Settings.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#ifdef TESSIVO_PROBE_X11
#include <X11/Xlib.h>
#include <X11/keysym.h>
#endif

namespace {

// How long a slide may take before the deal counts as one without a hint.
constexpr int HintTimeoutMs = 10000;
// How long the solver's tables may take to be ready (built where the cache
// folder has none).
constexpr int TablesTimeoutMs = 300000;

#ifdef TESSIVO_PROBE_X11
// Presses and releases a key on the window through the X server: the toolkit
// takes it as it takes the keyboard's, through its shortcuts.
class TXKeyboard {
    Display* FDisplay = XOpenDisplay(nullptr);

public:
    TXKeyboard() = default;
    TXKeyboard(const TXKeyboard&) = delete;
    TXKeyboard& operator=(const TXKeyboard&) = delete;
    ~TXKeyboard()
    {
        if (FDisplay)
            XCloseDisplay(FDisplay);
    }
    bool Open() const { return FDisplay != nullptr; }

    void Press(unsigned long window, KeySym symbol)
    {
        XKeyEvent key{};
        key.display = FDisplay;
        key.window = window;
        key.root = DefaultRootWindow(FDisplay);
        key.subwindow = None;
        key.time = CurrentTime;
        key.x = key.y = key.x_root = key.y_root = 1;
        key.same_screen = True;
        key.keycode = XKeysymToKeycode(FDisplay, symbol);
        key.type = KeyPress;
        XSendEvent(FDisplay, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&key));
        key.type = KeyRelease;
        XSendEvent(FDisplay, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&key));
        XFlush(FDisplay);
    }
};
#endif

// Runs the deals one after another and prints their times.
class THintRun : public QObject {
public:
    // Whether the window has the menu items the run triggers.
    bool Ready() const { return FNewGame && FHint; }

    THintRun(TfrmMain& window, TImage& board, int deals, int pauseMs, bool byKey)
        : FWindow(window)
        , FBoard(board)
        , FDeals(deals)
        , FPauseMs(pauseMs)
    {
        FNewGame = window.findChild<QAction*>(QStringLiteral("miNewGame"));
        FHint = window.findChild<QAction*>(QStringLiteral("miHint"));
#ifdef TESSIVO_PROBE_X11
        if (byKey) {
            FKeyboard = std::make_unique<TXKeyboard>();
            if (!FKeyboard->Open())
                FKeyboard.reset();
        }
#else
        (void)byKey;
#endif
        FBoard.installEventFilter(this);
    }

    // Waits for the solver's tables, then deals.
    void Start()
    {
        FClock.start();
        WaitForTables();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (FWaiting && event->type() == QEvent::Paint && FWindow.Puzzle().Session().Moves() != FMovesBefore) {
            FWaiting = false;
            QTimer::singleShot(0, this, [this] { Painted(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void WaitForTables()
    {
        const TBoard& board = FWindow.Puzzle().Session().Board();
        if (SharedPatternDatabaseReady(board.Columns(), board.Rows())
            || SharedPatternDatabaseReady(board.Rows(), board.Columns()) || FClock.elapsed() > TablesTimeoutMs) {
            std::fprintf(stderr, "hint_probe: tables ready after %lld ms\n", static_cast<long long>(FClock.elapsed()));
            Deal();
            return;
        }
        QTimer::singleShot(10, this, [this] { WaitForTables(); });
    }

    void Deal()
    {
        if (FTimes.size() == size_t(FDeals)) {
            Finish();
            return;
        }
        FNewGame->trigger();
        QTimer::singleShot(FPauseMs, this, [this] { PressHint(); });
    }

    void PressHint()
    {
        FMovesBefore = FWindow.Puzzle().Session().Moves();
        FWaiting = true;
        const quint64 deal = ++FDealsPressed;
        FClock.start();
#ifdef TESSIVO_PROBE_X11
        if (FKeyboard)
            FKeyboard->Press(FWindow.winId(), XK_h);
        else
            FHint->trigger();
#else
        FHint->trigger();
#endif
        QTimer::singleShot(HintTimeoutMs, this, [this, deal] {
            if (FWaiting && deal == FDealsPressed) {
                FWaiting = false;
                FTimes.push_back(-1);
                Deal();
            }
        });
    }

    void Painted()
    {
        FTimes.push_back(double(FClock.nsecsElapsed()) / 1e6);
        Deal();
    }

    void Finish()
    {
        for (const double time : FTimes)
            std::printf("%.3f\n", time);
#ifdef TESSIVO_PROBE_X11
        std::printf("# %s\n", FKeyboard ? "key H sent through the X server" : "Game > Hint triggered");
#else
        std::printf("# Game > Hint triggered\n");
#endif
        std::fflush(stdout);
        // The settings stay as the bench wrote them, and the threads still
        // searching need no waiting for.
        std::_Exit(0);
    }

    TfrmMain& FWindow;
    TImage& FBoard;
    const int FDeals;
    const int FPauseMs;
    QAction* FNewGame = nullptr;
    QAction* FHint = nullptr;
#ifdef TESSIVO_PROBE_X11
    std::unique_ptr<TXKeyboard> FKeyboard;
#endif
    QElapsedTimer FClock;
    std::vector<double> FTimes;
    qint32 FMovesBefore = 0;
    quint64 FDealsPressed = 0;
    bool FWaiting = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    const int deals = arguments[2].toInt();
    const int pauseMs = arguments.size() > 3 ? arguments[3].toInt() : 500;
    const bool byKey = arguments.value(4, QStringLiteral("key")) == QLatin1String("key")
        && QGuiApplication::platformName() == QLatin1String("xcb");
    QApplication::setFont(DefaultUIFont());
    TIniSettings settings;
    TfrmMain frmMain(settings, arguments.mid(1, 1));
    TImage* board = frmMain.findChild<TImage*>(QStringLiteral("imgMain"));
    if (!board)
        return 3;
    THintRun run(frmMain, *board, deals, pauseMs, byKey);
    if (!run.Ready())
        return 3;
    frmMain.show();
    frmMain.activateWindow();
    // The deals begin once the window is on the screen.
    QTimer::singleShot(0, &run, [&run] { run.Start(); });
    return QApplication::exec();
}
