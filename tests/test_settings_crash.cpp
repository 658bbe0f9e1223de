// A program killed at any moment while it saves its settings leaves a whole
// settings file: every line intact, every key with its old or its new value.
// Likewise its best times: the records file always reads whole.
#include "TestSupport.h"
#include "game/RecordsFile.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <csignal>
#include <functional>
#include <map>
#include <set>

namespace {

// Both values each key can have, as the saver writes them: the first set,
// then the second.
const std::map<QByteArray, std::pair<QByteArray, QByteArray>> Values = {
    {"filename", {"/first/a.bmp", "/second/folder/b picture.jpg"}},
    {"zoomfactor", {"25", "400"}},
    {"xgrid", {"3", "15"}},
    {"ygrid", {"2", "12"}},
    {"showgrid", {"yes", "no"}},
    {"shownumbers", {"no", "yes"}},
    {"showtime", {"yes", "no"}},
    {"showmoves", {"no", "yes"}},
    {"bordersize", {"7", "50"}},
    {"xpos", {"640", "-1234"}},
    {"ypos", {"480", "99999"}},
};

const QByteArray FirstFile = "[picture]\nfilename=/first/a.bmp\nzoomfactor=25\n\n[puzzle]\nxgrid=3\nygrid=2\n\n"
                             "[options]\nshowgrid=yes\nshownumbers=no\nshowtime=yes\nshowmoves=no\nbordersize=7\n\n"
                             "[form]\nxpos=640\nypos=480\n";

// Empty when the file is whole and every key holds the value of one and the
// same save, else what is wrong with it.
QString Problems(const QByteArray& file)
{
    if (!file.endsWith('\n'))
        return QStringLiteral("the file does not end with a whole line");
    std::set<QByteArray> seen;
    std::set<int> saves; // 0 for a key of the first set, 1 for one of the second
    for (const QByteArray& line : file.chopped(1).split('\n')) {
        if (line.isEmpty() || (line.startsWith('[') && line.endsWith(']')))
            continue;
        const qsizetype equals = line.indexOf('=');
        const QByteArray key = line.left(equals), value = line.mid(equals + 1);
        const auto known = Values.find(key);
        if (equals < 0 || known == Values.end() || (known->second.first != value && known->second.second != value))
            return QStringLiteral("a broken line: ") + QString::fromUtf8(line);
        if (!seen.insert(key).second)
            return QStringLiteral("a key twice: ") + QString::fromUtf8(key);
        saves.insert(known->second.first == value ? 0 : 1);
    }
    if (seen.size() != Values.size())
        return QStringLiteral("keys are missing");
    if (saves.size() != 1)
        return QStringLiteral("the values of two saves mixed: ") + QString::fromUtf8(file).replace('\n', ' ');
    return QString();
}

// The records file the records saver starts from: enough records that
// writing them takes a while.
QByteArray FirstRecordsFile()
{
    QByteArray records;
    for (int i = 0; i < 300; ++i) {
        if (i > 0)
            records += ",\n";
        records += QStringLiteral(
                       R"({"picture": "picture %1 Zürich.jpg", "columns": %2, "rows": %3,)"
                       R"( "bestTime": %4, "bestTimeMoves": %5, "bestTimeDate": "2026-05-01T10:00:00",)"
                       R"( "fewestMoves": %5, "fewestMovesTime": %4, "fewestMovesDate": "2026-05-01T10:00:00",)"
                       R"( "fewestPossible": 0, "completed": 1})")
                       .arg(i / 10)
                       .arg(2 + i % 10)
                       .arg(3 + i % 7)
                       .arg(100 + i)
                       .arg(200 + i)
                       .toUtf8();
    }
    return "{\"version\": 1, \"records\": [\n" + records + "\n]}\n";
}

// The picture and grid of every record a records file holds, in its order,
// or what Load says about a damaged one.
QStringList RecordKeys(const QString& folder, const QByteArray& contents)
{
    const QString file = folder + QStringLiteral("/check.json");
    if (!WriteWholeFile(file, contents))
        return {QStringLiteral("the file cannot be copied")};
    TRecords records(file);
    if (const QString message = records.Load(); !message.isEmpty())
        return {message};
    QStringList keys;
    for (const TRecord& record : records.Items())
        keys << QStringLiteral("%1 %2x%3").arg(record.Picture).arg(record.Columns).arg(record.Rows);
    return keys;
}

// A saver program killed again and again at random moments within its first
// few saves, each time from the file's first contents.
struct TKillRun {
    QString Saver; // the program, which takes one argument and prints "saving", then "saved" after each save
    QString Argument;
    QString File; // the file it saves
    QByteArray First; // the file's contents before each trial
    int SavesWindow; // kills come within this many saves of the start
    std::function<QString(const QByteArray&)> Problems; // empty when the file after a kill is whole
};

// How a kill run went.
struct TKillResult {
    int Trials = 0;
    int Changed = 0; // trials that left the file changed
    qint64 SaveNs = 0; // how long one whole save takes here
};

void KillWhileSaving(const TKillRun& run, TKillResult& result)
{
    QVERIFY(WriteWholeFile(run.File, run.First));
    // How long one whole save takes here: kills then come at random
    // moments within the first saves.
    {
        QProcess saver;
        saver.start(run.Saver, {run.Argument});
        QVERIFY(saver.waitForReadyRead(10000));
        QElapsedTimer clock;
        clock.start();
        while (!saver.readAll().contains("saved") && saver.waitForReadyRead(10000)) {}
        result.SaveNs = clock.nsecsElapsed();
        saver.kill();
        saver.waitForFinished(10000);
    }
    QRandomGenerator random(20261215);
    result.Trials = qEnvironmentVariableIntValue("TESSIVO_KILL_TRIALS") > 0
        ? qEnvironmentVariableIntValue("TESSIVO_KILL_TRIALS")
        : 100;
    // A save takes longer while the machine is busy with other tests, so its
    // time is measured again at every trial, from the saves the saver said it
    // had done by the time it was killed: the kills stay within the first
    // saves however the load changes while the trials run.
    qint64 saveNs = result.SaveNs;
    for (int trial = 0; trial < result.Trials; ++trial) {
        // Every trial starts from the first contents, so any save shows.
        QVERIFY(WriteWholeFile(run.File, run.First));
        QProcess saver;
        saver.start(run.Saver, {run.Argument});
        QVERIFY(saver.waitForReadyRead(10000));
        QElapsedTimer sinceStart;
        sinceStart.start();
        QThread::usleep(quint64(random.bounded(run.SavesWindow * saveNs / 1000 + 1)));
        ::kill(pid_t(saver.processId()), SIGKILL);
        const qint64 killedAfterNs = sinceStart.nsecsElapsed();
        QVERIFY(saver.waitForFinished(10000));
        const qsizetype saves = saver.readAll().count("saved");
        if (saves > 0)
            saveNs = (saveNs + killedAfterNs / saves) / 2;
        else if (killedAfterNs > saveNs)
            saveNs = killedAfterNs;
        const QByteArray after = ReadWholeFile(run.File);
        const QString problems = run.Problems(after);
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("trial %1: %2").arg(trial).arg(problems)));
        result.Changed += after != run.First;
    }
    // Many kills came after a save, not before. (The settings saver's every
    // second save brings the first contents back, so half is its most.)
    QVERIFY2(result.Changed > result.Trials / 4,
             qPrintable(QStringLiteral("only %1 of %2 trials saved").arg(result.Changed).arg(result.Trials)));
}

} // namespace

