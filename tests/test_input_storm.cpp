// A long random run of everything a player can do to the window: keys,
// clicks, menu commands, zoom and settings changes, good and bad pictures
// opened and dropped. After every event the game must still hold together.
// TESSIVO_STORM_EVENTS sets the length (tools/storm.sh runs a long one).
#include "MainWindowFixture.h"
#include "PuzzleFixture.h"
#include "app/Puzzle.h"
#include "app/StatusOverlay.h"
#include "platform/widgets/ImageControl.h"
#include "settings/Settings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSlider>
#include <QTimer>
#include <QtTest>

namespace {

// Draws random events from one seeded generator and carries them out on the fixture's window;
// Broken then inspects the result. The generator repeats its numbers for the same seed, so a
// failing run can be tried again. The fixture is held by reference and must outlive the storm.
class TStorm {
public:
    TStorm(TMainWindowFixture& f, quint32 seed) : F(f), Random(seed) {}

    void Event(int number);
    QString Broken() const;

    TMainWindowFixture& F;
    QRandomGenerator Random;
    QStringList Pictures; // good and bad ones, and missing ones
    QString LastEvent;

private:
    // The index is drawn from the list's size, so Pictures has to be filled before the first event
    // that opens or drops a file.
    QString AnyPicture() { return Pictures[Random.bounded(int(Pictures.size()))]; }
    QString AnyGridText();
};

// Mixes plain numbers with hex forms, values too large or too small, and texts that are no number.
// Whichever is typed, Broken later expects MaxCol and MaxRow between 1 and 14.
QString TStorm::AnyGridText()
{
    static const char* texts[] = {"2",   "3",  "4",  "7",   "15", "0",   "1", "16",
                                  "255", "-1", "$A", "0x3", " 5", "abc", "",  "9999999999"};
    return QLatin1String(texts[Random.bounded(int(std::size(texts)))]);
}

void TStorm::Event(int number)
{
    TfrmMain& w = F.Window();
    // The sixteen kinds are equally likely, and an action with several case labels comes up more
    // often. The arrow keys take 0 to 2, so 3 events in 16, about 75 of the default 400.
    const int kind = Random.bounded(16);
    LastEvent = QStringLiteral("event %1 kind %2").arg(number).arg(kind);
    switch (kind) {
    case 0:
    case 1:
    case 2: {
        static const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
        QTest::keyClick(&w, Qt::Key(keys[Random.bounded(4)]));
        break;
    }
    case 3: {
        static const int keys[] = {Qt::Key_8,      Qt::Key_2,        Qt::Key_4,     Qt::Key_6,
                                   Qt::Key_5,      Qt::Key_A,        Qt::Key_Shift, Qt::Key_F2,
                                   Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Escape};
        const int key = keys[Random.bounded(int(std::size(keys)))];
        QTest::keyClick(&w, Qt::Key(key), Random.bounded(2) ? Qt::KeypadModifier : Qt::NoModifier);
        break;
    }
    case 4:
    case 5: {
        TImage& image = F.Image();
        // The bounds come from the image's present size: a 90 wide image gives x from 0 to 89. The
        // floor of 1 keeps the range from being empty when the image has no extent, and the draw
        // is then 0.
        const QPoint at(Random.bounded(std::max(image.width(), 1)), Random.bounded(std::max(image.height(), 1)));
        QTest::mouseClick(&image, Qt::LeftButton, Qt::NoModifier, at);
        break;
    }
    case 6: QTest::mouseClick(&F.Overlay(), Qt::LeftButton); break;
    case 7: {
        static const char* items[] = {"miZoom25", "miZoom50", "miZoom100", "miZoom200", "miZoom400"};
        F.Item(items[Random.bounded(5)]).trigger();
        break;
    }
    case 8: {
        static const char* items[] = {"miNewGame", "miPreviousPicture", "miNextPicture"};
        F.Item(items[Random.bounded(3)]).trigger();
        break;
    }
    case 9: {
        // One answer in five is an empty string; the others are any entry of Pictures, so broken
        // and missing files are chosen here too.
        const QString answer = Random.bounded(5) == 0 ? QString() : AnyPicture();
        TOpenDialogAnswer dialog(answer);
        F.Item("miOpen").trigger();
        break;
    }
    case 10: {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(AnyPicture())});
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &drop);
        // Opening now rather than during a later event keeps Broken's verdict tied to the drop
        // that caused it.
        QCoreApplication::processEvents(); // the drop opens its file once it is over
        break;
    }
    case 11: {
        // The random values are drawn before the dialog appears and copied into the answer.
        // AnswerModal must come before trigger(), so that the answer is waiting when the dialog
        // opens.
        const QString columns = AnyGridText(), rows = AnyGridText();
        const int border = Random.bounded(60);
        const quint32 flags = Random.generate();
        AnswerModal([=](QWidget* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("edtXGrid"))->setText(columns);
            dialog->findChild<QLineEdit*>(QStringLiteral("edtYGrid"))->setText(rows);
            dialog->findChild<QSlider*>(QStringLiteral("tbBorderSize"))->setValue(border);
            const char* boxes[] = {"chkShowGrid", "chkShowNumbers", "chkShowTime", "chkShowMoves"};
            // Bit i of flags sets box i. Low bits 0101, for example, tick chkShowGrid and
            // chkShowTime and clear the other two.
            for (int i = 0; i < 4; ++i)
                dialog->findChild<QCheckBox*>(QLatin1String(boxes[i]))->setChecked(flags & (1u << i));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            // A text that is no number keeps the dialog open: give up then.
            if (dialog->isVisible())
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
        F.Item("miSettings").trigger();
        break;
    }
    case 12:
        AnswerModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
        F.Item("miAbout").trigger();
        break;
    // The wait runs the event loop for 3 ms, longer than the 2 ms to which theGameHoldsTogether
    // shortens the play timer.
    case 13:
        // Let the play timer tick, and a hint being sought arrive.
        QTest::qWait(3);
        break;
    case 14: {
        // Restart, undo, redo and hint, by their keys, whether offered or not.
        static const QKeySequence keys[] = {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_Z),
                                            QKeySequence(Qt::CTRL | Qt::Key_Y),
                                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::Key_H)};
        QTest::keySequence(&w, keys[Random.bounded(int(std::size(keys)))]);
        break;
    }
    case 15:
        if (Random.bounded(4) == 0) {
            AnswerModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
            F.Item("miBestTimes").trigger();
        } else {
            F.Item("miZoomFit").trigger();
        }
        break;
    }
}

