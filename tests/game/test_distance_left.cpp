// The distance left, searched for beside the game: it reports the fewest
// moves of the board followed last, never of one left behind.
#include "../support/SolverWait.h"
#include "game/DistanceLeft.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A board reached from the solved one by slides.
TBoard After(int columns, int rows, const std::vector<TDirection>& slides)
{
    TBoard board(columns, rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            board.SetCell(c, r, board.HomeNumber(c, r));
    for (const TDirection slide : slides)
        board.Slide(slide);
    return board;
}

} // namespace

class TestDistanceLeft : public QObject {
    Q_OBJECT
private slots:
    void theFewestMovesOfTheBoardFollowedLast()
    {
        TDistanceLeft distance;
        QSignalSpy changed(&distance, &TDistanceLeft::Changed);
        // Three slides from home, none undoing another: three moves left.
        const TBoard near = After(4, 4, {sdDown, sdRight, sdDown});
        const TBoard far = After(4, 4, {sdDown, sdRight, sdDown, sdRight, sdUp, sdLeft, sdDown, sdDown, sdRight});
        distance.Follow(far);
        distance.Follow(near); // the search for far is left behind
        QTRY_VERIFY_WITH_TIMEOUT(distance.Distance().has_value(), SolverWait);
        QCOMPARE(*distance.Distance(), 3);
        // One slide toward home along the solution learnt: known at once.
        distance.Follow(After(4, 4, {sdDown, sdRight}));
        QCOMPARE(distance.Distance(), std::optional<int>(2));
        QVERIFY(changed.count() >= 2);
    }

    void largerBoardsHaveNone()
    {
        TDistanceLeft distance;
        distance.Follow(After(5, 4, {sdDown}));
        QTest::qWait(50);
        QVERIFY(!distance.Distance());
    }

    void aSearchUnderWayEndsWithItsOwner()
    {
        auto distance = std::make_unique<TDistanceLeft>();
        distance->Follow(After(4, 4, {sdDown, sdRight, sdDown, sdRight, sdUp, sdLeft, sdDown, sdDown, sdRight, sdUp}));
        distance.reset(); // cancels and joins; nothing is reported to it later
        QTest::qWait(20);
    }
};

QTEST_MAIN(TestDistanceLeft)
#include "test_distance_left.moc"
