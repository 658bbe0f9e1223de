// The player's session on its own: no display, no files, a clock and a
// random source of the test's own.
#include "game/GameSession.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A clock the test moves by hand, in seconds from an arbitrary day.
struct TTestClock {
    double Seconds = 0;
    double operator()() const { return 46000.0 + Seconds / 86400.0; }
};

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

// A session with a test clock, a fixed dealer and a board of a size.
class TSession {
public:
    explicit TSession(int columns = 4, int rows = 4, std::uint32_t seed = 7)
        : Session([this] { return Clock(); }, Dealer(seed))
    {
        Session.SetGrid(std::uint8_t(columns - 1), std::uint8_t(rows - 1));
    }
    TTestClock Clock;
    TGameSession Session;
};

QPoint Blank(const TBoard& board)
{
    std::uint8_t col = 0, row = 0;
    return board.FindBlank(col, row) ? QPoint(col, row) : QPoint(-1, -1);
}

void Exchange(TBoard& board, int col1, int row1, int col2, int row2)
{
    const std::uint8_t first = board.Cell(col1, row1);
    board.SetCell(col1, row1, board.Cell(col2, row2));
    board.SetCell(col2, row2, first);
}

// The blank once round a 2 x 2 board: home again, three tiles turned.
const std::vector<TDirection> RoundTheLoop = {sdDown, sdRight, sdUp, sdLeft};

// A deal of a chosen position, reached by slides from the solved one.
TGameSession::TState StateAfter(const TGameSession& session, const std::vector<TDirection>& slides)
{
    TGameSession::TState state;
    TBoard board = session.Board();
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            board.SetCell(c, r, board.HomeNumber(c, r));
    for (const TDirection slide : slides)
        board.Slide(slide);
    state.Dealt = board;
    state.Board = board;
    return state;
}

} // namespace

