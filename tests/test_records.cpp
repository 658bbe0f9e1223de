/*
 * Checks TRecords, which keeps best times, fewest moves and counts of completed games in a JSON
 * file, by driving it with made-up games and prepared files. Most checks read the result back
 * through a fresh TRecords or from the raw bytes on disk, so that what counts is the saved state
 * and not only what one object remembers. Small builders above the test class make the games and
 * the damaged variants of one good file, and a guard object makes the folder refuse writes for the
 * cases where saving fails. Each test starts in an empty temporary folder, so a listing of that
 * folder also shows copies set aside or files left over.
 */
#include "TestSupport.h"
#include "game/RecordsFile.h"
#include "platform/widgets/Application.h"
#include "settings/SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>
#include <sys/stat.h>

namespace {

// A record on one line, every field named, so that a failed comparison shows
// what differs.
QString Describe(const TRecord& r)
{
    QString text = QStringLiteral("%1 %2x%3 completed %4").arg(r.Picture).arg(r.Columns).arg(r.Rows).arg(r.Completed);
    // Without a best the text stops after the count, so an expected "p.jpg 4x4 completed 2" also
    // states that no best was set.
    if (r.HasBest)
        text += QStringLiteral(", best %1 s/%2 moves at %3, fewest %4 moves/%5 s at %6, possible %7")
                    .arg(r.BestTime)
                    .arg(r.BestTimeMoves)
                    .arg(r.BestTimeDate)
                    .arg(r.FewestMoves)
                    .arg(r.FewestMovesTime)
                    .arg(r.FewestMovesDate)
                    .arg(r.FewestPossible);
    return text;
}

QStringList Described(const std::vector<TRecord>& records)
{
    // The order of the records is kept, so comparisons of these lists check the order in the file
    // as well.
    QStringList texts;
    for (const TRecord& record : records)
        texts << Describe(record);
    return texts;
}

// What a second program, starting afresh, reads from the file.
QStringList ReadBack(const QString& file)
{
    // The object is new, so nothing comes from memory. Load is not a pure read, though: it can
    // rename or copy a damaged file.
    TRecords records(file);
    const QString message = records.Load();
    // A load message becomes the only entry, so a comparison with the expected records fails and
    // shows the reason.
    if (!message.isEmpty())
        return {QStringLiteral("damaged: ") + message};
    return Described(records.Items());
}

QDateTime At(int day, int hour, int minute = 0, int second = 0)
{
    // The time is local, as the dates in the file are: At(1, 10, 15, 7) is written as
    // 2026-03-01T10:15:07. Fixed dates make the expected texts exact.
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute, second));
}

TCompletedGame Game(const QString& picture, qint32 seconds, qint32 moves, bool helped = false, qint32 possible = 0,
                    const QDateTime& when = At(1, 12))
{
    // The values follow the order of the fields in TCompletedGame, where the fewest possible moves
    // come before the hint flag, the reverse of the parameters here. The grid is fixed at 4x4, the
    // picture has no digest and the deal was not solved; tests that need something else change the
    // result or build the game themselves. A possible of 0 stands for unknown.
    return {picture, 4, 4, seconds, moves, possible, helped, when, QString(), false};
}

// A file with one record that loads, for the tests that only need a file.
const QByteArray GoodFile = R"({"version": 1, "records": [{"picture": "a.jpg", "columns": 4, "rows": 3,
    "bestTime": 75, "bestTimeMoves": 90, "bestTimeDate": "2026-03-01T10:00:00",
    "fewestMoves": 80, "fewestMovesTime": 99, "fewestMovesDate": "2026-03-02T11:30:00",
    "fewestPossible": 0, "completed": 2}]})";

// The good file with one field of its record replaced by raw JSON text.
QByteArray WithField(const char* field, const char* json)
{
    // The field is taken out first and put back as raw text, because QJsonDocument could not write
    // values that are broken on purpose, such as a byte that is not UTF-8.
    QJsonObject record = QJsonDocument::fromJson(GoodFile)["records"][0].toObject();
    record.remove(QLatin1String(field));
    QByteArray text =
        QJsonDocument(QJsonObject{{"version", 1}, {"records", QJsonArray{record}}}).toJson(QJsonDocument::Compact);
    // Compact output holds "[{" just once, at the start of the only record, so the new field
    // becomes that record's first. The text then begins {"records":[{"picture": and so on, since
    // QJsonObject sorts its keys.
    return text.replace("[{", QByteArray("[{\"") + field + "\":" + json + ",");
}

// The good file with a second record, of picture "b.jpg", whose field is
// given as raw JSON text; no field gives a second record that is a list.
QByteArray WithSecond(const char* field = nullptr, const char* json = nullptr)
{
    // An empty list is valid JSON but no object, so the file still parses and only this entry is
    // wrong.
    QByteArray second = "[]";
    if (field) {
        QJsonObject record = QJsonDocument::fromJson(GoodFile)["records"][0].toObject();
        // The new name goes in before the field is removed: when the field is "picture" itself,
        // "b.jpg" must go again to make room for the raw value. Otherwise the name keeps this
        // record from repeating the first one, which has the same grid.
        record.insert(QStringLiteral("picture"), QStringLiteral("b.jpg"));
        record.remove(QLatin1String(field));
        second = QJsonDocument(record).toJson(QJsonDocument::Compact);
        // The record holds no nested object, so its one opening brace is the only place this
        // matches.
        second.replace("{", QByteArray("{\"") + field + "\":" + json + ",");
    }
    // A copy is changed, since GoodFile is shared by the tests. "}]}" occurs only at its end,
    // where the record, the list and the document close.
    QByteArray text = GoodFile;
    return text.replace("}]}", "}, " + second + "]}");
}

TCompletedGame WithId(TCompletedGame game, const QString& id)
{
    // The game came by value, so the caller's own stays without the digest.
    game.PictureId = id;
    return game;
}

