// The size a picture is fitted to, without a display.
#include "core/Fit.h"

#include <QtTest>

// Lets a TSize be stored in a QVariant, which is how QTest passes table columns to QFETCH. It must
// stand outside any namespace and before the first use of the type in a column.
Q_DECLARE_METATYPE(TSize)

class TestFit : public QObject {
    Q_OBJECT
private slots:
    void fittedSizes_data()
    {
        QTest::addColumn<TSize>("picture");
        QTest::addColumn<TSize>("screen");
        QTest::addColumn<int>("frameSide");
        QTest::addColumn<int>("frameTop");
        QTest::addColumn<int>("menu");
        QTest::addColumn<TSize>("board");
        // A 1366 x 768 laptop, a title bar of 24, sides of 4, a menu of 22:
        // the board has 1358 x 718.
        const TSize laptop{1366, 768};
        // The height decides: 718 * 4032 / 3024 = 957.3, and the fraction is dropped. The portrait
        // row shows that it is not rounded to nearest, as 538.5 becomes 538 and, further down,
        // 169.75 becomes 169.
        QTest::newRow("12 MP photo") << TSize{4032, 3024} << laptop << 4 << 24 << 22 << TSize{957, 718};
        QTest::newRow("portrait photo") << TSize{3024, 4032} << laptop << 4 << 24 << 22 << TSize{538, 718};
        QTest::newRow("wallpaper, wider than the room")
            << TSize{2560, 1600} << laptop << 4 << 24 << 22 << TSize{1148, 718};
        QTest::newRow("panorama, width decides") << TSize{8000, 1000} << laptop << 4 << 24 << 22 << TSize{1358, 169};
        // A picture that already fits keeps its size; fitting never enlarges it.
        QTest::newRow("smaller than the screen stays") << TSize{800, 600} << laptop << 4 << 24 << 22 << TSize{800, 600};
        QTest::newRow("exactly the room stays") << TSize{1358, 718} << laptop << 4 << 24 << 22 << TSize{1358, 718};
        QTest::newRow("one pixel too tall") << TSize{1358, 719} << laptop << 4 << 24 << 22 << TSize{1356, 718};
        QTest::newRow("no window manager")
            << TSize{4000, 3000} << TSize{1920, 1080} << 0 << 0 << 20 << TSize{1413, 1060};
        QTest::newRow("a thin line stays a pixel high") << TSize{60000, 2} << laptop << 4 << 24 << 22 << TSize{1358, 1};
        // The chrome takes 24 + 4 + 22 = 50 of a height of 20, so no room is left; the result is
        // still one pixel each way and not zero or negative.
        QTest::newRow("a screen smaller than the chrome")
            << TSize{500, 500} << TSize{20, 20} << 4 << 24 << 22 << TSize{1, 1};
    }
    void fittedSizes()
    {
        QFETCH(TSize, picture);
        QFETCH(TSize, screen);
        QFETCH(int, frameSide);
        QFETCH(int, frameTop);
        QFETCH(int, menu);
        QFETCH(TSize, board);
        // The side width serves for three edges of the frame and only the top has its own: 768 -
        // 24 - 4 - 22 = 718 counts a bottom edge of 4.
        const TWindowChrome chrome{frameSide, frameTop, frameSide, frameSide, menu};
        const TSize fitted = FittedBoardSize(picture, BoardRoom(screen, chrome));
        QCOMPARE(fitted.Width, board.Width);
        QCOMPARE(fitted.Height, board.Height);
        // The picture's aspect, to within the pixel the rounding may cost.
        const double exactHeight = double(fitted.Width) * picture.Height / picture.Width;
        const double exactWidth = double(fitted.Height) * picture.Width / picture.Height;
        // One match is enough, because a pixel lost on the short side weighs more on the long one:
        // for 1358 x 169 the exact height is 169.75, but the exact width is 1352, six off. A
        // height of 1 is excused, since a thin line is raised to it.
        QVERIFY(qAbs(fitted.Height - exactHeight) < 1 || qAbs(fitted.Width - exactWidth) < 1 || fitted.Height == 1);
    }
};

QTEST_GUILESS_MAIN(TestFit)
#include "test_fit.moc"
