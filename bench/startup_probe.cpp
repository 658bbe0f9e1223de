// Starts as the program does, or as a minimal Qt widget program, and ends at
// the first paint of its window:
//   startup_probe game <picture>     the game with a picture on its command line
//   startup_probe minimal W H        one empty widget of that size, the size
//                                    the game's window takes with its picture
// With TESSIVO_LAUNCHED_NS set to the CLOCK_MONOTONIC time at which it was
// launched, it prints the nanoseconds from launch to that first paint, the
// window's width and height, the bytes of the game's board image, and the
// kilobytes of memory the process has written (see PrivateDirtyKilobytes).
#include "app/Main.h"
#include "app/Translations.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ImageControl.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// Quits the program once the watched widget has painted.
class TFirstPaint : public QObject {
    bool FPainted = false;

public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The first paint is on the screen once the program is back in its
        // event loop.
        if (event->type() == QEvent::Paint && !FPainted) {
            FPainted = true;
            QWidget* window = static_cast<QWidget*>(watched)->window();
            QTimer::singleShot(0, [window] { Finish(window); });
        }
        return QObject::eventFilter(watched, event);
    }

    // The process's own written memory, in kilobytes: its heap, its pixels
    // and the window's back buffer, without the pages of libraries and fonts
    // that it reads from disk and shares with every other program.
    static long long PrivateDirtyKilobytes()
    {
        QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
        if (!rollup.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : rollup.readAll().split('\n'))
            if (line.startsWith("Private_Dirty:"))
                return line.mid(14).trimmed().split(' ').value(0).toLongLong();
        return 0;
    }

    // Prints the nanoseconds since launch and the window's size, and ends:
    // what happens after the first paint is not start-up.
    static void Finish(const QWidget* window)
    {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        const qint64 launched = qgetenv("TESSIVO_LAUNCHED_NS").toLongLong();
        const qint64 elapsed = launched > 0 ? qint64(now.tv_sec) * 1000000000 + now.tv_nsec - launched : 0;
        TImage* board = window->findChild<TImage*>(QStringLiteral("imgMain"));
        std::printf("%lld %d %d %lld %lld\n", static_cast<long long>(elapsed), window->width(), window->height(),
                    board ? static_cast<long long>(board->Bitmap().Image().sizeInBytes()) : 0LL,
                    PrivateDirtyKilobytes());
        std::fflush(stdout);
        std::_Exit(0);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    QApplication application(argc, argv);
    TFirstPaint firstPaint;
    if (std::strcmp(argv[1], "minimal") == 0 && argc == 4) {
        QWidget widget;
        widget.resize(std::atoi(argv[2]), std::atoi(argv[3]));
        widget.installEventFilter(&firstPaint);
        widget.show();
        return QApplication::exec();
    }
    QApplication::setFont(DefaultUIFont());
    LoadTranslations();
    TIniSettings settings;
    TfrmMain frmMain(settings, QCoreApplication::arguments().mid(2));
    if (QWidget* image = frmMain.findChild<QWidget*>(QStringLiteral("imgMain")))
        image->installEventFilter(&firstPaint);
    frmMain.show();
    return QApplication::exec();
}
