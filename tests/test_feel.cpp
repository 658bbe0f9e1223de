// The feel of play on the real window: slides that glide when asked for, a
// peek at the finished picture, and help at F1.
#include "MainWindowFixture.h"

#include "app/HowToPlay.h"
#include "app/Puzzle.h"
#include "app/StatusOverlay.h"
#include "platform/widgets/ImageControl.h"
#include "platform/widgets/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QRandomGenerator>
#include <QTextBrowser>
#include <QtTest>

namespace {

QImage Shown(TMainWindowFixture& f)
{
    f.Image().repaint();
    return f.Image().grab().toImage();
}

// Waits until no tile travels any more.
bool Still(TMainWindowFixture& f)
{
    return QTest::qWaitFor([&f] { return !f.Window().Puzzle().View().Gliding(); }, 2000);
}

// The same keys, as fast as they come, on a window with and one without
// glides: the same board, count and picture in the end.
struct TPlayed {
    TBoard Board;
    int Moves = 0;
    QImage Picture;
};

TPlayed PlayKeys(bool animate, const std::vector<Qt::Key>& keys)
{
    TMainWindowFixture f;
    f.AddPicture(QStringLiteral("a.bmp"), 160, 120);
    f.WriteSettings(animate ? "[view]\nanimate=yes\n" : "");
    f.Start();
    for (const Qt::Key key : keys)
        QTest::keyClick(&f.Window(), key);
    f.ClickCell(0, 0);
    f.Item("miUndo").trigger();
    f.Item("miRestart").trigger();
    f.Item("miUndo").trigger();
    const int moves = f.Window().Puzzle().Session().Moves();
    if (!Still(f))
        QTest::qFail("the tiles never came to rest", __FILE__, __LINE__);
    return TPlayed{f.Window().Puzzle().Session().Board(), moves, Shown(f)};
}

} // namespace

