// Starts as the program does, or as the plainest program that shows what the
// game's window shows, and ends at the first paint of its window:
//   startup_probe game <picture>   the game with a picture on its command line
//   startup_probe window W H       the floor: a main window with the game's
//                                  three menus, a picture of W x H pixels at
//                                  100 % under a text label, and nothing else
//   startup_probe tables <picture> <ms>
//                                  the game, kept running after its first
//                                  paint until the solver's tables for its
//                                  board are ready, or <ms> have passed
//   startup_probe paints <picture> <ms>
//                                  the game, kept running <ms> after its
//                                  first paint: every paint of the board
//                                  in that time
//   startup_probe decode <picture> the floor's decode: libjpeg at its
//                                  defaults into a buffer of its own, as
//                                  djpeg does
//   startup_probe photo <W> <H> <file>
//                                  writes a photo-like JPEG of W x H pixels
//                                  (quality 90, 4:2:0)
// The game reads the settings file beside the program (<program>.ini), so
// bench/run starts a copy of this probe in a folder of its own with the
// settings it wants there, and the translations folder the game looks for
// beside it.
//
// With TESSIVO_LAUNCHED_NS set to the CLOCK_MONOTONIC time at which it was
// launched, "game" and "window" print one line: the nanoseconds from launch
// to the first paint, the window's width and height, the board image's
// width, height and bytes (the picture's for "window"), the kilobytes of
// memory the process has written (see PrivateDirtyKilobytes), its peak
// resident kilobytes, and the language the game loaded ("-" for none).
// "tables" prints the milliseconds from the first paint until the tables
// were ready (-1 when the time ran out first), the peak and the current
// resident kilobytes, the bytes of the pattern tables in memory and the
// shapes they are for ("-" for none), and the bytes of the tables that were
// in memory at the first paint. "paints" prints one line for each paint of
// the board: the milliseconds since the first paint, and the window's and
// the board image's sizes. "decode" prints the nanoseconds the decode took.
#include "BenchPictures.h"
#include "PictureFiles.h"
#include "app/Main.h"
#include "app/Puzzle.h"
#include "app/Translations.h"
#include "core/Zoom.h"
#include "core/solver/SolverTables.h"
#include "platform/os/EndRequests.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ImageControl.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

// A field of a /proc/self file in kilobytes ("Private_Dirty:", "VmHWM:").
long long ProcKilobytes(const char* file, const char* field)
{
    QFile proc(QString::fromLatin1(file));
    if (!proc.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray name(field);
    for (const QByteArray& line : proc.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// The process's own written memory, in kilobytes: its heap, its pixels and
// the window's back buffer, without the pages of libraries and fonts that it
// reads from disk and shares with every other program.
long long PrivateDirtyKilobytes()
{
    return ProcKilobytes("/proc/self/smaps_rollup", "Private_Dirty:");
}

long long PeakResidentKilobytes()
{
    return ProcKilobytes("/proc/self/status", "VmHWM:");
}

long long ResidentKilobytes()
{
    return ProcKilobytes("/proc/self/status", "VmRSS:");
}

qint64 NanosecondsSinceLaunch()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const qint64 launched = qgetenv("TESSIVO_LAUNCHED_NS").toLongLong();
    return launched > 0 ? qint64(now.tv_sec) * 1000000000 + now.tv_nsec - launched : 0;
}

QString LoadedLanguage;

// Calls then() once the watched widget has painted and the program is back
// in its event loop: by then the paint is on its way to the screen.
class TFirstPaint : public QObject {
    bool FPainted = false;
    std::function<void(QWidget*)> FThen;

public:
    explicit TFirstPaint(std::function<void(QWidget*)> then) : FThen(std::move(then)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !FPainted) {
            FPainted = true;
            QWidget* widget = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, [this, widget] { FThen(widget); });
        }
        return QObject::eventFilter(watched, event);
    }
};

// Prints the start-up line and ends: what happens after the first paint is
// not start-up. board: the size and the bytes of the image shown (the game's
// board image, the plain window's picture).
[[noreturn]] void FinishStartup(const QWidget* shown, QSize board, qsizetype boardBytes)
{
    const qint64 elapsed = NanosecondsSinceLaunch();
    const QWidget* window = shown->window();
    std::printf("%lld %d %d %d %d %lld %lld %lld %s\n", static_cast<long long>(elapsed), window->width(),
                window->height(), board.width(), board.height(), static_cast<long long>(boardBytes),
                PrivateDirtyKilobytes(), PeakResidentKilobytes(),
                LoadedLanguage.isEmpty() ? "-" : LoadedLanguage.toUtf8().constData());
    std::fflush(stdout);
    std::_Exit(0);
}

