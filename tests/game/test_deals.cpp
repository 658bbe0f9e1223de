// Deals by code in the player's session, the texts a deal brings, the
// solution played by the solver and the distance left; no display.
#include "core/DealSeed.h"
#include "core/solver/HintPlanner.h"
#include "core/solver/Solver.h"
#include "game/Deals.h"
#include "game/GameSession.h"
#include "game/Solution.h"

#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>
#include <deque>
#include <unordered_map>

namespace {

// A random source of the test's own: each deal a fresh generator, seeded
// one higher than the last.
TGameSession::TRandomSource Dealer(std::uint64_t seed)
{
    return [seed]() mutable { return TDealRandom(seed++).Source(); };
}

// A session on a grid, its clock standing still.
struct TSession {
    explicit TSession(int columns = 4, int rows = 4, std::uint64_t seed = 7)
        : Session([] { return 46000.0; }, Dealer(seed))
    {
        Session.SetGrid(std::uint8_t(columns - 1), std::uint8_t(rows - 1));
    }
    TGameSession Session;
};

std::string KeyOf(const TBoard& board)
{
    std::string key;
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            key += char(board.Cell(c, r));
    return key;
}

// The distance home of every position of a small board, by a breadth-first
// search from the solved one.
std::unordered_map<std::string, int> DistancesHome(int columns, int rows)
{
    TBoard solved(columns, rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            solved.SetCell(c, r, solved.HomeNumber(c, r));
    std::unordered_map<std::string, int> distances{{KeyOf(solved), 0}};
    std::deque<TBoard> queue{solved};
    while (!queue.empty()) {
        const TBoard board = queue.front();
        queue.pop_front();
        const int distance = distances[KeyOf(board)];
        for (const TDirection direction : AllDirections) {
            TBoard next = board;
            if (next.Slide(direction) && distances.emplace(KeyOf(next), distance + 1).second)
                queue.push_back(next);
        }
    }
    return distances;
}

// Plays slides on a copy of the board; false at the first that cannot be made.
bool Play(TBoard& board, const std::vector<TDirection>& slides)
{
    for (const TDirection direction : slides)
        if (!board.Slide(direction))
            return false;
    return true;
}

const std::atomic<bool> NotCancelled{false};

} // namespace

Q_DECLARE_METATYPE(TCompletionFacts)

class TestDeals : public QObject {
    Q_OBJECT
private slots:
    // A deal by code deals the code's board, keeps its code through the
    // game and a restart, and the next session deals the same.
    void aSeedDealsTheSameBoardInEverySession()
    {
        TSession s;
        QSignalSpy dealt(&s.Session, &TGameSession::Dealt);
        s.Session.NewGameFromSeed(20270102);
        QCOMPARE(dealt.count(), 1);
        QVERIFY(s.Session.Playing());
        QCOMPARE(s.Session.Moves(), 0);
        QVERIFY(s.Session.Board() == DealFromSeed(4, 4, 20270102));
        QCOMPARE(s.Session.DealSeed(), std::optional<quint64>(20270102));
        QCOMPARE(DealCodeText(s.Session), QStringLiteral("4422-22QY-ERAV"));
        QVERIFY(s.Session.SlideTile(sdDown));
        s.Session.Restart();
        QVERIFY(s.Session.Board() == DealFromSeed(4, 4, 20270102));
        QCOMPARE(DealCodeText(s.Session), QStringLiteral("4422-22QY-ERAV"));

        TSession other(4, 4, 1234);
        other.Session.NewGameFromSeed(20270102 + DealSeedLimit);
        QVERIFY(other.Session.Board() == s.Session.Board());
        QCOMPARE(other.Session.DealSeed(), std::optional<quint64>(20270102));
        // On its own grid: a 3 x 5 session deals the 3 x 5 board.
        TSession narrow(3, 5);
        narrow.Session.NewGameFromSeed(20270102);
        QVERIFY(narrow.Session.Board() == DealFromSeed(3, 5, 20270102));
        QCOMPARE(DealCodeText(narrow.Session).left(2), QStringLiteral("35"));
    }

