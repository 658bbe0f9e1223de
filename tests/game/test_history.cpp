// The history of completed games: kept in the records file beside the
// records, read back whole, merged between two writers, and the averages of
// the last games.
#include "../support/SolverWait.h"
#include "game/Deals.h"
#include "game/GameHistory.h"
#include "game/GameSession.h"
#include "game/PlayController.h"
#include "game/RecordsFile.h"
#include "game/Solution.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <set>

namespace {

QByteArray ReadFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

bool WriteFile(const QString& name, const QByteArray& data)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A records file as the game wrote it before it kept a history: three
// records, one only ever completed with hints, one from before digests.
const QByteArray VersionOneFile = R"({
    "records": [
        {
            "bestTime": 75,
            "bestTimeDate": "2026-03-01T10:00:00",
            "bestTimeMoves": 90,
            "columns": 3,
            "completed": 4,
            "fewestMoves": 80,
            "fewestMovesDate": "2026-03-02T11:30:00",
            "fewestMovesTime": 99,
            "fewestPossible": 22,
            "picture": "a.bmp",
            "rows": 3
        },
        {
            "bestTime": null,
            "bestTimeDate": null,
            "bestTimeMoves": null,
            "columns": 4,
            "completed": 2,
            "fewestMoves": null,
            "fewestMovesDate": null,
            "fewestMovesTime": null,
            "fewestPossible": 0,
            "picture": "b.bmp",
            "pictureId": "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef",
            "rows": 4
        },
        {
            "bestTime": 3000,
            "bestTimeDate": "2025-12-31T23:59:59",
            "bestTimeMoves": 700,
            "columns": 15,
            "completed": 1,
            "fewestMoves": 700,
            "fewestMovesDate": "2025-12-31T23:59:59",
            "fewestMovesTime": 3000,
            "fewestPossible": 0,
            "picture": "Zürich.jpg",
            "rows": 2
        }
    ],
    "version": 1
}
)";

// A game of the history on one line, so that a failed comparison shows what
// differs.
QString Describe(const TPlayedGame& game)
{
    return QStringLiteral("%1 %2 %3x%4 %5 s %6 moves%7 [%8]")
        .arg(game.Date, game.Picture)
        .arg(game.Columns)
        .arg(game.Rows)
        .arg(game.Seconds)
        .arg(game.Moves)
        .arg(game.Helped ? QStringLiteral(" helped") : QString(), game.DealCode);
}

QStringList Described(const std::vector<TPlayedGame>& games)
{
    QStringList texts;
    for (const TPlayedGame& game : games)
        texts << Describe(game);
    return texts;
}

QString RecordText(const TRecord& r)
{
    return QStringLiteral("%1 %2x%3 completed %4 best %5 fewest %6")
        .arg(r.Picture)
        .arg(r.Columns)
        .arg(r.Rows)
        .arg(r.Completed)
        .arg(r.HasBest ? r.BestTime : -1)
        .arg(r.HasBest ? r.FewestMoves : -1);
}

QStringList RecordTexts(const std::vector<TRecord>& records)
{
    QStringList texts;
    for (const TRecord& record : records)
        texts << RecordText(record);
    return texts;
}

TCompletedGame Game(int minute, qint32 seconds, qint32 moves, bool helped = false, const QString& deal = QString())
{
    TCompletedGame game;
    game.Picture = QStringLiteral("a.bmp");
    game.Columns = 3;
    game.Rows = 3;
    game.Seconds = seconds;
    game.Moves = moves;
    game.Helped = helped;
    game.When = QDateTime(QDate(2027, 1, 2), QTime(10, minute, 5));
    game.DealCode = deal;
    return game;
}

// Games of one picture and grid, by their times; those marked helped with
// an "h" after the time.
std::vector<TPlayedGame> Times(const QString& times)
{
    std::vector<TPlayedGame> games;
    for (const QString& time : times.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        TPlayedGame game;
        game.Helped = time.endsWith(QLatin1Char('h'));
        game.Seconds = time.chopped(game.Helped ? 1 : 0).toInt();
        game.Moves = 10;
        games.push_back(game);
    }
    return games;
}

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

// The files of a controller in a folder: records.json and game.json there.
TPlayController::TPlayerFiles FilesIn(const QTemporaryDir& folder)
{
    TPlayController::TPlayerFiles files;
    files.Records = [&folder] { return folder.filePath(QStringLiteral("records.json")); };
    files.KeptGames = [&folder] { return folder.filePath(QStringLiteral("game.json")); };
    return files;
}

