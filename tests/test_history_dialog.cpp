// The history in Best times: the averages, the list and the chart of the
// picture and grid chosen in the table, read from the widgets.
#include "ShownForm.h"
#include "TestSupport.h"
#include "app/BestTimesDialog.h"
#include "app/TimesChart.h"
#include "game/Deals.h"
#include "game/RecordsFile.h"

#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>
#include <memory>

namespace {

TRecords* ShownRecords = nullptr;
QString CurrentPicture;

class TBestTimesForTest : public TfrmBestTimes {
public:
    TBestTimesForTest() : TfrmBestTimes(*ShownRecords, CurrentPicture) {}
};

class TShownHistory : public TShownForm<TBestTimesForTest> {
public:
    QTableView* Records() const { return Get<QTableView>("grdBestTimes"); }
    QTableView* List() const { return Get<QTableView>("grdHistory"); }
    TTimesChart* Chart() const { return Get<TTimesChart>("chtTimes"); }
    QString Text(const char* label) const { return Get<QLabel>(label)->text(); }

    QStringList Games() const { return TableTexts(List()); }

    // Chooses the row of the table whose picture cell reads so.
    void Choose(const QString& picture) const
    {
        const QAbstractItemModel* model = Records()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, TfrmBestTimes::cPicture).data().toString() == picture) {
                Records()->setFocus();
                Records()->setCurrentIndex(model->index(row, TfrmBestTimes::cPicture));
                return;
            }
        QFAIL(qPrintable("no row of " + picture));
    }
};

TCompletedGame Game(const QString& picture, int columns, int minute, qint32 seconds, qint32 moves, bool helped,
                    quint64 seed)
{
    TCompletedGame game;
    game.Picture = picture;
    game.Columns = game.Rows = columns;
    game.Seconds = seconds;
    game.Moves = moves;
    game.Helped = helped;
    game.When = QDateTime(QDate(2027, 1, 2), QTime(10, minute, 5));
    game.DealCode = DealCodeText(TDeal{columns, columns, seed});
    return game;
}

// The colour at a point of the chart as it is drawn on the screen.
QColor ColourAt(TTimesChart& chart, QPointF point)
{
    const QImage image = chart.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor((point * ratio).toPoint());
}

} // namespace

class TestHistoryDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FFolder;
    std::unique_ptr<TRecords> FRecords;

    QString File() const { return FFolder->filePath(QStringLiteral("tessivo2-records.json")); }

    // The games of hills.jpg at 4 x 4, one with help, and one of mosaic.bmp
    // at 3 x 3, as a player leaves them.
    void PlayGames()
    {
        TRecords records(File());
        const int hills[][3] = {{100, 70, 0}, {90, 60, 0}, {80, 50, 1}, {85, 66, 0},
                                {70, 44, 0},  {95, 80, 0}, {60, 40, 0}};
        for (int i = 0; i < 7; ++i)
            records.Add(Game("hills.jpg", 4, i, hills[i][0], hills[i][1], hills[i][2] != 0, 1000 + i));
        records.Add(Game("mosaic.bmp", 3, 30, 33, 21, false, 77));
        UseFile();
    }

    void UseFile(const QString& current = QStringLiteral("/pictures/hills.jpg"))
    {
        FRecords = std::make_unique<TRecords>(File());
        QCOMPARE(FRecords->Load(), QString());
        ShownRecords = FRecords.get();
        CurrentPicture = current;
    }