class TestGameSession : public QObject {
    Q_OBJECT
private slots:
    void aDealCanBeSolvedAndSaysSo()
    {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            TSession s(3 + int(seed % 5), 2 + int(seed % 7), seed);
            QSignalSpy dealt(&s.Session, &TGameSession::Dealt);
            QSignalSpy changed(&s.Session, &TGameSession::Changed);
            s.Session.NewGame();
            QCOMPARE(dealt.count(), 1);
            QCOMPARE(changed.count(), 1);
            const TBoard& board = s.Session.Board();
            QVERIFY(board.IsSolvable());
            QCOMPARE(Blank(board), QPoint(board.MaxCol(), board.MaxRow()));
            QCOMPARE(s.Session.Moves(), 0);
            QVERIFY(s.Session.Playing());
            QCOMPARE(s.Session.DealtSolved(), board.IsSolved());
            QVERIFY(s.Session.DealtBoard() == board);
        }
    }

    void theSameSeedDealsTheSameBoard()
    {
        TSession a(5, 4, 99), b(5, 4, 99), c(5, 4, 100);
        a.Session.NewGame();
        b.Session.NewGame();
        c.Session.NewGame();
        QVERIFY(a.Session.Board() == b.Session.Board());
        QVERIFY(!(a.Session.Board() == c.Session.Board()));
    }

    void aSlideSaysWhichTileMoved()
    {
        TSession s;
        s.Session.NewGame();
        QSignalSpy slid(&s.Session, &TGameSession::Slid);
        QSignalSpy changed(&s.Session, &TGameSession::Changed);
        const std::uint8_t tile = s.Session.Board().Cell(3, 2);
        QVERIFY(s.Session.SlideTile(sdDown));
        QCOMPARE(slid.count(), 1);
        const TSlide slide = slid.first().first().value<TSlide>();
        QCOMPARE(QPoint(slide.FromCol, slide.FromRow), QPoint(3, 2));
        QCOMPARE(QPoint(slide.ToCol, slide.ToRow), QPoint(3, 3));
        QCOMPARE(s.Session.Board().Cell(3, 3), tile);
        QCOMPARE(s.Session.Moves(), 1);
        QCOMPARE(changed.count(), 1);
        // A slide toward the edge moves nothing and says nothing.
        QVERIFY(!s.Session.SlideTile(sdLeft));
        QVERIFY(!s.Session.SlideTile(TDirection(9)));
        QCOMPARE(slid.count(), 1);
        QCOMPARE(changed.count(), 1);
    }

    void aClickRunIsOneAction()
    {
        TSession s;
        s.Session.NewGame();
        QSignalSpy slid(&s.Session, &TGameSession::Slid);
        s.Session.ClickCell(0, 3);
        QCOMPARE(slid.count(), 3);
        QCOMPARE(s.Session.Moves(), 3);
        QCOMPARE(Blank(s.Session.Board()), QPoint(0, 3));
        // Off the blank's row and column, or the blank itself: nothing.
        s.Session.ClickCell(2, 1);
        s.Session.ClickCell(0, 3);
        QCOMPARE(slid.count(), 3);
        QVERIFY(s.Session.Undo());
        QCOMPARE(s.Session.Moves(), 0);
        QVERIFY(s.Session.Board() == s.Session.DealtBoard());
        QVERIFY(!s.Session.CanUndo());
    }

    void theSolvingSlideEndsTheGame()
    {
        TSession s(2, 2);
        QVERIFY(s.Session.Resume(StateAfter(s.Session, RoundTheLoop)));
        s.Clock.Seconds = 75.9;
        QSignalSpy completed(&s.Session, &TGameSession::Completed);
        for (const TDirection slide : {sdRight, sdDown, sdLeft})
            QVERIFY(s.Session.SlideTile(slide));
        QCOMPARE(completed.count(), 0);
        QVERIFY(s.Session.SlideTile(sdUp));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(completed.first().at(0).toString(), QStringLiteral("01:15"));
        QCOMPARE(completed.first().at(1).toInt(), 4);
        QVERIFY(!s.Session.Playing());
        // The clock has stopped, and the board takes no more slides.
        s.Clock.Seconds = 500;
        QCOMPARE(s.Session.GetTimeText(), QStringLiteral("01:15"));
        QVERIFY(!s.Session.SlideTile(sdDown));
        QVERIFY(!s.Session.CanUndo());
    }

    void theClock()
    {
        TSession s;
        QCOMPARE(s.Session.GetTimeText(), QStringLiteral("00:00"));
        s.Clock.Seconds = 1000;
        s.Session.NewGame();
        s.Clock.Seconds = 1000 + 7 * 60 + 5.5;
        QCOMPARE(s.Session.GetTimeText(), QStringLiteral("07:05"));
        QCOMPARE(s.Session.SecondsPlayed(), 425);
        // A clock set back shows no time rather than a negative one.
        s.Clock.Seconds = 10;
        QCOMPARE(s.Session.GetTimeText(), QStringLiteral("00:00"));
    }

    // Restart is one action: taken back, it brings the game before it back,
    // its moves and its clock too; made again, it starts afresh.
    void restartCanBeTakenBack()
    {
        TSession s;
        s.Session.NewGame();
        s.Session.SlideTile(sdDown);
        s.Session.HintSlide(sdRight);
        const TBoard played = s.Session.Board();
        s.Clock.Seconds = 40;
        QSignalSpy rearranged(&s.Session, &TGameSession::Rearranged);
        s.Session.Restart();
        QCOMPARE(rearranged.count(), 1);
        QVERIFY(s.Session.Board() == s.Session.DealtBoard());
        QCOMPARE(s.Session.Moves(), 0);
        QCOMPARE(s.Session.GetTimeText(), QStringLiteral("00:00"));
        // The hint showed the way through this deal: played again, it is
        // still a helped one.
        QVERIFY(s.Session.Helped());
        QVERIFY(s.Session.CanUndo());

        s.Clock.Seconds = 50.5;
        QVERIFY(s.Session.Undo());
        QCOMPARE(rearranged.count(), 2);
        QVERIFY(s.Session.Board() == played);
        QCOMPARE(s.Session.Moves(), 2);
        QCOMPARE(s.Session.GetTimeText(), QStringLiteral("00:50"));
        QVERIFY(s.Session.Helped());
        QVERIFY(s.Session.CanRedo());

        QVERIFY(s.Session.Redo());
        QVERIFY(s.Session.Board() == s.Session.DealtBoard());
        QCOMPARE(s.Session.Moves(), 0);
        QCOMPARE(s.Session.GetTimeText(), QStringLiteral("00:00"));
        QVERIFY(s.Session.Helped());
        QVERIFY(!s.Session.CanRedo());
    }

    // Hints, then a restart, then the deal solved by hand: the game was
    // helped, and so is the same deal played again after its end.
    void hintsBeforeARestartKeepTheDealHelped()
    {
        TSession s(2, 2);
        QVERIFY(s.Session.Resume(StateAfter(s.Session, RoundTheLoop)));
        QVERIFY(s.Session.HintSlide(sdRight));
        s.Session.Restart();
        QVERIFY(s.Session.Helped());
        QSignalSpy completed(&s.Session, &TGameSession::Completed);
        for (const TDirection slide : {sdRight, sdDown, sdLeft, sdUp})
            QVERIFY(s.Session.SlideTile(slide));
        QCOMPARE(completed.count(), 1);
        QVERIFY(s.Session.Helped());
        s.Session.Restart();
        QVERIFY(s.Session.Helped());
        // A new deal is a new game.
        s.Session.NewGame();
        QVERIFY(!s.Session.Helped());
    }

    void restartAfterTheEndPlaysTheDealAfresh()
    {
        TSession s(2, 2);
        QVERIFY(s.Session.Resume(StateAfter(s.Session, RoundTheLoop)));
        for (const TDirection slide : {sdRight, sdDown, sdLeft, sdUp})
            QVERIFY(s.Session.SlideTile(slide));
        QVERIFY(!s.Session.Playing());
        s.Session.Restart();
        QVERIFY(s.Session.Playing());
        QVERIFY(!s.Session.CanUndo());
        QCOMPARE(s.Session.Moves(), 0);
    }

    void undoNeverEndsTheGame()
    {
        // A deal that came out solved: taking back to it ends nothing.
        TSession s(2, 2);
        QVERIFY(s.Session.Resume(StateAfter(s.Session, {})));
        QVERIFY(s.Session.DealtBoard().IsSolved());
        QSignalSpy completed(&s.Session, &TGameSession::Completed);
        s.Session.SlideTile(sdDown);
        QVERIFY(s.Session.Undo());
        QCOMPARE(completed.count(), 0);
        QVERIFY(s.Session.Playing());
        // Made again by redo, a slide that solves does end it.
        s.Session.SlideTile(sdDown);
        s.Session.SlideTile(sdUp);
        QCOMPARE(completed.count(), 1);
    }

    void aGridOfAnotherSizeWantsANewDeal()
    {
        TSession s;
        QVERIFY(!s.Session.SetGrid(3, 3));
        QVERIFY(s.Session.SetGrid(4, 3));
        QCOMPARE(s.Session.Board().Columns(), 5);
        // Out of range: kept within the limits, and a change every time it is passed.
        QVERIFY(s.Session.SetGrid(255, 0));
        QCOMPARE(s.Session.Board().Columns(), 15);
        QCOMPARE(s.Session.Board().Rows(), 2);
        QVERIFY(s.Session.SetGrid(255, 0));
    }

    // Taken up and kept again at once, a game's time stays to the second,
    // whatever the clock reads.
    void aGameTakenUpKeepsEverySecond()
    {
        for (const double at : {0.0, 0.25, 7.0, 86399.5}) {
            for (const qint32 seconds : {1, 24, 59, 3601, 1000000}) {
                TSession s;
                s.Clock.Seconds = at;
                TGameSession::TState state = StateAfter(s.Session, {sdUp, sdLeft});
                state.SecondsPlayed = seconds;
                QVERIFY(s.Session.Resume(state));
                QCOMPARE(s.Session.State().SecondsPlayed, seconds);
            }
        }
    }

    // What a game is can be kept and taken up again: the same board, moves,
    // time, history and flags.
    // A paused game's clock stands still however long the pause, in the game
    // and in the one a restart replaced, and the game takes nothing.
    void aPausedGameStandsStill()
    {
        TSession s;
        s.Session.NewGame();
        s.Session.SlideTile(sdDown);
        s.Clock.Seconds = 30;
        s.Session.Restart();
        s.Clock.Seconds = 40;
        QVERIFY(!s.Session.Paused());
        s.Session.SetPaused(true);
        QVERIFY(s.Session.Paused());
        const TBoard board = s.Session.Board();
        for (const double seconds : {41.0, 100.0, 3600.0 + 40}) {
            s.Clock.Seconds = seconds;
            QCOMPARE(s.Session.GetTimeText(), QStringLiteral("00:10"));
            QCOMPARE(s.Session.State().SecondsPlayed, 10);
        }
        // No slide, click, hint, undo or restart.
        QVERIFY(!s.Session.SlideTile(sdDown) && !s.Session.SlideTile(sdRight));
        s.Session.ClickCell(0, 3);
        QVERIFY(!s.Session.HintSlide(sdDown));
        QVERIFY(!s.Session.CanUndo() && !s.Session.Undo());
        s.Session.Restart();
        QVERIFY(s.Session.Board() == board);
        QCOMPARE(s.Session.Moves(), 0);

        s.Session.SetPaused(false);
        s.Clock.Seconds = 3600.0 + 45;
        QCOMPARE(s.Session.GetTimeText(), QStringLiteral("00:15"));
        QVERIFY(s.Session.SlideTile(sdDown) || s.Session.SlideTile(sdRight));
        // The game before the restart lost no time to the pause either.
        s.Session.Undo();
        QVERIFY(s.Session.Undo());
        QCOMPARE(s.Session.GetTimeText(), QStringLiteral("00:45"));
    }

    void aPauseNeedsAGameInPlayAndEndsWithTheDeal()
    {
        TSession s;
        s.Session.SetPaused(true);
        QVERIFY(!s.Session.Paused()); // nothing dealt yet
        s.Session.NewGame();
        s.Session.SetPaused(true);
        s.Clock.Seconds = 20;
        s.Session.NewGame();
        QVERIFY(!s.Session.Paused());
        s.Clock.Seconds = 23;
        QCOMPARE(s.Session.GetTimeText(), QStringLiteral("00:03"));
    }

    void aGameKeptPausedGoesOnPaused()
    {
        TSession s;
        s.Session.NewGame();
        s.Clock.Seconds = 12;
        s.Session.SetPaused(true);
        s.Clock.Seconds = 500;
        const TGameSession::TState state = s.Session.State();
        QVERIFY(state.Paused);
        TSession later;
        later.Clock.Seconds = 9000;
        QVERIFY(later.Session.Resume(state));
        QVERIFY(later.Session.Paused());
        later.Clock.Seconds = 9100;
        QCOMPARE(later.Session.GetTimeText(), QStringLiteral("00:12"));
        later.Session.SetPaused(false);
        later.Clock.Seconds = 9105;
        QCOMPARE(later.Session.GetTimeText(), QStringLiteral("00:17"));
    }

    void aGameKeptGoesOnWhereItWas()
    {
        TSession s;
        s.Session.NewGame();
        s.Session.SlideTile(sdDown);
        s.Session.ClickCell(0, 2);
        s.Session.Restart();
        s.Session.SlideTile(sdRight);
        s.Session.HintSlide(sdDown);
        s.Session.Undo();
        s.Clock.Seconds = 125.5;
        const TGameSession::TState state = s.Session.State();

        TSession later(4, 4, 1234);
        later.Clock.Seconds = 9000;
        QSignalSpy dealt(&later.Session, &TGameSession::Dealt);
        QVERIFY(later.Session.Resume(state));
        QCOMPARE(dealt.count(), 1);
        QVERIFY(later.Session.Board() == s.Session.Board());
        QVERIFY(later.Session.DealtBoard() == s.Session.DealtBoard());
        QCOMPARE(later.Session.Moves(), 1);
        QCOMPARE(later.Session.GetTimeText(), QStringLiteral("02:05"));
        QVERIFY(later.Session.CanRedo());
        QVERIFY(later.Session.Redo());
        QVERIFY(later.Session.Helped());
        // Back through the hint, the slide and the restart to the game before it.
        QVERIFY(later.Session.Undo() && later.Session.Undo() && later.Session.Undo());
        QCOMPARE(later.Session.Moves(), 4);
        QCOMPARE(later.Session.GetTimeText(), QStringLiteral("02:05"));
    }

    void aStateThatDoesNotHoldTogetherIsRefused_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("a tile twice") << 0;
        QTest::newRow("a board of another size") << 1;
        QTest::newRow("a deal that cannot be solved") << 2;
        QTest::newRow("a deal with the blank away from home") << 3;
        QTest::newRow("a history that does not lead to the board") << 4;
        QTest::newRow("a history that is not one") << 5;
        QTest::newRow("a redo that cannot be made") << 6;
        QTest::newRow("a restart without its clock") << 7;
        QTest::newRow("a negative time") << 8;
    }
    void aStateThatDoesNotHoldTogetherIsRefused()
    {
        QFETCH(int, fault);
        TSession s;
        s.Session.NewGame();
        s.Session.SlideTile(sdDown);
        s.Session.SlideTile(sdRight);
        s.Session.Undo();
        TGameSession::TState state = s.Session.State();
        switch (fault) {
        case 0: state.Board.SetCell(0, 0, state.Board.Cell(1, 0)); break;
        case 1: state.Board = TBoard(5, 4); break;
        case 2: Exchange(state.Dealt, 0, 0, 1, 0); break;
        case 3: Exchange(state.Dealt, 3, 3, 3, 2); break;
        case 4: state.Done = {0x80 | 3}; break;
        case 5: state.Done = {0x03}; break;
        case 6: state.Undone = {0x80 | 3}; break;
        case 7: state.Done.push_back(0x40); break;
        case 8: state.SecondsPlayed = -1; break;
        }
        TSession later;
        const TBoard before = later.Session.Board();
        QSignalSpy dealt(&later.Session, &TGameSession::Dealt);
        QVERIFY(!later.Session.Resume(state));
        QCOMPARE(dealt.count(), 0);
        QVERIFY(!later.Session.Playing());
        QVERIFY(later.Session.Board() == before);
    }
};

QTEST_GUILESS_MAIN(TestGameSession)
#include "test_game_session.moc"
