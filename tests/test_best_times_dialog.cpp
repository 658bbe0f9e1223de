/*
 * Writes a records file for each test, opens the best-times dialog over it and checks the table's
 * texts, its sorting, clearing, keyboard focus, closing and fit. JSON text built by the helpers
 * goes to a file in a temporary folder, is read into a TRecords object, and reaches the dialog's
 * constructor through two file-level variables. A test therefore fills those variables first,
 * mostly by UseRecords, and makes its TShownBestTimes after that. Message boxes are recorded and
 * questions are answered by a hook, so a test can check what was said and asked.
 */
#include "FormChecks.h"
#include "ShownForm.h"
#include "TestSupport.h"
#include "app/BestTimesDialog.h"
#include "game/RecordsFile.h"
#include "platform/desktop/Screen.h"
#include "platform/widgets/Canvas.h"
#include "settings/SettingsLocation.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The records and the current picture the next dialog shows.
TRecords* ShownRecords = nullptr;
// May be a bare file name or a path with folders, since the dialog matches it by name. Empty
// stands for no current picture.
QString CurrentPicture;

// The dialog as the main window opens it, over the test's records.
class TBestTimesForTest : public TfrmBestTimes {
public:
    // TShownBestTimes hands TShownForm a type and no arguments, so the arguments come from the two
    // variables above. ShownRecords is dereferenced here and must already point to living records.
    TBestTimesForTest() : TfrmBestTimes(*ShownRecords, CurrentPicture) {}
};

// The widgets are looked up by their object names as text, so a renamed widget shows up when a
// test runs and not when it is compiled.
class TShownBestTimes : public TShownForm<TBestTimesForTest> {
public:
    QTableView* Table() const { return Get<QTableView>("grdBestTimes"); }
    QPushButton* Clear() const { return Get<QPushButton>("btnClear"); }
    QPushButton* Close() const { return Get<QPushButton>("btnClose"); }

    // One text per row, its cells joined by bars. A cell without a value leaves nothing between
    // them, so a picture finished with no time that counts reads "mosaic.bmp|5 x 3||||2|".
    QStringList Rows() const { return TableTexts(Table()); }

    // One column's texts, top to bottom.
    QStringList Column(int column) const
    {
        // Goes through the model the table holds, in that model's row order, so a sort is seen
        // here because the model's rows have moved.
        QStringList texts;
        for (int row = 0; row < Table()->model()->rowCount(); ++row)
            texts << Table()->model()->index(row, column).data().toString();
        return texts;
    }

    void ClickHeader(int column) const
    {
        // The position is taken in the header's viewport, which already allows for scrolling, and
        // the click goes to that viewport because it is the widget that receives the mouse. A
        // section that starts at 120 and is 80 wide is clicked at 160, well away from the edges
        // where a press would resize it.
        QHeaderView* header = Table()->horizontalHeader();
        const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    }
};

// One record as a file line, best and fewest from the same game.
QByteArray RecordJson(const char* picture, int columns, int rows, int seconds, int moves, const char* date,
                      int possible = 0, int completed = 1)
{
    // Each arg() replaces the lowest-numbered marker left, wherever it stands, so the calls must
    // keep the order of the numbers. Markers 4, 5 and 6 stand twice, which gives the best and the
    // fewest the same time, moves and date. The picture's name goes in unescaped: it must hold no
    // quote, no backslash and no percent sign followed by a digit.
    return QStringLiteral(R"({"picture": "%1", "columns": %2, "rows": %3, "bestTime": %4, "bestTimeMoves": %5,
        "bestTimeDate": "%6", "fewestMoves": %5, "fewestMovesTime": %4, "fewestMovesDate": "%6",
        "fewestPossible": %7, "completed": %8})")
        .arg(QString::fromUtf8(picture))
        .arg(columns)
        .arg(rows)
        .arg(seconds)
        .arg(moves)
        .arg(QLatin1String(date))
        .arg(possible)
        .arg(completed)
        .toUtf8();
}

// A picture that was completed but has no time or moves to show: the six best and fewest fields
// are null and only the count is set. Such rows test the empty cells and their place in a sort.
QByteArray HelpedOnlyJson(const char* picture, int columns, int rows, int completed)
{
    return QStringLiteral(R"({"picture": "%1", "columns": %2, "rows": %3, "bestTime": null, "bestTimeMoves": null,
        "bestTimeDate": null, "fewestMoves": null, "fewestMovesTime": null, "fewestMovesDate": null,
        "fewestPossible": 0, "completed": %4})")
        .arg(QString::fromUtf8(picture))
        .arg(columns)
        .arg(rows)
        .arg(completed)
        .toUtf8();
}