    // New game as made shuffles with the random source's own numbers and
    // has no code; with seeded deals on, it draws a seed from the source and
    // every deal has its code.
    void aNewGameDealsFromTheSourceOrFromASeedDrawnFromIt()
    {
        TSession plain(5, 4, 99);
        plain.Session.NewGameFromSeed(5);
        plain.Session.NewGame();
        TBoard expected(5, 4);
        expected.Deal(Dealer(99)());
        QVERIFY(plain.Session.Board() == expected);
        QCOMPARE(plain.Session.DealSeed(), std::nullopt);
        QCOMPARE(DealCodeText(plain.Session), QString());

        TSession seeded(5, 4, 99);
        QVERIFY(!seeded.Session.SeededDeals());
        seeded.Session.SetSeededDeals(true);
        seeded.Session.NewGame();
        const quint64 seed = DrawDealSeed(Dealer(99)());
        QCOMPARE(seeded.Session.DealSeed(), std::optional<quint64>(seed));
        QVERIFY(seeded.Session.Board() == DealFromSeed(5, 4, seed));
        QVERIFY(seeded.Session.Board().IsSolvable());
        // The next deal draws afresh.
        seeded.Session.NewGame();
        QVERIFY(seeded.Session.DealSeed() != std::optional<quint64>(seed));
        QVERIFY(seeded.Session.Board() == DealFromSeed(5, 4, *seeded.Session.DealSeed()));
    }

    // A kept game keeps its seed; a seed that does not deal the kept deal
    // means a damaged file, and the game is not taken.
    void aKeptGameKeepsItsSeed()
    {
        TSession s;
        s.Session.NewGameFromSeed(424242);
        QVERIFY(s.Session.SlideTile(sdDown));
        const TGameSession::TState state = s.Session.State();
        QCOMPARE(state.DealSeed, std::optional<quint64>(424242));

        TSession resumed(4, 4, 1);
        QVERIFY(resumed.Session.Resume(state));
        QCOMPARE(DealCodeText(resumed.Session), DealCodeText(s.Session));
        QVERIFY(resumed.Session.Board() == s.Session.Board());

        TGameSession::TState wrong = state;
        wrong.DealSeed = 424243;
        TSession refused(4, 4, 1);
        QVERIFY(!refused.Session.Resume(wrong));
        wrong.DealSeed = 424242 + DealSeedLimit;
        QVERIFY(!refused.Session.Resume(wrong));
        QVERIFY(!refused.Session.Playing());

        TGameSession::TState unseeded = state;
        unseeded.DealSeed.reset();
        QVERIFY(refused.Session.Resume(unseeded));
        QCOMPARE(refused.Session.DealSeed(), std::nullopt);
    }

    // What the player types in Play a deal or after --deal.
    void aRequestIsACodeOrToday_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("dealt");
        QTest::addColumn<QString>("codeOrMessage");
        QTest::newRow("a code, loosely") << " 4422 22qy erav " << true << "4422-22QY-ERAV";
        QTest::newRow("today") << "today" << true << "35S7-JVC4-R3G7";
        QTest::newRow("Today, with blanks") << " TODAY\n" << true << "35S7-JVC4-R3G7";
        QTest::newRow("an unknown character")
            << "4422-22QY-0RAV" << false
            << "A deal code has no \"0\" (character 11): it is made of the digits 2 to 9 and the letters A to Z "
               "without I, L and O.";
        QTest::newRow("too short") << "4422-22QY" << false << "A deal code has 12 letters and digits; this one has 8.";
        QTest::newRow("one character") << "4" << false << "A deal code has 12 letters and digits; this one has 1.";
        QTest::newRow("a typo") << "4422-22QY-ERAW" << false
                                << "This deal code has a typing error: compare it letter by letter with the one given.";
        QTest::newRow("a grid too large")
            << "G422-22QY-ERA9" << false
            << "This deal code is for a grid this game does not have: 2 to 15 columns and rows.";
    }
    void aRequestIsACodeOrToday()
    {
        QFETCH(QString, typed);
        QFETCH(bool, dealt);
        QFETCH(QString, codeOrMessage);
        const TDealRequest request = ReadDealRequest(typed, QDate(2027, 1, 2), 3, 5);
        QCOMPARE(request.Deal.has_value(), dealt);
        if (dealt) {
            QCOMPARE(DealCodeText(*request.Deal), codeOrMessage);
            QCOMPARE(request.Message, QString());
        } else {
            QCOMPARE(request.Message, codeOrMessage);
        }
    }

