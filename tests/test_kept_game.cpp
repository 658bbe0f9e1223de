// An unfinished game kept across a restart of the program, on the real
// window with real files: what is kept, what is taken up, and what deals
// afresh instead.
#include "MainWindowFixture.h"

#include "app/Puzzle.h"
#include "app/StatusOverlay.h"
#include "game/PlayController.h"
#include "game/SavedGame.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <sys/stat.h>

namespace {

QString GameFile(TMainWindowFixture& f)
{
    return f.ProgramFolder() + QStringLiteral("/tessivo2-game.json");
}

// Plays a few actions of every kind on the 4 x 4 deal.
void PlaySome(TMainWindowFixture& f)
{
    QTest::keyClick(&f.Window(), Qt::Key_Down);
    f.ClickCell(0, 2);
    QTest::keyClick(&f.Window(), Qt::Key_Up);
    f.Item("miUndo").trigger();
}

// What the next start shows, compared with what the last one left.
struct TSeen {
    TBoard Board;
    TBoard Dealt;
    int Moves = 0;
    QString Overlay;
    bool operator==(const TSeen&) const = default;
};

// The moves of every game the file keeps, in its order.
QList<int> KeptMoves(TMainWindowFixture& f)
{
    QList<int> moves;
    for (const TSavedGame& game : ReadSavedGamesJson(ReadWholeFile(GameFile(f))).Games) {
        TMoveHistory history;
        history.Assign(game.State.Done, game.State.Undone);
        moves << int(history.Size());
    }
    return moves;
}

TSeen Seen(TMainWindowFixture& f)
{
    const TPuzzle& p = f.Window().Puzzle();
    return TSeen{p.Session().Board(), p.Session().DealtBoard(), p.Session().Moves(), f.Overlay().Caption()};
}

} // namespace