// The pattern tables in memory, of every shape the solver keeps them for:
// their bytes, and the shapes ("4x4"), or "-".
std::string TablesInMemory(long long& bytes)
{
    bytes = 0;
    std::string shapes;
    const std::atomic<bool> never{false};
    for (int columns = 2; columns <= 8; ++columns)
        for (int rows = 2; rows <= 8; ++rows)
            if (columns * rows <= 16 && SharedPatternDatabaseReady(columns, rows)) {
                // Ready: this hands out the tables already built.
                if (const auto tables = SharedPatternDatabase(columns, rows, never))
                    bytes += static_cast<long long>(tables->ByteSize());
                if (!shapes.empty())
                    shapes += ',';
                shapes += std::to_string(columns);
                shapes += 'x';
                shapes += std::to_string(rows);
            }
    return shapes.empty() ? "-" : shapes;
}

// Waits beside the game until the tables for its board are ready (or the
// time is up), then prints what they took and ends.
void WatchTables(const TfrmMain& window, int limitMs)
{
    long long atFirstPaint = 0;
    TablesInMemory(atFirstPaint);
    auto* clock = new QElapsedTimer;
    clock->start();
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [&window, clock, limitMs, atFirstPaint] {
        const TBoard& board = window.Puzzle().Session().Board();
        const int columns = board.Columns(), rows = board.Rows();
        const bool ready = columns * rows <= 16
            && (SharedPatternDatabaseReady(columns, rows) || SharedPatternDatabaseReady(rows, columns));
        if (!ready && clock->elapsed() < limitMs)
            return;
        long long bytes = 0;
        const std::string shapes = TablesInMemory(bytes);
        std::printf("%lld %lld %lld %lld %s %lld\n", ready ? static_cast<long long>(clock->elapsed()) : -1LL,
                    PeakResidentKilobytes(), ResidentKilobytes(), bytes, shapes.c_str(), atFirstPaint);
        std::fflush(stdout);
        std::_Exit(0);
    });
    poll->start(5);
}