    // Today's deal: one seed for everyone on the day and grid, another the
    // next day.
    void todaysDealFollowsTheDateAndTheGrid()
    {
        const TDeal today = TodaysDeal(QDate(2027, 1, 2), 4, 4);
        QCOMPARE(today, (TDeal{4, 4, DaySeed(2027, 1, 2, 4, 4)}));
        QCOMPARE(DealCodeText(today), QStringLiteral("44KD-YKKA-S4KH"));
        QVERIFY(!(TodaysDeal(QDate(2027, 1, 3), 4, 4) == today));
        QVERIFY(!(TodaysDeal(QDate(2027, 1, 2), 4, 5) == today));
    }

    // The line after a completion.
    void theCompletionLineSaysWhatTheGameMeant_data()
    {
        QTest::addColumn<TCompletionFacts>("facts");
        QTest::addColumn<QString>("line");
        const QString code = QStringLiteral("4422-22QY-ERAV");
        QTest::newRow("nothing to say") << TCompletionFacts{} << "";
        QTest::newRow("a best time") << TCompletionFacts{true, false, false, false, 60, 48, code}
                                     << "New best time! Fewest possible moves: 48. Deal code: 4422-22QY-ERAV";
        QTest::newRow("both bests, no code") << TCompletionFacts{true, true, false, false, 60, 48, {}}
                                             << "New best time and fewest moves! Fewest possible moves: 48.";
        QTest::newRow("fewest moves, a shortest solution")
            << TCompletionFacts{false, true, false, false, 48, 48, code}
            << "New fewest moves! You made the fewest possible moves: 48. Deal code: 4422-22QY-ERAV";
        QTest::newRow("one move") << TCompletionFacts{false, false, false, false, 1, 1, {}}
                                  << "You made the fewest possible moves: 1.";
        QTest::newRow("helped, in the fewest") << TCompletionFacts{true, true, true, false, 48, 48, code}
                                               << "Not counted for a best: the game was helped. Fewest possible moves: "
                                                  "48. Deal code: 4422-22QY-ERAV";
        QTest::newRow("dealt solved") << TCompletionFacts{false, false, false, true, 2, 0, code}
                                      << "Not counted: the deal came out solved. Deal code: 4422-22QY-ERAV";
        QTest::newRow("fewest not known")
            << TCompletionFacts{false, false, false, false, 300, std::nullopt, code} << "Deal code: 4422-22QY-ERAV";
        QTest::newRow("nothing new") << TCompletionFacts{false, false, false, false, 50, 48, {}}
                                     << "Fewest possible moves: 48.";
    }
    void theCompletionLineSaysWhatTheGameMeant()
    {
        QFETCH(TCompletionFacts, facts);
        QFETCH(QString, line);
        QCOMPARE(CompletionLine(facts), line);
    }