class TestKeptGame : public QObject {
    Q_OBJECT
private slots:
    void aGameQuitGoesOnAtTheNextStart()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 160, 120);
        f.WriteSettings("[game]\nkeep=yes\n");
        f.Start();
        QVERIFY(f.Item("miKeepGame").isChecked());
        PlaySome(f);
        f.SetSeconds(95.5);
        const TSeen left = Seen(f);
        f.Stop();
        QVERIFY(QFile::exists(GameFile(f)));

        // A different seed: a deal would differ.
        f.SetSeed(99);
        f.SetSeconds(5000);
        f.Start();
        TSeen taken = Seen(f);
        taken.Overlay = left.Overlay;
        QCOMPARE(taken, left);
        f.SetSeconds(5005.5);
        f.Item("miZoom100").trigger(); // an unconditional refresh
        QCOMPARE(f.Overlay().Caption(), QStringLiteral("Time: 01:40\rMoves: 4"));
        // Taken up, the game stays kept while it is played: a crash later
        // still finds it.
        QCOMPARE(KeptMoves(f), QList<int>{4});
        // The history came along: the move taken back can be made again,
        // and every action taken back.
        QVERIFY(f.Item("miRedo").isEnabled());
        f.Item("miRedo").trigger();
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 5);
        for (int i = 0; i < 3; ++i)
            f.Item("miUndo").trigger();
        QVERIFY(f.Window().Puzzle().Session().Board() == f.Window().Puzzle().Session().DealtBoard());
        QVERIFY(!f.Item("miUndo").isEnabled());
    }

    // Anything that makes the kept game another game deals as always.
    void otherwiseANewDeal_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("the picture changed") << 0;
        QTest::newRow("the picture gone") << 1;
        QTest::newRow("another grid") << 2;
        QTest::newRow("the option off") << 3;
    }
    void otherwiseANewDeal()
    {
        QFETCH(int, change);
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 160, 120);
        f.AddPicture(QStringLiteral("b.bmp"), 160, 120);
        f.WriteSettings("[picture]\nfilename=" + f.PictureFolder().toUtf8() + "a.bmp\n[game]\nkeep=yes\n");
        f.Start();
        PlaySome(f);
        f.Stop();
        QVERIFY(QFile::exists(GameFile(f)));
        const QByteArray settings = ReadWholeFile(f.SettingsPath());
        switch (change) {
        case 0: f.AddPicture(QStringLiteral("a.bmp"), 160, 121); break;
        case 1: QVERIFY(QFile::remove(f.PictureFolder() + QStringLiteral("a.bmp"))); break;
        case 2: WriteWholeFile(f.SettingsPath(), QByteArray(settings).replace("xgrid=4", "xgrid=5")); break;
        case 3: WriteWholeFile(f.SettingsPath(), QByteArray(settings).replace("keep=yes", "keep=no")); break;
        }
        f.Start();
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 0);
        QVERIFY(f.Window().Puzzle().Session().Board() == f.Window().Puzzle().Session().DealtBoard());
        QVERIFY(!f.Item("miUndo").isEnabled());
        QVERIFY(f.Boxes().Boxes().empty() || change == 1);
        // The game kept is another picture's or grid's: it stays kept, and
        // the player hears of the picture gone.
        f.Stop();
        QCOMPARE(KeptMoves(f), QList<int>{4});
        if (change == 1)
            QVERIFY(f.Boxes().ErrorTexts().join(' ').contains(
                QStringLiteral("stays kept until the picture can be opened again")));
    }

    // A game kept on one picture and grid is never replaced by a game on
    // another, played or not: back on it, it goes on.
    void oneKeptGamePerPictureAndGrid()
    {
        TMainWindowFixture f;
        const QString a = f.AddPicture(QStringLiteral("a.bmp"), 160, 120);
        const QString b = f.AddPicture(QStringLiteral("b.bmp"), 100, 100);
        f.WriteSettings("[picture]\nfilename=" + a.toUtf8() + "\n[game]\nkeep=yes\n");
        f.Start();
        PlaySome(f);
        const TSeen left = Seen(f);
        f.Stop();
        // Opened with another picture, as a file manager does, and ended at once.
        f.Start({b});
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 0);
        f.Stop();
        // Another grid, played a little.
        const QByteArray settings = ReadWholeFile(f.SettingsPath());
        QVERIFY(WriteWholeFile(f.SettingsPath(), QByteArray(settings).replace("xgrid=4", "xgrid=3")));
        f.Start({a});
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 0);
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        f.Stop();
        QCOMPARE(KeptMoves(f), QList<int>({4, 1}));
        QVERIFY(WriteWholeFile(f.SettingsPath(), settings));
        f.Start({a});
        TSeen taken = Seen(f);
        taken.Overlay = left.Overlay;
        QCOMPARE(taken, left);
        QVERIFY(f.Boxes().Boxes().empty());
    }

    // Stepping to another picture of the folder and back, each picture's
    // game goes on where it was left, the moves of the last seconds too.
    void eachPictureOpenedTakesUpItsOwnGame()
    {
        TMainWindowFixture f;
        const QString a = f.AddPicture(QStringLiteral("a.bmp"), 160, 120);
        f.AddPicture(QStringLiteral("b.bmp"), 100, 100);
        f.WriteSettings("[picture]\nfilename=" + a.toUtf8() + "\n[game]\nkeep=yes\n");
        f.Start();
        PlaySome(f);
        const TSeen left = Seen(f);
        f.Item("miNextPicture").trigger();
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("b.bmp"));
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 0);
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        f.Item("miPreviousPicture").trigger();
        TSeen back = Seen(f);
        back.Overlay = left.Overlay;
        QCOMPARE(back, left);
        f.Item("miNextPicture").trigger();
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 1);
        QVERIFY(f.Boxes().Boxes().empty());
    }

    // Another grid chosen in the settings and back: the game of the first
    // grid goes on where it was left.
    void aGridChosenAgainTakesUpItsGame()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 160, 120);
        f.WriteSettings("[game]\nkeep=yes\n");
        f.Start();
        PlaySome(f);
        const TSeen left = Seen(f);
        for (const char* columns : {"3", "4"}) {
            AnswerModal([columns](QWidget* dialog) {
                dialog->findChild<QLineEdit*>(QStringLiteral("edtXGrid"))->setText(QString::fromLatin1(columns));
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            });
            f.Item("miSettings").trigger();
        }
        TSeen back = Seen(f);
        back.Overlay = left.Overlay;
        QCOMPARE(back, left);
        QVERIFY(f.Boxes().Boxes().empty());
    }

    // The game is written again a few seconds after it changes, so a kill
    // loses only those seconds.
    void theGameIsKeptWhileItIsPlayed()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 160, 120);
        f.WriteSettings("[game]\nkeep=yes\n");
        f.Start();
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        QTest::keyClick(&f.Window(), Qt::Key_Right);
        QTRY_COMPARE_WITH_TIMEOUT(KeptMoves(f), QList<int>{2}, 3 * TPlayController::KeepInterval);
        QTest::keyClick(&f.Window(), Qt::Key_Left);
        QTRY_COMPARE_WITH_TIMEOUT(KeptMoves(f), QList<int>{3}, 3 * TPlayController::KeepInterval);
    }

    // Neither the game nor the settings can be written at the end: the
    // player hears of both.
    void everyFailureOfTheEndIsTold()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 160, 120);
        f.WriteSettings("[game]\nkeep=yes\n");
        f.Start();
        PlaySome(f);
        f.Stop();
        f.Start();
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        const QByteArray kept = ReadWholeFile(GameFile(f));
        for (const QString& file : {GameFile(f), f.SettingsPath()})
            QVERIFY(::chmod(QFile::encodeName(file).constData(), 0444) == 0);
        QVERIFY(::chmod(QFile::encodeName(f.ProgramFolder()).constData(), 0777) == 0);
        TPermissionsApply permissions;
        if (!permissions.Active())
            QSKIP("running as root without the right to take another user's identity, so no permission binds");
        f.Stop();
        const QString told = f.Boxes().ErrorTexts().join(QLatin1Char('|'));
        QVERIFY2(told.contains(QStringLiteral("Unable to write to ") + GameFile(f)), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("Unable to write to ") + f.SettingsPath()), qPrintable(told));
        QCOMPARE(ReadWholeFile(GameFile(f)), kept);
    }

    // A kept game that does not hold together is set aside whole, the
    // player is told, and a new game is dealt; the other games stay kept.
    void aGameThatDoesNotHoldTogetherIsSetAside_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("a tile twice") << 0;
        QTest::newRow("two tiles exchanged") << 1;
        QTest::newRow("a history that leads elsewhere") << 2;
    }
    void aGameThatDoesNotHoldTogetherIsSetAside()
    {
        QFETCH(int, fault);
        TMainWindowFixture f;
        const QString a = f.AddPicture(QStringLiteral("a.bmp"), 160, 120);
        f.WriteSettings("[picture]\nfilename=" + a.toUtf8() + "\n[game]\nkeep=yes\n");
        f.Start();
        PlaySome(f);
        f.Stop();
        f.WriteSettings("[picture]\nfilename=" + a.toUtf8() + "\n[puzzle]\nxgrid=3\n[game]\nkeep=yes\n");
        f.Start();
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        f.Stop();
        TSavedGamesRead read = ReadSavedGamesJson(ReadWholeFile(GameFile(f)));
        QCOMPARE(read.Games.size(), size_t(2));
        TGameSession::TState& state = read.Games[0].State;
        switch (fault) {
        case 0: state.Board.SetCell(0, 0, state.Board.Cell(1, 0)); break;
        case 1: {
            const quint8 first = state.Dealt.Cell(0, 0);
            state.Dealt.SetCell(0, 0, state.Dealt.Cell(1, 0));
            state.Dealt.SetCell(1, 0, first);
            break;
        }
        case 2: state.Done.push_back(state.Done.empty() ? 1 : state.Done.back()); break;
        }
        const QByteArray damaged = SavedGamesJson(read.Games);
        QVERIFY(WriteWholeFile(GameFile(f), damaged));
        f.WriteSettings("[picture]\nfilename=" + a.toUtf8() + "\n[game]\nkeep=yes\n");
        f.Start();
        QTRY_COMPARE(f.Boxes().ErrorTexts().size(), 1);
        QVERIFY2(f.Boxes().ErrorTexts().first().contains(QStringLiteral("tessivo2-game.json.damaged")),
                 qPrintable(f.Boxes().ErrorTexts().first()));
        QCOMPARE(ReadWholeFile(GameFile(f) + QStringLiteral(".damaged")), damaged);
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 0);
        QVERIFY(f.Window().Puzzle().Session().Playing());
        f.Stop();
        QCOMPARE(KeptMoves(f), QList<int>{1});
    }

    void aDamagedFileIsKeptAsideAndANewGameDealt()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 160, 120);
        f.WriteSettings("[game]\nkeep=yes\n");
        QVERIFY(WriteWholeFile(GameFile(f), "{\"version\": 1, \"picture\": "));
        QVERIFY(WriteWholeFile(GameFile(f) + QStringLiteral(".damaged"), "an older one"));
        f.Start();
        QTRY_COMPARE(f.Boxes().ErrorTexts().size(), 1);
        QVERIFY(f.Boxes().ErrorTexts().first().contains(QStringLiteral("tessivo2-game.json.damaged-2")));
        QCOMPARE(ReadWholeFile(GameFile(f) + QStringLiteral(".damaged-2")),
                 QByteArray("{\"version\": 1, \"picture\": "));
        QCOMPARE(ReadWholeFile(GameFile(f) + QStringLiteral(".damaged")), QByteArray("an older one"));
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 0);
        QVERIFY(f.Window().Puzzle().Session().Playing());
    }

    // A later version's kept game is left exactly as it is, at the start
    // and at the end.
    void aLaterVersionsFileIsNeverTouched()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 160, 120);
        f.WriteSettings("[game]\nkeep=yes\n");
        const QByteArray later = "{\"version\": 3, \"board\": \"elsewhere\"}";
        QVERIFY(WriteWholeFile(GameFile(f), later));
        f.Start();
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 0);
        PlaySome(f);
        f.Stop();
        QCOMPARE(ReadWholeFile(GameFile(f)), later);
        // The player is told once why no game came back.
        QCOMPARE(f.Boxes().ErrorTexts().size(), 1);
        QVERIFY(f.Boxes().ErrorTexts().first().contains(QStringLiteral("later version")));
    }

    // While the option is off, nothing is kept and the settings file holds
    // nothing of it; a game completed leaves nothing to take up.
    void nothingKeptWithoutTheOptionOrAfterTheEnd()
    {
        TMainWindowFixture f;
        f.SetSeed(20261216); // a 2 x 2 deal that needs solving
        f.AddPicture(QStringLiteral("a.bmp"), 100, 100);
        f.WriteSettings("[puzzle]\nxgrid=2\nygrid=2\n");
        f.Start();
        QVERIFY(!f.Item("miKeepGame").isChecked());
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        f.Stop();
        QVERIFY(!QFile::exists(GameFile(f)));
        QVERIFY(!ReadWholeFile(f.SettingsPath()).contains("[game]"));

        f.Start();
        f.Item("miKeepGame").trigger();
        f.PlayRoundTheLoop();
        QVERIFY(!f.Window().Puzzle().Session().Playing());
        f.Stop();
        QVERIFY(ReadWholeFile(f.SettingsPath()).contains("[game]\nkeep=yes\n"));
        QVERIFY(!QFile::exists(GameFile(f)));

        f.Start();
        f.Item("miKeepGame").trigger();
        f.Stop();
        QVERIFY(!ReadWholeFile(f.SettingsPath()).contains("keep"));
    }
};

QTEST_MAIN(TestKeptGame)
#include "test_kept_game.moc"