// The layout of version 1, which has no history. An empty list gives a valid file with no records,
// not a damaged one.
QByteArray RecordsJson(const QList<QByteArray>& records)
{
    return "{\"version\": 1, \"records\": [" + records.join(",\n") + "]}";
}

} // namespace

class TestBestTimesDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FFolder;
    // Outlives the dialog, which is a local of the test, so a test can look at the records after a
    // click on Clear. The next UseRecords replaces it.
    std::unique_ptr<TRecords> FRecords;
    std::unique_ptr<TMessageBoxRecorder> FBoxes;

    QString File() const { return FFolder->filePath(QStringLiteral("tessivo2-records.json")); }

    // The records the dialog shows, read as the main window reads them.
    void UseRecords(const QList<QByteArray>& records, const QString& current = QString())
    {
        // Goes through a real file, so the dialog meets records as Load makes them.
        QVERIFY(WriteWholeFile(File(), RecordsJson(records)));
        FRecords = std::make_unique<TRecords>(File());
        // Load returns the text of what went wrong, and an empty text means it went well.
        // ShownRecords is set only after that.
        QCOMPARE(FRecords->Load(), QString());
        ShownRecords = FRecords.get();
        CurrentPicture = current;
    }

private slots:
    void initTestCase()
    {
        // Font and locale are set once for the whole application, and neither init nor cleanup
        // changes them, so every test here runs with both.
        QApplication::setFont(DefaultUIFont());
        // Dates shown as a British desktop shows them, day first.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    void init()
    {
        // Replacing the pointer deletes the folder of the test before, with its records file, so
        // no test finds what another wrote.
        FFolder = std::make_unique<QTemporaryDir>();
        FBoxes = std::make_unique<TMessageBoxRecorder>();
    }

    void cleanup()
    {
        // Runs after a failed test too. The hook of clearAsksFirst refers to locals of that test,
        // so it must be gone before another test can raise a question.
        SetQuestionBoxHookForTesting({});
        FBoxes.reset();
    }

    void contentsAndFormatting()
    {
        // 125 seconds read 02:05, and 6001 read 100:01 because minutes run past 59 without turning
        // into hours. The seconds of a date are dropped, not rounded: 23:59:59 stays 23:59 on the
        // same day. A fewest possible of 0 adds no note, while 38 does. The mosaic row leads
        // because it is the current picture, given here with its folder.
        UseRecords({RecordJson("hills.jpg", 4, 4, 125, 60, "2026-03-01T10:15:07", 0, 3),
                    HelpedOnlyJson("mosaic.bmp", 5, 3, 2),
                    RecordJson("Zürich = Ω].jpg", 15, 2, 6001, 452, "2026-12-31T23:59:59", 38, 1)},
                   QStringLiteral("/home/me/pictures/mosaic.bmp"));
        const TShownBestTimes dialog;
        QCOMPARE(dialog.Form().windowTitle(), QStringLiteral("Best times"));
        QStringList headers;
        // Runs to ColumnCount, so a column added to the dialog fails the comparison until its
        // header is listed here.
        for (int column = 0; column < TfrmBestTimes::ColumnCount; ++column)
            headers << dialog.Table()->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Picture", "Grid", "Best time", "Moves", "Fewest moves", "Completed", "Date"}));
        QCOMPARE(dialog.Rows(),
                 (QStringList{"mosaic.bmp|5 x 3||||2|", "hills.jpg|4 x 4|02:05|60|60|3|01/03/2026 10:15",
                              "Zürich = Ω].jpg|15 x 2|100:01|452|452 (fewest possible 38)|1|"
                              "31/12/2026 23:59"}));
        QVERIFY(dialog.Clear()->isEnabled());
        QVERIFY(FBoxes->Boxes().empty());
    }

    // The current picture's rows first, in grid order; the others by name as
    // the picture list orders names, then by grid.
    void currentPictureFirst_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("pictures");
        // The 3 x 3 row comes before the 4 x 3 row although the file holds them the other way
        // round.
        QTest::newRow("a picture with two grids")
            << "b.jpg" << QStringList{"b.jpg|3 x 3", "b.jpg|4 x 3", "a.jpg|4 x 4", "C.jpg|2 x 2", "c2.jpg|4 x 4"};
        QTest::newRow("given with its folder")
            << "/pics/c2.jpg"
            << QStringList{"c2.jpg|4 x 4", "a.jpg|4 x 4", "b.jpg|3 x 3", "b.jpg|4 x 3", "C.jpg|2 x 2"};
        QTest::newRow("a picture without records")
            << "d.jpg" << QStringList{"a.jpg|4 x 4", "b.jpg|3 x 3", "b.jpg|4 x 3", "C.jpg|2 x 2", "c2.jpg|4 x 4"};
        // Matching the current picture heeds case, while the order of names does not. C.jpg is
        // therefore not lifted to the top for "c.jpg", yet it stands between b.jpg and c2.jpg.
        QTest::newRow("only the name counts, to the letter")
            << "c.jpg" << QStringList{"a.jpg|4 x 4", "b.jpg|3 x 3", "b.jpg|4 x 3", "C.jpg|2 x 2", "c2.jpg|4 x 4"};
    }
    void currentPictureFirst()
    {
        QFETCH(QString, current);
        QFETCH(QStringList, pictures);
        // Written in none of the expected orders, so a dialog that left the rows as the file has
        // them would fail on every data row.
        UseRecords({RecordJson("c2.jpg", 4, 4, 1, 1, "2026-01-01T00:00:00"),
                    RecordJson("b.jpg", 4, 3, 1, 1, "2026-01-01T00:00:00"),
                    RecordJson("a.jpg", 4, 4, 1, 1, "2026-01-01T00:00:00"),
                    RecordJson("C.jpg", 2, 2, 1, 1, "2026-01-01T00:00:00"),
                    RecordJson("b.jpg", 3, 3, 1, 1, "2026-01-01T00:00:00")},
                   current);
        const TShownBestTimes dialog;
        QStringList shown;
        // Keeps the first two cells: "b.jpg|3 x 3|00:01|1" and so on becomes "b.jpg|3 x 3".
        for (const QString& row : dialog.Rows())
            shown << row.section(QLatin1Char('|'), 0, 1);
        QCOMPARE(shown, pictures);
    }

    // A click on a header sorts by the values, not by the texts; a second
    // click turns the order round. Rows without a value come last.
    void sortsByValue_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending");
        // Sorted as text, "100:00" would come before "10:00", since a zero sorts before a colon.
        QTest::newRow("best time") << int(TfrmBestTimes::cBestTime)
                                   << QStringList{"09:59", "10:00", "99:59", "100:00", ""};
        QTest::newRow("moves") << int(TfrmBestTimes::cBestTimeMoves) << QStringList{"9", "10", "100", "1000", ""};
        QTest::newRow("fewest moves") << int(TfrmBestTimes::cFewestMoves)
                                      << QStringList{"9 (fewest possible 5)", "10", "100", "1000", ""};
        QTest::newRow("completed") << int(TfrmBestTimes::cCompleted) << QStringList{"1", "2", "10", "11", "300"};
        // By columns first, then by rows, and not by the number of tiles: 2 x 15 has 30 tiles and
        // still comes before 10 x 2 with 20.
        QTest::newRow("grid") << int(TfrmBestTimes::cGrid)
                              << QStringList{"2 x 15", "9 x 9", "10 x 2", "10 x 10", "15 x 3"};
        QTest::newRow("picture") << int(TfrmBestTimes::cPicture)
                                 << QStringList{"ä.jpg", "B.jpg", "c.jpg", "D.jpg", "e.jpg"};
        // As text the last day of 2025 would come after the January dates, because the day is
        // written first.
        QTest::newRow("date") << int(TfrmBestTimes::cDate)
                              << QStringList{"31/12/2025 09:00", "01/01/2026 08:00", "01/01/2026 10:00",
                                             "02/01/2026 07:00", ""};
    }
    void sortsByValue()
    {
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        // Within each column no two values are equal. With a tie, the order after the second click
        // need not be the exact mirror of the first.
        UseRecords({RecordJson("e.jpg", 10, 10, 6000, 100, "2026-01-01T10:00:00", 0, 2),
                    RecordJson("c.jpg", 2, 15, 599, 1000, "2026-01-02T07:00:00", 0, 10),
                    HelpedOnlyJson("B.jpg", 15, 3, 300),
                    RecordJson("ä.jpg", 9, 9, 5999, 9, "2026-01-01T08:00:00", 5, 11),
                    RecordJson("D.jpg", 10, 2, 600, 10, "2025-12-31T09:00:00", 0, 1)});
        const TShownBestTimes dialog;
        dialog.ClickHeader(column);
        QCOMPARE(dialog.Column(column), ascending);
        dialog.ClickHeader(column);
        // The whole list is mirrored, empty cells included, so the row without a value leads after
        // the second click.
        std::reverse(ascending.begin(), ascending.end());
        QCOMPARE(dialog.Column(column), ascending);
    }

    void clearAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void clearAsksFirst()
    {
        QFETCH(bool, yes);
        UseRecords({RecordJson("a.jpg", 4, 4, 10, 20, "2026-01-01T00:00:00"), HelpedOnlyJson("b.jpg", 3, 3, 1)});
        // Read before the dialog exists, so that "no" can be held against the very bytes on disk.
        const QByteArray before = ReadWholeFile(File());
        QStringList questions;
        // Stands in for the question box: what it returns is the player's answer, and the list
        // shows both the wording and that the question came once.
        SetQuestionBoxHookForTesting([&](const QString& caption, const QString& text) {
            questions << caption + ": " + text;
            return yes;
        });
        const TShownBestTimes dialog;
        QTest::mouseClick(dialog.Clear(), Qt::LeftButton);

        QCOMPARE(
            questions,
            QStringList{
                "Best times: Delete the best times and the history of games of every picture? This cannot be undone."});
        QVERIFY(dialog.Form().isVisible());
        if (yes) {
            QCOMPARE(dialog.Rows(), QStringList());
            QVERIFY(FRecords->Items().empty());
            // A new object reads the file again, which shows that the clearing reached the disk
            // and left a file that still loads.
            QCOMPARE(TRecords(File()).Load(), QString());
            // The file stays, with an empty list. simplified() folds line breaks and indentation
            // into single spaces, so the layout of the text does not matter.
            QCOMPARE(ReadWholeFile(File()).simplified(), QByteArray("{ \"records\": [ ], \"version\": 1 }"));
            QVERIFY(!dialog.Clear()->isEnabled());
        } else {
            QCOMPARE(dialog.Rows().size(), 2);
            QCOMPARE(FRecords->Items().size(), size_t(2));
            // Byte for byte: after "no" the file must not even be written again with the same
            // records in another layout.
            QCOMPARE(ReadWholeFile(File()), before);
            QVERIFY(dialog.Clear()->isEnabled());
        }
        QVERIFY(FBoxes->Boxes().empty());
    }

    void nothingToClearWithoutRecords()
    {
        UseRecords({});
        const TShownBestTimes dialog;
        QCOMPARE(dialog.Rows(), QStringList());
        QVERIFY(!dialog.Clear()->isEnabled());
    }

    void anEmptyTableSaysSoUntilItHoldsRecords()
    {
        UseRecords({RecordJson("a.jpg", 4, 4, 10, 20, "2026-01-01T00:00:00")});
        SetQuestionBoxHookForTesting([](const QString&, const QString&) { return true; });
        const TShownBestTimes dialog;
        const QLabel* note = dialog.Get<QLabel>("lblNoRecords");
        QVERIFY(!note->isVisible());
        // No description while there are rows, so a screen reader is not told that the table is
        // empty when it is not.
        QCOMPARE(dialog.Table()->accessibleDescription(), QString());
        QTest::mouseClick(dialog.Clear(), Qt::LeftButton);
        // Cleared: the note stands over the empty rows, and a screen reader
        // hears it as the table's description.
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("No game completed yet"));
        // The note covers the viewport exactly, which is the area of the rows, so the column
        // headers stay in view.
        QCOMPARE(note->geometry(), dialog.Table()->viewport()->rect());
        QCOMPARE(dialog.Table()->accessibleDescription(), QStringLiteral("No game completed yet"));
        QCOMPARE(dialog.Table()->accessibleName(), QStringLiteral("Best times"));
    }

    void tabGoesIntoTheTableAndOutAgain()
    {
        // Two rows give Tab somewhere to go inside the table. A table view by default takes Tab to
        // step through its cells, which would trap a keyboard user there.
        UseRecords({RecordJson("a.jpg", 4, 4, 10, 20, "2026-01-01T00:00:00"),
                    RecordJson("b.jpg", 4, 4, 10, 20, "2026-01-01T00:00:00")});
        const TShownBestTimes dialog;
        dialog.Table()->setFocus();
        QTest::keyClick(dialog.Table(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != dialog.Table());
        // Through the history's list below it, and on to the buttons.
        QCOMPARE(QApplication::focusWidget(), dialog.Get<QTableView>("grdHistory"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() == dialog.Clear() || QApplication::focusWidget() == dialog.Close());
        dialog.Table()->setFocus();
        QTest::keyClick(dialog.Table(), Qt::Key_Backtab);
        QVERIFY(QApplication::focusWidget() != dialog.Table());
    }

    void waysToClose_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Esc") << "escape";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Close clicked") << "click close";
        QTest::newRow("close box") << "close box";
    }
    void waysToClose()
    {
        QFETCH(QString, way);
        UseRecords({RecordJson("a.jpg", 4, 4, 10, 20, "2026-01-01T00:00:00")});
        const TShownBestTimes dialog;
        bool leftOpen = false;
        RunModal(
            dialog,
            [&] {
                // With the focus in the table the keys arrive there first, so the table must let
                // Esc and Enter through to the dialog.
                dialog.Table()->setFocus();
                if (way == "escape")
                    QTest::keyClick(dialog.Table(), Qt::Key_Escape);
                else if (way == "enter")
                    QTest::keyClick(dialog.Table(), Qt::Key_Return);
                else if (way == "click close")
                    QTest::mouseClick(dialog.Close(), Qt::LeftButton);
                else
                    dialog.Form().close();
            },
            leftOpen);
        QVERIFY(!leftOpen);
        // None of the ways out may clear the records, Enter included, though the dialog has a
        // Clear button.
        QCOMPARE(FRecords->Items().size(), size_t(1));
    }

    // A dialog opened before anything read the records reads them itself and
    // says once that the file was damaged.
    void damagedFileToldOnce()
    {
        // The closing brace is missing, so this is no valid JSON. UseRecords cannot serve here, as
        // it loads the file itself and insists on success.
        QVERIFY(WriteWholeFile(File(), "{\"version\": 1"));
        // Not loaded yet, so the reading falls to the dialog. It is a local, so the next test must
        // set ShownRecords anew before it makes a dialog.
        TRecords records(File());
        ShownRecords = &records;
        CurrentPicture.clear();
        {
            // The inner scope closes the first dialog before the second opens on the same TRecords
            // object.
            const TShownBestTimes dialog;
            QCOMPARE(dialog.Rows(), QStringList());
        }
        const TShownBestTimes again;
        QCOMPARE(FBoxes->ErrorTexts().size(), 1);
        QVERIFY(FBoxes->ErrorTexts()[0].startsWith("The best times in " + File() + " could not be read"));
    }

    void nothingClippedAtAnyFontSize_data() { AddFontSizeRows(); }
    void nothingClippedAtAnyFontSize()
    {
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        SetPrimaryScreenSizeForTesting(QSize(1920, 1080));
        // Puts the real screen size back on every way out, also when a failed check returns early.
        const auto screen = qScopeGuard([] { SetPrimaryScreenSizeForTesting(std::nullopt); });
        // Long values in every column: 60000 seconds read 1000:00, and the fewest moves carry
        // their note with 9999. The second row adds the empty cells.
        UseRecords({RecordJson("a picture with a long name, Zürich.jpg", 15, 15, 60000, 12345, "2026-12-31T23:59:59",
                               9999, 99999),
                    HelpedOnlyJson("b.jpg", 3, 3, 1)});
        QCOMPARE(AtFontSize<TShownBestTimes>(pixels, bold,
                                             [](const TShownBestTimes& shown) { return TableFaults(shown.Table()); }),
                 QStringList());
    }

    // Names too long for the screen scroll in a dialog the screen holds.
    void aNarrowScreenScrolls()
    {
        // Set before the dialog is made, so that it is laid out for this screen.
        SetPrimaryScreenSizeForTesting(QSize(640, 480));
        const auto screen = qScopeGuard([] { SetPrimaryScreenSizeForTesting(std::nullopt); });
        UseRecords({RecordJson("a picture whose name is far too long to stand whole on a screen this narrow.jpg", 4, 4,
                               60, 100, "2026-12-31T23:59:59")});
        const TShownBestTimes dialog;
        QVERIFY(dialog.Form().width() <= 640);
        // Both checks are needed: a narrow dialog alone could have cut the name off, and a scroll
        // bar alone could stand in a dialog wider than the screen.
        QVERIFY(dialog.Table()->horizontalScrollBar()->isVisible());
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc code has to be included
// below, after the class.
QTEST_MAIN(TestBestTimesDialog)
#include "test_best_times_dialog.moc"
