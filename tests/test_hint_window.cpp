// Hints from the real window: one slide of a shortest solution, counted,
// taken back like a slide, marking the game as helped; the search runs beside
// the window and is abandoned when the board changes under it.
#include "MainWindowFixture.h"
#include "SolverWait.h"

#include "app/Puzzle.h"
#include "app/StatusOverlay.h"
#include "game/BackgroundSolver.h"
#include "platform/widgets/ImageControl.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtTest>
#include <deque>
#include <map>

namespace {

// Presses H and waits for the hint's slide.
bool Hint(TMainWindowFixture& f)
{
    const int before = f.Window().Puzzle().Session().Moves();
    QTest::keyClick(&f.Window(), Qt::Key_H);
    return QTest::qWaitFor(
        [&] { return f.Window().Puzzle().Session().Moves() != before || !f.Window().Puzzle().Session().Playing(); },
        SolverWait);
}

// A shortest way home, by breadth-first search over the positions.
std::vector<TDirection> ShortestRoute(const TBoard& start)
{
    const auto key = [](const TBoard& board) {
        QByteArray text;
        for (int r = 0; r < board.Rows(); ++r)
            for (int c = 0; c < board.Columns(); ++c)
                text += char(board.Cell(c, r));
        return text;
    };
    std::map<QByteArray, std::pair<QByteArray, TDirection>> cameFrom{{key(start), {QByteArray(), TDirection{}}}};
    std::deque<TBoard> queue{start};
    while (!queue.empty()) {
        const TBoard board = queue.front();
        queue.pop_front();
        if (board.IsSolved()) {
            std::vector<TDirection> route;
            for (QByteArray at = key(board); !cameFrom[at].first.isEmpty(); at = cameFrom[at].first)
                route.insert(route.begin(), cameFrom[at].second);
            return route;
        }
        for (const TDirection direction : AllDirections) {
            TBoard next = board;
            if (next.Slide(direction) && cameFrom.emplace(key(next), std::make_pair(key(board), direction)).second)
                queue.push_back(next);
        }
    }
    return {};
}

QJsonObject OnlyRecord(TMainWindowFixture& f)
{
    const QJsonArray records = QJsonDocument::fromJson(
                                   ReadWholeFile(f.ProgramFolder() + QStringLiteral("/tessivo2-records.json")))
                                   .object()
                                   .value(QStringLiteral("records"))
                                   .toArray();
    return records.size() == 1 ? records.first().toObject() : QJsonObject();
}

} // namespace

