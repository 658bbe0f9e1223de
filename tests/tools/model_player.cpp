// One copy of the game with no window, for the model test: it takes up the
// game kept for its picture and grid, makes random player actions, and
// keeps its game at the end, as the game does.
//   model_player <folder> <seed> <actions>
// Prints "started <picture> <side>" once the game is taken up; after each completed game
// "completed <picture> <side>" when its records were written,
// "unsaved <picture> <side>" when they could not be, "solved-as-dealt
// <picture> <side>" when it counts for nothing; and "ended" at the end.
#include "game/GameSession.h"
#include "game/PlayController.h"

#include <QRandomGenerator>
#include <cstdio>
#include <cstdlib>

namespace {

void Say(const QByteArray& line)
{
    std::puts(line.constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    // No application object: the test may run it with the rights of another
    // user, which Qt's application refuses, and nothing here waits for
    // events.
    if (argc != 4)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QRandomGenerator random(quint32(std::strtoul(argv[2], nullptr, 10)));
    const long actions = std::strtol(argv[3], nullptr, 10);
    const QString picture = QStringLiteral("pic%1.bmp").arg(random.bounded(2));
    // Mostly 2 x 2, which random play completes often.
    const int side = random.bounded(4) == 0 ? 3 : 2;

    double seconds = 0;
    TPlayController controller(
        [&seconds] { return 46000.0 + seconds / 86400.0; },
        [&random] {
            return [state = random.generate()](int n) mutable {
                state = state * 1664525u + 1013904223u;
                return n > 0 ? int((state >> 8) % std::uint32_t(n)) : 0;
            };
        },
        TPlayController::TPlayerFiles{[&folder] { return folder + QStringLiteral("/tessivo2-records.json"); },
                                      [&folder] { return folder + QStringLiteral("/tessivo2-game.json"); }});
    TGameSession& session = controller.Session();
    session.SetGrid(quint8(side - 1), quint8(side - 1));
    bool unsaved = false;
    QObject::connect(&controller, &TPlayController::Message, [&unsaved](const QString& message) {
        if (message.startsWith(QStringLiteral("Unable to write")))
            unsaved = true;
        Say("told " + message.toUtf8().replace('\n', ' '));
    });
    QObject::connect(&controller, &TPlayController::Completed, [&] {
        // A deal dealt solved counts for nothing.
        const QByteArray game = ' ' + picture.toUtf8() + ' ' + QByteArray::number(side);
        if (session.DealtSolved())
            Say("solved-as-dealt" + game);
        else if (unsaved)
            Say("unsaved" + game);
        else
            Say("completed" + game);
        unsaved = false;
    });
    controller.OpenPicture(folder + QStringLiteral("/pictures/") + picture);
    controller.TakeUpKeptGame();
    Say("started " + picture.toUtf8() + ' ' + QByteArray::number(side));
    for (long i = 0; i < actions; ++i) {
        seconds += 1;
        switch (random.bounded(10)) {
        case 6: controller.Undo(); break;
        case 7: controller.Redo(); break;
        case 8: controller.Restart(); break;
        case 9:
            // The game written again as it goes.
            try {
                controller.KeepGame(true);
            } catch (...) {
            }
            break;
        default: controller.Slide(AllDirections[size_t(random.bounded(4))]); break;
        }
        if (!session.Playing())
            session.NewGame();
    }
    try {
        controller.KeepGame(true);
    } catch (...) {
        Say("unkept");
    }
    Say("ended");
    return 0;
}
