/*
 * Plays slides, undo, hints and reading keys on a known 3 x 3 deal and checks what Qt's
 * accessibility interfaces say about it. TReaderFixture sets up that deal, attaches a TBoardReader
 * to the board's image and installs RecordEvent as its watcher, so events land in the fixture's
 * Events through the global pointer Told. The tests ask the table interface for the present names
 * and descriptions, and take the announcements from Events, which the helpers empty as they read.
 * Because Told is a single global, one fixture may be alive at a time.
 */
#include "PuzzleFixture.h"
#include "app/BoardReader.h"

#include <QAccessible>
#include <QtTest>

// The board as a screen reader reads it: a table of named cells, its
// description, and what each action tells through it.
namespace {

// What the reader passed on to a screen reader.
struct TToldEvent {
    QAccessible::Event Type;
    // The cell's index counted row by row, or -1 when the event is about the table itself.
    int Child;
    QString Text; // the name or description the event is about, as it was then
};
// RecordEvent is a plain function with no context of its own, so it finds the current fixture's
// list here; while this is null, events are dropped.
std::vector<TToldEvent>* Told = nullptr;

void RecordEvent(QAccessibleEvent& event)
{
    if (!Told)
        return;
    QAccessibleInterface* about = event.accessibleInterface();
    // Fetched now and not when a test looks: the interface answers with its present text, so the
    // next slide would replace the wording this event was about.
    QString text;
    if (about && event.type() == QAccessible::NameChanged)
        text = about->text(QAccessible::Name);
    if (about && event.type() == QAccessible::DescriptionChanged)
        text = about->text(QAccessible::Description);
    Told->push_back(TToldEvent{event.type(), event.child(), text});
}

// A 3 x 3 deal four slides from solved, the gap at home:
//   1 2 3
//   4 6 8
//   7 5 _
TBoard FourFromSolved()
{
    TBoard board(3, 3);
    // The gap is held as 9, one past the last tile. The table is written row by row, while SetCell
    // takes the column first.
    const int cells[3][3] = {{1, 2, 3}, {4, 6, 8}, {7, 5, 9}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            board.SetCell(c, r, std::uint8_t(cells[r][c]));
    return board;
}

// Gives a test the deal above with the reader attached. Events starts empty, since recording
// begins after the reader is built.
class TReaderFixture : public TPuzzleFixture {
public:
    TReaderFixture()
    {
        // The first two arguments are one less than the columns and the rows: 2, 2 gives 3 x 3, as
        // 3, 1 gives 4 x 2 further down.
        Puzzle().SetOptions(2, 2, 0, 2, true, true);
        LoadPicture(SolidImage(150, 150, 0xff808000));
        TGameSession::TState state;
        // Restart() goes back to Dealt and play goes on from Board; with both the same, the game
        // begins with nothing played.
        state.Dealt = FourFromSolved();
        state.Board = FourFromSolved();
        // Stops the whole run, because the texts the tests expect all rest on this deal.
        if (!Puzzle().Session().Resume(state))
            qFatal("the board does not hold together");
        Reader = new TBoardReader(Puzzle().Session(), Puzzle().View(), &Image());
        Told = &Events;
        TBoardReader::WatchEventsForTesting(RecordEvent);
    }
    ~TReaderFixture()
    {
        // This body runs before Events and the base fixture are destroyed, so events sent while
        // those go down cannot reach a dead vector.
        TBoardReader::WatchEventsForTesting({});
        Told = nullptr;
    }
    QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(&Image()); }
    // Row and column count from 0 here, while the names returned count from 1.
    QString Cell(int row, int col) { return Table()->tableInterface()->cellAt(row, col)->text(QAccessible::Name); }
    // The descriptions told since the last call.
    QStringList Descriptions()
    {
        // A negative child keeps to what the table itself told, leaving out descriptions put on a
        // cell. Emptying Events drops names and focus moves as well, so a test that wants those
        // must look first.
        QStringList texts;
        for (const TToldEvent& event : Events)
            if (event.Type == QAccessible::DescriptionChanged && event.Child < 0)
                texts << event.Text;
        Events.clear();
        return texts;
    }

    TBoardReader* Reader;
    std::vector<TToldEvent> Events;
};

} // namespace

