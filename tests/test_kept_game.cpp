// An unfinished game kept across a restart of the program, on the real
// window with real files: what is kept, what is taken up, and what deals
// afresh instead.
#include "MainWindowFixture.h"

#include "app/Puzzle.h"
#include "app/StatusOverlay.h"

#include <QAction>
#include <QFile>
#include <QtTest>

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

TSeen Seen(TMainWindowFixture& f)
{
    const TPuzzle& p = f.Window().Puzzle();
    return TSeen{p.Board(), p.DealtBoard(), p.Moves(), f.Overlay().Caption()};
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
        // Taken up, the file is gone: a crash later starts afresh.
        QVERIFY(!QFile::exists(GameFile(f)));
        // The history came along: the move taken back can be made again,
        // and every action taken back.
        QVERIFY(f.Item("miRedo").isEnabled());
        f.Item("miRedo").trigger();
        QCOMPARE(f.Window().Puzzle().Moves(), 5);
        for (int i = 0; i < 3; ++i)
            f.Item("miUndo").trigger();
        QVERIFY(f.Window().Puzzle().Board() == f.Window().Puzzle().DealtBoard());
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
        QCOMPARE(f.Window().Puzzle().Moves(), 0);
        QVERIFY(f.Window().Puzzle().Board() == f.Window().Puzzle().DealtBoard());
        QVERIFY(!f.Item("miUndo").isEnabled());
        QVERIFY(f.Boxes().Boxes().empty() || change == 1);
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
        QCOMPARE(f.Window().Puzzle().Moves(), 0);
        QVERIFY(f.Window().Puzzle().Playing());
    }

    // A later version's kept game is left exactly as it is, at the start
    // and at the end.
    void aLaterVersionsFileIsNeverTouched()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 160, 120);
        f.WriteSettings("[game]\nkeep=yes\n");
        const QByteArray later = "{\"version\": 2, \"board\": \"elsewhere\"}";
        QVERIFY(WriteWholeFile(GameFile(f), later));
        f.Start();
        QCOMPARE(f.Window().Puzzle().Moves(), 0);
        PlaySome(f);
        f.Stop();
        QCOMPARE(ReadWholeFile(GameFile(f)), later);
        QVERIFY(f.Boxes().Boxes().empty());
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
        QVERIFY(!f.Window().Puzzle().Playing());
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
