// Best times from the real window: a completed game is written at once, a
// damaged file is told once, and Ctrl+H shows them.
#include "MainWindowFixture.h"

#include "app/BestTimesDialog.h"
#include "app/Puzzle.h"
#include "game/Deals.h"
#include "game/RecordsJson.h"
#include "settings/SettingsLocation.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTableView>
#include <QtTest>

namespace {

// A seed whose 2 x 2 deal needs solving; the fixture's own deals it solved.
constexpr quint64 UnsolvedDeal = 20261216;

// The file beside the program, in the fixture's own program folder, where records belong when that
// folder can be written.
QString RecordsPath(TMainWindowFixture& f)
{
    return f.ProgramFolder() + QStringLiteral("/tessivo2-records.json");
}

// Reads the file afresh on each call. A file that is absent or no valid JSON gives an empty array
// and no error, so check the size before taking an element.
QJsonArray Records(TMainWindowFixture& f)
{
    return QJsonDocument::fromJson(ReadWholeFile(RecordsPath(f))).object().value(QStringLiteral("records")).toArray();
}

} // namespace

// Each test makes its own fixture, lays out pictures, a 2 x 2 grid and at times a records file,
// and only then calls Start, so the window finds them when it opens. The checks go by the file on
// disk more than by the window's state, since the file is what lasts.
class TestBestTimesWindow : public QObject {
    Q_OBJECT
private slots:
    // However the picture came, its game is recorded under its own name.
    void theRecordNamesThePictureOpened_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("open") << "miOpen";
        QTest::newRow("next") << "miNextPicture";
        QTest::newRow("previous") << "miPreviousPicture";
    }
    void theRecordNamesThePictureOpened()
    {
        QFETCH(QString, way);
        TMainWindowFixture f;
        // Without this seed the deal would come out solved, and such a game sets no record, so the
        // file would have nothing to check.
        f.SetSeed(UnsolvedDeal);
        const QString a = f.AddPicture(QStringLiteral("a.bmp"), 100, 100);
        const QString b = f.AddPicture(QStringLiteral("b.bmp"), 120, 100);
        f.WriteSettings("[puzzle]\nxgrid=2\nygrid=2\n");
        f.Start({a});
        {
            // Answers the open dialog with b.bmp while the command runs. With two pictures in the
            // folder, next and previous lead from a.bmp to b.bmp as well, so all three rows share
            // the checks below.
            const TOpenDialogAnswer answer(b);
            f.Item(way.toLatin1().constData()).trigger();
        }
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("b.bmp"));
        QCOMPARE(f.Window().Controller().PictureFile(), QStringLiteral("b.bmp"));
        f.PlayRoundTheLoop();
        QVERIFY(!f.Window().Puzzle().Session().Playing());
        // Keeps events running until the congratulation has been shown, as it may come after the
        // last slide has returned.
        QTRY_COMPARE(f.Boxes().Boxes().size(), size_t(1));
        const QJsonArray records = Records(f);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().toObject().value(QStringLiteral("picture")).toString(), QStringLiteral("b.bmp"));
    }

    // Best times made while the program's folder could not be written, in
    // the player's own folder, join those beside the program; those of an
    // install for all users, kept there too, stay where they are.
    void recordsMadeElsewhereComeBack_data()
    {
        QTest::addColumn<bool>("sharedWithAnInstall");
        QTest::newRow("made by this copy alone") << false;
        QTest::newRow("an install keeps its files there too") << true;
    }
    void recordsMadeElsewhereComeBack()
    {
        QFETCH(bool, sharedWithAnInstall);
        TMainWindowFixture f;
        f.SetSeed(UnsolvedDeal);
        f.AddPicture(QStringLiteral("a.bmp"), 100, 100);
        f.WriteSettings("[puzzle]\nxgrid=2\nygrid=2\n");
        // The player's own folder, where records go when the program's folder cannot be written.
        const QString elsewhere = f.ConfigHome() + QStringLiteral("/tessivo2/tessivo2-records.json");
        QVERIFY(QDir().mkpath(f.ConfigHome() + QStringLiteral("/tessivo2")));
        // Another picture and another grid than the game played below, so the two records cannot
        // merge into one. The count of 4 shows later that the record came over with its contents.
        TRecord old;
        old.Picture = QStringLiteral("old.bmp");
        old.Columns = old.Rows = 3;
        old.Completed = 4;
        // Kept to compare with the file afterwards, byte for byte.
        const QByteArray madeElsewhere = RecordsJson({old}, {});
        QVERIFY(WriteWholeFile(elsewhere, madeElsewhere));
        // Who kept files there, as each copy notes itself before it does.
        QByteArray programs = QFile::encodeName(SettingsFileBesideProgram()) + '\n';
        // One settings file to a line. This copy's own line is there in both cases, and a second
        // line means that another program keeps its files in that folder too.
        if (sharedWithAnInstall)
            programs += "/usr/games/tessivo2.ini\n";
        QVERIFY(WriteWholeFile(f.ConfigHome() + QStringLiteral("/tessivo2/tessivo2-programs.txt"), programs));
        f.Start();
        f.PlayRoundTheLoop();
        QTRY_COMPARE(f.Boxes().Boxes().size(), size_t(1));
        const QJsonArray records = Records(f);
        // The other program may still need its records, so they are neither taken over nor
        // touched, and the file beside the program holds the new game alone.
        if (sharedWithAnInstall) {
            QCOMPARE(records.size(), 1);
            QCOMPARE(records.at(0).toObject().value(QStringLiteral("picture")).toString(), QStringLiteral("a.bmp"));
            QCOMPARE(ReadWholeFile(elsewhere), madeElsewhere);
            return;
        }
        QCOMPARE(records.size(), 2);
        // The record brought over comes first and the game just played after it.
        QCOMPARE(records.at(0).toObject().value(QStringLiteral("picture")).toString(), QStringLiteral("old.bmp"));
        QCOMPARE(records.at(0).toObject().value(QStringLiteral("completed")).toInt(), 4);
        QCOMPARE(records.at(1).toObject().value(QStringLiteral("picture")).toString(), QStringLiteral("a.bmp"));
        // Moved, not copied: a file left behind could be joined a second time.
        QVERIFY(!QFile::exists(elsewhere));
    }

    void aCompletedGameIsWrittenAtOnce()
    {
        TMainWindowFixture f;
        f.SetSeed(UnsolvedDeal);
        // Letters outside ASCII, and signs that mean something in an ini file, must all reach the
        // records unchanged.
        f.AddPicture(QStringLiteral("Zürich = Ω].bmp"), 100, 100);
        f.WriteSettings("[puzzle]\nxgrid=2\nygrid=2\n");
        f.Start();
        // The part of a second is dropped: 83.4 counts as 83, shown as 01:23.
        f.SetSeconds(83.4);
        // Taken before the first slide, as the code of the deal and not of the finished board.
        const QString code = DealCodeText(f.Window().Puzzle().Session());
        const int slides = f.PlayRoundTheLoop();
        QVERIFY(!f.Window().Puzzle().Session().Playing());
        // The congratulation is as it always was.
        QTRY_COMPARE(f.Boxes().Boxes().size(), size_t(1));
        QCOMPARE(f.Boxes().Boxes().front().Text,
                 QStringLiteral("Puzzle completed!\r\rTime: 01:23\rMoves: %1").arg(slides));
        // Written before the window closes.
        const QJsonArray records = Records(f);
        // The fixture, and the window with it, is still alive here, so the record cannot have come
        // from the writing done on leaving.
        QCOMPARE(records.size(), 1);
        const QJsonObject record = records.first().toObject();
        QCOMPARE(record.value(QStringLiteral("picture")).toString(), QStringLiteral("Zürich = Ω].bmp"));
        QCOMPARE(record.value(QStringLiteral("columns")).toInt(), 2);
        QCOMPARE(record.value(QStringLiteral("bestTime")).toInt(), 83);
        QCOMPARE(record.value(QStringLiteral("bestTimeMoves")).toInt(), slides);
        // The first game on a picture and grid is both the fastest and the one with the fewest
        // moves.
        QCOMPARE(record.value(QStringLiteral("fewestMoves")).toInt(), slides);
        QCOMPARE(record.value(QStringLiteral("completed")).toInt(), 1);
        // And the game in the history, with the code of its deal.
        const QJsonObject file = QJsonDocument::fromJson(ReadWholeFile(RecordsPath(f))).object();
        QCOMPARE(file.value(QStringLiteral("version")).toInt(), 2);
        const QJsonArray history = file.value(QStringLiteral("history")).toArray();
        QCOMPARE(history.size(), 1);
        const QJsonObject game = history.first().toObject();
        QCOMPARE(game.value(QStringLiteral("picture")).toString(), QStringLiteral("Zürich = Ω].bmp"));
        QCOMPARE(game.value(QStringLiteral("seconds")).toInt(), 83);
        QCOMPARE(game.value(QStringLiteral("moves")).toInt(), slides);
        // The default is true, so an entry without this value fails instead of passing for a game
        // played without help.
        QCOMPARE(game.value(QStringLiteral("helped")).toBool(true), false);
        // Makes sure there is a code at all. An empty one would equal the empty text that a
        // missing "deal" gives in the next check.
        QCOMPARE(code.size(), 14);
        QCOMPARE(game.value(QStringLiteral("deal")).toString(), code);
    }

    void aDamagedFileIsToldOnceAndKept()
    {
        TMainWindowFixture f;
        f.SetSeed(UnsolvedDeal);
        f.AddPicture(QStringLiteral("a.bmp"), 100, 100);
        f.WriteSettings("[puzzle]\nxgrid=2\nygrid=2\n");
        // Starts like JSON but cannot be parsed.
        QVERIFY(WriteWholeFile(RecordsPath(f), "{ not records"));
        f.Start();
        f.PlayRoundTheLoop();
        // Counts errors alone, as the congratulation is recorded among the boxes too.
        QTRY_COMPARE(f.Boxes().ErrorTexts().size(), 1);
        QVERIFY(f.Boxes().ErrorTexts().first().contains(QStringLiteral("damaged")));
        // The damaged text is kept whole under a longer name before a new file takes its place, so
        // the player can still rescue something from it.
        QCOMPARE(ReadWholeFile(RecordsPath(f) + QStringLiteral(".damaged")), QByteArray("{ not records"));
        QCOMPARE(Records(f).size(), 1);
        // A second game in the same window must not bring the message back. It adds to the record
        // just made, so the count goes to 2.
        f.Item("miRestart").trigger();
        f.PlayRoundTheLoop();
        QCOMPARE(f.Boxes().ErrorTexts().size(), 1);
        QCOMPARE(Records(f).first().toObject().value(QStringLiteral("completed")).toInt(), 2);
    }

    // A deal that came out solved is played and congratulated as any other,
    // and counts for nothing: an honest record stays.
    void aDealDealtSolvedSetsNoRecord()
    {
        // No seed is set, because this test wants the solved deal that the fixture gives by
        // itself.
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 100, 100);
        f.WriteSettings("[puzzle]\nxgrid=2\nygrid=2\n");
        // Slower and longer than the game below, which takes 0 seconds and 2 moves. If that game
        // counted, it would replace both bests.
        const QByteArray honest =
            R"({"version": 1, "records": [{"picture": "a.bmp", "columns": 2, "rows": 2, "bestTime": 9,
            "bestTimeMoves": 4, "bestTimeDate": "2026-03-01T10:00:00", "fewestMoves": 4, "fewestMovesTime": 9,
            "fewestMovesDate": "2026-03-01T10:00:00", "fewestPossible": 0, "completed": 1}]})";
        QVERIFY(WriteWholeFile(RecordsPath(f), honest));
        f.Start();
        QVERIFY(f.Window().Puzzle().Session().Board().IsSolved());
        // One slide and the same slide back: two moves, after which the board is solved again and
        // the game ends.
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        QTest::keyClick(&f.Window(), Qt::Key_Up);
        QVERIFY(!f.Window().Puzzle().Session().Playing());
        QTRY_COMPARE(f.Boxes().Boxes().size(), size_t(1));
        QCOMPARE(f.Boxes().Boxes().front().Text, QStringLiteral("Puzzle completed!\r\rTime: 00:00\rMoves: 2"));
        // Not even the number of completed games goes up, and the file keeps its version 1 layout
        // because nothing was written.
        QCOMPARE(ReadWholeFile(RecordsPath(f)), honest);
    }

    // Records belong to what a picture holds: the same file renamed keeps
    // its record, another picture of the same name in another folder gets
    // one of its own.
    void recordsFollowThePictureNotItsName()
    {
        TMainWindowFixture f;
        f.SetSeed(UnsolvedDeal);
        const QString first = f.AddPicture(QStringLiteral("a.bmp"), 100, 100);
        f.WriteSettings("[puzzle]\nxgrid=2\nygrid=2\n");
        f.Start();
        f.PlayRoundTheLoop();
        // The window is closed before the file is renamed, so the new name is met by a fresh
        // start.
        f.Stop();
        // PictureFolder() already ends in a slash, while ProgramFolder() does not and gets one
        // below.
        const QString renamed = f.PictureFolder() + QStringLiteral("renamed.bmp");
        QVERIFY(QFile::rename(first, renamed));
        QDir(f.ProgramFolder()).mkdir(QStringLiteral("other"));
        const QString other = f.ProgramFolder() + QStringLiteral("/other/a.bmp");
        // One pixel row taller than the first picture. With the same contents it would count as
        // the same picture, whatever its folder.
        QVERIFY(WriteBmp24(other, PatternImage(100, 101)));
        for (const QString& picture : {renamed, other}) {
            f.Start({picture});
            f.PlayRoundTheLoop();
            f.Stop();
        }
        const QJsonArray records = Records(f);
        QCOMPARE(records.size(), 2);
        // The record takes on the new name and keeps its count: one game as a.bmp and one as
        // renamed.bmp make 2.
        QCOMPARE(records[0].toObject().value(QStringLiteral("picture")).toString(), QStringLiteral("renamed.bmp"));
        QCOMPARE(records[0].toObject().value(QStringLiteral("completed")).toInt(), 2);
        QCOMPARE(records[1].toObject().value(QStringLiteral("picture")).toString(), QStringLiteral("a.bmp"));
        QCOMPARE(records[1].toObject().value(QStringLiteral("completed")).toInt(), 1);
        // The names differ anyway, so the ids are compared to show that the contents keep the two
        // apart.
        QVERIFY(records[0].toObject().value(QStringLiteral("pictureId")).toString()
                != records[1].toObject().value(QStringLiteral("pictureId")).toString());
    }

    // A records file of the layout before the history: starting, dealing,
    // looking at Best times and leaving by Exit leave it byte for byte as
    // it was; the first game completed writes it with every old record and
    // the game in the history.
    void aFileFromBeforeTheHistoryIsRewrittenOnlyForAGame()
    {
        // One record with bests and one with nulls, so that both kinds are carried over into the
        // new layout.
        const QByteArray before = R"({"version": 1, "records": [
            {"picture": "a.bmp", "columns": 2, "rows": 2, "bestTime": 5, "bestTimeMoves": 3,
             "bestTimeDate": "2026-03-01T10:00:00", "fewestMoves": 3, "fewestMovesTime": 5,
             "fewestMovesDate": "2026-03-01T10:00:00", "fewestPossible": 3, "completed": 4},
            {"picture": "other.jpg", "columns": 5, "rows": 3, "bestTime": null, "bestTimeMoves": null,
             "bestTimeDate": null, "fewestMoves": null, "fewestMovesTime": null, "fewestMovesDate": null,
             "fewestPossible": 0, "completed": 1}]})";
        TMainWindowFixture f;
        f.SetSeed(UnsolvedDeal);
        f.AddPicture(QStringLiteral("a.bmp"), 100, 100);
        f.WriteSettings("[puzzle]\nxgrid=2\nygrid=2\n");
        QVERIFY(WriteWholeFile(RecordsPath(f), before));
        f.Start();
        f.Item("miNewGame").trigger();
        QString shown;
        // Set up before the keys are sent, because the dialog is modal and keySequence does not
        // return until it is closed.
        AnswerModal([&shown](QWidget* dialog) {
            // Row 0 is a.bmp, the current picture, so other.jpg stands in row 1. Finding it there
            // shows that the old file was read.
            shown =
                dialog->findChild<QTableView*>(QStringLiteral("grdBestTimes"))->model()->index(1, 0).data().toString();
            dialog->close();
        });
        QTest::keySequence(&f.Window(), QKeySequence(Qt::CTRL | Qt::Key_H));
        QCOMPARE(shown, QStringLiteral("other.jpg"));
        f.Item("miExit").trigger();
        f.Stop();
        // The deal left unfinished counts as no game, so there was nothing to write.
        QCOMPARE(ReadWholeFile(RecordsPath(f)), before);
        QVERIFY(f.Boxes().Boxes().empty());

        f.Start();
        // Set after Start, for the game now on the board. With 9 seconds against 5 the best time
        // stays 5, while the count goes from 4 to 5.
        f.SetSeconds(9); // slower than the best
        f.PlayRoundTheLoop();
        const QJsonObject file = QJsonDocument::fromJson(ReadWholeFile(RecordsPath(f))).object();
        QCOMPARE(file.value(QStringLiteral("version")).toInt(), 2);
        const QJsonArray records = file.value(QStringLiteral("records")).toArray();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0].toObject().value(QStringLiteral("completed")).toInt(), 5);
        QCOMPARE(records[0].toObject().value(QStringLiteral("bestTime")).toInt(), 5);
        // Compared as a whole object, so a record that was not played may neither lose a value nor
        // gain one.
        QCOMPARE(records[1].toObject(), QJsonDocument::fromJson(before)["records"][1].toObject());
        // Only the new game: the old counts of 4 and 1 are not turned into history entries.
        QCOMPARE(file.value(QStringLiteral("history")).toArray().size(), 1);
    }

    void theShortcutShowsTheBestTimes()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 100, 100);
        f.WriteSettings("[puzzle]\nxgrid=2\nygrid=2\n");
        f.Start();
        f.PlayRoundTheLoop();
        QString shown;
        // The title is handed out through the reference. If the keys opened no dialog, it stays
        // empty and the last check fails.
        AnswerModal([&shown](QWidget* dialog) {
            shown = dialog->windowTitle();
            QVERIFY(qobject_cast<TfrmBestTimes*>(dialog));
            dialog->close();
        });
        QTest::keySequence(&f.Window(), QKeySequence(Qt::CTRL | Qt::Key_H));
        QCOMPARE(shown, QStringLiteral("Best times"));
    }
};

// Makes the QApplication that the windows need before any test runs.
QTEST_MAIN(TestBestTimesWindow)
#include "test_best_times_window.moc"