class TestBoardReader : public QObject {
    Q_OBJECT
private slots:
    void theBoardIsATableOfNamedCells()
    {
        TReaderFixture f;
        QAccessibleInterface* table = f.Table();
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Board"));
        // 1, 2, 3, 4 and 7 stand at home, while 5, 6 and 8 do not. The gap is not counted, hence 8
        // and not 9.
        QCOMPARE(table->text(QAccessible::Description), QStringLiteral("5 of 8 tiles in place"));
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 3);
        QCOMPARE(cells->columnCount(), 3);
        QCOMPARE(table->childCount(), 9);
        QCOMPARE(f.Cell(0, 0), QStringLiteral("1, in place"));
        // Tile n has its home at index n - 1: for 6 that is 5, so row 5 / 3 = 1 and column 5 % 3 =
        // 2, told as row 2, column 3.
        QCOMPARE(f.Cell(1, 1), QStringLiteral("6, belongs in row 2, column 3"));
        QCOMPARE(f.Cell(1, 2), QStringLiteral("8, belongs in row 3, column 2"));
        QCOMPARE(f.Cell(2, 2), QStringLiteral("gap"));
        // Each cell knows its place, and is the same object when asked again.
        QAccessibleInterface* cell = cells->cellAt(2, 1);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("5, belongs in row 2, column 2"));
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->tableCellInterface()->rowIndex(), 2);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), 1);
        QCOMPARE(cells->cellAt(2, 1), cell);
        // Row 2, column 1 in a grid three wide: 2 * 3 + 1 = 7.
        QCOMPARE(table->indexOfChild(cell), 7);
        QCOMPARE(cell->parent(), table);
        QVERIFY(!cells->cellAt(3, 0));
        // Where it is drawn: the cell's own rectangle on the screen.
        const QRect expected(f.Image().mapToGlobal(QPoint(f.Puzzle().View().Geometry().TileWidth,
                                                          2 * f.Puzzle().View().Geometry().TileHeight)),
                             QSize(f.Puzzle().View().Geometry().TileWidth, f.Puzzle().View().Geometry().TileHeight));
        QCOMPARE(cell->rect(), expected);
    }

    void everyActionIsToldWithTheState()
    {
        TReaderFixture f;
        TGameSession& session = f.Puzzle().Session();
        QVERIFY(session.SlideTile(sdDown)); // 8 above the gap comes down
        QCOMPARE(f.Cell(1, 2), QStringLiteral("gap"));
        QCOMPARE(f.Cell(2, 2), QStringLiteral("8, belongs in row 3, column 2"));
        // The two cells it changed are renamed, as they now read.
        QStringList renamed;
        // Must come before the call of Descriptions(), which empties Events. The indexes expected
        // are 1 * 3 + 2 = 5 and 2 * 3 + 2 = 8.
        for (const TToldEvent& event : f.Events)
            if (event.Type == QAccessible::NameChanged)
                renamed << QStringLiteral("%1: %2").arg(event.Child).arg(event.Text);
        QCOMPARE(renamed, QStringList({"5: gap", "8: 8, belongs in row 3, column 2"}));
        QCOMPARE(f.Descriptions(), QStringList{"8 slid down. 5 of 8 tiles in place."});
        QCOMPARE(f.Table()->text(QAccessible::Description), QStringLiteral("8 slid down. 5 of 8 tiles in place."));

        QVERIFY(session.Undo());
        QCOMPARE(f.Descriptions(), QStringList{"Taken back: 8 slid up. 5 of 8 tiles in place."});
        QVERIFY(session.Redo());
        QCOMPARE(f.Descriptions(), QStringList{"8 slid down. 5 of 8 tiles in place."});
        session.Restart();
        QCOMPARE(f.Descriptions(), QStringList{"Restarted. 5 of 8 tiles in place."});
        // The restart is undone as one step: the board has 8 down again, and the hint and slides
        // below go on from there.
        QVERIFY(session.Undo());
        QCOMPARE(f.Descriptions(), QStringList{"Restart taken back. 5 of 8 tiles in place."});
        // Called ahead of the slide it is to mark. It holds for one slide, as the next one is told
        // without "Hint".
        f.Reader->HintComing();
        QVERIFY(session.HintSlide(sdRight));
        QCOMPARE(f.Descriptions(), QStringList{"Hint: 6 slid right. 6 of 8 tiles in place."});
        QVERIFY(session.SlideTile(sdUp));
        QCOMPARE(f.Descriptions(), QStringList{"5 slid up. 7 of 8 tiles in place."});
        // The last slide: the completion is told with it, once.
        QVERIFY(session.SlideTile(sdLeft));
        // The four moves are 8 down, 6 right, 5 up and 8 left; the completion takes the place of
        // the count.
        QCOMPARE(f.Descriptions(), QStringList{"8 slid left. Well done! Time: 00:00, moves: 4."});
        // After the end, the same deal from the start.
        session.Restart();
        QCOMPARE(f.Descriptions(), QStringList{"Restarted. 5 of 8 tiles in place."});
        session.NewGame();
        const QStringList dealt = f.Descriptions();
        QCOMPARE(dealt.size(), 1);
        QVERIFY2(dealt[0].startsWith(QLatin1String("New game, 3 by 3. ")), qPrintable(dealt[0]));
    }

    void aClickRunIsToldAsOneAction()
    {
        TReaderFixture f;
        TGameSession& session = f.Puzzle().Session();
        session.ClickCell(2, 0); // 8 and 3 come down toward the gap
        QCOMPARE(f.Descriptions(), QStringList{"8, 3 slid down. 4 of 8 tiles in place."});
        // One undo takes back the whole run, last tile first, so 3 is now named before 8.
        QVERIFY(session.Undo());
        QCOMPARE(f.Descriptions(), QStringList{"Taken back: 3, 8 slid up. 5 of 8 tiles in place."});
    }

    void theReadingFocusMovesOverTheCellsAndSlidesNothing()
    {
        TReaderFixture f;
        // A child widget counts as visible only when its parents are shown, which the check of the
        // mark below needs.
        f.Image().show();
        const TBoard before = f.Puzzle().Session().Board();
        const auto focusedChild = [&f]() {
            // -2 stands for no focus event at all, since -1 already means the board. Of several
            // events the last one counts.
            int child = -2;
            for (const TToldEvent& event : f.Events)
                if (event.Type == QAccessible::Focus)
                    child = event.Child;
            f.Events.clear();
            return child;
        };
        QVERIFY(!f.Image().findChild<QWidget*>(QStringLiteral("readingFocusMark")));
        // The first key puts the focus where it stands, the top-left cell.
        QTest::keyClick(&f.Image(), Qt::Key_L);
        QCOMPARE(focusedChild(), 0);
        QVERIFY(f.Reader->Reading());
        QTest::keyClick(&f.Image(), Qt::Key_L);
        QCOMPARE(focusedChild(), 1);
        // I, J, K and L go up, left, down and right: K from cell 1 adds a row of three and lands
        // on 4.
        QTest::keyClick(&f.Image(), Qt::Key_K);
        QCOMPARE(focusedChild(), 4);
        QTest::keyClick(&f.Image(), Qt::Key_I);
        QTest::keyClick(&f.Image(), Qt::Key_I); // stays on the top row
        QCOMPARE(focusedChild(), 1);
        QTest::keyClick(&f.Image(), Qt::Key_J);
        QCOMPARE(focusedChild(), 0);
        QCOMPARE(f.Puzzle().Session().Board(), before);
        QAccessibleInterface* focused = f.Table()->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("1, in place"));
        // The mark stands on the focused cell while the focus is in use.
        QWidget* mark = f.Image().findChild<QWidget*>(QStringLiteral("readingFocusMark"));
        QVERIFY(mark && mark->isVisible());
        QCOMPARE(mark->geometry(),
                 QRect(0, 0, f.Puzzle().View().Geometry().TileWidth, f.Puzzle().View().Geometry().TileHeight));
        // What is told lands on the focused cell.
        QTest::keyClick(&f.Image(), Qt::Key_G);
        // The same cell object is asked as before: with the focus in use, the answer goes to the
        // cell and not to the table.
        QCOMPARE(focused->text(QAccessible::Description),
                 QStringLiteral("Gap in row 3, column 3, above it: 8, left of it: 5."));
        QTest::keyClick(&f.Image(), Qt::Key_T);
        QCOMPARE(focused->text(QAccessible::Description), QStringLiteral("Time: 00:00, moves: 0."));
        QTest::keyClick(&f.Image(), Qt::Key_Escape);
        QVERIFY(!f.Reader->Reading());
        QCOMPARE(focusedChild(), -1); // the board itself
        QVERIFY(!mark->isVisible());
        QCOMPARE(f.Puzzle().Session().Board(), before);
    }

    void keysWithCtrlOrAltAreLeftAlone()
    {
        TReaderFixture f;
        QTest::keyClick(&f.Image(), Qt::Key_L, Qt::ControlModifier);
        QTest::keyClick(&f.Image(), Qt::Key_G, Qt::AltModifier);
        QVERIFY(!f.Reader->Reading());
        QVERIFY(f.Descriptions().isEmpty());
    }

    void theCellsFollowANewGrid()
    {
        TReaderFixture f;
        QCOMPARE(f.Table()->childCount(), 9);
        // Emptied so that a reset found below can only come from the change of grid.
        f.Events.clear();
        f.Puzzle().SetOptions(3, 1, 0, 2, true, true); // 4 x 2
        QCOMPARE(f.Table()->tableInterface()->columnCount(), 4);
        QCOMPARE(f.Table()->tableInterface()->rowCount(), 2);
        QCOMPARE(f.Table()->childCount(), 8);
        bool reset = false;
        for (const TToldEvent& event : f.Events)
            reset = reset || event.Type == QAccessible::TableModelChanged;
        QVERIFY(reset);
        // The cell the smaller board has no more is gone; another took its place.
        QVERIFY(f.Table()->child(7));
        QVERIFY(!f.Table()->child(8));
    }
};

QTEST_MAIN(TestBoardReader)
#include "test_board_reader.moc"