class TestSettingsCrash : public QObject {
    Q_OBJECT
private slots:
    void killedWhileSavingLosesNothing()
    {
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("tessivo2"));
        // The saver writes the second values first, so its first save shows.
        TKillResult result;
        KillWhileSaving(
            {QStringLiteral(SETTINGS_SAVER), program, program + QStringLiteral(".ini"), FirstFile, 3, Problems},
            result);
        if (QTest::currentTestFailed())
            return;
        qInfo("%d kills while saving (a save takes %lld us here), the settings file whole every time "
              "(%d of them after changes)",
              result.Trials, static_cast<long long>(result.SaveNs / 1000), result.Changed);
    }

    void killedWhileSavingRecordsLosesNothing()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("tessivo2-records.json"));
        // A records file changes only as each save ends, so kills come
        // within four saves for most of them to find it changed.
        const QStringList firstKeys = RecordKeys(folder.path(), FirstRecordsFile());
        QCOMPARE(firstKeys.size(), 300);
        const auto problems = [&](const QByteArray& after) {
            const QStringList keys = RecordKeys(folder.path(), after);
            return keys == firstKeys ? QString() : QStringLiteral("not the records it began with: ") + keys.first();
        };
        TKillResult result;
        KillWhileSaving({QStringLiteral(RECORDS_SAVER), file, file, FirstRecordsFile(), 4, problems}, result);
        if (QTest::currentTestFailed())
            return;
        qInfo("%d kills while saving best times (a save takes %lld us here), the records file whole every time "
              "(%d of them after changes)",
              result.Trials, static_cast<long long>(result.SaveNs / 1000), result.Changed);
    }
};

QTEST_GUILESS_MAIN(TestSettingsCrash)
#include "test_settings_crash.moc"
