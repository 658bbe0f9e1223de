// The model test: copies of the game, one at a time or two at once, make
// random player actions on two pictures and two grids, are killed at random
// moments, and find their files damaged or their folder read-only between
// runs. After every step nothing the player made is lost: no best time got
// worse, no completed count dropped or missed a game, no kept game with
// actions went unless it was completed, no game of the history went
// missing or was never written, and every damaged file is still there
// somewhere, byte for byte.
#include "TestSupport.h"
#include "game/RecordsFile.h"
#include "game/SavedGame.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <map>
#include <set>
#include <sys/stat.h>

namespace {

// What the folder holds, as the model checks it.
struct TSeen {
    std::map<QString, TRecord> Records; // by picture and grid
    std::set<QString> Kept; // picture and grid of each kept game with actions
    std::multiset<QString> History; // each game of the history, all it says
    std::map<QString, int> HistoryCount; // games of the history by picture and grid
};

QString Key(const QString& picture, int columns, int rows)
{
    return QStringLiteral("%1 %2x%3").arg(picture).arg(columns).arg(rows);
}

class TModel {
public:
    explicit TModel(const QString& folder) : FFolder(folder) {}

    QString RecordsFile() const { return FFolder + QStringLiteral("/tessivo2-records.json"); }
    QString GameFile() const { return FFolder + QStringLiteral("/tessivo2-game.json"); }

    TSeen Look() const
    {
        TSeen seen;
        TRecords records(RecordsFile());
        records.Load();
        for (const TRecord& record : records.Items())
            seen.Records[Key(record.Picture, record.Columns, record.Rows)] = record;
        for (const TPlayedGame& game : records.History()) {
            const QString key = Key(game.Picture, game.Columns, game.Rows);
            seen.History.insert(QStringLiteral("%1 %2 %3s %4 moves %5 %6")
                                    .arg(key, game.Date)
                                    .arg(game.Seconds)
                                    .arg(game.Moves)
                                    .arg(game.Helped ? "helped" : "alone", game.DealCode));
            ++seen.HistoryCount[key];
        }
        const TSavedGamesRead read = ReadSavedGamesJson(ReadWholeFile(GameFile()));
        for (const TSavedGame& game : read.Games)
            if (!game.State.Done.empty() || !game.State.Undone.empty())
                seen.Kept.insert(Key(QFileInfo(game.Picture).fileName(), game.Columns, game.Rows));
        return seen;
    }

    // Every blob of damage the test wrote is in some file of the folder.
    QString LostDamage() const
    {
        std::set<QByteArray> present;
        QDirIterator files(FFolder, QDir::Files | QDir::Hidden);
        while (files.hasNext())
            present.insert(ReadWholeFile(files.next()));
        for (const QByteArray& damage : Damage)
            if (!present.count(damage))
                return QStringLiteral("a damaged file is gone: ") + QString::fromUtf8(damage.left(40));
        return QString();
    }

    std::vector<QByteArray> Damage;

private:
    QString FFolder;
};

// What a round's players said.
struct TRun {
    std::map<QString, int> Completed; // saved completions by picture and grid
    std::set<QString> Over; // the pictures and grids of every game completed
    int Killed = 0;
};

void Account(const QByteArray& output, TRun& run)
{
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 3)
            continue;
        const int side = words[2].toInt();
        const QString key = Key(QString::fromUtf8(words[1]), side, side);
        run.Over.insert(key);
        if (words[0] == "completed")
            ++run.Completed[key];
    }
}

bool SetMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

