// The play controller with no display: a session, real files in a temporary
// folder, and what it says through its signals.
#include "../support/SolverWait.h"
#include "game/GameSession.h"
#include "game/KeptGames.h"
#include "game/PlayController.h"
#include "game/RecordsFile.h"
#include "game/RecordsJson.h"
#include "game/SavedGame.h"
#include "game/Solution.h"
#include "platform/os/Exception.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Deals from a seed: the same seed, the same deal.
TGameSession::TRandomSource Dealer(std::uint32_t seed)
{
    return [seed]() mutable {
        return [state = seed++](int n) mutable {
            state = state * 1664525u + 1013904223u;
            return n > 0 ? int((state >> 8) % std::uint32_t(n)) : 0;
        };
    };
}

bool WriteFile(const QString& name, const QByteArray& data)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray ReadFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A record of a picture at 4 x 4 with a best: its time and moves, for the
// best time and the fewest moves alike, and how many games completed it.
TRecord Best(const QString& picture, qint32 seconds, qint32 moves, qint32 completed)
{
    TRecord record;
    record.Picture = picture;
    // A digest of its own for each picture's first letter.
    record.PictureId = QString(64, picture[0]);
    record.Columns = 4;
    record.Rows = 4;
    record.HasBest = true;
    record.BestTime = record.FewestMovesTime = seconds;
    record.BestTimeMoves = record.FewestMoves = moves;
    record.BestTimeDate = record.FewestMovesDate = QStringLiteral("2026-12-0%1T10:00:00").arg(completed);
    record.Completed = completed;
    return record;
}

// A controller on a session of a grid, its files in a folder, playing on a
// "picture" of the folder's (any file has a digest).
class TPlay {
public:
    TPlay(const QTemporaryDir& folder, int columns, int rows, const QString& picture, std::uint32_t seed = 7)
        : TPlay(folder, columns, rows, picture,
                TPlayController::TPlayerFiles{[&folder] { return folder.filePath(QStringLiteral("records.json")); },
                                              [&folder] { return folder.filePath(QStringLiteral("game.json")); }},
                seed)
    {
    }
    TPlay(const QTemporaryDir& folder, int columns, int rows, const QString& picture,
          TPlayController::TPlayerFiles files, std::uint32_t seed = 7)
        : Controller([this] { return 46000.0 + Seconds / 86400.0; }, Dealer(seed), std::move(files))
        , Session(Controller.Session())
    {
        Session.SetGrid(std::uint8_t(columns - 1), std::uint8_t(rows - 1));
        Controller.OpenPicture(folder.filePath(picture));
    }
    double Seconds = 0;
    TPlayController Controller;
    TGameSession& Session;
};

} // namespace

class TestPlayController : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FFolder;