// While it lives, a folder takes no new files and no renames, for root too.
class TReadOnlyFolder {
public:
    // The path is kept in the encoding of the file system, as chmod takes bytes and not a QString.
    explicit TReadOnlyFolder(const QString& folder) : FFolder(QFile::encodeName(folder))
    {
        ::chmod(FFolder.constData(), 0555);
        // This comes after chmod, which needs the rights the test started with. As a plain member
        // it would be constructed before the constructor's body, and so too early.
        FPermissions.emplace();
    }
    // Full access for the owner comes back, so that later steps of a test can write to the folder
    // and the temporary folder can be removed.
    ~TReadOnlyFolder()
    {
        // Back to root first: the user the test is then may not change the folder.
        FPermissions.reset();
        ::chmod(FFolder.constData(), 0700);
    }
    // A copy would open the folder again as soon as the first of the two was destroyed, while the
    // other still counted on it being closed.
    TReadOnlyFolder(const TReadOnlyFolder&) = delete;
    TReadOnlyFolder& operator=(const TReadOnlyFolder&) = delete;

    // When this is false the folder may still take writes, so a test has to ask before it expects
    // a refusal, and skip if so.
    bool Active() const { return FPermissions->Active(); }

private:
    QByteArray FFolder;
    // Optional so that its lifetime can be shorter than the object's: it begins after the first
    // chmod and ends before the second.
    std::optional<TPermissionsApply> FPermissions;
};

} // namespace

// Qt Test runs the private slots as tests, in the order they are declared. A slot whose name ends
// in _data fills the table for the slot of the same name, which then runs once for each row. Since
// init comes before every run, rows share no files.
class TestRecords : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FFolder;
    // The records file inside FFolder. It does not exist until a test or a TRecords writes it.
    QString FFile;

    // The name of the n-th copy set aside.
    QString Damaged(int n = 1) const
    {
        // The first copy has no number: Damaged() ends in ".damaged" and Damaged(2) in
        // ".damaged-2".
        return FFile + QStringLiteral(".damaged") + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
    }
    // The good file on its own, in a file of its own.
    QString GoodFileCopy() const
    {
        // It lies in the test's folder too, so a test that lists the folder must not expect it to
        // be empty after this call.
        const QString copy = FFolder->filePath(QStringLiteral("good.json"));
        WriteWholeFile(copy, GoodFile);
        return copy;
    }