// Empty while the game holds together, else what is wrong.
QString TStorm::Broken() const
{
    TfrmMain& w = F.Window();
    const TPuzzle& p = w.Puzzle();
    if (p.Session().Moves() < 0)
        return QStringLiteral("negative moves");
    if (p.Session().Board().MaxCol() < 1 || p.Session().Board().MaxCol() > 14 || p.Session().Board().MaxRow() < 1
        || p.Session().Board().MaxRow() > 14)
        return QStringLiteral("a board size out of bounds");
    if (p.Session().Playing() && !HoldsEveryTileOnce(p))
        return QStringLiteral("the board lost a tile");
    if (!p.View().Picture().Empty()) {
        // Zoom is an index into 25, 50, 100, 200 and 400 %, so the 2 passed with fit on means 100
        // %. An image that is Fitted() may be smaller than the size worked out here but not
        // larger; any other must match it exactly.
        qint32 width = 0, height = 0;
        // Fit to screen shows the picture at most at 100 %, smaller where it must.
        TBoardView::BoardImageSize(p.View().Picture().Width(), p.View().Picture().Height(),
                                   p.View().Fit().On ? 2 : p.View().Zoom(), width, height);
        const TImage& image = *w.findChild<TImage*>(QStringLiteral("imgMain"));
        if (p.View().Fitted() ? image.width() > width || image.height() > height
                              : image.width() != width || image.height() != height)
            return QStringLiteral("the board image is not the zoomed or fitted picture");
        if (w.centralWidget()->width() < image.width() || w.centralWidget()->height() < image.height())
            return QStringLiteral("the window is smaller than the board");
    }
    if (F.Settings().Zoom > 4 || p.View().Zoom() != F.Settings().Zoom)
        return QStringLiteral("the zoom in the settings is not the board's");
    // Checked one way only: fit may be on in the settings while the board is not fitted.
    if (p.View().Fitted() && !F.Settings().Fit)
        return QStringLiteral("the board is fitted with fit off");
    // The right item adds 1 and a wrong one 100, so only a sum of 1 means that the right item
    // alone is checked. None checked gives 0, the right one together with a wrong one 101. With
    // fit on the right item is index 5, else the zoom index.
    int checked = 0;
    static const char* items[] = {"miZoom25", "miZoom50", "miZoom100", "miZoom200", "miZoom400", "miZoomFit"};
    for (int i = 0; i < 6; ++i)
        if (w.findChild<QAction*>(QLatin1String(items[i]))->isChecked())
            checked += (F.Settings().Fit ? i == 5 : i == F.Settings().Zoom) ? 1 : 100;
    if (checked != 1)
        return QStringLiteral("the zoom menu does not check the zoom");
    const auto enabled = [&w](const char* item) { return w.findChild<QAction*>(QLatin1String(item))->isEnabled(); };
    if (enabled("miUndo") != p.Session().CanUndo() || enabled("miRedo") != p.Session().CanRedo()
        || enabled("miHint") != p.Session().Playing() || enabled("miRestart") != p.Session().CanRestart())
        return QStringLiteral("the play aids are offered other than the game allows");
    const bool several = w.PictureList().size() > 1;
    if (w.findChild<QAction*>(QStringLiteral("miNextPicture"))->isEnabled() != several)
        return QStringLiteral("Next is enabled for a list of %1").arg(w.PictureList().size());
    const QString caption = F.Overlay().Caption();
    // Either part may be absent, so an empty caption passes. The time keeps its \r even when no
    // moves follow, and the minutes have at least two digits: "Time: 01:40\rMoves: 4" fits, "Time:
    // 1:40\r" does not.
    static const QRegularExpression form(QStringLiteral("^(Time: \\d\\d+:\\d\\d\\r)?(Moves: \\d+)?$"));
    if (!form.match(caption).hasMatch())
        return QStringLiteral("the overlay reads ") + caption;
    for (const TShownBox& box : F.Boxes().Boxes())
        if (box.Text.isEmpty())
            return QStringLiteral("a message box without a message");
    return QString();
}

} // namespace

