// The board's view against a session of its own: what a deal, a slide, the
// end of a game and a restart draw, and where a click lands.
#include "game/GameSession.h"
#include "view/BoardView.h"

#include "platform/widgets/Canvas.h"
#include "platform/widgets/ImageControl.h"
#include "platform/widgets/SystemColors.h"

#include <QtTest>

namespace {

// A picture in which every pixel tells where it is.
QImage Pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x * 7 + y * 13) % 256));
    return image;
}

class TViewed {
public:
    TViewed() : Session([this] { return 46000.0 + Seconds / 86400.0; }, [] { return [](int n) { return n / 3; }; })
    {
        Image.resize(1, 1);
        View = std::make_unique<TBoardView>(Session, &Image);
        // Plain tiles: their pixels are the picture's.
        View->SetLook(0, 2, false, false, TBoardView::TFit{});
        TBitmap picture;
        picture.Assign(Pattern(120, 90), TPixelFormat::pf24bit);
        View->SetPicture(picture);
        Image.Canvas().OnChange = [this](const TRect& r) { Changed |= QRect(r.Left, r.Top, r.Width(), r.Height()); };
    }

    const QImage& Shown() { return Image.Bitmap().Image(); }

    // The pixels of a cell of the board image.
    QImage Cell(int col, int row)
    {
        const TRect r = View->Geometry().CellRect(col, row);
        return Shown().copy(r.Left, r.Top, r.Width(), r.Height());
    }
    // The pixels a tile's home cell has in the picture.
    QImage Home(int number)
    {
        const int columns = Session.Board().Columns();
        const TRect r = View->Geometry().CellRect((number - 1) % columns, (number - 1) / columns);
        return Pattern(120, 90).copy(r.Left, r.Top, r.Width(), r.Height());
    }

    double Seconds = 0;
    TGameSession Session;
    TImage Image;
    std::unique_ptr<TBoardView> View;
    QRect Changed;
};

} // namespace

class TestBoardView : public QObject {
    Q_OBJECT
private slots:
    void aDealDrawsEveryTileFromItsHome()
    {
        TViewed v;
        v.Session.NewGame();
        const TBoard& board = v.Session.Board();
        QCOMPARE(v.Image.Width(), 120);
        for (int r = 0; r < board.Rows(); ++r)
            for (int c = 0; c < board.Columns(); ++c) {
                const int n = board.Cell(c, r);
                if (n == board.BlankNumber()) {
                    const QImage blank = v.Cell(c, r);
                    QCOMPARE(QColor(blank.pixel(0, 0)).rgb(), QColor(ColorToRGB(clWindowText)).rgb());
                } else {
                    QCOMPARE(v.Cell(c, r), v.Home(n));
                }
            }
    }

    void aSlideDrawsItsTwoCellsAndNothingElse()
    {
        TViewed v;
        v.Session.NewGame();
        const int tile = v.Session.Board().Cell(3, 2);
        v.Changed = QRect();
        QVERIFY(v.Session.SlideTile(sdDown));
        const TBoardGeometry& g = v.View->Geometry();
        QCOMPARE(v.Changed,
                 QRect(g.BorderX + 3 * g.TileWidth, g.BorderY + 2 * g.TileHeight, g.TileWidth, 2 * g.TileHeight));
        QCOMPARE(v.Cell(3, 3), v.Home(tile));
    }

    void theEndShowsTheWholePicture()
    {
        TViewed v;
        TGameSession::TState state;
        state.Dealt = TBoard(2, 2);
        v.Session.SetGrid(1, 1);
        for (int n = 1; n <= 4; ++n)
            state.Dealt.SetCell((n - 1) % 2, (n - 1) / 2, std::uint8_t(n));
        // The blank once round the board: home again, three tiles turned.
        for (const TDirection slide : {sdDown, sdRight, sdUp, sdLeft})
            state.Dealt.Slide(slide);
        state.Board = state.Dealt;
        QVERIFY(v.Session.Resume(state));
        for (const TDirection slide : {sdRight, sdDown, sdLeft}) {
            QVERIFY(v.Session.SlideTile(slide));
            QVERIFY(v.Shown() != Pattern(120, 90));
        }
        QVERIFY(v.Session.SlideTile(sdUp));
        QCOMPARE(v.Shown(), Pattern(120, 90));
    }

