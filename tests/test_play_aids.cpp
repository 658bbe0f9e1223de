// Restart, undo and redo on the real puzzle and on the real window: what the
// board holds, what is counted, what is drawn and what the menu allows.
#include "MainWindowFixture.h"
#include "PuzzleFixture.h"

#include "app/Puzzle.h"
#include "app/StatusOverlay.h"
#include "platform/os/Clock.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ImageControl.h"

#include <QAction>
#include <QtTest>

namespace {

// Steps written as letters: u, d, l, r a key slide; "c<col><row>" a click
// on a cell; U undo; R redo; T restart; s a new slide by key "d".
void Play(TPuzzle& puzzle, const QString& steps)
{
    for (qsizetype i = 0; i < steps.size(); ++i) {
        switch (steps[i].toLatin1()) {
        case 'u': puzzle.Session().SlideTile(sdUp); break;
        case 'd': puzzle.Session().SlideTile(sdDown); break;
        case 'l': puzzle.Session().SlideTile(sdLeft); break;
        case 'r': puzzle.Session().SlideTile(sdRight); break;
        case 'U': puzzle.Session().Undo(); break;
        case 'R': puzzle.Session().Redo(); break;
        case 'T': puzzle.Session().Restart(); break;
        case 'c': {
            const QPoint at = CellCentre(puzzle, steps[i + 1].digitValue(), steps[i + 2].digitValue());
            ClickAt(puzzle, at.x(), at.y());
            i += 2;
            break;
        }
        default: QTest::qFail("unknown step", __FILE__, __LINE__);
        }
    }
}

// A 4 x 4 game on a picture, dealt from a fixed seed.
void Deal(TPuzzleFixture& f)
{
    f.SetSeed(77);
    f.LoadPicture(PatternImage(160, 120));
}

} // namespace

