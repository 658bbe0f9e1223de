// A program killed at any moment while it saves its settings leaves a whole
// settings file: every line intact, every key with its old or its new value.
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <csignal>
#include <map>
#include <set>

namespace {

// Both values each key can have, as the saver writes them.
const std::map<QByteArray, std::set<QByteArray>> Values = {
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

// Empty when the file is whole, else what is wrong with it.
QString Problems(const QByteArray& file)
{
    if (!file.endsWith('\n'))
        return QStringLiteral("the file does not end with a whole line");
    std::set<QByteArray> seen;
    for (const QByteArray& line : file.chopped(1).split('\n')) {
        if (line.isEmpty() || (line.startsWith('[') && line.endsWith(']')))
            continue;
        const qsizetype equals = line.indexOf('=');
        const QByteArray key = line.left(equals), value = line.mid(equals + 1);
        const auto known = Values.find(key);
        if (equals < 0 || known == Values.end() || !known->second.count(value))
            return QStringLiteral("a broken line: ") + QString::fromUtf8(line);
        if (!seen.insert(key).second)
            return QStringLiteral("a key twice: ") + QString::fromUtf8(key);
    }
    if (seen.size() != Values.size())
        return QStringLiteral("keys are missing");
    return QString();
}

} // namespace

class TestSettingsCrash : public QObject {
    Q_OBJECT
private slots:
    void killedWhileSavingLosesNothing()
    {
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("tessivo2"));
        const QString settings = program + QStringLiteral(".ini");
        QVERIFY(WriteWholeFile(settings, FirstFile));
        // How long one whole save takes here: kills then come at random
        // moments within the first two saves.
        qint64 saveNs = 0;
        {
            QProcess saver;
            saver.start(QStringLiteral(SETTINGS_SAVER), {program});
            QVERIFY(saver.waitForReadyRead(10000));
            QElapsedTimer clock;
            clock.start();
            while (!saver.readAll().contains("saved") && saver.waitForReadyRead(10000)) {
            }
            saveNs = clock.nsecsElapsed();
            saver.kill();
            saver.waitForFinished(10000);
            QVERIFY(WriteWholeFile(settings, FirstFile));
        }
        QRandomGenerator random(20261215);
        const int trials = qEnvironmentVariableIntValue("TESSIVO_KILL_TRIALS") > 0
            ? qEnvironmentVariableIntValue("TESSIVO_KILL_TRIALS")
            : 100;
        int changed = 0;
        for (int trial = 0; trial < trials; ++trial) {
            // Every trial starts from the first values; the saver writes the
            // second ones first, so any key it wrote shows.
            QVERIFY(WriteWholeFile(settings, FirstFile));
            QProcess saver;
            saver.start(QStringLiteral(SETTINGS_SAVER), {program});
            QVERIFY(saver.waitForReadyRead(10000));
            QThread::usleep(quint64(random.bounded(2 * saveNs / 1000 + 1)));
            ::kill(pid_t(saver.processId()), SIGKILL);
            QVERIFY(saver.waitForFinished(10000));
            const QByteArray after = ReadWholeFile(settings);
            const QString problems = Problems(after);
            QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("trial %1: %2").arg(trial).arg(problems)));
            changed += after != FirstFile;
        }
        // Most kills came while the file was being rewritten, not before.
        QVERIFY2(changed > trials / 2, qPrintable(QStringLiteral("only %1 of %2 trials saved").arg(changed).arg(trials)));
        qInfo("%d kills while saving (a save takes %lld us here), the settings file whole every time "
              "(%d of them after changes)",
              trials, static_cast<long long>(saveNs / 1000), changed);
    }
};

QTEST_GUILESS_MAIN(TestSettingsCrash)
#include "test_settings_crash.moc"
