/*
 * Checks the high visibility option on the board's pixels, then in the main window, along with the
 * menus' access keys and the zoom group. The pixel tests load a plain olive picture, so that
 * CellRect and NumberInk can find a tile and tell its number from its background. The window tests
 * go through Start() and Stop() to see what the settings file keeps from one run to the next.
 */
#include "MainWindowFixture.h"
#include "PuzzleFixture.h"
#include "app/Puzzle.h"
#include "app/StatusOverlay.h"
#include "platform/widgets/ImageControl.h"
#include "platform/widgets/SystemColors.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QtTest>

// The option for players who see poorly, and the menu a keyboard reaches.
namespace {

constexpr QRgb Olive = 0xff808000;

// In pixels of the board's bitmap, with the border included. Column comes before row.
QRect CellRect(const TPuzzle& puzzle, int col, int row)
{
    return QRect(puzzle.View().Geometry().BorderX + col * puzzle.View().Geometry().TileWidth,
                 puzzle.View().Geometry().BorderY + row * puzzle.View().Geometry().TileHeight,
                 puzzle.View().Geometry().TileWidth, puzzle.View().Geometry().TileHeight);
}

// The rectangle of a tile's pixels that are neither the picture nor its frame:
// its number's ink.
QRect NumberInk(const QImage& board, const QRect& cell)
{
    // Begins as a null rectangle, which the first pixel found replaces, and stays null when a tile
    // shows no number. Two pixels are skipped on each side for the frame: a 50-pixel cell at 0 is
    // searched from 2 to 47, as bottom() and right() are the last pixel within. It works only on a
    // picture of solid Olive.
    QRect box;
    for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y)
        for (int x = cell.left() + 2; x < cell.right() - 1; ++x)
            if (board.pixel(x, y) != Olive)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The access keys of a menu's items, in order.
QString AccessKeys(const QMenu& menu)
{
    QString keys;
    for (const QAction* item : menu.actions()) {
        const QString text = item->text();
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        // An item without an access key gives '-', which keeps the string in step with the menu.
        // Keys are made lower case so that F and f count as the same.
        if (!item->isSeparator())
            keys += at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QLatin1Char('-');
    }
    return keys;
}

} // namespace

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void theBoardTurnsBackPixelForPixel()
    {
        TPuzzleFixture f;
        f.Puzzle().SetOptions(2, 2, 0, 2, true, true);
        f.LoadPicture(SolidImage(150, 150, Olive));
        // Copied, as the option redraws the bitmap that is being compared.
        const QImage plain = f.Image().Bitmap().Image().copy();
        f.Puzzle().View().SetHighVisibility(true);
        const QImage clear = f.Image().Bitmap().Image().copy();
        QVERIFY(clear != plain);
        f.Puzzle().View().SetHighVisibility(false);
        QCOMPARE(f.Image().Bitmap().Image(), plain);
        // A slide made while it was off is drawn as ever.
        f.Puzzle().View().SetHighVisibility(true);
        f.Puzzle().View().SetHighVisibility(false);
        QVERIFY(f.Puzzle().Session().SlideTile(sdDown));
        // A second board that never had the option on serves as the model. The comparison rests on
        // both fixtures starting from the same deal and making the same slide.
        TPuzzleFixture g;
        g.Puzzle().SetOptions(2, 2, 0, 2, true, true);
        g.LoadPicture(SolidImage(150, 150, Olive));
        QVERIFY(g.Puzzle().Session().SlideTile(sdDown));
        QCOMPARE(f.Image().Bitmap().Image(), g.Image().Bitmap().Image());
    }

    void largeNumbersAndAnEdgedGap()
    {
        TPuzzleFixture f;
        f.Puzzle().SetOptions(2, 2, 0, 2, true, true);
        f.LoadPicture(SolidImage(150, 150, Olive));
        const QPoint blank = f.Blank();
        // Any other column in the gap's row holds a tile: column 1 when the gap is in column 0,
        // otherwise column 0.
        const int col = blank.x() == 0 ? 1 : 0;
        const QRect tile = CellRect(f.Puzzle(), col, blank.y());
        const QRect plainInk = NumberInk(f.Image().Bitmap().Image(), tile);
        f.Puzzle().View().SetHighVisibility(true);
        // Not copied, unlike the pictures above: the last check reads it after a slide and needs
        // the board as redrawn.
        const QImage& board = f.Image().Bitmap().Image();
        const QRect largeInk = NumberInk(board, tile);
        // At least 1.7 times as high, in whole numbers: a plain number 8 pixels high asks for 8 *
        // 17 / 10 = 13.
        QVERIFY2(largeInk.height() >= plainInk.height() * 17 / 10,
                 qPrintable(QStringLiteral("%1 against %2").arg(largeInk.height()).arg(plainInk.height())));
        QVERIFY(tile.contains(largeInk));
        // The gap: white outside, black within, the window's text colour inside.
        const QRect gap = CellRect(f.Puzzle(), blank.x(), blank.y());
        // The white edge takes pixels 0 to 2 from each side. The third point below, two in from
        // the top right corner, is its innermost pixel, and an offset of 3 is the first black one.
        const int width = 3; // a 50-pixel cell
        for (const QPoint& p : {gap.topLeft(), gap.bottomRight(), gap.topRight() + QPoint(-width + 1, width - 1)})
            QCOMPARE(board.pixel(p), qRgb(255, 255, 255));
        QCOMPARE(board.pixel(gap.topLeft() + QPoint(width, width)), qRgb(0, 0, 0));
        QCOMPARE(board.pixel(gap.bottomRight() - QPoint(width, width)), qRgb(0, 0, 0));
        QCOMPARE(board.pixel(gap.center()), ColorToRGB(clWindowText));
        // The gap a slide leaves is edged too.
        const TDirection away = blank.y() > 0 ? sdDown : sdUp;
        QVERIFY(f.Puzzle().Session().SlideTile(away));
        const QPoint moved = f.Blank();
        QCOMPARE(board.pixel(CellRect(f.Puzzle(), moved.x(), moved.y()).topLeft()), qRgb(255, 255, 255));
    }

    void theOptionIsAGameItemOffByDefault()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.Start();
        QAction& item = f.Item("miContrast");
        QVERIFY(item.isCheckable() && !item.isChecked());
        QVERIFY(!f.Window().Puzzle().View().HighVisibility());
        QVERIFY(!f.Overlay().HighVisibility());
        f.Stop();
        // The file is read after Stop(), and an option left at its default has no line in it.
        // Turned off again at the end, the line goes away and does not become "no".
        QVERIFY(!ReadWholeFile(f.SettingsPath()).contains("contrast="));
        f.Start();
        f.Item("miContrast").trigger();
        QVERIFY(f.Window().Puzzle().View().HighVisibility());
        QVERIFY(f.Overlay().HighVisibility());
        // The status on a solid ground of the window's colour.
        const QImage status = f.Overlay().grab().toImage();
        QCOMPARE(status.pixel(0, 0), ColorToRGB(clWindow));
        QCOMPARE(status.pixel(status.width() - 1, status.height() - 1), ColorToRGB(clWindow));
        f.Stop();
        QVERIFY(ReadWholeFile(f.SettingsPath()).contains("contrast=yes\n"));
        f.Start();
        QVERIFY(f.Item("miContrast").isChecked());
        QVERIFY(f.Window().Puzzle().View().HighVisibility());
        f.Item("miContrast").trigger();
        f.Stop();
        QVERIFY(!ReadWholeFile(f.SettingsPath()).contains("contrast="));
    }

    void everyMenuItemHasAnAccessKeyOfItsOwn()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.Start();
        // Each menu is judged by itself, so two menus may use the same key.
        for (const char* name : {"miGame", "miZoom", "miHelp"}) {
            const QMenu* menu = f.Window().findChild<QMenu*>(QLatin1String(name));
            QVERIFY(menu);
            const QString keys = AccessKeys(*menu);
            QVERIFY2(!keys.contains(QLatin1Char('-')), qPrintable(name + QStringLiteral(": ") + keys));
            for (const QChar key : keys)
                QVERIFY2(keys.count(key) == 1, qPrintable(name + QStringLiteral(": ") + keys));
        }
        // Six keys for the six zoom items, in the order of the menu.
        QCOMPARE(AccessKeys(*f.Window().findChild<QMenu*>(QStringLiteral("miZoom"))), QStringLiteral("25104f"));
    }

    void theZoomLevelsAreOneGroup()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"));
        f.Start();
        QActionGroup* group = f.Item("miZoom100").actionGroup();
        QVERIFY(group);
        QVERIFY(group->isExclusive());
        QCOMPARE(group->actions().size(), 6);
        QCOMPARE(f.Item("miZoomFit").actionGroup(), group);
        QCOMPARE(group->checkedAction(), &f.Item("miZoom100"));
        f.Item("miZoom50").trigger();
        QCOMPARE(group->checkedAction(), &f.Item("miZoom50"));
        // The item already checked, chosen again, stays checked.
        f.Item("miZoom50").trigger();
        QVERIFY(f.Item("miZoom50").isChecked());
        f.Item("miZoomFit").trigger();
        QCOMPARE(group->checkedAction(), &f.Item("miZoomFit"));
    }
};

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"