private slots:
    void init()
    {
        FFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(WriteFile(FFolder->filePath("a.bmp"), "picture a"));
        QVERIFY(WriteFile(FFolder->filePath("b.bmp"), "picture b"));
    }

    // What can be done follows the game, said once for each change.
    void whatCanBeDoneIsSaid()
    {
        TPlay play(*FFolder, 3, 3, QStringLiteral("a.bmp"));
        QSignalSpy actions(&play.Controller, &TPlayController::ActionsChanged);
        play.Controller.Slide(sdDown);
        QVERIFY(actions.count() >= 1);
        const auto now = actions.last().first().value<TPlayController::TActions>();
        QVERIFY(now.Restart && now.Undo && !now.Redo && now.Hint);
        play.Controller.Undo();
        const auto after = actions.last().first().value<TPlayController::TActions>();
        QVERIFY(!after.Undo && after.Redo);
    }

    // A hint, a restart, and the deal solved by hand: a helped game,
    // counted as completed with no best time.
    // The solution shown plays a shortest one from where the board stands,
    // slide by slide, as hints: the game ends helped.
    void theSolutionShownTakesTheFewestMoves()
    {
        TPlay play(*FFolder, 3, 3, QStringLiteral("a.bmp"));
        QVERIFY(play.Controller.Slide(sdDown) || play.Controller.Slide(sdRight));
        const std::atomic<bool> cancel = false;
        const auto shortest = SolutionSlides(play.Session.Board(), cancel);
        QVERIFY(shortest && shortest->size() > 2);
        const qint32 before = play.Session.Moves();
        QSignalSpy completed(&play.Controller, &TPlayController::Completed);
        QSignalSpy showing(&play.Controller, &TPlayController::SolutionShowingChanged);
        play.Controller.ShowSolution();
        QVERIFY(play.Controller.ShowingSolution());
        QTRY_VERIFY_WITH_TIMEOUT(!play.Session.Playing(), SolverWait);
        QVERIFY(play.Session.Board().IsSolved());
        QCOMPARE(play.Session.Moves(), before + qint32(shortest->size()));
        QVERIFY(play.Session.Helped());
        QCOMPARE(completed.count(), 1);
        QVERIFY(!play.Controller.ShowingSolution());
        QCOMPARE(showing.count(), 2);
    }

    // Stopped, it makes no more slides; what it made is taken back as any
    // slide is. Any action of the player's stops it too.
    void theSolutionShownStopsAndIsUndone()
    {
        TPlay play(*FFolder, 3, 3, QStringLiteral("a.bmp"));
        const TBoard dealt = play.Session.Board();
        play.Controller.ShowSolution();
        QTRY_VERIFY_WITH_TIMEOUT(play.Session.Moves() >= 2, SolverWait);
        play.Controller.StopSolution(); // a slide being searched for is dropped
        const qint32 moves = play.Session.Moves();
        QTest::qWait(3 * TPlayController::SolutionStep);
        QCOMPARE(play.Session.Moves(), moves);
        for (qint32 i = 0; i < moves; ++i)
            play.Controller.Undo();
        QVERIFY(play.Session.Board() == dealt);

        play.Controller.ShowSolution();
        play.Controller.SetPaused(true);
        QVERIFY(!play.Controller.ShowingSolution());
        play.Controller.SetPaused(false);
        play.Controller.ShowSolution();
        play.Controller.Undo();
        QVERIFY(!play.Controller.ShowingSolution());
    }

    void aHintBeforeARestartLeavesNoBest()
    {
        TPlay play(*FFolder, 2, 2, QStringLiteral("a.bmp"));
        play.Controller.BoardShown();
        // The blank once round the board: solved by going back round.
        TGameSession::TState state;
        TBoard board(2, 2);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                board.SetCell(c, r, board.HomeNumber(c, r));
        for (const TDirection slide : {sdDown, sdRight, sdUp, sdLeft})
            board.Slide(slide);
        state.Dealt = state.Board = board;
        QVERIFY(play.Session.Resume(state));
        QSignalSpy pending(&play.Controller, &TPlayController::HintPendingChanged);
        play.Controller.Hint();
        QVERIFY(QTest::qWaitFor([&] { return play.Session.Moves() == 1; }, SolverWait));
        QCOMPARE(pending.count() % 2, 0); // on its way, then over
        QSignalSpy completed(&play.Controller, &TPlayController::Completed);
        play.Controller.Restart();
        for (const TDirection slide : {sdRight, sdDown, sdLeft, sdUp})
            play.Controller.Slide(slide);
        QCOMPARE(completed.count(), 1);
        const TRecordNews news = completed.first().at(2).value<TRecordNews>();
        QVERIFY(!news.BestTime && !news.FewestMoves);
        TRecords records(FFolder->filePath("records.json"));
        QCOMPARE(records.Load(), QString());
        QCOMPARE(records.Items().size(), size_t(1));
        QCOMPARE(records.Items().front().Completed, 1);
        QVERIFY(!records.Items().front().HasBest);
    }

    // Games kept beside the program before its folder became read-only are
    // taken up from there, and kept on in the player's own folder.
    void gamesKeptBeforeTheFolderMovedAreFound()
    {
        {
            TPlay play(*FFolder, 4, 4, QStringLiteral("a.bmp"));
            play.Controller.Slide(sdDown);
            play.Controller.KeepGame(true);
        }
        QVERIFY(QFile::rename(FFolder->filePath("game.json"), FFolder->filePath("old-game.json")));
        TPlayController controller(
            [] { return 46000.0; }, Dealer(5),
            TPlayController::TPlayerFiles{
                .Records = [this] { return FFolder->filePath(QStringLiteral("game.json")); },
                .KeptGames = [this] { return FFolder->filePath(QStringLiteral("game.json")); },
                .KeptGamesStart = [this] { return FFolder->filePath(QStringLiteral("old-game.json")); },
            });
        TGameSession& session = controller.Session();
        session.SetGrid(3, 3);
        controller.OpenPicture(FFolder->filePath("a.bmp"));
        controller.TakeUpKeptGame();
        QCOMPARE(session.Moves(), 1);
        // Completed or not, the game left there stays as it was.
        const QByteArray old = [this] {
            QFile file(FFolder->filePath("old-game.json"));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        controller.Slide(sdRight);
        controller.KeepGame(true);
        QFile file(FFolder->filePath("old-game.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QVERIFY(QFile::exists(FFolder->filePath("game.json")));
    }

    // A picture opened becomes the current one, with a new deal on it; one
    // that cannot be loaded leaves the picture and the game as they were.
    void thePictureOpenedBecomesTheCurrentOne()
    {
        TPlay play(*FFolder, 4, 4, QStringLiteral("a.bmp"));
        play.Controller.SetPictureLoader([](const QString& fileName) {
            if (fileName.endsWith(QLatin1String("missing.bmp")))
                throw Exception(QStringLiteral("no such picture"));
        });
        QSignalSpy changed(&play.Controller, &TPlayController::PictureChanged);
        QSignalSpy opened(&play.Controller, &TPlayController::PictureOpened);
        play.Controller.Slide(sdDown);
        const TBoard board = play.Session.Board();
        bool refused = false;
        try {
            play.Controller.OpenPicture(FFolder->filePath("missing.bmp"));
        } catch (const Exception& error) {
            refused = error.Message() == QStringLiteral("no such picture");
        }
        QVERIFY(refused);
        QCOMPARE(play.Controller.PictureFile(), QStringLiteral("a.bmp"));
        QVERIFY(play.Session.Board() == board);
        QVERIFY(changed.isEmpty() && opened.isEmpty());

        play.Controller.OpenPicture(FFolder->filePath("b.bmp"));
        QCOMPARE(play.Controller.PicturePath(), FFolder->path() + QLatin1Char('/'));
        QCOMPARE(play.Controller.PictureFile(), QStringLiteral("b.bmp"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(play.Session.Moves(), 0);
        QVERIFY(play.Session.Playing());
    }

    // Best times made in the player's own folder while the program's could
    // not be written come back beside the program, each at its best, and
    // the other file goes; taken up again after a kill before it went,
    // nothing counts twice.
    void recordsMadeElsewhereJoinTheRecordsHere()
    {
        QVERIFY(QDir(FFolder->path()).mkdir("config"));
        const QString here = FFolder->filePath("records.json");
        const QString elsewhere = FFolder->filePath("config/records.json");
        // a: a faster time elsewhere, fewer moves here; b only here; c only elsewhere.
        // The games of both histories are kept once each, in the order they were played.
        const auto played = [](const char* date, qint32 seconds) {
            TPlayedGame game;
            game.Date = QLatin1String(date);
            game.Picture = QStringLiteral("a.bmp");
            game.Columns = 4;
            game.Rows = 4;
            game.Seconds = seconds;
            game.Moves = 90;
            return game;
        };
        const TPlayedGame first = played("2026-12-01T10:00:00", 60);
        const TPlayedGame second = played("2026-12-02T10:00:00", 40);
        const TPlayedGame third = played("2026-12-03T10:00:00", 45);
        const QByteArray madeElsewhere = RecordsJson({Best("a.bmp", 40, 90, 5), Best("c.bmp", 70, 70, 1)},
                                                     {second, third});
        QVERIFY(WriteFile(here, RecordsJson({Best("a.bmp", 60, 80, 3), Best("b.bmp", 50, 50, 2)}, {first, third})));
        const std::vector<TPlayedGame> history{first, second, third};
        TRecord a = Best("a.bmp", 40, 90, 5);
        a.FewestMoves = 80;
        a.FewestMovesTime = 60;
        a.FewestMovesDate = Best("a.bmp", 60, 80, 3).FewestMovesDate;
        const std::vector<TRecord> expected{a, Best("b.bmp", 50, 50, 2), Best("c.bmp", 70, 70, 1)};
        for (int round = 0; round < 2; ++round) {
            QVERIFY(WriteFile(elsewhere, madeElsewhere));
            TPlay play(*FFolder, 4, 4, QStringLiteral("a.bmp"),
                       TPlayController::TPlayerFiles{.Records = [&] { return here; },
                                                     .KeptGames = [this] { return FFolder->filePath("game.json"); },
                                                     .RecordsFallback = [&] { return elsewhere; }});
            QCOMPARE(play.Controller.Records().Items(), expected);
            QCOMPARE(ReadRecordsJson(ReadFile(here)).Records, expected);
            QCOMPARE(play.Controller.Records().History(), history);
            QCOMPARE(ReadRecordsJson(ReadFile(here)).History, history);
            QVERIFY(!QFile::exists(elsewhere));
        }
    }

    // A game kept in the player's own folder while the program's could not
    // be written goes on once it can, and is kept beside the program.
    void gamesKeptElsewhereAreTakenUpHere()
    {
        QVERIFY(QDir(FFolder->path()).mkdir("config"));
        const QString elsewhere = FFolder->filePath("config/game.json");
        TBoard left;
        {
            TPlay play(*FFolder, 4, 4, QStringLiteral("a.bmp"),
                       TPlayController::TPlayerFiles{.Records = [this] { return FFolder->filePath("records.json"); },
                                                     .KeptGames = [&] { return elsewhere; }});
            play.Controller.Slide(sdDown);
            left = play.Session.Board();
            play.Controller.KeepGame(true);
        }
        TPlay play(*FFolder, 4, 4, QStringLiteral("a.bmp"),
                   TPlayController::TPlayerFiles{.Records = [this] { return FFolder->filePath("records.json"); },
                                                 .KeptGames = [this] { return FFolder->filePath("game.json"); },
                                                 .KeptGamesFallback = [&] { return elsewhere; }},
                   99);
        play.Controller.TakeUpKeptGame();
        QCOMPARE(play.Session.Moves(), 1);
        QVERIFY(play.Session.Board() == left);
        QCOMPARE(ReadSavedGamesJson(ReadFile(FFolder->filePath("game.json"))).Games.size(), size_t(1));
        QVERIFY(!QFile::exists(elsewhere));
    }

    // One kept game per picture and grid: another picture's game, kept
    // after it, leaves the first one's, and each goes on where it was.
    void eachPictureAndGridKeepsItsGame()
    {
        TBoard aBoard;
        {
            TPlay play(*FFolder, 4, 4, QStringLiteral("a.bmp"));
            play.Controller.Slide(sdDown);
            play.Controller.Slide(sdRight);
            aBoard = play.Session.Board();
            play.Controller.KeepGame(true);
        }
        {
            // Opened on another picture and ended at once: nothing played,
            // nothing kept, nothing replaced.
            TPlay play(*FFolder, 4, 4, QStringLiteral("b.bmp"), 99);
            play.Controller.TakeUpKeptGame();
            QCOMPARE(play.Session.Moves(), 0);
            play.Controller.KeepGame(true);
        }
        {
            TPlay play(*FFolder, 3, 4, QStringLiteral("a.bmp"), 98);
            play.Controller.TakeUpKeptGame();
            QCOMPARE(play.Session.Moves(), 0);
            play.Controller.Slide(sdDown);
            play.Controller.KeepGame(true);
        }
        QCOMPARE(ReadSavedGamesJson([this] {
                     QFile file(FFolder->filePath("game.json"));
                     return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                 }())
                     .Games.size(),
                 size_t(2));
        TPlay play(*FFolder, 4, 4, QStringLiteral("a.bmp"), 97);
        play.Controller.TakeUpKeptGame();
        QCOMPARE(play.Session.Moves(), 2);
        QVERIFY(play.Session.Board() == aBoard);
        // Taken up, it stays kept while it is played.
        QVERIFY(QFile::exists(FFolder->filePath("game.json")));
    }
};

QTEST_GUILESS_MAIN(TestPlayController)
#include "test_play_controller.moc"