class TestFeel : public QObject {
    Q_OBJECT
private slots:
    // Off by default, in the file only while on.
    void animateIsAnOptionOffByDefault()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.Start();
        QVERIFY(!f.Item("miAnimate").isChecked());
        QVERIFY(!f.Window().Puzzle().View().Animate());
        f.Stop();
        QVERIFY(!ReadWholeFile(f.SettingsPath()).contains("animate"));
        f.Start();
        f.Item("miAnimate").trigger();
        QVERIFY(f.Window().Puzzle().View().Animate());
        f.Stop();
        QVERIFY(ReadWholeFile(f.SettingsPath()).contains("[view]\nanimate=yes\n"));
        f.Start();
        QVERIFY(f.Item("miAnimate").isChecked());
        QVERIFY(f.Window().Puzzle().View().Animate());
        f.Item("miAnimate").trigger();
        f.Stop();
        QVERIFY(!ReadWholeFile(f.SettingsPath()).contains("animate"));
    }

    // Keys that come while tiles glide are played, in order, none lost: the
    // board, the count and the picture end as without glides.
    void keysDuringAGlideAreAllPlayed()
    {
        std::vector<Qt::Key> keys;
        QRandomGenerator random(5);
        const Qt::Key arrows[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
        for (int i = 0; i < 60; ++i)
            keys.push_back(arrows[random.bounded(4)]);
        const TPlayed plain = PlayKeys(false, keys);
        const TPlayed glided = PlayKeys(true, keys);
        QVERIFY(glided.Board == plain.Board);
        QCOMPARE(glided.Moves, plain.Moves);
        QCOMPARE(glided.Picture, plain.Picture);
    }

    // The congratulation comes after the last tile has arrived, over the
    // whole picture.
    void theEndComesAfterTheLastGlide()
    {
        TMainWindowFixture f;
        f.SetSeed(20261216); // a 2 x 2 deal that needs solving
        f.AddPicture(QStringLiteral("a.bmp"), 100, 100);
        f.WriteSettings("[puzzle]\nxgrid=2\nygrid=2\n[view]\nanimate=yes\n");
        f.Start();
        const QImage whole = f.Window().Puzzle().View().Picture().Image().copy();
        bool gliding = true;
        QImage atTheEnd;
        SetMessageBoxHookForTesting([&](TMessageKind, const QString&, const QString&) {
            gliding = f.Window().Puzzle().View().Gliding();
            atTheEnd = Shown(f);
        });
        f.PlayRoundTheLoop();
        QVERIFY(!f.Window().Puzzle().Session().Playing());
        QTRY_VERIFY(!atTheEnd.isNull());
        SetMessageBoxHookForTesting({});
        QVERIFY(!gliding);
        QCOMPARE(atTheEnd.convertToFormat(QImage::Format_RGB32), whole.convertToFormat(QImage::Format_RGB32));
    }

    // The congratulation opens once the slide that completed the game is
    // over, never inside it: input then cannot reach a game still sliding.
    void theEndIsToldOnceTheLastSlideIsOver()
    {
        TMainWindowFixture f;
        f.SetSeed(20261216); // a 2 x 2 deal that needs solving
        f.AddPicture(QStringLiteral("a.bmp"), 100, 100);
        f.WriteSettings("[puzzle]\nxgrid=2\nygrid=2\n");
        f.Start();
        bool sliding = false;
        int boxes = 0;
        bool openedWhileSliding = false;
        SetMessageBoxHookForTesting([&](TMessageKind, const QString&, const QString&) {
            ++boxes;
            openedWhileSliding = openedWhileSliding || sliding;
        });
        sliding = true;
        f.PlayRoundTheLoop();
        sliding = false;
        QVERIFY(!f.Window().Puzzle().Session().Playing());
        QTRY_COMPARE(boxes, 1);
        SetMessageBoxHookForTesting({});
        QVERIFY(!openedWhileSliding);
    }

    // Space held shows the whole picture; let go, the board is back exactly.
    // A peek is no move, and the time goes on.
    void aPeekShowsThePictureAndChangesNothing()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 160, 120);
        f.Start();
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        const QImage board = Shown(f);
        const QImage whole = f.Window().Puzzle().View().Picture().Image().convertToFormat(QImage::Format_RGB32);
        QTest::keyPress(&f.Window(), Qt::Key_Space);
        QCOMPARE(Shown(f).convertToFormat(QImage::Format_RGB32), whole);
        f.SetSeconds(7.5);
        QTest::keyRelease(&f.Window(), Qt::Key_Space);
        QCOMPARE(Shown(f), board);
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 1);
        f.Item("miZoom100").trigger(); // an unconditional refresh
        QCOMPARE(f.Overlay().Caption(), QStringLiteral("Time: 00:07\rMoves: 1"));

        // From the menu, until the next key, which does what it always does.
        f.Item("miPeek").trigger();
        QCOMPARE(Shown(f).convertToFormat(QImage::Format_RGB32), whole);
        QTest::keyClick(&f.Window(), Qt::Key_Up);
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 2);
        QVERIFY(!f.Window().Puzzle().View().Peeking());
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        QCOMPARE(Shown(f), board);
        // Or until the next click.
        f.Item("miPeek").trigger();
        QVERIFY(f.Window().Puzzle().View().Peeking());
        f.ClickCell(0, 0);
        QVERIFY(!f.Window().Puzzle().View().Peeking());
    }

    void helpAtF1ClosesWithEsc()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.Start();
        QTest::keyClick(&f.Window(), Qt::Key_F1);
        auto* help = f.Window().findChild<TfrmHowToPlay*>();
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        auto* text = help->findChild<QTextBrowser*>();
        QVERIFY(text->toPlainText().contains(QStringLiteral("Hint (H)")));
        // The gap is drawn in the palette's text colour, black or light: the
        // help names it by what it shows, not by a colour.
        const QString shown = text->toPlainText();
        QVERIFY(shown.contains(QStringLiteral("the gap is the one tile that shows no part of the picture")));
        QVERIFY(!shown.contains(QStringLiteral("black")));
        QVERIFY(text->toPlainText().contains(f.SettingsPath()));
        QVERIFY(text->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        // Asked for again, the same window comes back.
        f.Item("miHowToPlay").trigger();
        QVERIFY(help->isVisible());
        QCOMPARE(f.Window().findChildren<TfrmHowToPlay*>().size(), 1);
    }
};

QTEST_MAIN(TestFeel)
#include "test_feel.moc"