// A controller on a 3 x 3 game of "a.bmp" in a folder, its records in
// records.json there.
class TPlay {
public:
    explicit TPlay(const QTemporaryDir& folder)
        : Controller([this] { return 46000.0 + Seconds / 86400.0; }, Dealer(11), FilesIn(folder))
        , Session(Controller.Session())
    {
        Session.SetGrid(2, 2);
        Controller.OpenPicture(folder.filePath(QStringLiteral("a.bmp")));
    }

    // Plays the board home by the solver's slides, as a player would.
    bool SolveByHand()
    {
        const std::atomic<bool> cancel = false;
        const auto slides = SolutionSlides(Session.Board(), cancel);
        if (!slides || slides->empty())
            return false;
        for (const TDirection slide : *slides)
            Controller.Slide(slide);
        return !Session.Playing();
    }

    double Seconds = 0;
    TPlayController Controller;
    TGameSession& Session;
};

} // namespace

class TestHistory : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FFolder;
    QString FFile;

private slots:
    void init()
    {
        FFolder = std::make_unique<QTemporaryDir>();
        FFile = FFolder->filePath(QStringLiteral("records.json"));
        QVERIFY(WriteFile(FFolder->filePath("a.bmp"), "picture a"));
    }

    // A file of the released layout is read whole; a session that completes
    // nothing (the best times looked at, games dealt, the window closed)
    // leaves its bytes as they are. The first completion writes every old
    // record again, the game in the history, in the layout of version 2.
    void aVersionOneFileIsKeptWholeAndRewrittenOnlyForAGame()
    {
        QVERIFY(WriteFile(FFile, VersionOneFile));
        const QStringList before{"a.bmp 3x3 completed 4 best 75 fewest 80", "b.bmp 4x4 completed 2 best -1 fewest -1",
                                 "Zürich.jpg 15x2 completed 1 best 3000 fewest 700"};
        {
            TPlay play(*FFolder);
            QSignalSpy messages(&play.Controller, &TPlayController::Message);
            QCOMPARE(RecordTexts(play.Controller.Records().Items()), before);
            QVERIFY(play.Controller.Records().History().empty());
            play.Controller.NewGame();
            play.Controller.Slide(sdDown);
            play.Controller.Restart();
            QCOMPARE(RecordTexts(play.Controller.Records().Items()), before);
            QCOMPARE(messages.count(), 0);
            play.Controller.KeepGame(false);
        }
        QCOMPARE(ReadFile(FFile), VersionOneFile);

        TPlay play(*FFolder);
        play.Seconds = 42;
        QVERIFY(play.SolveByHand());
        const QJsonDocument written = QJsonDocument::fromJson(ReadFile(FFile));
        QCOMPARE(written["version"].toInt(), 2);
        TRecords again(FFile);
        QCOMPARE(again.Load(), QString());
        QStringList after = before;
        after[0] = QStringLiteral("a.bmp 3x3 completed 5 best 42 fewest %1").arg(play.Session.Moves());
        QCOMPARE(RecordTexts(again.Items()), after);
        // The record from before digests learnt the picture's.
        QCOMPARE(again.Items()[0].PictureId.size(), 64);
        QCOMPARE(again.Items()[1].PictureId,
                 QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"));
        QCOMPARE(again.History().size(), size_t(1));
        const TPlayedGame& game = again.History().front();
        QCOMPARE(game.Picture, QStringLiteral("a.bmp"));
        QCOMPARE(game.PictureId, again.Items()[0].PictureId);
        QCOMPARE(std::pair(game.Columns, game.Rows), std::pair(3, 3));
        QCOMPARE(game.Seconds, 42);
        QCOMPARE(game.Moves, play.Session.Moves());
        QVERIFY(!game.Helped);
        QVERIFY2(QDateTime::fromString(game.Date, Qt::ISODate).secsTo(QDateTime::currentDateTime()) < 60,
                 qPrintable(game.Date));
    }

    // The game keeps the code of the deal it was dealt, and a helped one
    // says so; a deal dealt solved goes nowhere.
    void theDealCodeAndTheHelpGoWithTheGame()
    {
        TPlay play(*FFolder);
        play.Controller.BoardShown();
        constexpr quint64 seed = 123456789;
        play.Controller.PlayDeal(seed);
        QVERIFY(play.SolveByHand());
        play.Controller.PlayDeal(seed);
        play.Controller.Hint();
        QTRY_VERIFY_WITH_TIMEOUT(play.Session.Moves() == 1 || !play.Session.Playing(), SolverWait);
        if (play.Session.Playing())
            QVERIFY(play.SolveByHand());
        TRecords records(FFile);
        QCOMPARE(records.Load(), QString());
        const QString code = DealCodeText(TDeal{3, 3, seed});
        QCOMPARE(records.History().size(), size_t(2));
        QCOMPARE(records.History()[0].DealCode, code);
        QVERIFY(!records.History()[0].Helped);
        QCOMPARE(records.History()[1].DealCode, code);
        QVERIFY(records.History()[1].Helped);
    }

    void aDealDealtSolvedIsNotInTheHistory()
    {
        TRecords records(FFile);
        TCompletedGame game = Game(1, 0, 0);
        game.DealtSolved = true;
        records.Add(game);
        records.Add(Game(2, 30, 40));
        QCOMPARE(Described(records.History()), QStringList{"2027-01-02T10:02:05 a.bmp 3x3 30 s 40 moves []"});
    }

    // Two windows completing games in turn: each one's games go on top of
    // what the other wrote; no game is lost or kept twice, and no best is
    // worse than the best game of either.
    void twoWritersKeepEveryGame()
    {
        TRecords first(FFile), second(FFile);
        QCOMPARE(first.Load(), QString());
        QCOMPARE(second.Load(), QString());
        QStringList expected;
        for (int minute = 0; minute < 10; ++minute) {
            TRecords& writer = minute % 3 == 0 ? second : first;
            const TCompletedGame game = Game(minute, 100 - minute * 7 % 30, 50 + minute, minute == 4);
            writer.Add(game);
            expected << QStringLiteral("2027-01-02T10:%1:05 a.bmp 3x3 %2 s %3 moves%4 []")
                            .arg(minute, 2, 10, QLatin1Char('0'))
                            .arg(game.Seconds)
                            .arg(game.Moves)
                            .arg(game.Helped ? " helped" : "");
        }
        TRecords later(FFile);
        QCOMPARE(later.Load(), QString());
        QCOMPARE(Described(later.History()), expected);
        const TRecord* record = later.Find("a.bmp", 3, 3);
        QVERIFY(record);
        QCOMPARE(record->Completed, 10);
        const auto fastest = FastestGame(later.History());
        QVERIFY(fastest);
        QCOMPARE(record->BestTime, later.History()[*fastest].Seconds);
        QCOMPARE(record->BestTime, 74); // the 72 s game was helped
        QCOMPARE(record->FewestMoves, 50);
        first.Reload();
        QCOMPARE(Described(first.History()), expected);
    }

    // Entries of the history that cannot be read are left out one by one,
    // the first reason told; the records and the other games are kept.
    void damagedGamesAreLeftOut_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a game") << ""
                                    << "[]"
                                    << "game 2 of the history is not a game";
        QTest::newRow("no date") << "date"
                                 << "null"
                                 << "game 2 of the history has a wrong \"date\"";
        QTest::newRow("a date of no day") << "date"
                                          << R"("2027-02-30T10:00:00")"
                                          << "game 2 of the history has a wrong \"date\"";
        QTest::newRow("a picture in a folder") << "picture"
                                               << R"("pictures/a.bmp")"
                                               << "game 2 of the history has a wrong \"picture\"";
        QTest::newRow("a digest too short") << "pictureId"
                                            << R"("abc")"
                                            << "game 2 of the history has a wrong \"pictureId\"";
        QTest::newRow("one column") << "columns"
                                    << "1"
                                    << "game 2 of the history has a wrong \"columns\"";
        QTest::newRow("negative time") << "seconds"
                                       << "-3"
                                       << "game 2 of the history has a wrong \"seconds\"";
        QTest::newRow("half a move") << "moves"
                                     << "2.5"
                                     << "game 2 of the history has a wrong \"moves\"";
        QTest::newRow("helped as text") << "helped"
                                        << R"("no")"
                                        << "game 2 of the history has a wrong \"helped\"";
        QTest::newRow("helped missing") << "helped"
                                        << "null"
                                        << "game 2 of the history has a wrong \"helped\"";
        QTest::newRow("a code with a typo") << "deal"
                                            << R"("33KD-YKKA-S4KH")"
                                            << "game 2 of the history has a wrong \"deal\"";
        QTest::newRow("a code of another grid") << "deal" << QString("\"%1\"").arg(DealCodeText(TDeal{4, 4, 99}))
                                                << "game 2 of the history has a wrong \"deal\"";
    }
    void damagedGamesAreLeftOut()
    {
        QFETCH(QString, field);
        QFETCH(QString, json);
        QFETCH(QString, reason);
        {
            TRecords records(FFile);
            records.Add(Game(1, 30, 40, false, DealCodeText(TDeal{3, 3, 5})));
            records.Add(Game(1, 31, 40, false, DealCodeText(TDeal{3, 3, 5})));
            records.Add(Game(3, 50, 60, true));
        }
        // The second game changed in the file, by hand.
        QJsonObject root = QJsonDocument::fromJson(ReadFile(FFile)).object();
        QJsonArray history = root["history"].toArray();
        QJsonObject second = history[1].toObject();
        if (field.isEmpty()) {
            history[1] = QJsonDocument::fromJson(json.toUtf8()).array();
        } else {
            second[field] = QJsonDocument::fromJson("[" + json.toUtf8() + "]").array()[0];
            history[1] = second;
        }
        root["history"] = history;
        const QByteArray damaged = QJsonDocument(root).toJson();
        QVERIFY(WriteFile(FFile, damaged));

        TRecords records(FFile);
        QCOMPARE(records.Load(),
                 QStringLiteral("1 of the best times in %1 could not be read (%2) and were left out; the others "
                                "are kept. The file as it was is kept as records.json.damaged.")
                     .arg(FFile, reason));
        QCOMPARE(Described(records.History()),
                 (QStringList{"2027-01-02T10:01:05 a.bmp 3x3 30 s 40 moves [" + DealCodeText(TDeal{3, 3, 5}) + "]",
                              "2027-01-02T10:03:05 a.bmp 3x3 50 s 60 moves helped []"}));
        QCOMPARE(records.Items().size(), size_t(1));
        QCOMPARE(records.Items()[0].Completed, 3);
        QCOMPARE(ReadFile(FFile + ".damaged"), damaged);
    }

    // Two games alike are two games (two windows can complete today's deal
    // in the same second, time and moves): both are kept and read back, and
    // the file is not taken for damaged.
    void gamesAlikeAreBothKept()
    {
        const TCompletedGame game = Game(1, 30, 40, false, DealCodeText(TDeal{3, 3, 5}));
        {
            TRecords first(FFile);
            TRecords second(FFile);
            first.Add(game);
            second.Add(game);
        }
        TRecords records(FFile);
        QCOMPARE(records.Load(), QString());
        QCOMPARE(records.History().size(), size_t(2));
        QCOMPARE(records.History()[0], records.History()[1]);
        QCOMPARE(records.Items()[0].Completed, 2);
        QVERIFY(!QFile::exists(FFile + ".damaged"));
    }

    // A history that is not a list at all leaves the records as they are.
    void aHistoryThatIsNoListIsLeftOut()
    {
        QByteArray file = VersionOneFile;
        file.replace("\"version\": 1", "\"version\": 2, \"history\": {\"date\": 1}");
        QVERIFY(WriteFile(FFile, file));
        TRecords records(FFile);
        QVERIFY(records.Load().contains(QStringLiteral("(the history is not a list of games)")));
        QCOMPARE(records.Items().size(), size_t(3));
        QVERIFY(records.History().empty());
    }

    // A file of a layout after this one's is never touched, history or not.
    void aVersionThreeFileIsLeftAlone()
    {
        QByteArray file = VersionOneFile;
        file.replace("\"version\": 1", "\"version\": 3, \"history\": []");
        QVERIFY(WriteFile(FFile, file));
        TRecords records(FFile);
        const QString message = records.Load();
        QVERIFY2(message.contains(QStringLiteral("later version of the game (their layout is version 3)")),
                 qPrintable(message));
        records.Add(Game(1, 30, 40));
        QCOMPARE(records.History().size(), size_t(1));
        QCOMPARE(ReadFile(FFile), file);
        QCOMPARE(QDir(FFolder->path()).entryList(QDir::Files), (QStringList{"a.bmp", "records.json"}));
    }

    // Cleared, the file is again one the versions before the history read.
    void clearedTheFileIsOfVersionOne()
    {
        TRecords records(FFile);
        records.Add(Game(1, 30, 40));
        QCOMPARE(QJsonDocument::fromJson(ReadFile(FFile))["version"].toInt(), 2);
        records.Clear();
        QVERIFY(records.History().empty());
        const QJsonDocument cleared = QJsonDocument::fromJson(ReadFile(FFile));
        QCOMPARE(cleared["version"].toInt(), 1);
        QVERIFY(cleared["history"].isUndefined());
    }

    // The average of 5 and of 12: the last games without help, the fastest
    // and the slowest of them left out, the rest averaged.
    void averages_data()
    {
        QTest::addColumn<QString>("times"); // oldest first; "h" marks a helped game
        QTest::addColumn<double>("ofFive"); // -1: not yet
        QTest::addColumn<double>("ofTwelve");
        QTest::newRow("no games") << "" << -1.0 << -1.0;
        QTest::newRow("four") << "10 20 30 40" << -1.0 << -1.0;
        QTest::newRow("exactly five") << "50 10 30 20 40" << 30.0 << -1.0;
        QTest::newRow("five with a hinted one among them") << "50 10 5h 30 20" << -1.0 << -1.0;
        QTest::newRow("hinted ones left out, not counted as games") << "50 10 5h 30 1h 20 40" << 30.0 << -1.0;
        QTest::newRow("only the last five") << "1000 1 50 10 30 20 40" << 30.0 << -1.0;
        QTest::newRow("thirds of a second") << "10 11 12 11 99" << (11 + 12 + 11) / 3.0 << -1.0;
        QTest::newRow("ties at the best: one left out") << "10 10 10 20 30" << (10 + 10 + 20) / 3.0 << -1.0;
        QTest::newRow("ties at the worst: one left out") << "10 30 30 30 20" << (30 + 30 + 20) / 3.0 << -1.0;
        QTest::newRow("all equal") << "7 7 7 7 7" << 7.0 << -1.0;
        QTest::newRow("twelve") << "1 2 3 4 5 6 7 8 9 10 11 100" << 10.0 << 6.5;
        QTest::newRow("eleven and a hinted one") << "1 2 3 4 5 6 7 8 9 10 11 1h" << 9.0 << -1.0;
        QTest::newRow("thirteen: the first is out") << "1000 5 2 3 4 5 6 7 8 9 10 11 12" << 10.0 << 6.8;
    }
    void averages()
    {
        QFETCH(QString, times);
        QFETCH(double, ofFive);
        QFETCH(double, ofTwelve);
        const std::vector<TPlayedGame> games = Times(times);
        const auto five = TrimmedAverage(games, 5);
        const auto twelve = TrimmedAverage(games, 12);
        QCOMPARE(five.has_value(), ofFive >= 0);
        QCOMPARE(twelve.has_value(), ofTwelve >= 0);
        if (five)
            QCOMPARE(*five, ofFive);
        if (twelve)
            QCOMPARE(*twelve, ofTwelve);
    }

    // The fastest game without help: of equal times the one of fewer
    // moves, then the first.
    void theFastestGame()
    {
        std::vector<TPlayedGame> games = Times("30 5h 20 20 25");
        QCOMPARE(FastestGame(games), std::optional<size_t>(2));
        games[3].Moves = 9;
        QCOMPARE(FastestGame(games), std::optional<size_t>(3));
        QCOMPARE(FastestGame(Times("5h 6h")), std::nullopt);
    }

    // A game goes to the history of its own picture and grid: by digest
    // where both know theirs, else by name.
    void theGamesOfARecord()
    {
        TRecord record;
        record.Picture = QStringLiteral("renamed.bmp");
        record.PictureId = QString(64, QLatin1Char('a'));
        record.Columns = record.Rows = 3;
        std::vector<TPlayedGame> history(5);
        for (TPlayedGame& game : history) {
            game.Columns = game.Rows = 3;
            game.Picture = QStringLiteral("a.bmp");
        }
        history[0].PictureId = record.PictureId; // its old name, its digest
        history[1].PictureId = QString(64, QLatin1Char('b')); // another picture
        history[2].Picture = QStringLiteral("renamed.bmp"); // no digest known, the name
        history[3].PictureId = record.PictureId;
        history[3].Rows = 4; // another grid
        history[4].Seconds = 9; // no digest, another name
        const std::vector<TPlayedGame> games = GamesOf(history, record);
        QCOMPARE(games.size(), size_t(2));
        QCOMPARE(games[0], history[0]);
        QCOMPARE(games[1], history[2]);
    }
};

QTEST_GUILESS_MAIN(TestHistory)
#include "test_history.moc"