class TestInputStorm : public QObject {
    Q_OBJECT
private slots:
    void theGameHoldsTogether()
    {
        TMainWindowFixture f;
        const QString a = f.AddPicture(QStringLiteral("a.bmp"), 90, 60);
        const QString b = f.AddPicture(QStringLiteral("b.BMP"), 45, 120);
        const QString big = f.AddPicture(QStringLiteral("wide.bmp"), 9000, 20);
        QVERIFY(WriteJpeg(f.PictureFolder() + QStringLiteral("c.jpg"), PatternImage(64, 48)));
        WriteWholeFile(f.PictureFolder() + QStringLiteral("broken.jpg"), "not a JPEG at all");
        // "BM" is the signature of a BMP file, so only what follows gives this one away.
        WriteWholeFile(f.PictureFolder() + QStringLiteral("broken.bmp"), "BM and nothing");
        QDir(f.PictureFolder()).mkdir(QStringLiteral("folder.jpe"));
        f.Start();
        auto* timer = f.Window().findChild<QTimer*>(QStringLiteral("tmrTimePlayed"));
        timer->setInterval(2);

        // TESSIVO_STORM_SEED replays a chosen seed; a value that is no number reads as 0 and is
        // used as seed 0.
        const quint32 seed = qEnvironmentVariableIsSet("TESSIVO_STORM_SEED")
            ? quint32(qEnvironmentVariableIntValue("TESSIVO_STORM_SEED"))
            : 20261215;
        TStorm storm(f, seed);
        // The last two names are never created here, so choosing them tries a missing file, once
        // with a suffix that is no picture's.
        storm.Pictures = {a,
                          b,
                          big,
                          f.PictureFolder() + QStringLiteral("c.jpg"),
                          f.PictureFolder() + QStringLiteral("broken.jpg"),
                          f.PictureFolder() + QStringLiteral("broken.bmp"),
                          f.PictureFolder() + QStringLiteral("folder.jpe"),
                          f.PictureFolder() + QStringLiteral("missing.jpg"),
                          f.PictureFolder() + QStringLiteral("notes.txt")};
        const int events = qEnvironmentVariableIntValue("TESSIVO_STORM_EVENTS") > 0
            ? qEnvironmentVariableIntValue("TESSIVO_STORM_EVENTS")
            : 400;
        int errors = 0, completed = 0, moves = 0, loads = 0;
        QString picture = f.Settings().PictureFile;
        for (int i = 0; i < events; ++i) {
            const int movesBefore = f.Window().Puzzle().Session().Moves();
            storm.Event(i);
            const QString broken = storm.Broken();
            QVERIFY2(broken.isEmpty(), qPrintable(storm.LastEvent + QStringLiteral(": ") + broken));
            // A fall in the count, as when a new deal starts again at 0, adds nothing: from 12 to
            // 0 gives 0, not -12.
            moves += std::max(0, f.Window().Puzzle().Session().Moves() - movesBefore);
            loads += f.Settings().PictureFile != picture;
            picture = f.Settings().PictureFile;
            for (const TShownBox& box : f.Boxes().Boxes())
                (box.Kind == TMessageKind::Error ? errors : completed) += 1;
            // Without this, the boxes of earlier events would be counted again and looked at again
            // by Broken.
            f.Boxes().Clear();
        }
        // Reached only when no event broke the game. The seed and the event count printed here are
        // what a replay needs.
        qInfo("%d events with seed %u, the game whole after each: %d slides, %d pictures changed, "
              "%d error boxes, %d games completed",
              events, seed, moves, loads, errors, completed);
    }
};

QTEST_MAIN(TestInputStorm)
#include "test_input_storm.moc"