    // A restart draws only the cells that differ, and ends as a deal draws it.
    void aRestartDrawsWhatChanged()
    {
        TViewed v;
        v.Session.NewGame();
        const QImage dealt = v.Shown().copy();
        v.Session.SlideTile(sdDown);
        v.Session.SlideTile(sdDown);
        v.Changed = QRect();
        v.Session.Restart();
        const TBoardGeometry& g = v.View->Geometry();
        QCOMPARE(v.Changed,
                 QRect(g.BorderX + 3 * g.TileWidth, g.BorderY + 1 * g.TileHeight, g.TileWidth, 3 * g.TileHeight));
        QCOMPARE(v.Shown(), dealt);
        QVERIFY(v.Session.Undo());
        v.Session.Redo();
        QCOMPARE(v.Shown(), dealt);
    }

    // A glide's frames, as the board image control paints them: the tile
    // travels its way in order, the rest of the board stays, and the last
    // frame is the board without a glide, pixel for pixel.
    void aGlideTravelsAndEndsOnTheBoard_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("a slide") << "slide";
        QTest::newRow("a click's run") << "run";
    }
    void aGlideTravelsAndEndsOnTheBoard()
    {
        QFETCH(QString, action);
        TViewed plain, glided;
        qint64 now = 1000;
        glided.View->SetGlideClockForTesting([&now] { return now; });
        glided.View->SetAnimate(true);
        plain.Session.NewGame();
        glided.Session.NewGame();
        plain.Image.show();
        glided.Image.show();
        const auto act = [&action](TViewed& v) {
            if (action == QLatin1String("slide"))
                v.Session.SlideTile(sdDown);
            else
                v.Session.ClickCell(3, 0); // three tiles down toward the blank below
        };
        const QImage before = glided.Image.grab().toImage();
        act(plain);
        act(glided);
        QVERIFY(glided.View->Gliding());
        const QImage after = plain.Image.grab().toImage();
        // The gap the travelling tiles leave at the top of their way, in the
        // middle of their column: it grows from nothing to a whole cell.
        const TBoardGeometry& g = glided.View->Geometry();
        const int x = g.BorderX + 3 * g.TileWidth + g.TileWidth / 2;
        const int start = g.BorderY + (action == QLatin1String("slide") ? 2 : 0) * g.TileHeight;
        const QRgb blank = QColor(ColorToRGB(clWindowText)).rgb();
        int lastGap = -1;
        for (now = 1000; now <= 1000 + TBoardView::GlideTime; now += 20) {
            glided.View->GlideFrame();
            glided.Image.repaint();
            const QImage frame = glided.Image.grab().toImage();
            // Outside the column nothing moves.
            for (int y = 0; y < frame.height(); y += 7)
                for (int xx = 0; xx < frame.width(); xx += 7)
                    if (xx < g.BorderX + 3 * g.TileWidth || xx >= g.BorderX + 4 * g.TileWidth)
                        QCOMPARE(frame.pixel(xx, y), after.pixel(xx, y));
            int gap = 0;
            while (gap < g.TileHeight && frame.pixel(x, start + gap) == blank)
                ++gap;
            if (now == 1000)
                QCOMPARE(gap, 0);
            QVERIFY2(gap >= lastGap,
                     qPrintable(
                         QStringLiteral("at %1 ms the gap is %2 high, was %3").arg(now - 1000).arg(gap).arg(lastGap)));
            lastGap = gap;
        }
        QCOMPARE(lastGap, g.TileHeight);
        QVERIFY(!glided.View->Gliding());
        glided.Image.repaint();
        QCOMPARE(glided.Image.grab().toImage(), after);
        QVERIFY(before != after);
    }

    void clicksFindTheirCell()
    {
        TViewed v;
        v.Session.NewGame();
        const TBoardGeometry& g = v.View->Geometry();
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                int col = -1, row = -1;
                const TRect cell = g.CellRect(c, r);
                QVERIFY(v.View->CellAt(cell.Left, cell.Top, col, row));
                QCOMPARE(QPoint(col, row), QPoint(c, r));
                QVERIFY(v.View->CellAt(cell.Right - 1, cell.Bottom - 1, col, row));
                QCOMPARE(QPoint(col, row), QPoint(c, r));
            }
        int col = 0, row = 0;
        QVERIFY(!v.View->CellAt(-1, 5, col, row));
        QVERIFY(!v.View->CellAt(g.BorderX + 4 * g.TileWidth, 5, col, row));
    }
};

QTEST_MAIN(TestBoardView)
#include "test_board_view.moc"