class TestModel : public QObject {
    Q_OBJECT
private slots:
    void nothingThePlayerMadeIsLost()
    {
        QTemporaryDir root;
        QVERIFY(SetMode(root.path(), 0777));
        // The player is run from here: the build it comes from may lie in a
        // folder that only its owner may enter (a checkout in /root).
        const QString playerProgram = root.filePath(QStringLiteral("model_player"));
        QVERIFY(QFile::copy(QStringLiteral(MODEL_PLAYER), playerProgram));
        QVERIFY(SetMode(playerProgram, 0755));
        // Made by whoever the permissions bind, so that it may make the
        // folder read-only and writable again.
        TPermissionsApply permissions;
        const bool readOnlyBinds = permissions.Active();
        const QString folder = root.filePath(QStringLiteral("game"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/pictures")));
        for (const char* name : {"pic0.bmp", "pic1.bmp"})
            QVERIFY(WriteWholeFile(folder + QStringLiteral("/pictures/") + QLatin1String(name), name));

        const int rounds = qEnvironmentVariableIntValue("TESSIVO_MODEL_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("TESSIVO_MODEL_ROUNDS")
            : 40;
        QRandomGenerator random(quint32(qEnvironmentVariableIntValue("TESSIVO_MODEL_SEED")) + 20270102u);
        TModel model(folder);
        TSeen before = model.Look();
        std::map<QString, int> completed; // saved completions since the records last started afresh
        int killed = 0; // kills since then
        int steps = 0, kills = 0, damages = 0, readOnlyRounds = 0, games = 0;
        bool readOnly = false;
        for (int round = 0; round < rounds; ++round) {
            const int event = int(random.bounded(100));
            TRun run;
            bool recordsDamaged = false, gameDamaged = false;
            if (event < 12 && !readOnly) {
                // Damage, the way a disk or an editor does it.
                const bool records = random.bounded(2) == 0;
                const QString file = records ? model.RecordsFile() : model.GameFile();
                QByteArray damage = ReadWholeFile(file);
                // A damage not yet found stays as it is.
                if (std::find(model.Damage.begin(), model.Damage.end(), damage) != model.Damage.end())
                    continue;
                damage = damage.isEmpty() ? QByteArray("{\"version\": 1, ") : damage.left(damage.size() / 2);
                damage += "#" + QByteArray::number(round);
                QVERIFY(WriteWholeFile(file, damage));
                model.Damage.push_back(damage);
                (records ? recordsDamaged : gameDamaged) = true;
                ++damages;
            } else if (event < 18 && readOnlyBinds) {
                readOnly = !readOnly;
                QVERIFY(SetMode(folder, readOnly ? 0555 : 0777));
                readOnlyRounds += readOnly;
            } else {
                // One copy, or two at once; now and then one killed.
                const int copies = event < 35 ? 2 : 1;
                std::vector<std::unique_ptr<QProcess>> players;
                for (int i = 0; i < copies; ++i) {
                    auto player = std::make_unique<QProcess>();
                    const int actions = 20 + int(random.bounded(300));
                    steps += actions;
                    player->start(playerProgram,
                                  {folder, QString::number(random.generate()), QString::number(actions)});
                    players.push_back(std::move(player));
                }
                // Killed once it has begun (a copy that ended first is not).
                const bool kill = random.bounded(4) == 0 && players.front()->waitForReadyRead(60000)
                    && players.front()->state() == QProcess::Running;
                if (kill) {
                    QThread::usleep(random.bounded(3000));
                    ::kill(pid_t(players.front()->processId()), SIGKILL);
                    ++run.Killed;
                    ++kills;
                }
                for (auto& player : players) {
                    // A busy disk makes each durable write slow; a copy that never ends is a fault.
                    // (A copy's end may have been seen already, while waiting on the other.)
                    QVERIFY2(player->state() == QProcess::NotRunning || player->waitForFinished(180000),
                             qPrintable(player->errorString()));
                    QVERIFY2(player->error() != QProcess::FailedToStart, qPrintable(player->errorString()));
                    const QByteArray output = player->readAllStandardOutput();
                    // A copy killed may have completed its game without a word.
                    if (kill && player == players.front())
                        Account(output.left(output.indexOf('\n')).replace("started", "over"), run);
                    QVERIFY2(
                        kill || output.endsWith("ended\n"),
                        qPrintable(QStringLiteral("exit %1 (%2): ").arg(player->exitCode()).arg(player->exitStatus())
                                   + QString::fromUtf8(output.right(200) + player->readAllStandardError().right(300))));
                    Account(output, run);
                    if (qEnvironmentVariableIsSet("TESSIVO_MODEL_TRACE"))
                        qInfo("round %d: %s", round, output.constData());
                }
            }
            if (recordsDamaged) {
                // The records start afresh once the damage is found; it is
                // kept aside, which the last check sees to.
                completed.clear();
                killed = 0;
            }
            killed += run.Killed;
            for (const auto& [key, count] : run.Completed) {
                completed[key] += count;
                games += count;
            }

            const TSeen after = model.Look();
            const QString at = QStringLiteral("round %1: ").arg(round);
            if (!recordsDamaged) {
                for (const auto& [key, record] : before.Records) {
                    const auto now = after.Records.find(key);
                    if (after.Records.empty() && QFileInfo(model.RecordsFile()).isFile()
                        && !ReadWholeFile(model.RecordsFile()).startsWith("{\n"))
                        break; // damaged and not yet read: nothing to compare
                    QVERIFY2(now != after.Records.end(),
                             qPrintable(at + QStringLiteral("the record of ") + key + " is gone"));
                    QVERIFY2(now->second.Completed >= record.Completed,
                             qPrintable(at + QStringLiteral("fewer games completed on ") + key));
                    QVERIFY2(!record.HasBest || (now->second.HasBest && now->second.BestTime <= record.BestTime),
                             qPrintable(at + QStringLiteral("a worse best time on ") + key));
                }
                for (const QString& game : before.History)
                    QVERIFY2(after.History.count(game) >= before.History.count(game),
                             qPrintable(at + QStringLiteral("a game of the history is gone: ") + game));
                for (const auto& [key, count] : completed) {
                    const auto inHistory = after.HistoryCount.find(key);
                    const int played = inHistory == after.HistoryCount.end() ? 0 : inHistory->second;
                    QVERIFY2(played >= count && played <= count + killed,
                             qPrintable(at
                                        + QStringLiteral("%1 games of %2 in the history, %3 completed")
                                              .arg(played)
                                              .arg(key)
                                              .arg(count)));
                    const auto now = after.Records.find(key);
                    const int onDisk = now == after.Records.end() ? 0 : now->second.Completed;
                    QVERIFY2(
                        onDisk >= count && onDisk <= count + killed,
                        qPrintable(
                            at
                            + QStringLiteral("%1 games counted on %2, %3 completed").arg(onDisk).arg(key).arg(count)));
                }
            }
            if (!gameDamaged)
                for (const QString& key : before.Kept)
                    QVERIFY2(after.Kept.count(key) || run.Over.count(key),
                             qPrintable(at + QStringLiteral("the kept game of ") + key + " is gone"));
            const QString lost = model.LostDamage();
            QVERIFY2(lost.isEmpty(), qPrintable(at + lost));
            before = after;
        }
        SetMode(folder, 0777);
        qInfo("%d rounds, %d player actions, %d games completed, %d kills, %d damaged files, %d read-only spells%s",
              rounds, steps, games, kills, damages, readOnlyRounds,
              readOnlyBinds ? "" : " (permissions do not bind here)");
    }
};

QTEST_GUILESS_MAIN(TestModel)
#include "test_model.moc"
