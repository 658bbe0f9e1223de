// Deal codes and the deals they make: the same code deals the same board in
// every process, on every machine, and a typo is told apart from a code.
#include "core/DealCode.h"
#include "core/DealSeed.h"

#include <QProcess>
#include <QtTest>
#include <set>

namespace {

// The board row by row, the blank as 0, rows apart by " / ".
QString RowsOf(const TBoard& board)
{
    QStringList rows;
    for (int r = 0; r < board.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < board.Columns(); ++c)
            cells << QString::number(board.Cell(c, r) == board.BlankNumber() ? 0 : board.Cell(c, r));
        rows << cells.join(QLatin1Char(' '));
    }
    return rows.join(QStringLiteral(" / "));
}

TDealCodeError ErrorOf(const std::string& text)
{
    return DecodeDealCode(text).Error;
}

// Runs the probe and gives its output; fails the test if it does not end well.
QString Probe(const QStringList& arguments, int expectedExit = 0)
{
    QProcess probe;
    probe.start(QStringLiteral(DEAL_PROBE), arguments);
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != expectedExit)
        return QStringLiteral("probe failed: ") + QString::fromUtf8(probe.readAllStandardError());
    return QString::fromUtf8(probe.readAllStandardOutput());
}

// The valid codes of a few deals, to mistype.
const std::vector<TDeal> SomeDeals = {
    {4, 4, 20270102}, {2, 2, 0}, {15, 15, DealSeedLimit - 1}, {3, 7, 987654321}, {9, 2, 4242424242},
};

} // namespace

class TestDealCodes : public QObject {
    Q_OBJECT
private slots:
    // The generator's first numbers, worked out for these seeds apart from
    // this program: SplitMix64 started from the mixed seed.
    void theGeneratorGivesTheSameNumbersEverywhere()
    {
        TDealRandom zero(0);
        QCOMPARE(zero.Next(), 0xa706dd2f4d197e6fULL);
        QCOMPARE(zero.Next(), 0xb382a305f4414f5eULL);
        QCOMPARE(zero.Next(), 0x631a9154fbabf717ULL);
        TDealRandom day(20270102);
        QCOMPARE(day.Next(), 0x0a9e31eaf50465adULL);
        QCOMPARE(day.Next(), 0x78c5781d029bc2d8ULL);
        QCOMPARE(day.Next(), 0xe4592834a248a87cULL);
    }

    // Every value below the range comes about as often as the others, and
    // none outside it.
    void numbersBelowARangeAreUniform()
    {
        TDealRandom random(77);
        for (const int range : {2, 3, 7, 15}) {
            std::vector<int> counts(size_t(range), 0);
            const int draws = 20000 * range;
            for (int i = 0; i < draws; ++i) {
                const int n = random.Below(range);
                QVERIFY(n >= 0 && n < range);
                ++counts[size_t(n)];
            }
            for (const int count : counts)
                QVERIFY2(std::abs(count - 20000) < 800, qPrintable(QString::number(count)));
        }
        QCOMPARE(random.Below(0), 0);
        QCOMPARE(random.Below(-3), 0);
    }

    // Fixed codes and the boards they deal, worked out apart from this
    // program: a change here changes every code a player has kept.
    void fixedCodesDealFixedBoards_data()
    {
        QTest::addColumn<TDeal>("deal");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("board");
        QTest::newRow("2x2, seed 0") << TDeal{2, 2, 0} << "2222-2222-2222"
                                     << "3 1 / 2 0";
        QTest::newRow("3x3") << TDeal{3, 3, 1} << "3322-2222-223G"
                             << "1 5 7 / 8 3 2 / 4 6 0";
        QTest::newRow("4x4") << TDeal{4, 4, 20270102} << "4422-22QY-ERAV"
                             << "13 11 1 7 / 5 14 12 15 / 6 10 8 4 / 2 9 3 0";
        QTest::newRow("5x3, the last seed") << TDeal{5, 3, DealSeedLimit - 1} << "53ZZ-ZZZZ-ZZZ6"
                                            << "8 7 12 10 1 / 14 3 2 11 13 / 4 9 5 6 0";
        QTest::newRow("2x7") << TDeal{2, 7, 123456789} << "2722-26BQ-5246"
                             << "8 9 / 4 3 / 10 13 / 12 11 / 1 6 / 5 7 / 2 0";
    }
    void fixedCodesDealFixedBoards()
    {
        QFETCH(TDeal, deal);
        QFETCH(QString, code);
        QFETCH(QString, board);
        QCOMPARE(QString::fromStdString(EncodeDealCode(deal)), code);
        const TDealCodeResult decoded = DecodeDealCode(code.toStdString());
        QCOMPARE(decoded.Error, TDealCodeError::None);
        QCOMPARE(decoded.Deal, deal);
        QCOMPARE(RowsOf(DealFromSeed(deal.Columns, deal.Rows, deal.Seed)), board);
    }

