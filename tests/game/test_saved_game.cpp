// The kept game's file layout on its own: what is written reads back the
// same, and what is not a kept game is told apart from a later layout.
#include "game/SavedGame.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Builds a 3 x 2 game that sets the values the tests read back, mostly ones unlikely to be
// defaults, so a field dropped on the way shows. It is built afresh on each call and takes nothing
// from outside, so two calls give equal games.
TSavedGame Sample()
{
    TSavedGame game;
    // Spaces, signs and letters beyond ASCII, so the path also tries the text encoding.
    game.Picture = QStringLiteral("/home/me/Bilder/Zürich = Ω].jpg");
    game.PictureId = QString(64, QLatin1Char('e'));
    game.Columns = 3;
    game.Rows = 2;
    TBoard board(3, 2);
    const int cells[] = {2, 3, 1, 4, 5, 6};
    // Row by row: i = 4 goes to column 1, row 1. The cells hold each number from 1 to 6 once.
    for (int i = 0; i < 6; ++i)
        board.SetCell(i % 3, i / 3, std::uint8_t(cells[i]));
    game.State.Dealt = board;
    // Dealt was copied before this slide, so the two boards differ and one written in place of the
    // other would be noticed.
    board.Slide(sdDown);
    game.State.Board = board;
    game.State.SecondsPlayed = 4321;
    // Bytes with the top bit set, such as 0x80 | 1 = 129, would come back negative if they were
    // read as signed.
    game.State.Done = {0x80 | 1, 0x40, 0x80 | 2};
    game.State.Undone = {0x80 | 4};
    game.State.SecondsBeforeRestarts = {5000};
    game.State.HelpedBeforeRestarts = {true};
    game.State.Helped = false;
    game.State.DealtSolved = false;
    game.FewestPossible = 21;
    return game;
}

// The sample's JSON with one field replaced, added if the sample has none, or removed when the
// value is Undefined. The rest stays as written, so a refusal comes from that field.
QByteArray WithField(const char* field, const QJsonValue& value)
{
    QJsonObject root = QJsonDocument::fromJson(SavedGameJson(Sample())).object();
    if (value.isUndefined())
        root.remove(QLatin1String(field));
    else
        root.insert(QLatin1String(field), value);
    return QJsonDocument(root).toJson();
}

} // namespace

class TestSavedGame : public QObject {
    Q_OBJECT
private slots:
    void whatIsWrittenReadsBack()
    {
        const TSavedGameRead read = ReadSavedGameJson(SavedGameJson(Sample()));
        // A failed QCOMPARE leaves the test, so the fields are compared only once the status is
        // Read.
        QCOMPARE(read.Status, TSavedGameRead::TStatus::Read);
        const TSavedGame& game = read.Game;
        const TSavedGame sample = Sample();
        QCOMPARE(game.Picture, sample.Picture);
        QCOMPARE(game.PictureId, sample.PictureId);
        QCOMPARE(QSize(game.Columns, game.Rows), QSize(3, 2));
        QVERIFY(game.State.Dealt == sample.State.Dealt);
        QVERIFY(game.State.Board == sample.State.Board);
        QCOMPARE(game.State.SecondsPlayed, 4321);
        QVERIFY(game.State.Done == sample.State.Done);
        QVERIFY(game.State.Undone == sample.State.Undone);
        QVERIFY(game.State.SecondsBeforeRestarts == sample.State.SecondsBeforeRestarts);
        QVERIFY(game.State.HelpedBeforeRestarts == sample.State.HelpedBeforeRestarts);
        QCOMPARE(game.FewestPossible, 21);
        QVERIFY(!game.State.Paused);
    }

    // The pause is written only while on, so a game kept unpaused reads as
    // it always did; a game kept paused reads back paused.
    void aPauseIsKeptOnlyWhileOn()
    {
        QVERIFY(!QJsonDocument::fromJson(SavedGameJson(Sample())).object().contains(QLatin1String("paused")));
        TSavedGame paused = Sample();
        paused.State.Paused = true;
        const TSavedGameRead read = ReadSavedGameJson(SavedGameJson(paused));
        QCOMPARE(read.Status, TSavedGameRead::TStatus::Read);
        QVERIFY(read.Game.State.Paused);
        // A number is not taken for a boolean, even 1.
        QCOMPARE(ReadSavedGameJson(WithField("paused", 1)).Status, TSavedGameRead::TStatus::Damaged);
    }

    // Qt Test calls this first, then runs notAKeptGame once for each row. The column names must
    // match those in its QFETCH lines.
    void notAKeptGame_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << "illegal value at byte 0";
        // No reason is given here, so only the status is compared: where the parser gives up
        // depends on how the JSON is laid out.
        QTest::newRow("cut short") << SavedGameJson(Sample()).left(40) << "";
        QTest::newRow("a list") << QByteArray("[1]") << "it is not a kept game";
        QTest::newRow("no version") << WithField("version", QJsonValue::Undefined) << "it is not a kept game";
        QTest::newRow("no picture") << WithField("picture", QJsonValue::Undefined) << "it has a wrong \"picture\"";
        // A game of no picture could never be found again to be taken up.
        QTest::newRow("no picture's digest") << WithField("pictureId", QString()) << "it has a wrong \"pictureId\"";
        // Six cells do not fill 16 x 2 either, yet the reason must name the columns, not the
        // board.
        QTest::newRow("sixteen columns") << WithField("columns", 16) << "it has a wrong \"columns\"";
        QTest::newRow("a cell too many") << WithField("board", QJsonArray{1, 2, 3, 4, 5, 6, 7})
                                         << "it has a wrong \"board\"";
        // The count is right, six for 3 x 2, but 7 is past the highest cell number, 6.
        QTest::newRow("a cell beyond the board")
            << WithField("dealt", QJsonArray{1, 2, 3, 4, 5, 7}) << "it has a wrong \"dealt\"";
        // 256 is the first number that does not fit in a byte.
        QTest::newRow("a history byte too large") << WithField("done", QJsonArray{256}) << "it has a wrong \"done\"";
        QTest::newRow("negative time") << WithField("secondsPlayed", -1) << "it has a wrong \"secondsPlayed\"";
        QTest::newRow("helped as text") << WithField("helped", QStringLiteral("yes")) << "it has a wrong \"helped\"";
        QTest::newRow("restarts not a list") << WithField("restarts", 3) << "it has a wrong \"restarts\"";
    }
    void notAKeptGame()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, reason);
        const TSavedGameRead read = ReadSavedGameJson(contents);
        QCOMPARE(read.Status, TSavedGameRead::TStatus::Damaged);
        if (!reason.isEmpty())
            QCOMPARE(read.Reason, reason);
    }

    void aLaterLayoutIsToldApart()
    {
        QCOMPARE(ReadSavedGameJson(WithField("version", 2)).Status, TSavedGameRead::TStatus::UnknownVersion);
        // With no other field present this is still a later layout, not a damaged file: the
        // version has to be judged before the fields are.
        QCOMPARE(ReadSavedGameJson(R"({"version": 7})").Status, TSavedGameRead::TStatus::UnknownVersion);
    }
};

QTEST_GUILESS_MAIN(TestSavedGame)
#include "test_saved_game.moc"
