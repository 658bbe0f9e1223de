// What the window adds to the game's own play: New game's second key, the
// code of the game played, a deal asked for by its code or as today's, from
// the menu and on the command line, the pause, the solution shown and the line a completion leaves.
#include "MainWindowFixture.h"
#include "SolverWait.h"

#include "app/Puzzle.h"
#include "app/StatusOverlay.h"
#include "core/DealSeed.h"
#include "game/Deals.h"
#include "game/Solution.h"
#include "platform/widgets/ImageControl.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Answers the next "Play a deal" dialog with a text.
void AnswerDealDialog(const QString& text)
{
    // The text is captured by value because the dialog opens only after this function has
    // returned, when the caller triggers the menu item. The answer must therefore be set up before
    // that trigger.
    AnswerModal([text](QWidget* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        QVERIFY(input);
        input->setTextValue(text);
        input->accept();
    });
}

// The board a code stands for, worked out apart from the window: the code is decoded to columns,
// rows and seed, and these are dealt again. Give it valid codes only, since the decoded deal is
// used without asking whether decoding succeeded.
TBoard DealtBy(const QString& code)
{
    const TDealCodeResult result = DecodeDealCode(code.toStdString());
    return DealFromSeed(result.Deal.Columns, result.Deal.Rows, result.Deal.Seed);
}

// A 3 x 5 deal and a 4 x 4 one, by their codes.
const TDeal WideDeal{3, 5, 1234567};
// Never dealt here: it only supplies a well-formed code for the typo row to spoil.
const TDeal SquareDeal{4, 4, 987654321};
// The seconds the window's game has been played, by its clock.
qint32 TimePlayed(TMainWindowFixture& f)
{
    // The tests see the session as const; the cast lifts that for the call to SecondsPlayed.
    return const_cast<TGameSession&>(f.Window().Puzzle().Session()).SecondsPlayed();
}

// A seed whose 4 x 4 deal is in play.
constexpr quint64 UnsolvedSeed = 77;

} // namespace