    // The same codes deal the same boards in two processes, and the boards
    // this process deals.
    void twoProcessesDealTheSameBoards()
    {
        const QStringList codes = {"4422-22QY-ERAV", "FF22-2222-2U43", "33xd 75r7 yvxn"};
        const QString first = Probe(codes);
        const QString second = Probe(codes);
        QVERIFY2(!first.startsWith(QStringLiteral("probe failed")), qPrintable(first));
        QCOMPARE(second, first);
        QVERIFY(first.contains(QStringLiteral("4422-22QY-ERAV 4x4\n13 11 1 7\n5 14 12 15\n6 10 8 4\n2 9 3 0\n")));
        QVERIFY(first.contains(
            QStringLiteral("FF22-2222-2U43 15x15\n67 172 194 52 131 116 224 136 203 154 213 189 145 173 51\n")));
        QVERIFY(first.contains(QStringLiteral("33XD-75R7-YVXN 3x3\n")));
    }

    // The day's deal is the same in every process on the same day and grid.
    void theDaysDealIsTheSameInEveryProcess()
    {
        const QStringList day = {"--day", "2027-01-02", "4", "4"};
        const QString first = Probe(day);
        QCOMPARE(Probe(day), first);
        QCOMPARE(first, QStringLiteral("44KD-YKKA-S4KH 4x4\n9 14 1 10\n2 4 5 3\n6 11 15 13\n8 12 7 0\n"));
        QCOMPARE(DaySeed(2027, 1, 2, 4, 4), 14828026654401ULL);
        QCOMPARE(DaySeed(2027, 1, 2, 3, 3), 24188131704547ULL);
        // Another day, another grid, another deal.
        const std::set<std::uint64_t> seeds = {DaySeed(2027, 1, 2, 4, 4), DaySeed(2027, 1, 3, 4, 4),
                                               DaySeed(2028, 1, 2, 4, 4), DaySeed(2027, 1, 2, 4, 5),
                                               DaySeed(2027, 1, 2, 5, 4), DaySeed(2027, 12, 1, 4, 4)};
        QCOMPARE(seeds.size(), size_t(6));
        QCOMPARE(Probe({"NOT-A-CODE"}, 1), QString());
    }

    // Every code decodes to the deal it was made from, whatever the grid.
    void everyGridAndSeedComesBack()
    {
        for (int columns = 2; columns <= 15; ++columns)
            for (int rows = 2; rows <= 15; ++rows)
                for (const std::uint64_t seed :
                     {std::uint64_t(0), std::uint64_t(31), DealSeedLimit / 3, DealSeedLimit - 1}) {
                    const TDeal deal{columns, rows, seed};
                    const std::string code = EncodeDealCode(deal);
                    QCOMPARE(int(code.size()), DealCodeLength + 2);
                    QCOMPARE(code[4], '-');
                    QCOMPARE(code[9], '-');
                    QCOMPARE(DecodeDealCode(code).Deal, deal);
                }
        // A side is its own character: 4 x 4 begins "44", 15 x 10 "FA".
        QCOMPARE(EncodeDealCode({15, 10, 5}).substr(0, 2), std::string("FA"));
        // A seed beyond the limit is written as the deal takes it.
        const TDeal beyond{4, 4, DealSeedLimit + 9};
        QCOMPARE(DecodeDealCode(EncodeDealCode(beyond)).Deal.Seed, std::uint64_t(9));
        QVERIFY(DealFromSeed(4, 4, beyond.Seed) == DealFromSeed(4, 4, 9));
    }