    // In another language the line is made of that language's sentences,
    // each value in its place.
    void theCompletionLineSpeaksThePlayersLanguage()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(TESSIVO_TRANSLATIONS_DIR "/tessivo2_de.qm")));
        QCoreApplication::installTranslator(&german);
        const QString line = CompletionLine(TCompletionFacts{true, false, false, false, 60, 48, "4422-22QY-ERAV"});
        const QString message = ReadDealRequest(QStringLiteral("4422-22QY"), QDate(2027, 1, 2), 4, 4).Message;
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(line, QStringLiteral("Neue Bestzeit! Wenigste mögliche Züge: 48. Spielcode: 4422-22QY-ERAV"));
        QCOMPARE(message, QStringLiteral("Ein Spielcode hat 12 Buchstaben und Ziffern; dieser hat 8."));
    }

    // The solution on small boards: every slide legal, home in exactly the
    // fewest moves a breadth-first search finds.
    void theSolutionIsShortestOnSmallBoards_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("2 x 2") << 2 << 2;
        QTest::newRow("2 x 3") << 2 << 3;
        QTest::newRow("3 x 2") << 3 << 2;
        QTest::newRow("3 x 3") << 3 << 3;
    }
    void theSolutionIsShortestOnSmallBoards()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        const auto distances = DistancesHome(columns, rows);
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            TBoard board = DealFromSeed(columns, rows, seed * 7777);
            const auto solution = SolutionSlides(board, NotCancelled);
            QVERIFY(solution);
            QCOMPARE(int(solution->size()), distances.at(KeyOf(board)));
            TMovesLeft left;
            QCOMPARE(left.Find(board, NotCancelled), std::optional<int>(distances.at(KeyOf(board))));
            QVERIFY(Play(board, *solution));
            QVERIFY(board.IsSolved());
        }
    }

    // On larger boards the solution is the one hint after hint makes, and it
    // brings the board home.
    void theSolutionIsTheHintsOnLargerBoards_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("4 x 4") << 4 << 4;
        QTest::newRow("5 x 4") << 5 << 4;
        QTest::newRow("6 x 6") << 6 << 6;
        QTest::newRow("15 x 15") << 15 << 15;
    }
    void theSolutionIsTheHintsOnLargerBoards()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        TBoard board = DealFromSeed(columns, rows, 31337);
        const auto solution = SolutionSlides(board, NotCancelled);
        QVERIFY(solution);
        std::vector<TDirection> hints;
        THintPlanner planner;
        TBoard hinted = board;
        while (!hinted.IsSolved() && hints.size() <= solution->size()) {
            const auto slide = planner.NextSlide(hinted, NotCancelled);
            QVERIFY(slide && hinted.Slide(*slide));
            hints.push_back(*slide);
        }
        QVERIFY(hints == *solution);
        QVERIFY(Play(board, *solution));
        QVERIFY(board.IsSolved());
    }

    // The solution played into the session as the player's help: each
    // slide undoable, the game completed in the fewest moves, and helped.
    void theSolutionPlaysTheGameHome()
    {
        TSession s(3, 3);
        s.Session.NewGameFromSeed(99);
        QVERIFY(s.Session.SlideTile(sdDown));
        const auto solution = SolutionSlides(s.Session.Board(), NotCancelled);
        QVERIFY(solution && !solution->empty());
        QSignalSpy completed(&s.Session, &TGameSession::Completed);
        for (const TDirection direction : *solution)
            QVERIFY(s.Session.HintSlide(direction));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(s.Session.Moves(), qint32(1 + solution->size()));
        QVERIFY(s.Session.Helped());
        QVERIFY(s.Session.Board().IsSolved());
        // Played again from the start, every slide of it can be taken back.
        s.Session.Restart();
        const auto fromDeal = SolutionSlides(s.Session.Board(), NotCancelled);
        for (size_t i = 0; i + 1 < fromDeal->size(); ++i)
            QVERIFY(s.Session.HintSlide((*fromDeal)[i]));
        for (size_t i = 0; i + 1 < fromDeal->size(); ++i)
            QVERIFY(s.Session.Undo());
        QVERIFY(!s.Session.CanUndo());
        QVERIFY(s.Session.Board() == DealFromSeed(3, 3, 99));
    }

    // A solved board needs nothing; one that cannot be solved gets nothing.
    void solvedAndUnsolvableBoards()
    {
        TBoard board = DealFromSeed(3, 3, 1);
        QVERIFY(Play(board, *SolutionSlides(board, NotCancelled)));
        QCOMPARE(SolutionSlides(board, NotCancelled),
                 std::optional<std::vector<TDirection>>(std::vector<TDirection>{}));
        TMovesLeft left;
        QCOMPARE(left.Find(board, NotCancelled), std::optional<int>(0));
        const std::uint8_t first = board.Cell(0, 0);
        board.SetCell(0, 0, board.Cell(1, 0));
        board.SetCell(1, 0, first);
        QCOMPARE(SolutionSlides(board, NotCancelled), std::nullopt);
        QCOMPARE(left.Find(board, NotCancelled), std::nullopt);
    }

    // The distance left: known at once along a shortest solution and back
    // where the board has been, searched for elsewhere, and true to a
    // breadth-first search; none beyond 16 cells.
    void theDistanceLeftFollowsThePlay()
    {
        const auto distances = DistancesHome(3, 3);
        TBoard board = DealFromSeed(3, 3, 99);
        TMovesLeft left;
        QCOMPARE(left.Known(board), std::nullopt);
        const int start = distances.at(KeyOf(board));
        QCOMPARE(left.Find(board, NotCancelled), std::optional<int>(start));
        const TBoard dealt = board;
        const auto solution = SolutionSlides(board, NotCancelled);
        // Along the solution the distance counts down with no search.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(board.Slide((*solution)[size_t(i)]));
            QCOMPARE(left.Known(board), std::optional<int>(start - i - 1));
        }
        // A slide off it is searched for, and agrees with the search.
        for (const TDirection away : AllDirections) {
            TBoard off = board;
            if (!off.Slide(away) || left.Known(off))
                continue;
            QCOMPARE(left.Find(off, NotCancelled), std::optional<int>(distances.at(KeyOf(off))));
            QCOMPARE(left.Known(off), std::optional<int>(distances.at(KeyOf(off))));
        }
        QCOMPARE(left.Known(dealt), std::optional<int>(start));
        left.Clear();
        QCOMPARE(left.Known(dealt), std::nullopt);

        // A 4 x 4 deal: the distance is the solution's length, and counts
        // down to 0 along it.
        TBoard four = DealFromSeed(4, 4, 20270102);
        const auto distance = left.Find(four, NotCancelled);
        QVERIFY(distance && *distance >= LowerBound(four));
        const auto fourSolution = SolutionSlides(four, NotCancelled);
        QCOMPARE(int(fourSolution->size()), *distance);
        int countdown = *distance;
        for (const TDirection direction : *fourSolution) {
            QVERIFY(four.Slide(direction));
            QCOMPARE(left.Known(four), std::optional<int>(--countdown));
        }
        QCOMPARE(left.Known(four), std::optional<int>(0));

        // A solution found elsewhere teaches it too, where it is a shortest one.
        const TBoard three = DealFromSeed(3, 3, 5);
        left.Learn(three, *SolutionSlides(three, NotCancelled));
        QCOMPARE(left.Known(three), std::optional<int>(distances.at(KeyOf(three))));
        const TBoard large = DealFromSeed(5, 4, 3);
        left.Learn(large, *SolutionSlides(large, NotCancelled));
        QCOMPARE(left.Known(large), std::nullopt);
        QCOMPARE(left.Find(large, NotCancelled), std::nullopt);
        const std::atomic<bool> cancelled{true};
        QCOMPARE(left.Find(DealFromSeed(4, 4, 777), cancelled), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestDeals)
#include "test_deals.moc"