private slots:
    void initTestCase()
    {
        QApplication::setFont(DefaultUIFont());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    void init() { FFolder = std::make_unique<QTemporaryDir>(); }

    // The current picture's row comes first, and its history shows until
    // another row is chosen.
    void theChosenPicturesHistory()
    {
        PlayGames();
        const TShownHistory dialog;
        QCOMPARE(dialog.Text("lblHistory"), QStringLiteral("History of hills.jpg, 4 x 4"));
        // The last five without help are 90 85 70 95 60: without 60 and 95.
        QCOMPARE(dialog.Text("lblAverageOf5"), QStringLiteral("Average of 5: 01:21.7"));
        QCOMPARE(dialog.Text("lblAverageOf12"), QStringLiteral("Average of 12: \u2014"));
        QVERIFY(dialog.Get<QLabel>("lblAverageOf5")->toolTip().contains("leaving out the fastest and the slowest"));
        QCOMPARE(dialog.Games(),
                 (QStringList{"02/01/2027 10:06:05|01:00|40||" + DealCodeText(TDeal{4, 4, 1006}),
                              "02/01/2027 10:05:05|01:35|80||" + DealCodeText(TDeal{4, 4, 1005}),
                              "02/01/2027 10:04:05|01:10|44||" + DealCodeText(TDeal{4, 4, 1004}),
                              "02/01/2027 10:03:05|01:25|66||" + DealCodeText(TDeal{4, 4, 1003}),
                              "02/01/2027 10:02:05|01:20|50|Yes|" + DealCodeText(TDeal{4, 4, 1002}),
                              "02/01/2027 10:01:05|01:30|60||" + DealCodeText(TDeal{4, 4, 1001}),
                              "02/01/2027 10:00:05|01:40|70||" + DealCodeText(TDeal{4, 4, 1000})}));
        QCOMPARE(dialog.List()->accessibleName(), QStringLiteral("History of games"));
        QCOMPARE(dialog.Chart()->accessibleName(), QStringLiteral("Times game after game"));
        QCOMPARE(dialog.Chart()->accessibleDescription(), QStringLiteral("7 games. Best 01:00, game 7. Last 01:00."));

        dialog.Choose(QStringLiteral("mosaic.bmp"));
        QCOMPARE(dialog.Text("lblHistory"), QStringLiteral("History of mosaic.bmp, 3 x 3"));
        QCOMPARE(dialog.Text("lblAverageOf5"), QStringLiteral("Average of 5: \u2014"));
        QCOMPARE(dialog.Games(), QStringList{"02/01/2027 10:30:05|00:33|21||" + DealCodeText(TDeal{3, 3, 77})});
        QCOMPARE(dialog.Chart()->accessibleDescription(), QStringLiteral("One game. Best 00:33, game 1. Last 00:33."));
    }

    // The fastest game without help is marked in the highlight colour; the
    // others are points of the text's colour, a helped one a hollow ring;
    // in the player's palette, a dark one too.
    void theChartMarksTheBest_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("contrast");
        QTest::newRow("light") << false << false;
        QTest::newRow("dark") << true << false;
        QTest::newRow("dark, high contrast") << true << true;
    }
    void theChartMarksTheBest()
    {
        QFETCH(bool, dark);
        QFETCH(bool, contrast);
        PlayGames();
        const TShownHistory dialog;
        if (dark) {
            QPalette palette;
            palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
            palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
            palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
            dialog.Form().setPalette(palette);
        }
        dialog.Form().SetHighVisibility(contrast);
        TTimesChart& chart = *dialog.Chart();
        QCOMPARE(chart.Shown().size(), size_t(7));
        QCOMPARE(chart.Best(), std::optional<size_t>(6));
        const QPalette& colours = chart.palette();
        QCOMPARE(ColourAt(chart, chart.PointOf(6)), colours.color(QPalette::Highlight));
        QCOMPARE(ColourAt(chart, chart.PointOf(4)), colours.color(QPalette::Text));
        QCOMPARE(ColourAt(chart, chart.PointOf(2)), colours.color(QPalette::Base)); // helped
        // The mark is larger than a point: beside the best's middle, beyond
        // a point's reach, it is still the highlight.
        const qreal beside = chart.BestRadius() * 0.7;
        QVERIFY(beside > chart.PointRadius() + 1.25);
        QCOMPARE(ColourAt(chart, chart.PointOf(6) + QPointF(beside, 0)), colours.color(QPalette::Highlight));
        QCOMPARE(ColourAt(chart, chart.PointOf(4) + QPointF(0, beside)), colours.color(QPalette::Base));
        // Slower games stand higher.
        QVERIFY(chart.PointOf(0).y() < chart.PointOf(6).y());
        QVERIFY(chart.PointOf(0).x() < chart.PointOf(6).x());
    }

    // A file from before the history: the table as it always was, and an
    // empty history below it.
    void recordsWithoutHistory()
    {
        QVERIFY(WriteWholeFile(File(), R"({"version": 1, "records": [{"picture": "hills.jpg", "columns": 4,
            "rows": 4, "bestTime": 75, "bestTimeMoves": 90, "bestTimeDate": "2026-03-01T10:00:00",
            "fewestMoves": 80, "fewestMovesTime": 99, "fewestMovesDate": "2026-03-02T11:30:00",
            "fewestPossible": 0, "completed": 2}]})"));
        UseFile();
        const QByteArray before = ReadWholeFile(File());
        {
            const TShownHistory dialog;
            QCOMPARE(dialog.Records()->model()->rowCount(), 1);
            QCOMPARE(dialog.Text("lblHistory"), QStringLiteral("History of hills.jpg, 4 x 4"));
            QCOMPARE(dialog.Games(), QStringList());
            QCOMPARE(dialog.Text("lblAverageOf5"), QStringLiteral("Average of 5: \u2014"));
            QCOMPARE(dialog.Text("lblAverageOf12"), QStringLiteral("Average of 12: \u2014"));
            QCOMPARE(dialog.Chart()->accessibleDescription(), QStringLiteral("No games yet"));
            QCOMPARE(dialog.List()->accessibleDescription(), QStringLiteral("No games yet"));
            QCOMPARE(dialog.Chart()->Best(), std::nullopt);
        }
        QCOMPARE(ReadWholeFile(File()), before);
    }

    // More games than the chart shows: the last ones, and the best among them.
    void aLongHistoryChartsTheLastGames()
    {
        {
            TRecords records(File());
            for (int i = 0; i < 100; ++i)
                records.Add(Game("hills.jpg", 4, i % 60, i == 10 ? 5 : 200 - i, 50, false, 5000 + i));
        }
        UseFile();
        const TShownHistory dialog;
        QCOMPARE(dialog.Games().size(), 100);
        QCOMPARE(dialog.Chart()->Shown().size(), size_t(TTimesChart::GamesShown));
        QCOMPARE(dialog.Chart()->accessibleDescription(),
                 QStringLiteral("The last 60 of 100 games. Best 01:41, game 100. Last 01:41."));
        // The last twelve are 112 s down to 101 s.
        QCOMPARE(dialog.Text("lblAverageOf12"), QStringLiteral("Average of 12: 01:46.5"));
    }

    // A time as long as a file can hold (one made by hand) is charted like
    // any other, its scale within range.
    void theLongestTimeAFileCanHold()
    {
        {
            TRecords records(File());
            records.Add(Game("hills.jpg", 4, 1, std::numeric_limits<qint32>::max(), 50, false, 1));
            records.Add(Game("hills.jpg", 4, 2, 40, 30, false, 2));
        }
        UseFile();
        const TShownHistory dialog;
        QCOMPARE(dialog.Chart()->Shown().size(), size_t(2));
        QVERIFY(!dialog.Chart()->grab().isNull());
        QVERIFY(dialog.Chart()->accessibleDescription().contains(QStringLiteral("Best 00:40, game 2.")));
    }
};

QTEST_MAIN(TestHistoryDialog)
#include "test_history_dialog.moc"
