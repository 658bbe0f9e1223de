/*
 * Runs the puzzle's main window as a user would and checks what can be seen of it: the overlay
 * text, the menu items, the image size, the error boxes and the settings file. A test builds its
 * own fixture, first puts pictures and settings on disk, then calls Start, because the window
 * picks its picture and options at that point. After that it sends keys, clicks, menu triggers or
 * drops and reads the results back through the fixture. Tests about saved settings call Stop
 * before they read the file. Slots ending in _data fill the table of rows for the slot of the same
 * name, which Qt Test runs once per row.
 */
#include "MainWindowFixture.h"
#include "app/Puzzle.h"
#include "app/StatusOverlay.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/ImageControl.h"
#include "platform/widgets/SystemColors.h"
#include "settings/Settings.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The caption as one string. Its two lines are separated by a carriage return, so expected texts
// contain \r and not \n.
QString Overlay(TMainWindowFixture& f)
{
    return f.Overlay().Caption();
}

} // namespace

// Qt Test calls the private slots one after another on a single object. The class has no fields,
// so tests share nothing through it; the fixture in each slot is built and destroyed with that
// slot.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void firstStartOpensTheFirstPictureOfTheFolder()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("b.bmp"));
        // Added second but expected to open first, so the choice follows the sorted list and not
        // the order in which the files were made.
        f.AddPicture(QStringLiteral("A.bmp"));
        f.Start();
        QVERIFY(f.Boxes().Boxes().empty());
        // The working folder's picture, remembered by where it is.
        QCOMPARE(f.Settings().PicturePath, f.PictureFolder());
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("A.bmp"));
        QVERIFY(f.Window().Puzzle().Session().Playing());
        // At 100% the image is exactly as wide as the picture, so 160 is also the width AddPicture
        // uses when none is given. Later tests pass other widths to tell pictures apart.
        QCOMPARE(f.Image().Width(), 160);
        QCOMPARE(f.Window().pos(), QPoint(100, 100));
        QVERIFY(f.Item("miZoom100").isChecked());
        QVERIFY(f.Window().findChild<QTimer*>(QStringLiteral("tmrTimePlayed"))->isActive());
        QCOMPARE(Overlay(f), QStringLiteral("Time: 00:00\rMoves: 0"));
    }

    void firstStartWithoutPicturesSaysSoOnce()
    {
        TMainWindowFixture f;
        f.Start();
        // The whole list of error texts is compared, so a second box with the same message would
        // fail here too.
        QCOMPARE(f.Boxes().ErrorTexts(), QStringList{"Please specify a picture filename to load."});
        QCOMPARE(f.Boxes().Boxes().front().Caption, QStringLiteral("Tessivo2"));
        QVERIFY(!f.Window().Puzzle().Session().Playing());
        QCOMPARE(f.Image().Width(), 162);
        QVERIFY(!f.Window().findChild<QTimer*>(QStringLiteral("tmrTimePlayed"))->isActive());
        QVERIFY(!f.Item("miNextPicture").isEnabled());
    }

    void theStoredSettingsAreApplied()
    {
        TMainWindowFixture f;
        const QString picture = f.AddPicture(QStringLiteral("stored.bmp"), 200, 100);
        f.AddPicture(QStringLiteral("other.bmp"));
        // The file holds one full path, which the program splits into PicturePath and PictureFile.
        // All stored values differ from those a first start gives (100%, position 100,100, a 4 by
        // 4 board), so a setting that is not read shows up.
        f.WriteSettings("[picture]\nfilename=" + picture.toUtf8()
                        + "\nzoomfactor=200\n[puzzle]\nxgrid=5\nygrid=3\n"
                          "[options]\nshowtime=no\n[form]\nxpos=300\nypos=250\n");
        f.Start();
        QCOMPARE(f.Settings().PicturePath, f.PictureFolder());
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("stored.bmp"));
        QCOMPARE(f.Window().pos(), QPoint(300, 250));
        QVERIFY(f.Item("miZoom200").isChecked());
        // The picture is 200 pixels wide, and at 200% that makes 400.
        QCOMPARE(f.Image().Width(), 400);
        // MaxCol and MaxRow are the highest indexes counted from zero, so a grid of 5 by 3 gives 4
        // and 2.
        QCOMPARE(f.Window().Puzzle().Session().Board().MaxCol(), quint8(4));
        QCOMPARE(f.Window().Puzzle().Session().Board().MaxRow(), quint8(2));
        // showmoves is absent from the file and the moves are still shown, so a missing key means
        // yes.
        QCOMPARE(Overlay(f), QStringLiteral("Moves: 0"));
        QCOMPARE(f.Window().PictureList(), (QStringList{"other.bmp", "stored.bmp"}));
        QVERIFY(f.Item("miNextPicture").isEnabled());
    }

    void theCommandLinePictureReplacesTheStoredOne()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("stored.bmp"));
        QDir(f.ProgramFolder()).mkdir(QStringLiteral("elsewhere"));
        // The blank inside the file name matters: trimming the argument must not touch it.
        const QString named = f.ProgramFolder() + QStringLiteral("/elsewhere/my picture.bmp");
        QVERIFY(WriteBmp24(named, PatternImage(120, 120)));
        // PictureFolder() already ends in a slash, so a file name can be appended directly.
        f.WriteSettings("[picture]\nfilename=" + f.PictureFolder().toUtf8() + "stored.bmp\n");
        // Blanks before the name and a blank and tab after it are stripped. The second argument
        // names a file that does not exist, and the absence of any box shows that it is not even
        // tried.
        f.Start({QStringLiteral("  ") + named + QStringLiteral(" \t"), QStringLiteral("ignored.bmp")});
        QVERIFY(f.Boxes().Boxes().empty());
        QCOMPARE(f.Settings().PicturePath, f.ProgramFolder() + QStringLiteral("/elsewhere/"));
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("my picture.bmp"));
        // The list comes from the folder of the picture on the command line, not from the working
        // folder, which holds stored.bmp.
        QCOMPARE(f.Window().PictureList(), QStringList{"my picture.bmp"});
        QCOMPARE(f.Image().Width(), 120);
    }

    void aPictureThatFailsStaysCurrentAndIsStored()
    {
        TMainWindowFixture f;
        // At startup a picture that cannot be opened is still taken over as the current one.
        // Stepping through the list behaves differently: there the former picture stays current.
        f.Start({f.PictureFolder() + QStringLiteral("missing.bmp")});
        QCOMPARE(f.Boxes().ErrorTexts(),
                 QStringList{QStringLiteral("Cannot open file %1missing.bmp.").arg(f.PictureFolder())});
        // The settings must have been written before the file is read back, so the program is
        // stopped first.
        f.Stop();
        QVERIFY(ReadWholeFile(f.SettingsPath()).contains("filename=" + f.PictureFolder().toUtf8() + "missing.bmp"));
    }

    // A row gives a key, its modifiers and the cell where the blank ends up, as (column, row). The
    // blank goes against the arrow: Down slides the tile at (3, 2) into (3, 3), which leaves the
    // blank at (3, 2).
    void directionKeysMoveTheRightTile_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("blank");
        // From the blank's home at (3, 3), only tiles above or left of it move.
        QTest::newRow("down arrow") << int(Qt::Key_Down) << 0 << QPoint(3, 2);
        QTest::newRow("right arrow") << int(Qt::Key_Right) << 0 << QPoint(2, 3);
        QTest::newRow("keypad 2") << int(Qt::Key_2) << int(Qt::KeypadModifier) << QPoint(3, 2);
        QTest::newRow("keypad 6") << int(Qt::Key_6) << int(Qt::KeypadModifier) << QPoint(2, 3);
        QTest::newRow("keypad down, Num Lock off") << int(Qt::Key_Down) << int(Qt::KeypadModifier) << QPoint(3, 2);
        QTest::newRow("up arrow at the edge") << int(Qt::Key_Up) << 0 << QPoint(3, 3);
        QTest::newRow("keypad 8 at the edge") << int(Qt::Key_8) << int(Qt::KeypadModifier) << QPoint(3, 3);
        // The same key code as keypad 2 but without the keypad modifier. Digits steer the tiles
        // only when they come from the keypad.
        QTest::newRow("digit 2 of the main keyboard") << int(Qt::Key_2) << 0 << QPoint(3, 3);
        QTest::newRow("a letter") << int(Qt::Key_A) << 0 << QPoint(3, 3);
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << QPoint(3, 3);
    }
    void directionKeysMoveTheRightTile()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPoint, blank);
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.Start();
        // The fraction is dropped for display, so 42.5 seconds read 00:42. The changed time proves
        // a refresh even for the keys that move nothing.
        f.SetSeconds(42.5);
        QTest::keyClick(&f.Window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.Blank(), blank);
        // A row presses one key, so a blank still at home means no move and any other place means
        // exactly one.
        const int moves = blank == QPoint(3, 3) ? 0 : 1;
        QCOMPARE(f.Window().Puzzle().Session().Moves(), moves);
        // Every key refreshes the overlay while it shows the moves.
        QCOMPARE(Overlay(f), QStringLiteral("Time: 00:42\rMoves: %1").arg(moves));
    }

    void keysDoNotRefreshWhenMovesAreHidden()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.WriteSettings("[options]\nshowmoves=no\n");
        f.Start();
        // A refresh after the key would show 00:30. The text still reading 00:00 proves that none
        // took place, although the move itself was counted.
        f.SetSeconds(30.5);
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 1);
        // The carriage return after the time stays even when no moves line follows it.
        QCOMPARE(Overlay(f), QStringLiteral("Time: 00:00\r"));
    }

    void aClickSlidesTheRunOfTiles()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 200, 200);
        f.Start();
        // The blank starts at (3, 3). A click on (3, 0) slides the tiles of rows 0 to 2 down by
        // one, and each shifted tile counts as a move, which gives 3.
        f.ClickCell(3, 0);
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 3);
        QCOMPARE(f.Blank(), QPoint(3, 0));
        QCOMPARE(Overlay(f), QStringLiteral("Time: 00:00\rMoves: 3"));
        // A click on a status label acts where the pointer was last over the image.
        f.ClickCell(0, 0);
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 6);
        // The blank has gone from (3, 0) to (0, 0) and now goes to (0, 3), three more tiles each
        // time, so the count reaches 9.
        f.ClickCell(0, 3);
        QCOMPARE(f.Blank(), QPoint(0, 3));
        // The pointer was last over (0, 3), which is now the blank's own cell. The click therefore
        // moves nothing, and the count stays at 9.
        QTest::mouseClick(&f.Overlay(), Qt::LeftButton);
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 9);
        QCOMPARE(f.Blank(), QPoint(0, 3));
    }

    void zoomItemsCheckAndApply()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 160, 120);
        f.Start();
        // The position in this array equals the value of Settings().Zoom, 0 for 25% up to 4 for
        // 400%, and widths runs parallel to it. Both arrays rest on the picture being 160 wide: a
        // quarter is 40, four times is 640.
        const char* items[] = {"miZoom25", "miZoom50", "miZoom100", "miZoom200", "miZoom400"};
        const int widths[] = {40, 80, 160, 320, 640};
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        // The order makes every step a real change, beginning with the one away from the initial
        // 100%, and ends at 100% again.
        for (int zoom : {4, 0, 3, 1, 2}) {
            f.Item(items[zoom]).trigger();
            QCOMPARE(f.Settings().Zoom, quint8(zoom));
            QCOMPARE(f.Image().Width(), widths[zoom]);
            // The zoom items exclude one another, so the four others must have lost their check
            // mark.
            for (int other = 0; other < 5; ++other)
                QCOMPARE(f.Item(items[other]).isChecked(), other == zoom);
        }
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 1); // the game went on
        // The window follows the board image, or the labels where they reach further.
        f.Item("miZoom25").trigger();
        // QRect::right() is the last column inside the rectangle, hence the 1 added to get a
        // width. At 25% the image is just 40 wide, so the labels decide.
        QCOMPARE(f.Window().centralWidget()->width(), f.Overlay().TextExtent().right() + 1);
        QVERIFY(f.Window().centralWidget()->width() > 40);
    }

    void aZoomTooLargeKeepsTheMenuAndTheSettings()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("wide.bmp"), 9000, 40);
        f.Start();
        // Moving to 50% first separates "keeps the previous zoom" from "falls back to 100%".
        f.Item("miZoom50").trigger();
        f.Item("miZoom400").trigger();
        // The size in the message is the picture times four: 9000 x 40 becomes 36000 x 160.
        QCOMPARE(f.Boxes().ErrorTexts(), QStringList{"The picture is too large to show at 400% (36000 x 160 pixels)"});
        QVERIFY(f.Item("miZoom50").isChecked());
        QVERIFY(!f.Item("miZoom400").isChecked());
        QCOMPARE(f.Settings().Zoom, quint8(1));
        // The image itself is also left as it was, 9000 at 50%.
        QCOMPARE(f.Image().Width(), 4500);
    }

    void theWindowIsAtLeast64PixelsWide()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 160, 120);
        // Both overlay lines are switched off so that the labels cannot widen the window. What
        // remains is the image, 160 at 25% or 40 pixels, and the lower limit of 64 takes over.
        f.WriteSettings("[picture]\nzoomfactor=25\n[options]\nshowtime=no\nshowmoves=no\n");
        f.Start();
        QCOMPARE(f.Image().Width(), 40);
        QCOMPARE(f.Window().centralWidget()->width(), 64);
    }

    void theOverlayShowsWhatTheSettingsAsk_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QString>("text");
        // 65.5 seconds read 01:05, and the two keys pressed in the test make two moves.
        QTest::newRow("time and moves") << QByteArray("showtime=yes\nshowmoves=yes") << "Time: 01:05\rMoves: 2";
        QTest::newRow("time only") << QByteArray("showtime=yes\nshowmoves=no") << "Time: 01:05\r";
        QTest::newRow("moves only") << QByteArray("showtime=no\nshowmoves=yes") << "Moves: 2";
        QTest::newRow("neither") << QByteArray("showtime=no\nshowmoves=no") << "";
    }
    void theOverlayShowsWhatTheSettingsAsk()
    {
        QFETCH(QByteArray, options);
        QFETCH(QString, text);
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.WriteSettings("[options]\n" + options + "\n");
        f.Start();
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        // From (3, 3) Down takes the blank to (3, 2) and Right takes it on to (2, 2), so both keys
        // count as moves.
        QTest::keyClick(&f.Window(), Qt::Key_Right);
        f.SetSeconds(65.5);
        // With the moves hidden a key does not refresh the overlay, so the new time would not
        // appear in the "time only" row. The zoom item refreshes even though 100% is already
        // selected.
        f.Item("miZoom100").trigger(); // an unconditional refresh
        QCOMPARE(f.Overlay().Caption(), text);
    }

    // The text is outlined as nine transparent labels would draw it: eight in
    // the window-text colour one pixel around a ninth in the window colour,
    // on top, the centre one at (4, 4).
    void theOverlayOutlinesTheText_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::newRow("time and moves") << QByteArray("showtime=yes\nshowmoves=yes");
        QTest::newRow("moves only") << QByteArray("showtime=no\nshowmoves=yes");
        QTest::newRow("neither") << QByteArray("showtime=no\nshowmoves=no");
    }
    // Grabs the window twice, once with the real overlay and once with nine ordinary labels in its
    // place, and compares the two images.
    void theOverlayOutlinesTheText()
    {
        QFETCH(QByteArray, options);
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.WriteSettings("[options]\n" + options + "\n");
        f.Start();
        QWidget& client = *f.Window().centralWidget();
        const QImage shown = client.grab().toImage();
        // The overlay breaks lines at \r, a QLabel with plain text at \n.
        const QString text = QString(f.Overlay().Caption()).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // The caption and the first image have been taken by now. The overlay has to disappear
        // before the second grab, or its text would be in both images and hide any difference.
        f.Overlay().hide();
        {
            // Row by row, the centre one last, so that it is painted on top.
            const QPoint offsets[] = {{3, 3}, {4, 3}, {5, 3}, {3, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}, {4, 4}};
            // The labels are children of the client widget but belong to this vector. It is
            // destroyed before the fixture, also when a failed check returns early, and a deleted
            // child removes itself from its parent, so nothing is deleted twice.
            std::vector<std::unique_ptr<QLabel>> labels;
            for (const QPoint& offset : offsets) {
                auto& label = labels.emplace_back(std::make_unique<QLabel>(&client));
                label->setTextFormat(Qt::PlainText);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                // Without margin and indent the text starts at the label's corner, so the label's
                // position is the text's position.
                label->setMargin(0);
                label->setIndent(0);
                // Labels overlap almost completely. An opaque background would cover the ones
                // painted earlier.
                label->setAttribute(Qt::WA_TranslucentBackground);
                QPalette colours = label->palette();
                colours.setColor(QPalette::WindowText,
                                 QColor::fromRgb(ColorToRGB(offset == QPoint(4, 4) ? clWindow : clWindowText)));
                label->setPalette(colours);
                label->setText(text);
                // The size depends on the text, so this must come after setText. The geometry is
                // used again below for the reach.
                label->adjustSize();
                label->move(offset);
                label->show();
            }
            const QImage expected = client.grab().toImage();
            QCOMPARE(FirstDifference(shown, expected), QString());
            // The window reaches as far as the labels do.
            QRect reach;
            // Uniting a null QRect with another gives the other one, so the first label starts the
            // union and no special case is needed.
            for (const auto& label : labels)
                reach |= label->geometry();
            QCOMPARE(f.Overlay().TextExtent(), reach);
        }
        f.Overlay().show();
    }

    void theTimerRefreshesTheTime()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.Start();
        auto* timer = f.Window().findChild<QTimer*>(QStringLiteral("tmrTimePlayed"));
        QCOMPARE(timer->interval(), 1000);
        // Nothing in the test asks for a refresh after this, so the new time has to come from a
        // timer tick. The wait of 3000 ms leaves room for more than one interval.
        f.SetSeconds(12.5);
        QTRY_COMPARE_WITH_TIMEOUT(Overlay(f), QStringLiteral("Time: 00:12\rMoves: 0"), 3000);
        // A new game restarts the puzzle's clock but not the timer.
        f.Item("miNewGame").trigger();
        // Checked without waiting: the new game itself refreshes the overlay, not the next tick.
        QCOMPARE(Overlay(f), QStringLiteral("Time: 00:00\rMoves: 0"));
        QVERIFY(timer->isActive());
    }

    void previousAndNextWrapAround()
    {
        TMainWindowFixture f;
        for (const char* name : {"c.bmp", "a.bmp", "B.bmp"})
            f.AddPicture(QLatin1String(name));
        f.Start();
        // B stands between a and c, so the sorting ignores case. By character code the capital
        // would come first.
        QCOMPARE(f.Window().PictureList(), (QStringList{"a.bmp", "B.bmp", "c.bmp"}));
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("a.bmp"));
        // The list has indexes 0 to 2. Previous from 0 wraps to 2, c.bmp, and Next from there
        // wraps back to 0.
        f.Item("miPreviousPicture").trigger();
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("c.bmp"));
        f.Item("miNextPicture").trigger();
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("a.bmp"));
        // Page Down and Page Up are the shortcuts of the Next and Previous items, so they must
        // take the same steps.
        QTest::keyClick(&f.Window(), Qt::Key_PageDown);
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("B.bmp"));
        QTest::keyClick(&f.Window(), Qt::Key_PageUp);
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("a.bmp"));
        QVERIFY(f.Boxes().Boxes().empty());
        QCOMPARE(f.Settings().PicturePath, f.PictureFolder());
    }

    void aSinglePictureDisablesPreviousAndNext()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("only.bmp"));
        f.Start();
        QVERIFY(!f.Item("miPreviousPicture").isEnabled());
        QVERIFY(!f.Item("miNextPicture").isEnabled());
        // Any refresh from here on would show 00:05.
        f.SetSeconds(5.5);
        QTest::keyClick(&f.Window(), Qt::Key_PageDown);
        QTest::keyClick(&f.Window(), Qt::Key_PageUp);
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("only.bmp"));
        // A disabled item's shortcut does nothing at all, not even a refresh.
        QCOMPARE(Overlay(f), QStringLiteral("Time: 00:00\rMoves: 0"));
    }

    void aPictureThatFailsIsSteppedPast()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        // The list goes by name alone, so this file gets into it and fails only when it is loaded.
        WriteWholeFile(f.PictureFolder() + QStringLiteral("b.bmp"), "not a bitmap");
        f.AddPicture(QStringLiteral("c.bmp"));
        f.Start();
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        f.Item("miNextPicture").trigger();
        QCOMPARE(f.Boxes().ErrorTexts(), QStringList{"Bitmap image is not valid."});
        // The game stays on a.bmp while the place in the list has already moved on to b.bmp. That
        // is why the next step reaches c.bmp instead of trying b.bmp again.
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("a.bmp"));
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 1); // the game went on
        // The error once; the next step goes on past it.
        f.Item("miNextPicture").trigger();
        QCOMPARE(f.Boxes().ErrorTexts().size(), 1);
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("c.bmp"));
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 0);
        // Back the other way, the same: once, then on to a.
        f.Item("miPreviousPicture").trigger();
        // The earlier failure is not remembered: coming from the other side, b.bmp is tried anew
        // and reports its error again.
        QCOMPARE(f.Boxes().ErrorTexts().size(), 2);
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("c.bmp"));
        f.Item("miPreviousPicture").trigger();
        QCOMPARE(f.Boxes().ErrorTexts().size(), 2);
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("a.bmp"));
    }

    void aPictureDeletedSinceTheListingIsSteppedPast()
    {
        TMainWindowFixture f;
        for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
            f.AddPicture(QLatin1String(name));
        f.Start({f.PictureFolder() + QStringLiteral("b.bmp")});
        // Removed after Start, so the list still has the name. The running game does not need the
        // file any more.
        QVERIFY(QFile::remove(f.PictureFolder() + QStringLiteral("b.bmp")));
        QTest::keyClick(&f.Window(), Qt::Key_PageDown);
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("c.bmp"));
        // Going back from c.bmp finds b.bmp gone: one error, and c.bmp stays current. The second
        // Page Up continues to a.bmp without another box.
        QTest::keyClick(&f.Window(), Qt::Key_PageUp);
        QCOMPARE(f.Boxes().ErrorTexts(),
                 QStringList{QStringLiteral("Cannot open file %1b.bmp.").arg(f.PictureFolder())});
        QTest::keyClick(&f.Window(), Qt::Key_PageUp);
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("a.bmp"));
        QCOMPARE(f.Boxes().ErrorTexts().size(), 1);
    }

    void whereAPictureIsRemembered_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("played"); // the picture's name in the folder
        QTest::addColumn<bool>("remembered");
        // The fixture's working folder is its picture folder.
        QTest::newRow("a relative name") << QStringList{"hills.bmp"} << "hills.bmp" << true;
        // The path is stored cleaned, without "./" and "sub/..". The test creates the folder sub
        // so that the path can be followed.
        QTest::newRow("a relative path") << QStringList{"./sub/../hills.bmp"} << "hills.bmp" << true;
        // The two dashes end the options, so a name that begins with a dash is taken as a picture.
        QTest::newRow("after --") << QStringList{"--", "-dash.bmp"} << "-dash.bmp" << true;
        // The settings file keeps a value on one line, so a name with a line break cannot be
        // written there. The picture is played, and the entry stored before remains.
        QTest::newRow("a line break") << QStringList{"new\nline.bmp"} << "new\nline.bmp" << false;
        QTest::newRow("a carriage return") << QStringList{"car\rriage.bmp"} << "car\rriage.bmp" << false;
    }

    void whereAPictureIsRemembered()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, played);
        QFETCH(bool, remembered);
        TMainWindowFixture f;
        QDir(f.PictureFolder()).mkdir(QStringLiteral("sub"));
        // 120 wide, unlike stored.bmp with its default width, so the image width tells which of
        // the two is being played.
        f.AddPicture(played, 120, 80);
        const QString stored = f.AddPicture(QStringLiteral("stored.bmp"));
        f.WriteSettings("[picture]\nfilename=" + stored.toUtf8() + "\n");
        f.Start(arguments);
        QVERIFY(f.Boxes().Boxes().empty());
        QCOMPARE(f.Image().Width(), 120);
        f.Stop();
        const QByteArray written = ReadWholeFile(f.SettingsPath());
        // The path is expected in the bytes the file system uses, hence encodeName. The line break
        // at the end rules out a longer name that merely starts the same way.
        const QByteArray line = "filename="
            + (remembered ? QFile::encodeName(f.PictureFolder() + played) : stored.toUtf8()) + "\n";
        QVERIFY2(written.contains(line), written.constData());
    }

    void theListTakesEveryNameEndingInAnExtension()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("upper.BMP"));
        f.AddPicture(QStringLiteral(".hidden.bmp"));
        WriteWholeFile(f.PictureFolder() + QStringLiteral("photo.JPEG"), "x");
        WriteWholeFile(f.PictureFolder() + QStringLiteral("photo.jpe"), "x");
        WriteWholeFile(f.PictureFolder() + QStringLiteral("notes.txt"), "x");
        WriteWholeFile(f.PictureFolder() + QStringLiteral("bmp"), "x");
        WriteWholeFile(f.PictureFolder() + QStringLiteral("photo.jpeg.txt"), "x");
        // Even a folder is listed if its name ends in an extension, since the kind of entry is not
        // looked at.
        QDir(f.PictureFolder()).mkdir(QStringLiteral("folder.jpg"));
        // Named explicitly because the first entry of this list need not be a loadable picture.
        f.Start({f.PictureFolder() + QStringLiteral("upper.BMP")});
        QStringList expected{".hidden.bmp", "folder.jpg", "photo.jpe", "photo.JPEG", "upper.BMP"};
        QStringList listed = f.Window().PictureList();
        QCOMPARE(listed.size(), expected.size());
        // The number of entries, the names and the last entry are checked. The order among the
        // others is left open.
        for (const QString& name : expected)
            QVERIFY2(listed.contains(name), qPrintable(name));
        QCOMPARE(listed.last(), QStringLiteral("upper.BMP"));
    }

    void theListIsRebuiltOnlyForAnotherFolder()
    {
        TMainWindowFixture f;
        const QString first = f.AddPicture(QStringLiteral("a.bmp"));
        f.Start({first});
        QCOMPARE(f.Window().PictureList().size(), 1);
        const QString second = f.AddPicture(QStringLiteral("b.bmp"));
        // Supplies the file the dialog returns, so it has to exist before the menu item is
        // triggered.
        TOpenDialogAnswer answer(second);
        f.Item("miOpen").trigger();
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("b.bmp"));
        QCOMPARE(f.Window().PictureList().size(), 1); // same folder: not rebuilt
        QVERIFY(!f.Item("miNextPicture").isEnabled());
        // The same folder reached through a link is another folder's text.
        QVERIFY(QFile::link(f.PictureFolder(), f.ProgramFolder() + QStringLiteral("/alias")));
        // Folders are compared as text and links are not resolved, so this path causes a new
        // listing, which now finds both a.bmp and b.bmp.
        const QString otherText = f.ProgramFolder() + QStringLiteral("/alias/a.bmp");
        TOpenDialogAnswer again(otherText);
        f.Item("miOpen").trigger();
        QCOMPARE(f.Window().PictureList().size(), 2);
        QVERIFY(f.Item("miNextPicture").isEnabled());
    }

    void theOpenDialogStartsInTheFolderAndRemembersTheName()
    {
        TMainWindowFixture f;
        const QString first = f.AddPicture(QStringLiteral("a.bmp"));
        f.Start({first});
        {
            // An empty name stands for a cancelled dialog. With parentheses instead of braces the
            // line would declare a function.
            TOpenDialogAnswer cancel{QString()};
            QTest::keyClick(&f.Window(), Qt::Key_O, Qt::ControlModifier);
            QCOMPARE(cancel.Shown(), 1);
            QCOMPARE(cancel.InitialDir(), f.PictureFolder());
            QCOMPARE(cancel.Filters(),
                     (QStringList{"All picture files (*.bmp *.jpg *.jpe *.jpeg)", "Bitmap files (*.bmp)",
                                  "JPEG files (*.jpg *.jpe *.jpeg)", "All files (*)"}));
        }
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("a.bmp"));
        const QString second = f.AddPicture(QStringLiteral("b.bmp"));
        {
            TOpenDialogAnswer choose(second);
            f.Item("miOpen").trigger();
        }
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("b.bmp"));
        TOpenDialogAnswer again{QString()};
        f.Item("miOpen").trigger();
        // The dialog offers the full path of the picture opened last, not just its name.
        QCOMPARE(again.OfferedName(), second);
    }

    void aDropOpensTheFirstLocalFile()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        const QString dropped = f.AddPicture(QStringLiteral("dropped.bmp"), 100, 100);
        const QString other = f.AddPicture(QStringLiteral("other.bmp"), 140, 100);
        f.Start();
        QVERIFY(f.Window().acceptDrops());
        QMimeData data;
        // The web address comes first and is passed over. Of the two local files the first is
        // opened, and the widths 100 and 140 tell them apart.
        data.setUrls({QUrl(QStringLiteral("https://example.org/x.bmp")), QUrl::fromLocalFile(dropped),
                      QUrl::fromLocalFile(other)});
        const QPoint at(20, 20);
        // The drag and drop events keep a pointer to the mime data, which therefore has to outlive
        // both.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.Window(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&f.Window(), &drop);
        QVERIFY(drop.isAccepted());
        // Waits in the event loop, so the picture may also be opened after the drop event has been
        // handled.
        QTRY_COMPARE(f.Settings().PictureFile, QStringLiteral("dropped.bmp"));
        QCOMPARE(f.Image().Width(), 100);
    }

    void theIconFollowsTheFirstPaint()
    {
        // Rendering the icon waits until the board is on the screen, and
        // then the window has it.
        QApplication::setWindowIcon(QIcon());
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.Start();
        // A window without an icon of its own reports the application's. That one is cleared
        // above, before the window exists, so that an icon left by an earlier test cannot satisfy
        // this check.
        QTRY_VERIFY(!f.Window().windowIcon().pixmap(16).isNull());
    }

    void theGameStartsOnlyAtTheFirstShowing()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.Start();
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        // Restoring and showing the window again must not deal a new game, which would set the
        // moves back to 0.
        f.Window().showMinimized();
        f.Window().showNormal();
        f.Window().hide();
        f.Window().show();
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 1);
    }

    void settingsTakenWithOkApplyAtOnce()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 200, 150);
        f.Start();
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        // The answer is set up before the menu item is triggered: a modal dialog holds trigger()
        // until it is closed, so the function has to run while the dialog is open.
        AnswerModal([](QWidget* dialog) {
            auto* columns = dialog->findChild<QLineEdit*>(QStringLiteral("edtXGrid"));
            columns->setText(QStringLiteral("6"));
            dialog->findChild<QCheckBox*>(QStringLiteral("chkShowMoves"))->setChecked(false);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        f.Item("miSettings").trigger();
        QCOMPARE(f.Settings().XGrid, quint8(6));
        QCOMPARE(f.Window().Puzzle().Session().Board().MaxCol(), quint8(5)); // a new deal at once
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 0);
        QCOMPARE(Overlay(f), QStringLiteral("Time: 00:00\r"));
    }

    void okWithoutChangesAppliesAllTheSame()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 200, 150);
        // Both values lie outside what is used later: the grid width of 1 is kept in the settings
        // but played as 2, while the border of 80 becomes 50.
        f.WriteSettings("[puzzle]\nxgrid=1\n[options]\nbordersize=80\n");
        f.Start();
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 1);
        AnswerModal([](QWidget* dialog) {
            // Return in an edit field presses the dialog's default button, here OK, with no field
            // changed.
            QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("edtXGrid")), Qt::Key_Return);
        });
        f.Item("miSettings").trigger();
        // A width of 1 stays 1, and the puzzle, which plays it as 2, deals again.
        QCOMPARE(f.Settings().XGrid, quint8(1));
        QCOMPARE(f.Settings().BorderSize, quint8(50));
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 0);
        QCOMPARE(f.Window().Puzzle().View().BorderSize(), 50);
    }

    void cancelledSettingsAndTheAboutBoxLeaveTheGameAlone()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 200, 150);
        f.Start();
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        auto* timer = f.Window().findChild<QTimer*>(QStringLiteral("tmrTimePlayed"));
        AnswerModal([](QWidget* dialog) {
            // The edited field is discarded with Escape, so XGrid stays at its default of 4 and
            // the highest column at 3.
            dialog->findChild<QLineEdit*>(QStringLiteral("edtXGrid"))->setText(QStringLiteral("9"));
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        f.Item("miSettings").trigger();
        AnswerModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
        f.Item("miAbout").trigger();
        QCOMPARE(f.Settings().XGrid, quint8(4));
        QCOMPARE(f.Window().Puzzle().Session().Board().MaxCol(), quint8(3));
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 1);
        QVERIFY(timer->isActive());
        QVERIFY(f.Boxes().Boxes().empty());
    }

    void anErrorInAHandlerIsShownAndTheProgramGoesOn()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.Start();
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        // No such file is created, yet the message is about the extension, so the extension is
        // checked before the file is opened.
        TOpenDialogAnswer answer(f.PictureFolder() + QStringLiteral("picture.png"));
        f.Item("miOpen").trigger();
        QCOMPARE(f.Boxes().ErrorTexts(), QStringList{"Unknown picture file extension (.png)"});
        QCOMPARE(f.Boxes().Boxes().back().Caption, QStringLiteral("Tessivo2"));
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 1);
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("a.bmp"));
        // The blank is at (3, 2) after the first key, so Right has a tile to move. The window
        // still takes input after the error.
        QTest::keyClick(&f.Window(), Qt::Key_Right);
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 2);
    }

    void aSettingsFileThatCannotBeWrittenIsReportedAtTheEnd()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.Start();
        const QString nowhere = f.ProgramFolder() + QStringLiteral("/missing folder/tessivo2");
        // The settings file is the program path with .ini added. The path is switched after Start,
        // so reading at startup is unaffected and just the writing at the end fails, because the
        // folder does not exist.
        SetProgramFilePathForTesting(nowhere);
        f.Stop();
        QCOMPARE(f.Boxes().ErrorTexts(), QStringList{QStringLiteral("Unable to write to %1.ini.").arg(nowhere)});
    }

    void closingTheWindowWritesTheSettings()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.Start();
        f.Window().move(321, 123);
        f.Item("miZoom50").trigger();
        // Moving the window and changing the zoom write nothing yet. The settings reach the disk
        // when the program ends.
        QVERIFY(!QFile::exists(f.SettingsPath()));
        f.Item("miExit").trigger();
        f.Stop();
        const QByteArray written = ReadWholeFile(f.SettingsPath());
        QVERIFY(written.contains("filename=" + QFile::encodeName(f.PictureFolder()) + "a.bmp\n"));
        QVERIFY(written.contains("zoomfactor=50"));
        QVERIFY(written.contains("xpos=321"));
        QVERIFY(written.contains("ypos=123"));
    }
};

// Supplies main() with a QApplication and runs the slots. The moc output is included below because
// a class with Q_OBJECT defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
