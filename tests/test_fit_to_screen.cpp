// Fit to screen on the real window: the board the picture scaled down to the
// screen, chosen by the menu or at a first start, followed across pictures
// and kept in the settings file only while it is on.
#include "MainWindowFixture.h"

#include "app/Puzzle.h"
#include "platform/widgets/ImageControl.h"
#include "settings/Settings.h"

#include <QAction>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>

namespace {

QSize Available(TMainWindowFixture& f)
{
    return f.Window().screen()->availableGeometry().size();
}

// A picture larger than the screen by a factor, with the screen's aspect
// turned a little, so that one side decides the fit.
QSize Large(TMainWindowFixture& f, double factor)
{
    return QSize(int(Available(f).width() * factor), int(Available(f).height() * factor * 1.2));
}

QSize Board(TMainWindowFixture& f)
{
    return QSize(f.Image().Width(), f.Image().Height());
}

// The board and the window around it fit in the screen's available area, and
// the board keeps the picture's aspect to within a pixel.
void VerifyFitted(TMainWindowFixture& f, const QSize& picture)
{
    const QSize board = Board(f);
    const QSize available = Available(f);
    QVERIFY(f.Window().Puzzle().View().Fitted());
    QVERIFY(board.width() < picture.width());
    QVERIFY2(board.height() + f.Window().menuBar()->height() <= available.height(),
             qPrintable(QStringLiteral("%1 high on a screen of %2").arg(board.height()).arg(available.height())));
    QVERIFY(board.width() <= available.width());
    QVERIFY(qAbs(board.width() - double(board.height()) * picture.width() / picture.height()) < 1.5);
    QVERIFY(f.Item("miZoomFit").isChecked());
    for (const char* item : {"miZoom25", "miZoom50", "miZoom100", "miZoom200", "miZoom400"})
        QVERIFY(!f.Item(item).isChecked());
}

QByteArray Unfitted(const QByteArray& file)
{
    return QByteArray(file).replace("\n[view]\nfit=yes\n", "");
}

} // namespace

class TestFitToScreen : public QObject {
    Q_OBJECT
private slots:
    void aFirstStartFitsAPictureTooLargeForTheScreen()
    {
        TMainWindowFixture f;
        f.Start(); // only to learn the screen
        const QSize picture = Large(f, 2);
        f.Stop();
        QFile::remove(f.SettingsPath());
        f.AddPicture(QStringLiteral("big.bmp"), picture.width(), picture.height());
        f.Start();
        VerifyFitted(f, picture);
        f.Stop();
        QVERIFY(ReadWholeFile(f.SettingsPath()).endsWith("\n[view]\nfit=yes\n"));
        // The next start is no first start: the file's fit rules.
        f.Start();
        VerifyFitted(f, picture);
    }