// The picture at 100 %, painted as any widget paints an image. The picture's
// own pixels are the plain decode's: bench/run adds that decode's time to
// this program's, and the memory goal allows for them. So the view holds no
// second picture (where a fresh page costs as much read as written, even
// reading one would fault in a picture's worth of memory): it paints the
// picture's whole area from one band of rows, which pays every pixel's copy
// to the window as painting the picture does.
class TPictureView : public QWidget {
    QSize FSize;
    QImage FBand;

public:
    TPictureView(QSize size, QWidget* parent)
        : QWidget(parent)
        , FSize(size)
        , FBand(size.width(), std::min(size.height(), 32), QImage::Format_RGB32)
    {
        FBand.fill(QColor(96, 128, 160));
        setFixedSize(FSize);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    QSize Shown() const { return FSize; }
    // The bytes of the picture as it is shown.
    qsizetype ShownBytes() const { return qsizetype(FBand.bytesPerLine()) * FSize.height(); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        const QRect area = event->rect();
        const int band = FBand.height();
        for (int top = area.top() - area.top() % band; top <= area.bottom(); top += band) {
            const QRect rows = QRect(area.left(), top, area.width(), band).intersected(area);
            painter.drawImage(rows.topLeft(), FBand, rows.translated(0, -top));
        }
    }
};

// The game's menus as a plain program builds them: the same three menus
// with the same items, texts, shortcuts and check marks, each item wired to
// a handler of its own.
void AddMenus(QMainWindow& window)
{
    QMenuBar* bar = window.menuBar();
    const auto item = [&window](QMenu* menu, const QString& text, const QList<QKeySequence>& keys = {},
                                bool checkable = false) {
        QAction* action = menu->addAction(text);
        action->setShortcuts(keys);
        action->setCheckable(checkable);
        QObject::connect(action, &QAction::triggered, &window, [action] { action->setData(action->isChecked()); });
        return action;
    };
    QMenu* game = bar->addMenu(QStringLiteral("&Game"));
    item(game, QStringLiteral("&New game"), {QKeySequence(Qt::Key_F2)});
    item(game, QStringLiteral("Res&tart"), {QKeySequence(Qt::Key_F5)});
    item(game, QStringLiteral("&Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    item(game, QStringLiteral("&Redo"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    item(game, QStringLiteral("&Hint"), {QKeySequence(Qt::Key_H)});
    item(game, QStringLiteral("&Open picture"), {QKeySequence(Qt::CTRL | Qt::Key_O)});
    item(game, QStringLiteral("Previous picture"), {QKeySequence(Qt::Key_PageUp)})->setEnabled(false);
    item(game, QStringLiteral("Next picture"), {QKeySequence(Qt::Key_PageDown)})->setEnabled(false);
    item(game, QStringLiteral("&Settings"));
    item(game, QStringLiteral("&Best times..."), {QKeySequence(Qt::CTRL | Qt::Key_H)});
    item(game, QStringLiteral("&Keep unfinished game"), {}, true);
    game->addSeparator();
    item(game, QStringLiteral("&Exit"));
    QMenu* zoom = bar->addMenu(QStringLiteral("&Zoom"));
    for (const TZoomLevel& level : ZoomLevels)
        item(zoom, QStringLiteral("%1%").arg(level.Percentage), {}, true)->setChecked(level.Index == DefaultZoom);
    item(zoom, QStringLiteral("&Fit to screen"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, true);
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    item(help, QStringLiteral("&About"));
}

int RunWindow(int width, int height)
{
    QApplication::setFont(DefaultUIFont());
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tessivo 2.0"));
    AddMenus(window);
    // Four bytes a pixel, as the screen takes them: painting is a plain copy.
    auto* view = new TPictureView(QSize(width, height), &window);
    window.setCentralWidget(view);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    auto* label = new QLabel(QStringLiteral("Time: 00:00\nMoves: 0"), view);
    label->move(8, 8);
    TFirstPaint firstPaint([view](QWidget* shown) { FinishStartup(shown, view->Shown(), view->ShownBytes()); });
    view->installEventFilter(&firstPaint);
    window.move(100, 100);
    window.show();
    return QApplication::exec();
}

// Every paint of the board image from the first one on, for a while: a
// start that settles at once paints at one size only.
class TPaintLog : public QObject {
    int FForMs;
    QElapsedTimer FSinceFirst;
    std::vector<std::string> FLines;

public:
    explicit TPaintLog(int forMs) : FForMs(forMs) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const QWidget* image = static_cast<QWidget*>(watched);
            if (!FSinceFirst.isValid()) {
                FSinceFirst.start();
                QTimer::singleShot(FForMs, this, [this] { Print(); });
            }
            const QWidget* window = image->window();
            FLines.push_back(std::to_string(FSinceFirst.elapsed()) + ' ' + std::to_string(window->width()) + ' '
                             + std::to_string(window->height()) + ' ' + std::to_string(image->width()) + ' '
                             + std::to_string(image->height()));
        }
        return QObject::eventFilter(watched, event);
    }

    [[noreturn]] void Print() const
    {
        for (const std::string& line : FLines)
            std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        std::_Exit(0);
    }
};

// As the program's main() starts the game: tablesLimitMs >= 0 watches the
// solver's tables after the first paint, paintsMs >= 0 logs the paints.
int RunGame(const QStringList& arguments, int tablesLimitMs, int paintsMs = -1)
{
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tessivo"));
    QApplication::setFont(DefaultUIFont());
    LoadedLanguage = LoadTranslations();
    TIniSettings settings;
    TfrmMain frmMain(settings, arguments);
    OnEndRequest([&frmMain] { frmMain.close(); });
    TImage* image = frmMain.findChild<TImage*>(QStringLiteral("imgMain"));
    if (!image)
        return 3;
    TPaintLog paints(paintsMs);
    if (paintsMs >= 0)
        image->installEventFilter(&paints);
    TFirstPaint firstPaint([&frmMain, image, tablesLimitMs, paintsMs](QWidget* shown) {
        if (paintsMs >= 0)
            return;
        if (tablesLimitMs < 0)
            FinishStartup(shown, image->Bitmap().Image().size(), image->Bitmap().Image().sizeInBytes());
        WatchTables(frmMain, tablesLimitMs);
    });
    image->installEventFilter(&firstPaint);
    frmMain.show();
    return QApplication::exec();
}

// The floor's decode, as djpeg makes it: libjpeg at its defaults, every row
// into one buffer of its own (fresh memory, as a new process has).
int RunDecode(const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    if (PlainJpegDecode(path) == 0)
        return 1;
    std::printf("%lld\n", static_cast<long long>(clock.nsecsElapsed()));
    return 0;
}

int WritePhoto(int width, int height, const QString& path)
{
    QString error;
    return SaveBytes(EncodeJpeg(MakePhoto(width, height), 90, error), path, error) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
        return 2;
    if (std::strcmp(argv[1], "decode") == 0)
        return RunDecode(QString::fromLocal8Bit(argv[2]));
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);
    if (mode == QLatin1String("window") && arguments.size() == 4)
        return RunWindow(arguments[2].toInt(), arguments[3].toInt());
    if (mode == QLatin1String("game"))
        return RunGame(arguments.mid(2), -1);
    if (mode == QLatin1String("tables") && arguments.size() == 4)
        return RunGame(arguments.mid(2, 1), arguments[3].toInt());
    if (mode == QLatin1String("paints") && arguments.size() == 4)
        return RunGame(arguments.mid(2, 1), -1, arguments[3].toInt());
    if (mode == QLatin1String("photo") && arguments.size() == 5)
        return WritePhoto(arguments[2].toInt(), arguments[3].toInt(), arguments[4]);
    return 2;
}