class TestPlayAids : public QObject {
    Q_OBJECT
private slots:
    // Each sequence must leave the board, the count and the picture exactly
    // as the plain slides of its equivalent do on the same deal.
    void sequencesMatchTheirPlainEquivalents_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("equivalent");
        QTest::addColumn<int>("moves");
        QTest::addColumn<bool>("canUndo");
        QTest::addColumn<bool>("canRedo");
        // The blank starts at (3, 3); "c30" after "d" is a run of two.
        QTest::newRow("a key slide back") << "dU"
                                          << "" << 0 << false << true;
        QTest::newRow("back and again") << "dUR"
                                        << "d" << 1 << true << false;
        QTest::newRow("a click run back whole") << "dc30U"
                                                << "d" << 1 << true << true;
        QTest::newRow("a click run again whole") << "dc30UR"
                                                 << "dc30" << 3 << true << false;
        QTest::newRow("two back, one again") << "dc30rUUR"
                                             << "dc30" << 3 << true << true;
        QTest::newRow("a new slide forgets the replay") << "drUUdR"
                                                        << "d" << 1 << true << false;
        QTest::newRow("everything back") << "drc20UUU"
                                         << "" << 0 << false << true;
        QTest::newRow("nothing to take back") << "U"
                                              << "" << 0 << false << false;
        QTest::newRow("a refused slide records nothing") << "uU"
                                                         << "" << 0 << false << false;
        QTest::newRow("a click that moves nothing records nothing") << "dc00U"
                                                                    << "" << 0 << false << true;
        QTest::newRow("restart is one more action") << "drc20UT"
                                                    << "" << 0 << true << false;
        QTest::newRow("restart, then play on") << "drTr"
                                               << "r" << 1 << true << false;
        QTest::newRow("a restart taken back") << "drc20UTU"
                                              << "dr" << 2 << true << true;
        QTest::newRow("a restart taken back, then made again") << "drc20UTUR"
                                                               << "" << 0 << true << false;
        QTest::newRow("back past a restart") << "drTdUUU"
                                             << "d" << 1 << true << true;
        QTest::newRow("again past a restart") << "drTdUUUURRRR"
                                              << "d" << 1 << true << false;
        QTest::newRow("a slide after a restart taken back forgets it") << "drTUlR"
                                                                       << "drl" << 3 << true << false;
    }
    void sequencesMatchTheirPlainEquivalents()
    {
        QFETCH(QString, steps);
        QFETCH(QString, equivalent);
        QFETCH(int, moves);
        QFETCH(bool, canUndo);
        QFETCH(bool, canRedo);
        // The clock and the seed are the last fixture's, shared by both.
        TPuzzleFixture played, plain;
        plain.SetSeed(77);
        Deal(played);
        Deal(plain);
        Play(played.Puzzle(), steps);
        Play(plain.Puzzle(), equivalent);
        QVERIFY(played.Puzzle().Session().Board() == plain.Puzzle().Session().Board());
        QCOMPARE(played.Puzzle().Session().Moves(), moves);
        QCOMPARE(played.Puzzle().Session().CanUndo(), canUndo);
        QCOMPARE(played.Puzzle().Session().CanRedo(), canRedo);
        QCOMPARE(played.Image().Bitmap().Image(), plain.Image().Bitmap().Image());
        QVERIFY(played.Puzzle().Session().Playing());
    }

    void undoRedrawsOnlyTheCellsItMoves()
    {
        TPuzzleFixture f;
        Deal(f);
        Play(f.Puzzle(), QStringLiteral("c30"));
        const int full = f.FullRedraws();
        QRect changed;
        TCanvas& canvas = f.Image().Bitmap().Canvas();
        canvas.OnChange = [&changed, counted = canvas.OnChange](const TRect& r) {
            changed |= QRect(r.Left, r.Top, r.Width(), r.Height());
            counted(r);
        };
        QVERIFY(f.Puzzle().Session().Undo());
        QCOMPARE(f.FullRedraws(), full);
        // The column of the run, and nothing beside it.
        const TPuzzle& p = f.Puzzle();
        QCOMPARE(changed,
                 QRect(p.View().Geometry().BorderX + 3 * p.View().Geometry().TileWidth, p.View().Geometry().BorderY,
                       p.View().Geometry().TileWidth, 4 * p.View().Geometry().TileHeight));
    }

    void restartDealsNothingAndStartsTheClockAgain()
    {
        TPuzzleFixture f;
        f.SetSeconds(100);
        Deal(f);
        const TBoard dealt = f.Puzzle().Session().Board();
        const int deals = f.Deals();
        f.SetSeconds(165);
        Play(f.Puzzle(), QStringLiteral("dlc00"));
        QCOMPARE(f.Puzzle().Session().GetTimeText(), QStringLiteral("01:05"));
        f.Puzzle().Session().Restart();
        QVERIFY(f.Puzzle().Session().Board() == dealt);
        QCOMPARE(f.Deals(), deals);
        QCOMPARE(f.Puzzle().Session().Moves(), 0);
        QCOMPARE(f.Puzzle().Session().GetTimeText(), QStringLiteral("00:00"));
    }

    // The wall clock put forward an hour (summer time) and back a day: the
    // game's time goes on as played.
    void theClockOfAGameIsNotTheWallClock()
    {
        TPuzzleFixture f;
        f.SetSeconds(100);
        Deal(f);
        f.SetSeconds(130);
        for (const double wall : {3600.0, -86400.0}) {
            SetClockForTesting([wall] { return 45000.0 + (130 + wall) / 86400.0; });
            QCOMPARE(f.Puzzle().Session().GetTimeText(), QStringLiteral("00:30"));
        }
    }

    void takingBackToASolvedDealDoesNotEndTheGame()
    {
        // A 2 x 2 deal is often solved as dealt; it is in play all the same.
        TPuzzleFixture f;
        f.Puzzle().SetOptions(1, 1, 0, 2, true, true);
        for (quint64 seed = 1; !f.Puzzle().Session().Board().IsSolved() && seed < 50; ++seed) {
            f.SetSeed(seed);
            f.LoadPicture(PatternImage(100, 100));
        }
        QVERIFY(f.Puzzle().Session().Board().IsSolved());
        QVERIFY(f.Puzzle().Session().SlideTile(sdDown));
        QVERIFY(f.Puzzle().Session().Undo());
        QVERIFY(f.Puzzle().Session().Board().IsSolved());
        QVERIFY(f.Puzzle().Session().Playing());
        QCOMPARE(f.Puzzle().Session().Moves(), 0);
        QVERIFY(f.Boxes().Boxes().empty());
        // The slide made again by redo leaves it unsolved; the slide back solves it.
        QVERIFY(f.Puzzle().Session().Redo());
        QVERIFY(f.Puzzle().Session().SlideTile(sdUp));
        QVERIFY(!f.Puzzle().Session().Playing());
        QCOMPARE(f.Puzzle().Session().Moves(), 2);
        QCOMPARE(f.Boxes().Boxes().size(), size_t(1));
        QVERIFY(!f.Puzzle().Session().CanUndo());
        QVERIFY(!f.Puzzle().Session().CanRedo());
        // Restart after the end plays the same deal again, drawn whole.
        f.Puzzle().Session().Restart();
        QVERIFY(f.Puzzle().Session().Playing());
        QVERIFY(f.Puzzle().Session().Board().IsSolved());
    }

    void theMenuOffersOnlyWhatCanBeDone()
    {
        TMainWindowFixture f;
        f.Start(); // no picture: nothing dealt
        QVERIFY(!f.Item("miRestart").isEnabled());
        QVERIFY(!f.Item("miUndo").isEnabled());
        QVERIFY(!f.Item("miRedo").isEnabled());
        f.Boxes().Clear();

        f.Item("miNewGame").trigger(); // dealt, though nothing is drawn
        QVERIFY(f.Item("miRestart").isEnabled());
        QVERIFY(!f.Item("miUndo").isEnabled());
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        QVERIFY(f.Item("miUndo").isEnabled());
        QVERIFY(!f.Item("miRedo").isEnabled());
        f.Item("miUndo").trigger();
        QVERIFY(!f.Item("miUndo").isEnabled());
        QVERIFY(f.Item("miRedo").isEnabled());
        f.Item("miNewGame").trigger(); // every deal starts with no history
        QVERIFY(!f.Item("miRedo").isEnabled());
    }

    void theShortcutsTakeBackAndReplayAndRefreshAsASlideDoes()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 200, 200);
        f.Start();
        const TPuzzle& puzzle = f.Window().Puzzle();
        const TBoard dealt = puzzle.Session().Board();
        f.ClickCell(3, 0);
        QCOMPARE(puzzle.Session().Moves(), 3);
        QTest::keyClick(&f.Window(), Qt::Key_Right);
        QCOMPARE(puzzle.Session().Moves(), 4);
        QTest::keyClick(&f.Window(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&f.Window(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(puzzle.Session().Board() == dealt);
        QCOMPARE(f.Overlay().Caption(), QStringLiteral("Time: 00:00\rMoves: 0"));
        QTest::keyClick(&f.Window(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(puzzle.Session().Moves(), 3);
        QTest::keyClick(&f.Window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(puzzle.Session().Moves(), 4);
        QCOMPARE(f.Overlay().Caption(), QStringLiteral("Time: 00:00\rMoves: 4"));
        f.SetSeconds(70);
        QTest::keyClick(&f.Window(), Qt::Key_F5);
        QVERIFY(puzzle.Session().Board() == dealt);
        QCOMPARE(f.Overlay().Caption(), QStringLiteral("Time: 00:00\rMoves: 0"));
        QVERIFY(f.Boxes().Boxes().empty());
    }

    void aDisabledItemsShortcutIsNoKeyForTheBoard()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.WriteSettings("[options]\nshowtime=no\n");
        f.Start();
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        f.Item("miUndo").trigger();
        QCOMPARE(f.Overlay().Caption(), QStringLiteral("Moves: 0"));
        // Redo is offered; its shortcut makes the slide again. Once used up,
        // the same key is nobody's: nothing moves and nothing is counted.
        QTest::keySequence(&f.Window(), QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 1);
        QTest::keySequence(&f.Window(), QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 1);
        QCOMPARE(f.Overlay().Caption(), QStringLiteral("Moves: 1"));
    }

    void aCompletedGameOffersOnlyRestart()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 100, 100);
        f.WriteSettings("[puzzle]\nxgrid=2\nygrid=2\n");
        f.Start();
        const TPuzzle& puzzle = f.Window().Puzzle();
        f.PlayRoundTheLoop();
        QVERIFY(!puzzle.Session().Playing());
        QTRY_COMPARE(f.Boxes().Boxes().size(), size_t(1));
        QVERIFY(!f.Item("miUndo").isEnabled());
        QVERIFY(!f.Item("miRedo").isEnabled());
        QVERIFY(f.Item("miRestart").isEnabled());
        f.Item("miRestart").trigger();
        QVERIFY(puzzle.Session().Playing());
        QCOMPARE(puzzle.Session().Moves(), 0);
    }
};

QTEST_MAIN(TestPlayAids)
#include "test_play_aids.moc"