    void aFirstStartWithAPictureThatFitsIsAsAlways()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("small.bmp"), 300, 200);
        f.Start();
        QVERIFY(!f.Window().Puzzle().View().Fitted());
        QCOMPARE(Board(f), QSize(300, 200));
        QVERIFY(f.Item("miZoom100").isChecked());
        QVERIFY(!f.Item("miZoomFit").isChecked());
        f.Stop();
        QVERIFY(!ReadWholeFile(f.SettingsPath()).contains("[view]"));
    }

    void aSettingsFileWithoutFitKeepsTheZoom()
    {
        TMainWindowFixture f;
        f.WriteSettings("[picture]\nzoomfactor=50\n");
        f.Start();
        const QSize picture = Large(f, 3);
        f.Stop();
        f.AddPicture(QStringLiteral("big.bmp"), picture.width(), picture.height());
        f.Start();
        QVERIFY(!f.Window().Puzzle().View().Fitted());
        QCOMPARE(Board(f), QSize(picture.width() / 2, picture.height() / 2));
        QVERIFY(f.Item("miZoom50").isChecked());
    }

    void fitFollowsThePicturesOfTheFolder()
    {
        TMainWindowFixture f;
        f.WriteSettings("[view]\nfit=yes\n");
        f.Start();
        const QSize wide = Large(f, 2.5), tall(Available(f).width(), Available(f).height() * 3);
        f.Stop();
        f.AddPicture(QStringLiteral("a-wide.bmp"), wide.width(), wide.height());
        f.AddPicture(QStringLiteral("b-tall.bmp"), tall.width(), tall.height());
        f.AddPicture(QStringLiteral("c-small.bmp"), 120, 90);
        f.Start();
        VerifyFitted(f, wide);
        f.Item("miNextPicture").trigger();
        VerifyFitted(f, tall);
        // A picture that fits shows at its own size, fit still on.
        f.Item("miNextPicture").trigger();
        QCOMPARE(Board(f), QSize(120, 90));
        QVERIFY(f.Item("miZoomFit").isChecked());
        f.Item("miPreviousPicture").trigger();
        VerifyFitted(f, tall);
    }

    void aFixedZoomEndsFitAndTheFileForgetsIt()
    {
        TMainWindowFixture f;
        f.AddPicture(QStringLiteral("a.bmp"), 200, 150);
        f.Start();
        f.Stop();
        const QByteArray plain = ReadWholeFile(f.SettingsPath());
        f.Start();
        f.Item("miZoomFit").trigger();
        QVERIFY(f.Item("miZoomFit").isChecked());
        QVERIFY(!f.Item("miZoom100").isChecked());
        const int moves = f.Window().Puzzle().Session().Moves();
        f.Stop();
        QCOMPARE(ReadWholeFile(f.SettingsPath()), plain + "\n[view]\nfit=yes\n");
        f.Start();
        f.Item("miZoom200").trigger();
        QVERIFY(!f.Item("miZoomFit").isChecked());
        QCOMPARE(Board(f), QSize(400, 300));
        QCOMPARE(f.Window().Puzzle().Session().Moves(), moves);
        f.Stop();
        QCOMPARE(Unfitted(ReadWholeFile(f.SettingsPath())),
                 Unfitted(plain).replace("zoomfactor=100", "zoomfactor=200"));
        QVERIFY(!ReadWholeFile(f.SettingsPath()).contains("fit="));
    }

    void theShortcutFitsAndTheGameGoesOn()
    {
        TMainWindowFixture f;
        f.WriteSettings("[picture]\nzoomfactor=25\n");
        f.Start();
        const QSize picture = Large(f, 2);
        f.Stop();
        f.AddPicture(QStringLiteral("big.bmp"), picture.width(), picture.height());
        f.Start();
        QTest::keyClick(&f.Window(), Qt::Key_Down);
        QTest::keySequence(&f.Window(), QKeySequence(Qt::CTRL | Qt::Key_0));
        VerifyFitted(f, picture);
        QCOMPARE(f.Window().Puzzle().Session().Moves(), 1);
        // Clicks map to the fitted cells.
        f.ClickCell(3, 0);
        QCOMPARE(f.Blank(), QPoint(3, 0));
    }

    void aFittedPictureIsAveragedNotSampled()
    {
        // Black and white columns one pixel wide, scaled down: every pixel a
        // mix of both, where dropping pixels would keep one or the other.
        TMainWindowFixture f;
        f.WriteSettings("[view]\nfit=yes\n[options]\nshowgrid=no\nshownumbers=no\nshowtime=no\nshowmoves=no\n");
        f.Start();
        const QSize picture = Large(f, 2);
        f.Stop();
        QImage stripes(picture, QImage::Format_RGB32);
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y)
                stripes.setPixel(x, y, x % 2 ? 0xffffffff : 0xff000000);
        QVERIFY(WriteBmp24(f.PictureFolder() + QStringLiteral("stripes.bmp"), stripes));
        f.Start();
        QVERIFY(f.Window().Puzzle().View().Fitted());
        const QImage& board = f.Image().Bitmap().Image();
        for (const QPoint at : {QPoint(1, 1), QPoint(board.width() / 2 + 1, 3), QPoint(board.width() - 2, 5)}) {
            const int grey = qRed(board.pixel(at));
            QVERIFY2(grey > 40 && grey < 215, qPrintable(QString::number(grey)));
        }
    }
};

QTEST_MAIN(TestFitToScreen)
#include "test_fit_to_screen.moc"