// Each test builds its own fixture, so no game or settings pass from one to the next. Pictures,
// seed and settings are laid down before Start, which opens the window on them; the clock is moved
// afterwards. Dialogs are answered by a handler set before the action that opens them. Slots
// ending in _data supply the rows for the slot of the same name.
class TestDealWindow : public QObject {
    Q_OBJECT
private slots:
    void ctrlNDealsANewGameAsF2Does()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.Start();
        // A reference, so that the number read after each key is that of the running session.
        const TGameSession& session = f.Window().Puzzle().Session();
        // Only the first pair spells out its type; the list takes its element type from it and the
        // second pair is converted to match. The deal number is read afresh for each key, so each
        // must deal exactly one game.
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_N, Qt::ControlModifier}, {Qt::Key_F2, Qt::NoModifier}}) {
            const quint64 before = session.DealNumber();
            QTest::keyClick(&f.Window(), key, modifiers);
            QCOMPARE(session.DealNumber(), before + 1);
        }
    }

    void everyDealHasItsCodeShownAndCopied()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.Start();
        f.Item("miNewGame").trigger();
        const TGameSession& session = f.Window().Puzzle().Session();
        const QString code = DealCodeText(session);
        // Three groups of four characters and two dashes: 12 + 2 = 14.
        QCOMPARE(code.size(), 14);
        // The code deals the very board played.
        QCOMPARE(DealtBy(code), session.DealtBoard());
        // Emptied first, so that a code already on the clipboard cannot pass for the one btnCopy
        // puts there.
        QApplication::clipboard()->clear();
        // Filled in by the handler and compared after the dialog has closed. If no dialog came up
        // it would stay empty and the comparison with the code would fail.
        QString shown;
        AnswerModal([&shown](QWidget* dialog) {
            shown = dialog->findChild<QLineEdit*>(QStringLiteral("edtDealCode"))->text();
            QVERIFY(dialog->findChild<QLineEdit*>(QStringLiteral("edtDealCode"))->isReadOnly());
            dialog->findChild<QPushButton*>(QStringLiteral("btnCopy"))->click();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        f.Item("miDealCode").trigger();
        QCOMPARE(shown, code);
        QCOMPARE(QApplication::clipboard()->text(), code);
        QVERIFY(f.Boxes().Boxes().empty());
    }

    void aCodeDealsItsBoardAtItsGrid()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 300, 300);
        f.Start();
        const QString code = DealCodeText(WideDeal);
        // Typed in small letters, without its dashes.
        AnswerDealDialog(code.toLower().remove(QLatin1Char('-')));
        f.Item("miPlayDeal").trigger();
        QVERIFY(f.Boxes().Boxes().empty());
        QCOMPARE(f.Window().Puzzle().Session().DealtBoard(), DealFromSeed(3, 5, WideDeal.Seed));
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 0);
        // The game was started on other terms than the code's, so the grid settings must have
        // followed the deal: 3 columns and 5 rows, unequal so that a swap would show.
        QCOMPARE(f.Settings().XGrid, 3);
        QCOMPARE(f.Settings().YGrid, 5);
        // The session gives the code back in its full form, with capitals and dashes, though it
        // was typed without them.
        QCOMPARE(DealCodeText(f.Window().Puzzle().Session()), code);
    }

    void aBadCodeIsToldAndTheGameGoesOn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QString typo = DealCodeText(SquareDeal);
        // Index 5 is the first character after the first dash. An A becomes B and anything else
        // becomes A, so the code always differs from the good one, yet keeps its length and uses
        // only allowed letters. Neither the length nor the alphabet message can then answer for
        // it.
        typo[5] = typo[5] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        QTest::newRow("typo") << typo
                              << "This deal code has a typing error: compare it letter by letter with the one given.";
        // The dash is not counted: two groups of four make 8.
        QTest::newRow("short") << "44KD-YKKA"
                               << "A deal code has 12 letters and digits; this one has 8.";
        // Here the dash does count: in 44KD-YK0A the zero is the eighth character typed, though
        // only the seventh without the dash.
        QTest::newRow("zero") << "44KD-YK0A-S4KH"
                              << "A deal code has no \"0\" (character 8): it is made of the digits 2 to 9 and the "
                                 "letters A to Z without I, L and O.";
    }
    void aBadCodeIsToldAndTheGameGoesOn()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.Start();
        // A copy, to be compared with the board after the refused code. The deal number is kept
        // too, as it would show a new game even if the board came out the same.
        const TBoard before = f.Window().Puzzle().Session().Board();
        const quint64 deal = f.Window().Puzzle().Session().DealNumber();
        AnswerDealDialog(text);
        f.Item("miPlayDeal").trigger();
        // Comparing the whole list also proves that the error was told once only.
        QCOMPARE(f.Boxes().ErrorTexts(), QStringList{message});
        QCOMPARE(f.Window().Puzzle().Session().DealNumber(), deal);
        QCOMPARE(f.Window().Puzzle().Session().Board(), before);
    }

    void todaysDealIsTheDaysOnTheGridPlayed()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 300, 300);
        // Columns and rows differ, so mixing them up would deal another board.
        f.WriteSettings("[puzzle]\nxgrid=4\nygrid=3\n");
        f.Start();
        const int columns = f.Settings().XGrid, rows = f.Settings().YGrid;
        const TDeal today = TodaysDeal(QDate::currentDate(), columns, rows);
        f.Item("miTodaysDeal").trigger();
        QCOMPARE(f.Window().Puzzle().Session().DealtBoard(), DealFromSeed(columns, rows, today.Seed));
        // And the same as the dialog's "today".
        f.Item("miNewGame").trigger();
        // The new game just dealt takes today's board out of play, so the next comparison cannot
        // pass on what the menu item left. The spaces and the capital check that the word is
        // recognised however it is typed.
        AnswerDealDialog(QStringLiteral(" Today "));
        f.Item("miPlayDeal").trigger();
        QCOMPARE(f.Window().Puzzle().Session().DealtBoard(), DealFromSeed(columns, rows, today.Seed));
    }

    void theCommandLineTakesADeal_data()
    {
        // The command line, the picture that must end up in the settings, and whether the deal
        // must be in play.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("dealt");
        const QString code = DealCodeText(WideDeal);
        QTest::newRow("before the picture") << QStringList{"--deal", code, "b.bmp"} << "b.bmp" << true;
        QTest::newRow("after the picture") << QStringList{"b.bmp", "--deal", code} << "b.bmp" << true;
        QTest::newRow("joined") << QStringList{"--deal=" + code, "b.bmp"} << "b.bmp" << true;
        // Without one, the folder's first picture.
        QTest::newRow("without a picture") << QStringList{"--deal", code} << "-b.bmp" << true;
        // After a bare -- nothing is an option any more, so --deal is taken for the name of a
        // picture.
        QTest::newRow("after --") << QStringList{"--", "--deal", code} << "--deal" << false;
        // Here the -- is what lets a picture whose name begins with a dash be given.
        QTest::newRow("before --") << QStringList{"--deal", code, "--", "-b.bmp"} << "-b.bmp" << true;
    }
    void theCommandLineTakesADeal()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, picture);
        QFETCH(bool, dealt);
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 300, 300);
        f.AddPicture(QStringLiteral("b.bmp"), 300, 300);
        // This one serves two rows: it is the folder's first picture when none is named, and a
        // name that could be mistaken for an option.
        f.AddPicture(QStringLiteral("-b.bmp"), 300, 300);
        // The rows give bare file names, which are looked up from the current directory.
        QDir::setCurrent(f.PictureFolder());
        f.Start(arguments);
        QCOMPARE(f.Settings().PictureFile, picture);
        if (dealt) {
            QVERIFY(f.Boxes().Boxes().empty());
            QCOMPARE(f.Window().Puzzle().Session().DealtBoard(), DealFromSeed(3, 5, WideDeal.Seed));
        } else {
            QCOMPARE(f.Boxes().Boxes().size(), size_t(1)); // "--deal" is no picture here
        }
    }

    // P covers the board and stops the clock; nothing slides until a slide
    // key or P shows the board again, and the slide key slides nothing.
    void thePauseCoversTheBoardAndTakesNothing()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 200, 200);
        f.SetSeed(UnsolvedSeed);
        f.Start();
        const TPuzzle& puzzle = f.Window().Puzzle();
        QVERIFY(puzzle.Session().Playing());
        QVERIFY(!f.Item("miPause").isChecked());
        f.SetSeconds(5);
        QTest::keyClick(&f.Window(), Qt::Key_P);
        QVERIFY(f.Item("miPause").isChecked());
        QVERIFY(puzzle.View().Covered());
        QVERIFY(!f.Item("miHint").isEnabled() && !f.Item("miRestart").isEnabled());
        // Not one pixel of a tile shows.
        const QImage shown = f.Image().grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QCOMPARE(shown.pixel(x, y), TBoardView::CoverColor);
        // A long stretch passes on the clock while the board is covered; the time played must stay
        // at the 5 seconds reached before P.
        f.SetSeconds(500);
        QCOMPARE(TimePlayed(f), 5);
        const TBoard board = puzzle.Session().Board();
        const QPoint blank = f.Blank();
        // A cell in the gap's own row but never the gap itself: column 1 if the gap is in column
        // 0, otherwise column 0.
        f.ClickCell(blank.x() == 0 ? 1 : 0, blank.y());
        QTest::keyClick(&f.Window(), Qt::Key_Space);
        QVERIFY(!puzzle.View().Peeking());
        QTest::keyClick(&f.Window(), Qt::Key_H);
        QCOMPARE(puzzle.Session().Board(), board);
        QVERIFY(puzzle.View().Covered());

        QTest::keyClick(&f.Window(), Qt::Key_Down);
        QVERIFY(!puzzle.View().Covered());
        QVERIFY(!f.Item("miPause").isChecked());
        QCOMPARE(puzzle.Session().Board(), board);
        QCOMPARE(puzzle.Session().Moves(), 0);
        f.SetSeconds(503);
        // The game resumed with the clock at 500, so only the last three seconds are added: 5 +
        // (503 - 500) = 8.
        QCOMPARE(TimePlayed(f), 8);
        // P again, and P to go on; the menu item does the same.
        QTest::keyClick(&f.Window(), Qt::Key_P);
        QVERIFY(puzzle.View().Covered());
        QTest::keyClick(&f.Window(), Qt::Key_P);
        QVERIFY(!puzzle.View().Covered());
        f.Item("miPause").trigger();
        QVERIFY(puzzle.View().Covered());
        // A new game ends the pause.
        f.Item("miNewGame").trigger();
        QVERIFY(!puzzle.View().Covered());
        QVERIFY(!f.Item("miPause").isChecked());
        QVERIFY(f.Boxes().Boxes().empty());
    }

    // D plays the solution slide after slide; any key or click stops it.
    void theSolutionIsShownUntilAKeyOrAClick()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 200, 200);
        f.SetSeed(UnsolvedSeed);
        f.Start();
        const TPuzzle& puzzle = f.Window().Puzzle();
        QVERIFY(f.Item("miShowSolution").isEnabled());
        QTest::keyClick(&f.Window(), Qt::Key_D);
        // Two slides, not one, show that the solution goes on by itself after its first step.
        QTRY_VERIFY_WITH_TIMEOUT(puzzle.Session().Moves() >= 2, SolverWait);
        QTest::keyClick(&f.Window(), Qt::Key_A);
        const qint32 moves = puzzle.Session().Moves();
        // Long enough for about three more slides, had the key not stopped them.
        QTest::qWait(3 * TPlayController::SolutionStep);
        QCOMPARE(puzzle.Session().Moves(), moves);
        QVERIFY(puzzle.Session().Helped());
        QVERIFY(f.Item("miUndo").isEnabled());

        f.Item("miShowSolution").trigger();
        QTRY_VERIFY_WITH_TIMEOUT(puzzle.Session().Moves() > moves, SolverWait);
        f.ClickCell(0, 0);
        // Read after the click, so that a slide made by the click itself would not be taken for
        // the solution going on.
        const qint32 clicked = puzzle.Session().Moves();
        QTest::qWait(3 * TPlayController::SolutionStep);
        QCOMPARE(puzzle.Session().Moves(), clicked);
        QVERIFY(f.Boxes().Boxes().empty());
    }

    // Below the time and moves, what the completion meant, until the game is
    // played again; the congratulation stays as it was.
    void aCompletionSaysWhatItMeant()
    {
        TMainWindowFixture f;
        f.SetSeed(20261216); // a 2 x 2 deal that needs solving
        f.AddPicture(QStringLiteral("a.bmp"), 100, 100);
        f.WriteSettings("[puzzle]\nxgrid=2\nygrid=2\n");
        f.Start();
        const QString code = DealCodeText(f.Window().Puzzle().Session());
        QVERIFY(f.Overlay().Note().isEmpty());
        f.SetSeconds(20);
        // The number of slides made is the move count expected in the message and the caption.
        const int slides = f.PlayRoundTheLoop();
        // Waited for, as the message may open only after the last slide has returned.
        QTRY_COMPARE(f.Boxes().Boxes().size(), size_t(1));
        QCOMPARE(f.Boxes().Boxes().front().Text,
                 QStringLiteral("Puzzle completed!\r\rTime: 00:20\rMoves: %1").arg(slides));
        // Only the beginning is compared, because the note goes on to give the deal's code.
        QVERIFY2(f.Overlay().Note().startsWith(QLatin1String("New best time and fewest moves!")),
                 qPrintable(f.Overlay().Note()));
        QVERIFY(f.Overlay().Note().contains(code));
        QCOMPARE(f.Overlay().Caption(), QStringLiteral("Time: 00:20\rMoves: %1").arg(slides));

        // The same deal again, helped by a hint: nothing counted.
        f.Item("miRestart").trigger();
        QVERIFY(f.Overlay().Note().isEmpty());
        f.Item("miHint").trigger();
        // The hint's slide comes once the solver has answered, so play must wait for it. It may be
        // the very slide that completes the game, hence the second condition.
        QTRY_VERIFY_WITH_TIMEOUT(f.Window().Puzzle().Session().Moves() == 1 || !f.Window().Puzzle().Session().Playing(),
                                 SolverWait);
        f.PlayRoundTheLoop();
        QTRY_COMPARE(f.Boxes().Boxes().size(), size_t(2));
        QTRY_VERIFY(f.Overlay().Note().startsWith(QLatin1String("Not counted for a best: the game was helped.")));
        f.Item("miNewGame").trigger();
        QVERIFY(f.Overlay().Note().isEmpty());
    }

    // Off as it starts, and not in the settings file; on, the fewest moves
    // left stand below the time and moves, and follow the slides.
    void theDistanceLeftIsAnOption()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 200, 200);
        f.SetSeed(UnsolvedSeed);
        f.WriteSettings("[puzzle]\nxgrid=3\nygrid=3\n");
        f.Start();
        QVERIFY(!f.Item("miShowDistance").isChecked());
        QVERIFY(f.Overlay().Line().isEmpty());
        f.Item("miShowDistance").trigger();
        QVERIFY(f.Settings().Distance);
        // The line ends in dots while the solver is still at work; the number can be read only
        // when they are gone.
        QTRY_VERIFY_WITH_TIMEOUT(!f.Overlay().Line().endsWith(QLatin1String("...")), SolverWait);
        // Never set, so the search below runs to its end.
        const std::atomic<bool> cancel = false;
        // The same board is solved here directly, which gives a count that does not come from the
        // overlay.
        const auto shortest = SolutionSlides(f.Window().Puzzle().Session().Board(), cancel);
        QVERIFY(shortest);
        QCOMPARE(f.Overlay().Line(), QStringLiteral("Fewest moves left: %1").arg(shortest->size()));
        QCOMPARE(f.Overlay().Caption(), QStringLiteral("Time: 00:00\rMoves: 0"));
        // The window is stopped first, so that its settings are in the file when it is read.
        f.Stop();
        QVERIFY(QFile(f.SettingsPath()).open(QIODevice::ReadOnly));
        QFile file(f.SettingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("distance=yes"));
    }

    void aBadCodeOnTheCommandLineIsToldAndAGameIsPlayed()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.Start({QStringLiteral("--deal"), QStringLiteral("nonsense")});
        QCOMPARE(f.Boxes().ErrorTexts().size(), 1);
        // The text breaks two rules, having 8 characters and an O among them. Only the opening
        // shared by both messages is checked, so either may be told.
        QVERIFY(f.Boxes().ErrorTexts().constFirst().startsWith(QLatin1String("A deal code")));
        // No seed is set here, so the deal may happen to come out already solved; that too counts
        // as a game dealt.
        QVERIFY(f.Window().Puzzle().Session().Playing() || f.Window().Puzzle().Session().Board().IsSolved());
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("a.bmp"));
    }
};

// Runs each private slot as a test under a QApplication. The class with Q_OBJECT is defined in
// this source file, so its moc output has to be included after it, or its meta-object would be
// undefined at link time.
QTEST_MAIN(TestDealWindow)
#include "test_deal_window.moc"