class TestHintWindow : public QObject {
    Q_OBJECT
private slots:
    void hintAfterHintSolvesInTheFewestMoves()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 150, 150);
        f.WriteSettings("[puzzle]\nxgrid=3\nygrid=3\n");
        f.Start();
        const TPuzzle& puzzle = f.Window().Puzzle();
        const std::size_t shortest = ShortestRoute(puzzle.Session().Board()).size();
        QVERIFY(f.Item("miHint").isEnabled());
        QVERIFY(Hint(f));
        QCOMPARE(puzzle.Session().Moves(), 1);
        QVERIFY(puzzle.Session().Helped());
        // Taken back like any slide, and given again.
        f.Item("miUndo").trigger();
        QCOMPARE(puzzle.Session().Moves(), 0);
        for (int i = 0; i < 40 && puzzle.Session().Playing(); ++i)
            QVERIFY(Hint(f));
        QVERIFY(!puzzle.Session().Playing());
        QCOMPARE(std::size_t(puzzle.Session().Moves()), shortest);
        QVERIFY(!f.Item("miHint").isEnabled());
        // Helped: completed, and no best; the fewest possible is what the
        // hints took.
        const QJsonObject record = OnlyRecord(f);
        QCOMPARE(record.value(QStringLiteral("completed")).toInt(), 1);
        QVERIFY(record.value(QStringLiteral("bestTime")).isNull());
        QTRY_COMPARE(f.Boxes().Boxes().size(), size_t(1));
        QVERIFY(f.Boxes().Boxes().front().Text.endsWith(QStringLiteral("Moves: %1").arg(puzzle.Session().Moves())));
    }

    void theFewestPossibleGoesWithTheRecord()
    {
        // Played by hand along a shortest route found here by a breadth-first
        // search: no help, so a best, and the fewest possible beside it.
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 150, 100);
        f.WriteSettings("[puzzle]\nxgrid=3\nygrid=2\n");
        f.Start();
        const TPuzzle& puzzle = f.Window().Puzzle();
        const std::vector<TDirection> route = ShortestRoute(puzzle.Session().Board());
        QTest::qWait(100); // the fewest possible is worked out beside the window
        const Qt::Key keys[] = {Qt::Key_unknown, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
        for (const TDirection slide : route)
            QTest::keyClick(&f.Window(), keys[int(slide)]);
        QVERIFY(!puzzle.Session().Playing());
        const QJsonObject record = OnlyRecord(f);
        QCOMPARE(record.value(QStringLiteral("fewestMoves")).toInt(), int(route.size()));
        QCOMPARE(record.value(QStringLiteral("fewestPossible")).toInt(), int(route.size()));
    }

    void noHintWithoutAGame()
    {
        TMainWindowFixture f;
        f.Start();
        QVERIFY(!f.Item("miHint").isEnabled());
        QTest::keyClick(&f.Window(), Qt::Key_H);
        QTest::qWait(50);
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 0);
    }

    void aSlideAbandonsTheSearch()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 200, 200);
        f.Start();
        const TPuzzle& puzzle = f.Window().Puzzle();
        QTest::keyClick(&f.Window(), Qt::Key_H);
        // A second H while the first is searching asks nothing more, and a
        // slide of the player's own makes the search pointless.
        QTest::keyClick(&f.Window(), Qt::Key_H);
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        QCOMPARE(puzzle.Session().Moves(), 1);
        QTest::qWait(300);
        QCOMPARE(puzzle.Session().Moves(), 1);
        QVERIFY(!puzzle.Session().Helped());
        // A new search from here is answered.
        QVERIFY(Hint(f));
        QCOMPARE(puzzle.Session().Moves(), 2);
    }

    // A hint that takes a while says it is on its way: a busy pointer over
    // the board and a mark under the status; both go with the search.
    void aSlowHintShowsItIsOnItsWay()
    {
        TBackgroundSolver::SetSearchDelayForTesting(600);
        const auto restore = qScopeGuard([] { TBackgroundSolver::SetSearchDelayForTesting(0); });
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 150, 150);
        f.WriteSettings("[puzzle]\nxgrid=3\nygrid=3\n");
        f.Start();
        const TImage& image = f.Image();
        QTest::keyClick(&f.Window(), Qt::Key_H);
        QVERIFY(!f.Overlay().Busy());
        QTRY_VERIFY_WITH_TIMEOUT(f.Overlay().Busy(), 400);
        QCOMPARE(image.cursor().shape(), Qt::BusyCursor);
        QCOMPARE(f.Overlay().Caption(), QStringLiteral("Time: 00:00\rMoves: 0"));
        QTRY_COMPARE_WITH_TIMEOUT(f.Window().Puzzle().Session().Moves(), 1, SolverWait);
        QVERIFY(!f.Overlay().Busy());
        QCOMPARE(image.cursor().shape(), Qt::ArrowCursor);

        // Abandoned by a slide of the player's own: the mark goes at once.
        QTest::keyClick(&f.Window(), Qt::Key_H);
        QTRY_VERIFY_WITH_TIMEOUT(f.Overlay().Busy(), 400);
        const TPuzzle& p = f.Window().Puzzle();
        const TBoard before = p.Session().Board();
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) {
            QTest::keyClick(&f.Window(), key);
            if (!(p.Session().Board() == before))
                break;
        }
        QVERIFY(!f.Overlay().Busy());
        QCOMPARE(image.cursor().shape(), Qt::ArrowCursor);
    }

    // While the player looks at the board, its hint is worked out: H then
    // answers at once, before the window has waited for anything.
    void aHintOnAPausedBoardComesAtOnce()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 150, 150);
        f.WriteSettings("[puzzle]\nxgrid=3\nygrid=3\n");
        f.Start();
        QTest::keyClick(&f.Window(), Qt::Key_Up);
        QTest::keyClick(&f.Window(), Qt::Key_Left);
        const int before = f.Window().Puzzle().Session().Moves();
        QTest::qWait(800);
        QTest::keyClick(&f.Window(), Qt::Key_H);
        QCOMPARE(f.Window().Puzzle().Session().Moves(), before + 1);
        QVERIFY(f.Window().Puzzle().Session().Helped());
        // And the next, along the same solution.
        QTest::qWait(800);
        QTest::keyClick(&f.Window(), Qt::Key_H);
        QCOMPARE(f.Window().Puzzle().Session().Moves(), before + 2);
    }
};

QTEST_MAIN(TestHintWindow)
#include "test_hint_window.moc"
