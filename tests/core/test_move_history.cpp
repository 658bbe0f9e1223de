// Taking back and doing again whole actions, without a display.
#include "core/Board.h"
#include "core/MoveHistory.h"

#include <QtTest>

namespace {

// Actions written as "u", "d", "l", "r" for one slide each; a group such as
// "uu" is one action of two slides (a click run).
TDirection DirectionOf(QChar c)
{
    switch (c.toLatin1()) {
    case 'u': return sdUp;
    case 'd': return sdDown;
    case 'l': return sdLeft;
    case 'r': return sdRight;
    // A letter outside the four becomes a value that is no direction, which Letters shows as "?".
    default: return TDirection{0};
    }
}

QString Letters(const std::vector<TDirection>& slides)
{
    QString text;
    // The direction's number is the index into the string, so the letters must stand in the order
    // of the values 1 to 4; index 0 catches anything else and keeps the lookup inside the string.
    for (const TDirection slide : slides)
        text += QLatin1Char("?udlr"[IsDirection(slide) ? int(slide) : 0]);
    return text;
}

} // namespace

class TestMoveHistory : public QObject {
    Q_OBJECT
private slots:
    void emptyHistoryHasNothingToTakeBackOrReplay()
    {
        TMoveHistory history;
        QVERIFY(!history.CanUndo());
        QVERIFY(!history.CanRedo());
        QVERIFY(history.TakeBack().empty());
        QVERIFY(history.Replay().empty());
    }

    // Each step: "+actions" records actions; "U" takes one back and "R"
    // replays one, comparing the slides they give with the expected letters.
    void sequences_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("done");
        QTest::addColumn<bool>("canRedo");
        QTest::newRow("one slide back") << QStringList{"+u", "U=d"} << "" << true;
        QTest::newRow("a click run back whole") << QStringList{"+l", "+uuu", "U=ddd"} << "l" << true;
        QTest::newRow("back and again") << QStringList{"+l", "+uuu", "U=ddd", "R=uuu"} << "luuu" << false;
        // Taking back "d" gives "u" and taking back "rr" gives "ll"; the replay restores "rr", so
        // "lrr" is done while "d" still waits to be replayed.
        QTest::newRow("two back, one again") << QStringList{"+l", "+rr", "+d", "U=u", "U=ll", "R=rr"} << "lrr" << true;
        // The empty "U=" and "R=" ask once too often: they must give no slides and leave the
        // remaining actions as they were.
        QTest::newRow("everything back, everything again")
            << QStringList{"+l", "+rr", "+d", "U=u", "U=ll", "U=r", "U=", "R=l", "R=rr", "R=d", "R="} << "lrrd"
            << false;
        QTest::newRow("a new slide forgets the replay")
            << QStringList{"+l", "+rr", "U=ll", "+u", "R="} << "lu" << false;
        QTest::newRow("mixed runs in reverse order")
            << QStringList{"+ll", "+u", "+rrr", "U=lll", "U=d", "U=rr"} << "" << true;
    }
    void sequences()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, done);
        QFETCH(bool, canRedo);
        TMoveHistory history;
        for (const QString& step : steps) {
            if (step.startsWith(QLatin1Char('+'))) {
                const QString action = step.mid(1);
                // Only the first slide of a group starts a new action; the rest join it, so "+uuu"
                // comes back in a single TakeBack.
                for (qsizetype i = 0; i < action.size(); ++i)
                    history.Record(DirectionOf(action[i]), i == 0);
            } else if (step.startsWith(QLatin1Char('U'))) {
                QCOMPARE(Letters(history.TakeBack()), step.mid(2));
            } else {
                QCOMPARE(Letters(history.Replay()), step.mid(2));
            }
        }
        QCOMPARE(Letters(history.Slides()), done);
        QCOMPARE(history.CanRedo(), canRedo);
        // No column is needed for this: there is something to take back exactly when slides remain
        // done.
        QCOMPARE(history.CanUndo(), !done.isEmpty());
    }

    void takingBackOnABoardRestoresEachEarlierPosition()
    {
        TBoard board(4, 4);
        board.Deal([](int n) { return n / 2; });
        TMoveHistory history;
        // Holds the deal first, then the board after each action, so positions[i] is the board
        // just before actions[i].
        std::vector<TBoard> positions{board};
        // A key slide, a run of two, a run of three.
        const std::vector<std::vector<TDirection>> actions{{sdDown}, {sdRight, sdRight}, {sdDown, sdDown}};
        for (const auto& action : actions) {
            for (size_t i = 0; i < action.size(); ++i) {
                // The board must accept a slide before it is recorded, or history and board would
                // no longer match.
                QVERIFY(board.Slide(action[i]));
                history.Record(action[i], i == 0);
            }
            positions.push_back(board);
        }
        // The test lowers i before the body runs, so the body sees 2, 1, 0 and the unsigned index
        // is never used after wrapping.
        for (size_t i = actions.size(); i-- > 0;) {
            for (const TDirection slide : history.TakeBack())
                QVERIFY(board.Slide(slide));
            QVERIFY(board == positions[i]);
        }
        // Starts at 1 because the board is back at positions[0]; each replayed action leads to the
        // next entry.
        for (size_t i = 1; i < positions.size(); ++i) {
            for (const TDirection slide : history.Replay())
                QVERIFY(board.Slide(slide));
            QVERIFY(board == positions[i]);
        }
    }
};

QTEST_GUILESS_MAIN(TestMoveHistory)
#include "test_move_history.moc"