private slots:
    void init()
    {
        // Assigning the new folder destroys the one before, and its files with it.
        FFolder = std::make_unique<QTemporaryDir>();
        FFile = FFolder->filePath(QStringLiteral("tessivo2-records.json"));
    }

    void missingFileIsNoRecordsAndIsNotCreated()
    {
        TRecords records(FFile);
        QCOMPARE(records.Load(), QString());
        QVERIFY(records.Items().empty());
        // Load must leave nothing behind, neither an empty records file nor any helper file.
        QCOMPARE(FolderEntries(FFolder->path()), QStringList());
    }

    void roundTripThroughTheFile()
    {
        {
            TRecords records(FFile);
            QCOMPARE(records.Load(), QString());
            // The two games of hills.jpg split the bests: 125 s beats 130 s, so the time stays
            // with the first, while 52 moves beat 60, so the fewest moves go to the second. The
            // possible figure goes with the fewest moves, hence 44 and not 38.
            records.Add(Game("hills.jpg", 125, 60, false, 38, At(1, 10, 15, 7)));
            // The picture is given with its folder; the record keeps the file name alone, as the
            // comparisons below show.
            records.Add({"/home/me/pictures/Zürich = Ω].jpg", 3, 5, 59, 41, 0, false, At(2, 23, 59, 59)});
            records.Add(Game("only helped.bmp", 20, 30, true));
            records.Add(Game("hills.jpg", 130, 52, false, 44, At(3, 8)));
            // Each change is in the file at once.
            QCOMPARE(ReadBack(FFile), Described(records.Items()));
        }
        // The object that wrote the records is gone by now, so this shows that nothing was waiting
        // for its destructor.
        QCOMPARE(ReadBack(FFile),
                 (QStringList{"hills.jpg 4x4 completed 2, best 125 s/60 moves at 2026-03-01T10:15:07, "
                              "fewest 52 moves/130 s at 2026-03-03T08:00:00, possible 44",
                              "Zürich = Ω].jpg 3x5 completed 1, best 59 s/41 moves at 2026-03-02T23:59:59, "
                              "fewest 41 moves/59 s at 2026-03-02T23:59:59, possible 0",
                              "only helped.bmp 4x4 completed 1"}));

        // The file as other programs see it: UTF-8 JSON with every field
        // named, of the layout that has a history.
        const QJsonDocument document = QJsonDocument::fromJson(ReadWholeFile(FFile));
        // Version 1, which GoodFile has, is still read, but a save writes version 2.
        QCOMPARE(document["version"].toInt(), 2);
        const QJsonObject zurich = document["records"][1].toObject();
        QCOMPARE(zurich["picture"].toString(), QStringLiteral("Zürich = Ω].jpg"));
        QVERIFY(ReadWholeFile(FFile).contains("Zürich = Ω].jpg"));
        QCOMPARE(zurich["bestTimeDate"].toString(), QStringLiteral("2026-03-02T23:59:59"));
        const QStringList fields{"picture",         "columns",        "rows",        "bestTime",
                                 "bestTimeMoves",   "bestTimeDate",   "fewestMoves", "fewestMovesTime",
                                 "fewestMovesDate", "fewestPossible", "completed"};
        // QJsonObject::keys returns the names sorted, so the expected list must be sorted too.
        QStringList sortedFields = fields;
        sortedFields.sort();
        // The lists must be equal, so this also shows that a record of a picture without a digest
        // has no "pictureId".
        QCOMPARE(zurich.keys(), sortedFields);
        const QJsonObject helped = document["records"][2].toObject();
        QCOMPARE(helped.keys(), sortedFields);
        // A picture completed only with help still names the fields of its bests, with null where
        // there is no value.
        QVERIFY(helped["bestTime"].isNull());
        QVERIFY(helped["fewestMovesDate"].isNull());
    }

    // After a game of 80 s in 70 moves and one of 120 s in 50 moves (the
    // deal's fewest possible 44), a third game.
    void bestTimeAndFewestMoves_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("moves");
        QTest::addColumn<bool>("helped");
        QTest::addColumn<int>("possible");
        QTest::addColumn<bool>("newBestTime");
        QTest::addColumn<bool>("newFewestMoves");
        QTest::addColumn<QString>("after");
        // What the two earlier games leave behind; rows that expect it say that the third game
        // changed nothing but the count.
        const QString before =
            "best 80 s/70 moves at 2026-03-01T12:00:00, fewest 50 moves/120 s at 2026-03-01T12:00:00, "
            "possible 44";
        // The possible figure of 30 is not taken over: the third game set only the time, and that
        // figure belongs to the game with the fewest moves, which stays the one with 44.
        QTest::newRow("faster") << 70 << 90 << false << 30 << true << false
                                << "best 70 s/90 moves at 2026-03-09T12:00:00, fewest 50 moves/120 s at "
                                   "2026-03-01T12:00:00, possible 44";
        QTest::newRow("slower, more moves") << 130 << 80 << false << 30 << false << false << before;
        // At equal times fewer moves decide: 80 s in 60 moves replaces 80 s in 70, while the next
        // row's 75 moves do not.
        QTest::newRow("equal time, fewer moves")
            << 80 << 60 << false << 30 << true << false
            << "best 80 s/60 moves at 2026-03-09T12:00:00, fewest 50 moves/120 s at 2026-03-01T12:00:00, possible 44";
        QTest::newRow("equal time, more moves") << 80 << 75 << false << 30 << false << false << before;
        QTest::newRow("fewer moves") << 200 << 40 << false << 38 << false << true
                                     << "best 80 s/70 moves at 2026-03-01T12:00:00, fewest 40 moves/200 s at "
                                        "2026-03-09T12:00:00, possible 38";
        // An unknown figure still replaces the 44, which belonged to another deal; keeping it
        // would pair it with the wrong game.
        QTest::newRow("fewer moves, fewest possible unknown")
            << 200 << 40 << false << 0 << false << true
            << "best 80 s/70 moves at 2026-03-01T12:00:00, fewest 40 moves/200 s at 2026-03-09T12:00:00, possible 0";
        // The tie rule the other way round: at 50 moves each, 100 s beats 120 s.
        QTest::newRow("equal moves, less time")
            << 100 << 50 << false << 30 << false << true
            << "best 80 s/70 moves at 2026-03-01T12:00:00, fewest 50 moves/100 s at 2026-03-09T12:00:00, possible 30";
        QTest::newRow("equal moves, more time") << 130 << 50 << false << 30 << false << false << before;
        // A full tie with the best time keeps the earlier game and its date, and is not reported
        // as news.
        QTest::newRow("equal in both") << 80 << 70 << false << 30 << false << false << before;
        QTest::newRow("faster and fewer moves")
            << 60 << 45 << false << 30 << true << true
            << "best 60 s/45 moves at 2026-03-09T12:00:00, fewest 45 moves/60 s at 2026-03-09T12:00:00, possible 30";
        QTest::newRow("helped, faster and fewer moves") << 60 << 45 << true << 30 << false << false << before;
        // The -5 s become 0 and not a negative time, which the file would not be allowed to hold,
        // and 0 s beats 80 s.
        QTest::newRow("clock set back, counted as no time")
            << -5 << 75 << false << 30 << true << false
            << "best 0 s/75 moves at 2026-03-09T12:00:00, fewest 50 moves/120 s at 2026-03-01T12:00:00, possible 44";
    }
    void bestTimeAndFewestMoves()
    {
        QFETCH(int, seconds);
        QFETCH(int, moves);
        QFETCH(bool, helped);
        QFETCH(int, possible);
        QFETCH(bool, newBestTime);
        QFETCH(bool, newFewestMoves);
        QFETCH(QString, after);
        TRecords records(FFile);
        // Of these two the first holds the best time and the second the fewest moves, so a third
        // game can beat either one alone.
        records.Add(Game("p.jpg", 80, 70, false, 50));
        records.Add(Game("p.jpg", 120, 50, false, 44));
        // The first two games are dated the 1st and this one the 9th, so the date beside each best
        // tells which game it came from.
        const TRecordNews news = records.Add(Game("p.jpg", seconds, moves, helped, possible, At(9, 12)));
        QCOMPARE(news.BestTime, newBestTime);
        QCOMPARE(news.FewestMoves, newFewestMoves);
        // Every game counts as completed, helped or not.
        QCOMPARE(ReadBack(FFile), QStringList{"p.jpg 4x4 completed 3, " + after});
    }

    void helpedGamesCountButSetNoBest()
    {
        TRecords records(FFile);
        // Even the first game of a picture, with no best to beat, sets none when a hint was used.
        const TRecordNews helped = records.Add(Game("p.jpg", 50, 40, true));
        QVERIFY(!helped.BestTime && !helped.FewestMoves);
        records.Add(Game("p.jpg", 40, 30, true));
        QCOMPARE(ReadBack(FFile), QStringList{"p.jpg 4x4 completed 2"});

        // The first game without a hint sets both, however slow it was.
        const TRecordNews first = records.Add(Game("p.jpg", 500, 300, false, 0, At(4, 9)));
        // The earlier 50 s and 40 moves were helped and left no best to compare with, so 500 s and
        // 300 moves are enough.
        QVERIFY(first.BestTime && first.FewestMoves);
        QCOMPARE(ReadBack(FFile),
                 QStringList{"p.jpg 4x4 completed 3, best 500 s/300 moves at 2026-03-04T09:00:00, "
                             "fewest 300 moves/500 s at 2026-03-04T09:00:00, possible 0"});
    }

    // Each picture name and grid keeps its own record; names are kept to
    // the letter, whatever characters they hold.
    void recordsPerPictureAndGrid()
    {
        // These hold what a careless format or comparison would lose or mix up: a line break,
        // brackets and an equals sign, leading blanks, quotes and backslashes, letters outside
        // ASCII, and two names that differ only in case.
        const QStringList names{"Zürich = Ω].jpg", "[section]\nkey=1.bmp",     "  blanks  .jpg", "A.jpg",
                                "a.jpg",           "quote \" and \\ back.jpg", "日本の山.jpeg"};
        {
            TRecords records(FFile);
            for (const QString& name : names)
                records.Add(Game(name, 10, 20));
            // 4x5 and 5x4 have the same number of pieces but are different grids, so each needs a
            // record of its own.
            records.Add({"A.jpg", 4, 5, 30, 40, 0, false, At(1, 12)});
            records.Add({"A.jpg", 5, 4, 50, 60, 0, false, At(1, 12)});
        }
        TRecords records(FFile);
        QCOMPARE(records.Load(), QString());
        // Seven names at 4x4 and two more grids of A.jpg make nine; fewer would mean that two
        // names or grids were taken for one.
        QCOMPARE(records.Items().size(), size_t(names.size() + 2));
        for (const QString& name : names) {
            const TRecord* record = records.Find(name, 4, 4);
            QVERIFY2(record, qPrintable(name));
            QCOMPARE(record->Picture, name);
            QCOMPARE(record->Completed, 1);
        }
        QCOMPARE(records.Find("A.jpg", 4, 5)->BestTime, 30);
        QCOMPARE(records.Find("A.jpg", 5, 4)->BestTime, 50);
        // The picture has records, but none for this grid, so Find gives a null pointer and not
        // the nearest match.
        QCOMPARE(records.Find("A.jpg", 5, 5), nullptr);
        QCOMPARE(records.Find("b.jpg", 4, 4), nullptr);
    }

    // The program's folder became read-only, and the records moved to the
    // player's own folder: those left beside the program are still the
    // player's, shown and kept, and never touched there.
    void recordsLeftInTheFolderBeforeAreStillFound()
    {
        const QString before = FFolder->filePath("bin-records.json");
        QVERIFY(WriteWholeFile(before, GoodFile));
        TRecords records(FFile);
        // The starting file must be named before the first Load, since that is when the records
        // are read.
        records.SetStartingFile(before);
        QCOMPARE(records.Load(), QString());
        QCOMPARE(records.Items().size(), size_t(1));
        // This save puts the old record and the new one together into FFile.
        records.Add(Game("b.jpg", 30, 40));
        QCOMPARE(ReadWholeFile(before), GoodFile);
        TRecords later(FFile);
        later.SetStartingFile(before);
        QCOMPARE(later.Load(), QString());
        // The old file is named again, but its record must not be added to the copy already in
        // FFile: there are two records, and a.jpg still counts 2 games, not 4.
        QCOMPARE(later.Items().size(), size_t(2));
        QCOMPARE(later.Find("a.jpg", 4, 3)->Completed, 2);
    }

    // A file with an entry left out goes aside once, however often it is
    // read again before the next save.
    void entriesLeftOutAreKeptAsideOnce()
    {
        QByteArray file = GoodFile;
        // The added entry is an object, but its picture is a number, so it alone is left out and
        // a.jpg stays.
        file.replace("}]}", "}, {\"picture\": 5}]}");
        QVERIFY(WriteWholeFile(FFile, file));
        TRecords records(FFile);
        QVERIFY(!records.Load().isEmpty());
        // The file on disk is still the one with the bad entry, so this read meets the same damage
        // again and must not make a second copy.
        records.Reload();
        records.Add(Game("b.jpg", 30, 40));
        QCOMPARE(ReadWholeFile(FFile + ".damaged"), file);
        QVERIFY(!QFile::exists(FFile + ".damaged-2"));
        QCOMPARE(records.Items().size(), size_t(2));
    }

    // Two windows at once: each one's games go to the records the other has
    // written meanwhile, and none is lost.
    void twoWindowsEachKeepTheirGames()
    {
        // Both load before either has written, so both start from nothing. An Add that wrote only
        // what its own object remembers would wipe out the other's games.
        TRecords first(FFile), second(FFile);
        QCOMPARE(first.Load(), QString());
        QCOMPARE(second.Load(), QString());
        first.Add({"a.jpg", 2, 2, 10, 6, 0, false, At(1, 10)});
        second.Add({"a.jpg", 3, 3, 50, 40, 0, false, At(1, 11)});
        first.Add({"a.jpg", 2, 2, 20, 4, 0, false, At(1, 12)});
        // A helped game: it raises the count of the 2x2 record to 3 but leaves the bests to the 10
        // s and the 4 moves of the other window.
        second.Add({"a.jpg", 2, 2, 30, 9, 0, true, At(1, 13)});
        TRecords later(FFile);
        QCOMPARE(later.Load(), QString());
        QCOMPARE(Described(later.Items()),
                 QStringList({"a.jpg 2x2 completed 3, best 10 s/6 moves at 2026-03-01T10:00:00, "
                              "fewest 4 moves/20 s at 2026-03-01T12:00:00, possible 0",
                              "a.jpg 3x3 completed 1, best 50 s/40 moves at 2026-03-01T11:00:00, "
                              "fewest 40 moves/50 s at 2026-03-01T11:00:00, possible 0"}));
        // The one that wrote first sees the other's game once it looks again.
        first.Reload();
        QCOMPARE(Described(first.Items()), Described(later.Items()));
    }

    // Two programs completing games as fast as they can, at the same time:
    // every game of both is counted.
    void twoProgramsAtOnceLoseNoGame()
    {
        QVERIFY(WriteWholeFile(FFile, GoodFile));
        constexpr int Games = 60;
        QProcess one, two;
        // The path of the helper program comes from the build; it is given the records file and
        // the number of games to add.
        one.start(QStringLiteral(RECORDS_SAVER), {FFile, QString::number(Games)});
        two.start(QStringLiteral(RECORDS_SAVER), {FFile, QString::number(Games)});
        QVERIFY(one.waitForFinished(60000) && two.waitForFinished(60000));
        // An exit code of 0 from both rules out that a refused write explains the numbers below.
        QCOMPARE(one.exitCode(), 0);
        QCOMPARE(two.exitCode(), 0);
        TRecords records(FFile);
        QCOMPARE(records.Load(), QString());
        // Still one record, so the helper's games must all have gone to the one already in the
        // file.
        QCOMPARE(records.Items().size(), size_t(1));
        // The good file starts with 2 completed games, so the total is 2 + 2 * 60 = 122. A single
        // read and write of one program slipping in between those of the other would make it
        // smaller.
        QCOMPARE(records.Items().front().Completed, 2 + 2 * Games);
        // The file in the old layout brings no history, so the 120 entries are the new games
        // alone.
        QCOMPARE(records.History().size(), size_t(2 * Games));
    }

    void gamesNoRecordCanHold_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        // The name is checked after the folder is cut off, so a path that ends in a slash counts
        // as no name, just as an empty one does.
        QTest::newRow("no name") << "" << 4 << 4;
        QTest::newRow("a folder without a name") << "/home/me/" << 4 << 4;
        // One and sixteen both lie outside the grid sizes a record takes; the file is held to the
        // same limits when it is read.
        QTest::newRow("one column") << "a.jpg" << 1 << 4;
        QTest::newRow("sixteen rows") << "a.jpg" << 4 << 16;
    }
    void gamesNoRecordCanHold()
    {
        QFETCH(QString, picture);
        QFETCH(int, columns);
        QFETCH(int, rows);
        TRecords records(FFile);
        // The game is ignored without an error. Had it been written, the next load would have to
        // leave the record out as damaged.
        const TRecordNews news = records.Add({picture, columns, rows, 10, 20, 0, false, At(1, 1)});
        QVERIFY(!news.BestTime && !news.FewestMoves);
        QVERIFY(records.Items().empty());
        QCOMPARE(FolderEntries(FFolder->path()), QStringList());
    }

    // A file that is not a list of records at all goes aside whole, under a
    // name of its own: an earlier copy set aside is never replaced.
    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << "illegal value at byte 0";
        QTest::newRow("not JSON") << QByteArray("[picture]\nfilename=a.jpg\n") << "illegal number at byte 1";
        // The first 142 bytes end inside the value of "bestTimeDate", just after "2026-03-01T", so
        // the string never closes.
        QTest::newRow("cut short") << GoodFile.left(142) << "unterminated string at byte 143";
        // Positions count from 0: {"records":[{"picture":"caf takes bytes 0 to 26, so the wrong
        // byte is number 27.
        QTest::newRow("not UTF-8") << WithField("picture", "\"caf\xe9.jpg\"") << "invalid UTF8 string at byte 27";
        // From here on the contents are valid JSON, and only their shape is wrong, so the reason
        // names no byte.
        QTest::newRow("a list") << QByteArray("[]") << "it is not a list of records";
        QTest::newRow("no version") << QByteArray(R"({"records": []})") << "it is not a list of records";
        QTest::newRow("no records") << QByteArray(R"({"version": 1})") << "it is not a list of records";
        QTest::newRow("records not a list")
            << QByteArray(R"({"version": 1, "records": {}})") << "it is not a list of records";
        QTest::newRow("version as text") << QByteArray(R"({"version": "1", "records": []})")
                                         << "it is not a list of records";
    }
    void damagedFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, reason);
        QVERIFY(WriteWholeFile(FFile, contents));
        // An earlier damaged file stays as it is.
        QVERIFY(WriteWholeFile(Damaged(), "older"));

        TRecords records(FFile);
        QCOMPARE(records.Load(),
                 QStringLiteral("The best times in %1 could not be read (%2). The file has been renamed to "
                                "tessivo2-records.json.damaged-2, and the best times start afresh.")
                     .arg(FFile, reason));
        QVERIFY(records.Items().empty());
        QCOMPARE(ReadWholeFile(Damaged()), QByteArray("older"));
        QCOMPARE(ReadWholeFile(Damaged(2)), contents);
        // The file was renamed, not copied. One that is only partly bad is copied instead and
        // stays in place.
        QVERIFY(!QFile::exists(FFile));
        // Told once only.
        QCOMPARE(records.Load(), QString());

        records.Add(Game("new.jpg", 10, 20, false, 0, At(5, 6)));
        QCOMPARE(ReadBack(FFile),
                 QStringList{"new.jpg 4x4 completed 1, best 10 s/20 moves at 2026-03-05T06:00:00, "
                             "fewest 20 moves/10 s at 2026-03-05T06:00:00, possible 0"});
        // Saving new records must not reach back to the copy set aside.
        QCOMPARE(ReadWholeFile(Damaged(2)), contents);
    }

    // Damaged again and again between games: every copy is kept, each under
    // a name of its own, and the message names the one just made.
    void damagedAgainAndAgainKeepsEveryCopy()
    {
        // The damage differs each time, so the comparison at the end can tell the copies apart and
        // would notice one that replaced another.
        const QByteArray damage[] = {GoodFile.left(GoodFile.size() / 2), "garbage bytes!", "{\"version\": 1"};
        for (int time = 1; time <= 3; ++time) {
            QVERIFY(WriteWholeFile(FFile, damage[time - 1]));
            // Each round takes a new object, as a program started again would, so the next free
            // name must be found from the folder and not from memory.
            TRecords records(FFile);
            const QString aside = QFileInfo(Damaged(time)).fileName();
            // The comma belongs to the search: without it ".damaged" would also be found in a
            // message that names ".damaged-2".
            QVERIFY2(records.Load().contains(QStringLiteral("renamed to %1,").arg(aside)), qPrintable(aside));
            // This writes a good file again, which the next round then overwrites with other
            // damage.
            records.Add(Game("a.jpg", 10 * time, 20));
            QCOMPARE(ReadBack(FFile).size(), 1);
        }
        for (int time = 1; time <= 3; ++time)
            QCOMPARE(ReadWholeFile(Damaged(time)), damage[time - 1]);
        // The good saves in between made no copies of their own.
        QVERIFY(!QFile::exists(Damaged(4)));
    }

    // Records that cannot be read are left out one by one; the others are
    // kept, and so is a copy of the file as it was, before it is rewritten.
    void badEntriesAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("reason");
        // Records are counted from 1 in the message, so the second entry is "record 2".
        QTest::newRow("record not an object") << WithSecond() << "record 2 is not a record";
        QTest::newRow("columns as text") << WithSecond("columns", R"("4")") << "record 2 has a wrong \"columns\"";
        QTest::newRow("one row") << WithSecond("rows", R"(1)") << "record 2 has a wrong \"rows\"";
        QTest::newRow("sixteen columns") << WithSecond("columns", R"(16)") << "record 2 has a wrong \"columns\"";
        // A fraction makes the record wrong; it is not rounded to 4 or 5.
        QTest::newRow("half a move") << WithSecond("bestTimeMoves", R"(4.5)")
                                     << "record 2 has a wrong \"bestTimeMoves\"";
        QTest::newRow("negative time") << WithSecond("bestTime", R"(-1)") << "record 2 has a wrong \"bestTime\"";
        // 4294967296 is 2 to the power of 32. Cut down to 32 bits it would be 0, so the range has
        // to be checked before the conversion.
        QTest::newRow("beyond 32 bits") << WithSecond("completed", R"(4294967296)")
                                        << "record 2 has a wrong \"completed\"";
        QTest::newRow("never completed") << WithSecond("completed", R"(0)") << "record 2 has a wrong \"completed\"";
        QTest::newRow("no picture") << WithSecond("picture", R"(null)") << "record 2 has a wrong \"picture\"";
        QTest::newRow("picture with a folder")
            << WithSecond("picture", R"("pics/a.jpg")") << "record 2 has a wrong \"picture\"";
        // A best time and the fewest moves come from the same first game without help, so a record
        // has both or neither; null in one of them alone is an error.
        QTest::newRow("best time without fewest moves")
            << WithSecond("fewestMoves", R"(null)") << "record 2 has a wrong \"fewestMoves\"";
        QTest::newRow("no month 13") << WithSecond("bestTimeDate", R"("2026-13-01T10:00:00")")
                                     << "record 2 has a wrong \"bestTimeDate\"";
        // The trailing Z marks UTC, while the dates in the file are local and carry no zone.
        QTest::newRow("date not in local time")
            << WithSecond("fewestMovesDate", R"("2026-03-01T10:00:00Z")") << "record 2 has a wrong \"fewestMovesDate\"";
        QTest::newRow("date as a number")
            << WithSecond("bestTimeDate", R"(20260301)") << "record 2 has a wrong \"bestTimeDate\"";
        QTest::newRow("a digest too short")
            << WithSecond("pictureId", R"("abc")") << "record 2 has a wrong \"pictureId\"";
        // Both records are then a.jpg at 4x3. The second is left out, and the first stays as it
        // was.
        QTest::newRow("a record twice") << WithSecond("picture", R"("a.jpg")") << "record 2 repeats an earlier one";
    }
    void badEntriesAreLeftOut()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, reason);
        QVERIFY(WriteWholeFile(FFile, contents));
        TRecords records(FFile);
        QCOMPARE(records.Load(),
                 QStringLiteral("1 of the best times in %1 could not be read (%2) and were left out; the others "
                                "are kept. The file as it was is kept as tessivo2-records.json.damaged.")
                     .arg(FFile, reason));
        // The expected text comes from loading the good file by itself, so the damage next to it
        // must not have changed the first record.
        QCOMPARE(Described(records.Items()), ReadBack(GoodFileCopy()));
        QCOMPARE(ReadWholeFile(Damaged()), contents);
        // Load only makes the copy; the file itself stays as it was until the next save.
        QCOMPARE(ReadWholeFile(FFile), contents);
        records.Add(Game("new.jpg", 10, 20));
        // The old good record and the new one are there, and the bad entry was not carried over
        // into the rewritten file.
        QCOMPARE(ReadBack(FFile).size(), 2);
        QCOMPARE(ReadWholeFile(Damaged()), contents);
    }

    // The count of records left out stands at the start of the message, as
    // a plain number; the file's name is never taken for a number's place.
    void theCountLeftOutIsWrittenOut_data()
    {
        QTest::addColumn<int>("badRecords");
        QTest::addColumn<QString>("folder");
        QTest::newRow("1") << 1 << "";
        QTest::newRow("2") << 2 << "";
        QTest::newRow("3") << 3 << "";
        QTest::newRow("12") << 12 << "";
        QTest::newRow("1000") << 1000 << "";
        // The folder's name looks like the placeholders of QString::arg and tr. If the path were
        // put in before another value, that value would land inside the path.
        QTest::newRow("a folder named like a number's place") << 2 << "%n and %1";
    }
    void theCountLeftOutIsWrittenOut()
    {
        QFETCH(int, badRecords);
        QFETCH(QString, folder);
        const QString place = folder.isEmpty() ? FFolder->path() : FFolder->filePath(folder);
        QVERIFY(QDir().mkpath(place));
        const QString file = place + QStringLiteral("/tessivo2-records.json");
        QByteArray contents = GoodFile;
        // For 2 bad records the end of the file becomes "}, [], []]}".
        contents.replace("}]}", "}" + QByteArray(", []").repeated(badRecords) + "]}");
        QVERIFY(WriteWholeFile(file, contents));
        TRecords records(file);
        // The number is joined on in front and the path is the only argument, so a "%1" in the
        // folder's name is not filled in here either. However many records are bad, the reason
        // given is that of the first, record 2.
        QCOMPARE(records.Load(),
                 QString::number(badRecords)
                     + QStringLiteral(" of the best times in %1 could not be read (record 2 is not a "
                                      "record) and were left out; the others are kept. The file as "
                                      "it was is kept as tessivo2-records.json.damaged.")
                           .arg(QFileInfo(file).absoluteFilePath()));
        QCOMPARE(records.Items().size(), size_t(1));
    }

    // A file of a layout this program does not know is a later version's:
    // it stays exactly as it is, and the games of this session are counted
    // without being written.
    void aLaterVersionsFileIsNeverTouched()
    {
        // Besides the higher version it has a record with fields this program could not write
        // back, so saving over it would lose data.
        const QByteArray later = R"({"version": 3, "records": [{"picture": "a.jpg", "stars": 3}]})";
        QVERIFY(WriteWholeFile(FFile, later));
        TRecords records(FFile);
        const QString message = records.Load();
        QVERIFY2(message.contains(QStringLiteral("later version")), qPrintable(message));
        QVERIFY(message.contains(FFile));
        records.Add(Game("a.jpg", 10, 20));
        // Clearing, too, works in memory only: a.jpg is gone from the list below, yet the file
        // still holds it.
        records.Clear();
        records.Add(Game("b.jpg", 30, 40));
        QCOMPARE(Described(records.Items()),
                 QStringList{"b.jpg 4x4 completed 1, best 30 s/40 moves at 2026-03-01T12:00:00, "
                             "fewest 40 moves/30 s at 2026-03-01T12:00:00, possible 0"});
        QCOMPARE(records.Load(), QString());
        QCOMPARE(ReadWholeFile(FFile), later);
        // The file was neither set aside nor copied, since nothing is wrong with it.
        QCOMPARE(FolderEntries(FFolder->path()), QStringList{"tessivo2-records.json"});
    }

    // Records belong to what a picture holds: a copy moved or renamed keeps
    // them, another picture of the same name has its own.
    void recordsFollowThePicture()
    {
        const QString hills(64, QLatin1Char('a')), other(64, QLatin1Char('b'));
        TRecords records(FFile);
        // The first and the third game share a digest and so become one record: 90 s beats 100 s,
        // the 50 moves of the first stay ahead of 60, and the record takes the newer name. The
        // second game has the same name as the first but another digest, and so its own record.
        records.Add(WithId(Game("hills.jpg", 100, 50), hills));
        records.Add(WithId(Game("hills.jpg", 40, 30), other));
        records.Add(WithId(Game("renamed.jpg", 90, 60), hills));
        QCOMPARE(ReadBack(FFile),
                 (QStringList{"renamed.jpg 4x4 completed 2, best 90 s/60 moves at 2026-03-01T12:00:00, "
                              "fewest 50 moves/100 s at 2026-03-01T12:00:00, possible 0",
                              "hills.jpg 4x4 completed 1, best 40 s/30 moves at 2026-03-01T12:00:00, "
                              "fewest 30 moves/40 s at 2026-03-01T12:00:00, possible 0"}));
        TRecords again(FFile);
        QCOMPARE(again.Load(), QString());
        QCOMPARE(again.Find(other, "hills.jpg", 4, 4)->BestTime, 40);
        // The record is now called renamed.jpg, so it is the digest that finds it, not the name
        // passed along.
        QCOMPARE(again.Find(hills, "hills.jpg", 4, 4)->BestTime, 90);
        // A record of that name exists but belongs to another digest, so the name alone must not
        // match.
        QCOMPARE(again.Find(QString(64, QLatin1Char('c')), "hills.jpg", 4, 4), nullptr);
    }

    // A record of the last version, without a digest, goes to the first
    // picture of its name completed again, and is that picture's from then on.
    void aRecordWithoutDigestIsTakenOverOnce()
    {
        QVERIFY(WriteWholeFile(FFile, GoodFile));
        const QString first(64, QLatin1Char('1')), second(64, QLatin1Char('2'));
        TRecords records(FFile);
        QCOMPARE(records.Load(), QString());
        // Looking alone is enough to find the old record by its name, so its bests show before the
        // picture is completed again.
        QCOMPARE(records.Find(first, "a.jpg", 4, 3)->BestTime, 75);
        TCompletedGame game = WithId(Game("a.jpg", 70, 95), first);
        // Game makes a 4x4 grid, but the record in the good file is 4x3; without this change the
        // game would start a record of its own.
        game.Columns = 4;
        game.Rows = 3;
        records.Add(game);
        // The record now carries the first digest, so a second picture of the same name finds
        // nothing to take over and starts at 1.
        game.PictureId = second;
        game.Seconds = 20;
        records.Add(game);
        // The 2 games from the file and the one added here; 70 s also beats the 75 s that were
        // there.
        QCOMPARE(records.Find(first, "a.jpg", 4, 3)->Completed, 3);
        QCOMPARE(records.Find(first, "a.jpg", 4, 3)->BestTime, 70);
        QCOMPARE(records.Find(second, "a.jpg", 4, 3)->Completed, 1);
        QCOMPARE(records.Find(second, "a.jpg", 4, 3)->BestTime, 20);
    }

    // A deal that came out solved proves nothing: it counts for nothing.
    void aDealDealtSolvedCountsNothing()
    {
        QVERIFY(WriteWholeFile(FFile, GoodFile));
        TRecords records(FFile);
        QCOMPARE(records.Load(), QString());
        // 1 s and 2 moves would beat both bests of the good file, 75 s and 80 moves, if the game
        // counted.
        TCompletedGame game = Game("a.jpg", 1, 2);
        game.Columns = 4;
        game.Rows = 3;
        game.DealtSolved = true;
        const TRecordNews news = records.Add(game);
        QVERIFY(!news.BestTime && !news.FewestMoves);
        // The bytes are the same, so the file was not even written again in the newer layout.
        QCOMPARE(ReadWholeFile(FFile), GoodFile);
        QCOMPARE(records.Find("a.jpg", 4, 3)->Completed, 2);
        QCOMPARE(records.Find("a.jpg", 4, 3)->BestTime, 75);
    }

    void fieldsAddedLaterAndMissingFewestPossibleLoad()
    {
        QByteArray contents = GoodFile;
        // One replacement makes two cases: "fewestPossible" is missing and is read as 0, and the
        // record gains a field that is not known and is passed over.
        contents.replace("\"fewestPossible\": 0, ", "\"stars\": [1, 2], ");
        // An unknown field beside the list of records must not make the file count as damaged
        // either.
        contents.replace("{\"version\": 1,", "{\"version\": 1, \"player\": \"me\",");
        QVERIFY(WriteWholeFile(FFile, contents));
        QCOMPARE(ReadBack(FFile),
                 QStringList{"a.jpg 4x3 completed 2, best 75 s/90 moves at 2026-03-01T10:00:00, "
                             "fewest 80 moves/99 s at 2026-03-02T11:30:00, possible 0"});
    }

    // Whatever comes first, a game or a look at the table, reads the file
    // first: nothing in it is lost, and the message about a damaged one
    // waits for Load.
    void firstNeedLoads()
    {
        QVERIFY(WriteWholeFile(FFile, GoodFile));
        {
            TRecords records(FFile);
            records.Add(Game("b.jpg", 10, 20));
        }
        {
            TRecords records(FFile);
            // Nothing was loaded or added here, so a Save that did not read the file first would
            // replace both records with an empty list.
            records.Save();
        }
        QCOMPARE(ReadBack(FFile).size(), 2);
        QCOMPARE(ReadBack(FFile)[0],
                 QStringLiteral("a.jpg 4x3 completed 2, best 75 s/90 moves at 2026-03-01T10:00:00, "
                                "fewest 80 moves/99 s at 2026-03-02T11:30:00, possible 0"));

        QVERIFY(WriteWholeFile(FFile, "{"));
        TRecords records(FFile);
        // Here Add is what finds the damage and sets the file aside, before it saves the new game.
        records.Add(Game("c.jpg", 10, 20));
        QCOMPARE(ReadWholeFile(Damaged()), QByteArray("{"));
        // The file at this path is a good one again by now; the message is about the earlier one
        // and was kept until someone asked.
        QVERIFY(records.Load().startsWith("The best times in " + FFile + " could not be read"));
        QCOMPARE(records.Load(), QString());
    }

    void readOnlyFolderRefusesTheWriteAndKeepsTheGame()
    {
        QVERIFY(WriteWholeFile(FFile, GoodFile));
        TRecords records(FFile);
        {
            const TReadOnlyFolder readOnly(FFolder->path());
            if (!readOnly.Active())
                QSKIP("running as root without the right to take another user's identity, so no permission binds");
            QCOMPARE(records.Load(), QString());
            // Add reports the refused write as an error only after it has taken the game in, as
            // the count of three records below shows.
            QCOMPARE(ErrorOf([&] { records.Add(Game("a.jpg", 10, 20)); }),
                     QStringLiteral("Unable to write to %1").arg(FFile));
            QCOMPARE(ErrorOf([&] { records.Add(Game("b.jpg", 30, 40)); }),
                     QStringLiteral("Unable to write to %1").arg(FFile));
        }
        QCOMPARE(ReadWholeFile(FFile), GoodFile);
        // The refused writes must not leave a half-written or temporary file behind either.
        QCOMPARE(FolderEntries(FFolder->path()), QStringList{"tessivo2-records.json"});
        // a.jpg at 4x3 from the file, and a.jpg and b.jpg at 4x4 from the two refused games.
        QCOMPARE(records.Items().size(), size_t(3));
        QCOMPARE(records.Find("b.jpg", 4, 4)->BestTime, 30);

        // Once the folder can be written, the next write saves what was kept.
        records.Save();
        QCOMPARE(ReadBack(FFile), Described(records.Items()));
    }

    // A window whose write was refused keeps its games, and writes them on
    // top of what another window wrote meanwhile: records and history alike.
    void gamesAWriteRefusedAreWrittenOverAnotherWindowsLater()
    {
        TRecords refused(FFile), other(FFile);
        // Both see an empty list, so neither knows of the other's game until it reads the file
        // again.
        QCOMPARE(refused.Load(), QString());
        QCOMPARE(other.Load(), QString());
        {
            const TReadOnlyFolder readOnly(FFolder->path());
            if (!readOnly.Active())
                QSKIP("running as root without the right to take another user's identity, so no permission binds");
            QCOMPARE(ErrorOf([&] { refused.Add(Game("a.jpg", 10, 20, false, 0, At(1, 9))); }),
                     QStringLiteral("Unable to write to %1").arg(FFile));
        }
        other.Add(Game("a.jpg", 30, 15, false, 0, At(1, 10)));
        // This one write has to read the other window's record, add the refused game to it and
        // then add the new one. For a.jpg that makes 2 games, with 10 s from the refused one and
        // 15 moves from the other window's.
        refused.Add(Game("b.jpg", 50, 60, false, 0, At(1, 11)));
        TRecords later(FFile);
        QCOMPARE(later.Load(), QString());
        QCOMPARE(ReadBack(FFile),
                 (QStringList{"a.jpg 4x4 completed 2, best 10 s/20 moves at 2026-03-01T09:00:00, "
                              "fewest 15 moves/30 s at 2026-03-01T10:00:00, possible 0",
                              "b.jpg 4x4 completed 1, best 50 s/60 moves at 2026-03-01T11:00:00, "
                              "fewest 60 moves/50 s at 2026-03-01T11:00:00, possible 0"}));
        QStringList history;
        for (const TPlayedGame& game : later.History())
            history << game.Picture + QLatin1Char(' ') + game.Date;
        // The history keeps the order of writing, not of the dates: the game of 09:00 reached the
        // file only after the one of 10:00.
        QCOMPARE(history,
                 (QStringList{"a.jpg 2026-03-01T10:00:00", "a.jpg 2026-03-01T09:00:00", "b.jpg 2026-03-01T11:00:00"}));
    }

    void damagedFileThatCannotBeRenamedIsNeverOverwritten()
    {
        QVERIFY(WriteWholeFile(FFile, "not records"));
        TRecords records(FFile);
        {
            const TReadOnlyFolder readOnly(FFolder->path());
            if (!readOnly.Active())
                QSKIP("running as root without the right to take another user's identity, so no permission binds");
            QCOMPARE(records.Load(),
                     QStringLiteral("The best times in %1 could not be read (illegal value at byte 1), and the file "
                                    "could not be renamed to tessivo2-records.json.damaged. No best times are saved "
                                    "until it can be.")
                         .arg(FFile));
        }
        // Once the folder takes renames, the damaged file goes aside under the
        // first free name (a folder holds the first one) and the games kept
        // are saved; what held the name stays as it was.
        QVERIFY(QDir(FFolder->path()).mkpath("tessivo2-records.json.damaged/inside"));
        // Add tries the rename again before it writes; as long as that fails, the damaged file may
        // not be overwritten.
        records.Add(Game("a.jpg", 10, 20));
        QCOMPARE(ReadWholeFile(Damaged(2)), QByteArray("not records"));
        QVERIFY(QFileInfo(Damaged() + QStringLiteral("/inside")).isDir());
        QCOMPARE(ReadBack(FFile).size(), 1);
    }

    void clearWritesAnEmptyList()
    {
        QVERIFY(WriteWholeFile(FFile, GoodFile));
        TRecords records(FFile);
        // There was no Load before. The file must still end up empty, so records read on the way
        // must not come back.
        records.Clear();
        QVERIFY(records.Items().empty());
        // A file that could not be read would give a "damaged: " entry here, not an empty list.
        QCOMPARE(ReadBack(FFile), QStringList());
        QCOMPARE(QJsonDocument::fromJson(ReadWholeFile(FFile))["records"].toArray().size(), 0);
    }

    void fileNameBesideTheSettings_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("records");
        // The records file takes the program's name and folder, and "-records.json" is added to
        // the name.
        QTest::newRow("installed") << "/usr/local/bin/tessivo2"
                                   << "/usr/local/bin/tessivo2-records.json";
        QTest::newRow("with an extension") << "/opt/t/tessivo2.bin"
                                           << "/opt/t/tessivo2-records.json";
        // Only a dot in the file name itself starts an extension; cutting at the last dot of the
        // whole path would break off at ".local".
        QTest::newRow("dot in a folder name") << "/home/me/.local/bin/tessivo2"
                                              << "/home/me/.local/bin/tessivo2-records.json";
        QTest::newRow("renamed program") << "/games/My Puzzle"
                                         << "/games/My Puzzle-records.json";
    }
    void fileNameBesideTheSettings()
    {
        QFETCH(QString, program);
        QFETCH(QString, records);
        SetProgramFilePathForTesting(program);
        // The path set for testing holds for the whole process. The guard puts it back even when
        // the comparison fails and returns early, so the tests that follow are not affected.
        const auto restore = qScopeGuard([] { SetProgramFilePathForTesting(QString()); });
        QCOMPARE(RecordsFileName(), records);
    }
};

// The tests run under a QCoreApplication and so need no display. The moc file is included after
// this because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