    // What a player types or pastes: any case, blanks and dashes anywhere.
    void aCodeMayBeTypedLoosely_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("as shown") << "4422-22QY-ERAV";
        QTest::newRow("lower case") << "4422-22qy-erav";
        QTest::newRow("no dashes") << "442222QYERAV";
        QTest::newRow("blanks around and within") << "  4422 22QY\tERAV\n";
        QTest::newRow("dots and underscores") << "4422.22QY_ERAV";
        QTest::newRow("pasted dashes and spaces") << QStringLiteral("4422\u201322QY\u00A0ERAV\u2009");
    }
    void aCodeMayBeTypedLoosely()
    {
        QFETCH(QString, typed);
        const TDealCodeResult result = DecodeDealCode(typed.toStdString());
        QCOMPARE(result.Error, TDealCodeError::None);
        QCOMPARE(result.Deal, (TDeal{4, 4, 20270102}));
    }

    // Each wrong text gets the reason it is wrong.
    void aWrongCodeSaysWhatIsWrong_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<TDealCodeError>("error");
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("length");
        QTest::newRow("empty") << "" << TDealCodeError::Length << "" << 0 << 0;
        QTest::newRow("blanks only") << " - " << TDealCodeError::Length << "" << 0 << 0;
        QTest::newRow("one short") << "4422-22QY-ERA" << TDealCodeError::Length << "" << 0 << 11;
        QTest::newRow("one more") << "4422-22QY-ERAV2" << TDealCodeError::Length << "" << 0 << 13;
        QTest::newRow("a zero") << "4422-22QY-0RAV" << TDealCodeError::Character << "0" << 11 << 0;
        QTest::newRow("an O") << "O422-22QY-ERAV" << TDealCodeError::Character << "O" << 1 << 0;
        QTest::newRow("a one") << "4422-221Y-ERAV" << TDealCodeError::Character << "1" << 8 << 0;
        QTest::newRow("a small l") << "4422-22lY-ERAV" << TDealCodeError::Character << "l" << 8 << 0;
        QTest::newRow("an I") << "4422-22QY-ERAI" << TDealCodeError::Character << "I" << 14 << 0;
        QTest::newRow("an accented letter") << QStringLiteral("4422-22QY-\u00C9RAV") << TDealCodeError::Character
                                            << QStringLiteral("\u00C9") << 11 << 0;
        QTest::newRow("a slash") << "4422/22QY/ERAV" << TDealCodeError::Character << "/" << 5 << 0;
        QTest::newRow("a typo") << "4422-22QY-ERAW" << TDealCodeError::Check << "" << 0 << 0;
        QTest::newRow("two exchanged") << "4422-22YQ-ERAV" << TDealCodeError::Check << "" << 0 << 0;
    }
    void aWrongCodeSaysWhatIsWrong()
    {
        QFETCH(QString, typed);
        QFETCH(TDealCodeError, error);
        QFETCH(QString, character);
        QFETCH(int, position);
        QFETCH(int, length);
        const TDealCodeResult result = DecodeDealCode(typed.toStdString());
        QCOMPARE(result.Error, error);
        QCOMPARE(QString::fromStdString(result.Character), character);
        QCOMPARE(result.Position, position);
        QCOMPARE(result.Length, length);
    }

    // Bytes that are not UTF-8 are characters of their own, never taken for
    // a separator nor read past the end.
    void brokenTextIsAnUnknownCharacter()
    {
        struct TCase {
            std::string Text;
            TDealCodeError Error;
            std::string Character;
            int Position;
        };
        const std::vector<TCase> cases = {
            {"4422-22QY-ERAV\xE2", TDealCodeError::Character, "\xE2", 15},
            {"4422-22QY-ERAV\xE2\x80", TDealCodeError::Character, "\xE2", 15},
            {"\xA0"
             "4422-22QY-ERAV",
             TDealCodeError::Character, "\xA0", 1},
            {"\xE2\x80"
             "4422-22QY-ERAV",
             TDealCodeError::Character, "\xE2", 1},
            {"44\xFF"
             "22-22QY-ERAV",
             TDealCodeError::Character, "\xFF", 3},
            {"\xC2\xA0"
             "4422-22QY-ERAV\xE2\x80\x93",
             TDealCodeError::None, "", 0},
        };
        for (const TCase& c : cases) {
            const TDealCodeResult result = DecodeDealCode(c.Text);
            QCOMPARE(result.Error, c.Error);
            QCOMPARE(result.Character, c.Character);
            QCOMPARE(result.Position, c.Position);
        }
    }

    // No single mistyped character and no exchange of two characters gives
    // another valid code.
    void everyTypoIsCaught()
    {
        for (const TDeal& deal : SomeDeals) {
            std::string code = EncodeDealCode(deal);
            code.erase(std::remove(code.begin(), code.end(), '-'), code.end());
            for (size_t at = 0; at < code.size(); ++at)
                for (const char other : DealCodeAlphabet)
                    if (other != code[at]) {
                        std::string typo = code;
                        typo[at] = other;
                        QCOMPARE(ErrorOf(typo), TDealCodeError::Check);
                    }
            for (size_t a = 0; a < code.size(); ++a)
                for (size_t b = a + 1; b < code.size(); ++b)
                    if (code[a] != code[b]) {
                        std::string swapped = code;
                        std::swap(swapped[a], swapped[b]);
                        QCOMPARE(ErrorOf(swapped), TDealCodeError::Check);
                    }
        }
    }

    // A code whose check holds but whose grid the game has not (sides of 16
    // and more, as a later version might write) is told as such.
    void aGridBeyondTheLimitsIsTold()
    {
        for (const std::string grid : {"G4", "4G", "ZZ"}) {
            int grids = 0;
            for (const char check : DealCodeAlphabet) {
                const TDealCodeError error = ErrorOf(grid + "22QYERA" + "VV" + check);
                QVERIFY(error == TDealCodeError::Check || error == TDealCodeError::Grid);
                grids += error == TDealCodeError::Grid;
            }
            QCOMPARE(grids, 1);
        }
    }

    // A seed deals one board, always the same, that can be solved, with the
    // blank at home; other seeds deal other boards.
    void aSeedDealsOneSolvableBoard()
    {
        std::set<QString> boards;
        for (std::uint64_t seed = 0; seed < 200; ++seed) {
            const TBoard board = DealFromSeed(4, 4, seed * 1000003);
            QVERIFY(board == DealFromSeed(4, 4, seed * 1000003));
            QVERIFY(board.IsSolvable());
            QCOMPARE(board.Cell(3, 3), board.BlankNumber());
            boards.insert(RowsOf(board));
        }
        QCOMPARE(boards.size(), size_t(200));
        const TBoard large = DealFromSeed(15, 15, 5);
        QCOMPARE(large.CellCount(), 225);
        QVERIFY(large.IsSolvable());
        QVERIFY(!large.IsSolved());
    }

    // A seed drawn from the shuffle's kind of source is below the limit, and
    // is made of the source's numbers as the code's nine seed characters.
    void aSeedIsDrawnAsNineCharacters()
    {
        std::vector<int> ranges;
        int next = 0;
        const std::uint64_t seed = DrawDealSeed([&](int n) {
            ranges.push_back(n);
            return next++;
        });
        QCOMPARE(ranges, std::vector<int>(9, 31));
        QCOMPARE(QString::fromStdString(EncodeDealCode({4, 4, seed})).mid(2).remove(QLatin1Char('-')).left(9),
                 QStringLiteral("23456789A"));
        QCOMPARE(DrawDealSeed([](int n) { return n - 1; }), DealSeedLimit - 1);
    }
};

QTEST_GUILESS_MAIN(TestDealCodes)
#include "test_deal_codes.moc"
