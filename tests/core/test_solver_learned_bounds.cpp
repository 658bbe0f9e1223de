// The bounds the search learns: each answers for its own position only,
// and survives the move to a larger table.
#include "core/solver/SolverLearnedBounds.h"

#include <QtTest>
#include <random>
#include <unordered_map>

class TestSolverLearnedBounds : public QObject {
    Q_OBJECT
private slots:
    void aBoundAnswersForItsOwnPositionOnly()
    {
        TLearnedBounds bounds(10);
        const std::uint64_t hash = TLearnedBounds::Hash(0x0123456789abcdefull);
        bounds.Learn(hash, 37);
        QCOMPARE(bounds.Bound(hash), 37);
        // Positions that share its slot, or the slot beside it, or differ
        // from it only in bits that choose the slot.
        const std::uint64_t lowestChosen = std::uint64_t(1) << (64 - 10);
        for (const std::uint64_t other : {hash ^ 1, hash ^ (std::uint64_t(1) << 40), hash ^ lowestChosen,
                                          hash ^ (lowestChosen << 9), hash ^ (std::uint64_t(1) << 63)})
            QCOMPARE(bounds.Bound(other), 0);
        // Learned again, the position keeps one slot with the newer bound.
        bounds.Learn(hash, 41);
        QCOMPARE(bounds.Bound(hash), 41);
        bounds.Learn(hash ^ lowestChosen, 12);
        QCOMPARE(bounds.Bound(hash), 41);
        QCOMPARE(bounds.Bound(hash ^ lowestChosen), 12);
    }

    void aFullPairOfSlotsKeepsTheLargerBound()
    {
        TLearnedBounds bounds(10);
        // Three positions whose slots are one pair: the same chosen bits but
        // the lowest, and different kept bits.
        const std::uint64_t near = (std::uint64_t(5) << 54) | 0x11;
        const std::uint64_t far = near ^ 0x22;
        const std::uint64_t newer = near ^ 0x44;
        bounds.Learn(near, 3);
        bounds.Learn(far, 50);
        bounds.Learn(newer, 20);
        QCOMPARE(bounds.Bound(far), 50);
        QCOMPARE(bounds.Bound(newer), 20);
        QCOMPARE(bounds.Bound(near), 0);
    }

    void boundsSurviveTheMoveToALargerTable_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("2^10 to 2^13") << 10 << 13;
        QTest::newRow("as the search does") << int(TLearnedBounds::SmallBits) << int(TLearnedBounds::LargeBits);
    }
    void boundsSurviveTheMoveToALargerTable()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        TLearnedBounds small(from);
        std::mt19937_64 random(from * 100 + to);
        // Half as many positions as slots: most keep their slot, some give
        // way to a neighbour's larger bound.
        std::unordered_map<std::uint64_t, int> learned;
        for (std::size_t i = 0; i < (std::size_t(1) << from) / 2; ++i) {
            const std::uint64_t hash = TLearnedBounds::Hash(random());
            const int bound = int(1 + random() % 200);
            small.Learn(hash, bound);
            learned[hash] = bound;
        }
        const std::atomic<bool> never{false};
        const TLearnedBounds large(small, to, never);
        int kept = 0;
        for (const auto& [hash, bound] : learned) {
            const int before = small.Bound(hash);
            QVERIFY(before == 0 || before == bound);
            QCOMPARE(large.Bound(hash), before);
            kept += before != 0;
        }
        QVERIFY(kept > int(learned.size()) * 3 / 4);
        // Positions never learned find nothing in either.
        for (int i = 0; i < 1000; ++i) {
            const std::uint64_t hash = TLearnedBounds::Hash(random());
            QCOMPARE(small.Bound(hash), 0);
            QCOMPARE(large.Bound(hash), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestSolverLearnedBounds)
#include "test_solver_learned_bounds.moc"
