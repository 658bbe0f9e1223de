// The glides of the real window at their heaviest: a 15 x 15 board at 400 %.
//   glide_probe frames   the time each frame of a glide takes to paint, over
//                        a hundred slides: prints "median p95 max" in ms
//   glide_probe storm    200 keys in one second while the tiles glide, and
//                        the same keys without glides: prints "same" when
//                        both end on the same board with the same count, and
//                        "different" otherwise
// Runs on the platform QT_QPA_PLATFORM names (bench/run gives it its X server).
#include "BenchPictures.h"
#include "PictureFiles.h"

#include "app/Main.h"
#include "app/Puzzle.h"
#include "platform/os/ProgramPaths.h"
#include "platform/os/Random.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ImageControl.h"
#include "settings/Settings.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// A game in a folder of its own: a 480 x 360 photo, 15 x 15 tiles, 400 %.
class TGame {
public:
    explicit TGame(bool animate)
    {
        SetProgramFilePathForTesting(FFolder.filePath(QStringLiteral("tessivo2")));
        SetRandomSeedForTesting([] { return 20261216; });
        const QString picture = FFolder.filePath(QStringLiteral("photo.jpg"));
        QString error;
        SaveBytes(EncodeJpeg(MakePhoto(480, 360), 90, error), picture, error);
        QFile settings(FFolder.filePath(QStringLiteral("tessivo2.ini")));
        settings.open(QIODevice::WriteOnly);
        settings.write("[picture]\nfilename=" + picture.toUtf8()
                       + "\nzoomfactor=400\n[puzzle]\nxgrid=15\nygrid=15\n[form]\nxpos=0\nypos=0\n"
                       + (animate ? "[view]\nanimate=yes\n" : ""));
        settings.close();
        Window = std::make_unique<TfrmMain>(FSettings);
        Window->show();
        QElapsedTimer shown;
        shown.start();
        while (!Image().Painted() && shown.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ~TGame()
    {
        // The window writes its settings as it closes, into the folder,
        // which must still be there.
        Window.reset();
        SetRandomSeedForTesting({});
    }

    TImage& Image() { return *Window->findChild<TImage*>(QStringLiteral("imgMain")); }
    const TPuzzle& Puzzle() { return Window->Puzzle(); }
    void Key(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(Window.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(Window.get(), &release);
    }

    std::unique_ptr<TfrmMain> Window;

private:
    QTemporaryDir FFolder;
    TIniSettings FSettings;
};

double Percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

// Each slide's glide, frame by frame on the glides' own clock, painted at
// once: how long a frame takes to draw and show.
int Frames()
{
    TGame game(true);
    TBoardView& view = const_cast<TBoardView&>(game.Puzzle().View());
    qint64 now = 0;
    view.SetGlideClockForTesting([&now] { return now; });
    std::vector<double> frames;
    const int keys[] = {Qt::Key_Down, Qt::Key_Right};
    for (int slide = 0; slide < 100; ++slide) {
        game.Key(keys[slide % 2]);
        while (view.Gliding()) {
            now += 8;
            QElapsedTimer frame;
            frame.start();
            view.GlideFrame();
            game.Image().repaint();
            frames.push_back(double(frame.nsecsElapsed()) / 1e6);
        }
    }
    std::printf("%.3f %.3f %.3f\n", Percentile(frames, 0.5), Percentile(frames, 0.95),
                *std::max_element(frames.begin(), frames.end()));
    return 0;
}

// 200 keys, one every 5 ms, played as the event loop takes them.
struct TEnd {
    TBoard Board;
    int Moves = 0;
};

TEnd Storm(bool animate)
{
    TGame game(animate);
    const int keys[] = {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down};
    int sent = 0;
    QTimer storm;
    storm.setTimerType(Qt::PreciseTimer);
    QObject::connect(&storm, &QTimer::timeout, [&] {
        if (sent < 200)
            game.Key(keys[(sent * 7 + sent / 3) % 6]);
        ++sent;
    });
    storm.start(5);
    QElapsedTimer waited;
    waited.start();
    while ((sent < 200 || game.Puzzle().View().Gliding()) && waited.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return TEnd{game.Puzzle().Session().Board(), game.Puzzle().Session().Moves()};
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setFont(DefaultUIFont());
    if (argc == 2 && qstrcmp(argv[1], "frames") == 0)
        return Frames();
    if (argc == 2 && qstrcmp(argv[1], "storm") == 0) {
        const TEnd glided = Storm(true), plain = Storm(false);
        const bool same = glided.Board == plain.Board && glided.Moves == plain.Moves;
        std::printf("%s %d %d\n", same ? "same" : "different", glided.Moves, plain.Moves);
        return 0;
    }
    std::fprintf(stderr, "usage: glide_probe frames|storm\n");
    return 2;
}
