/*
 * Runs a puzzle on an image control without the main window. The constructor installs the clock
 * and seed hooks, then builds the session and the puzzle that draws from it; deals are counted
 * through requests for a seed, and full redraws by listening in on the canvas. The free functions
 * further down read a puzzle's board through its session and its view, and the main window's
 * fixture uses them too.
 */
#include "PuzzleFixture.h"

#include "app/CompletionBox.h"

#include "platform/os/Clock.h"
#include "platform/os/PlayClock.h"
#include "platform/os/Random.h"
#include "platform/widgets/Canvas.h"

#include <QTest>
#include <vector>

TPuzzleFixture::TPuzzleFixture()
{
    FImage.resize(162, 145);
    SetClockForTesting([this] { return 45000.0 + FSeconds / 86400.0; });
    SetPlayClockForTesting([this] { return 45000.0 + FSeconds / 86400.0; });
    // Counting here works because the generator factory below calls Randomize for every deal.
    SetRandomSeedForTesting([this] {
        ++FDeals;
        return FSeed;
    });
    // Count the paints that cover the whole board image, as a full redraw does.
    auto repaint = FImage.Bitmap().Canvas().OnChange;
    // Wraps the handler already in place and passes each change on to it, so that the control
    // still repaints. The bitmap's size is read at each call, as it may have changed since.
    FImage.Bitmap().Canvas().OnChange = [this, repaint](const TRect& rect) {
        if (rect.Left == 0 && rect.Top == 0 && rect.Right == FImage.Bitmap().Width()
            && rect.Bottom == FImage.Bitmap().Height())
            ++FFullRedraws;
        repaint(rect);
    };
    // The session as the play controller makes it: the program's clock, and
    // a generator started afresh from the clock for every deal.
    FSession = std::make_unique<TGameSession>(PlayClock, [] {
        Randomize();
        return Random;
    });
    FPuzzle = std::make_unique<TPuzzle>(*FSession, &FImage);
    // As the main window does.
    QObject::connect(&FPuzzle->Session(), &TGameSession::Completed, &FPuzzle->Session(), ShowCompletionBox);
}

TPuzzleFixture::~TPuzzleFixture()
{
    // The puzzle refers to the session, so it goes first; both go before the hooks are taken away.
    FPuzzle.reset();
    FSession.reset();
    SetClockForTesting({});
    SetPlayClockForTesting({});
    SetRandomSeedForTesting({});
}

QString TPuzzleFixture::WritePicture(const QImage& picture, const QString& name)
{
    const QString path = FFolder.filePath(name);
    if (!WriteBmp24(path, picture))
        QTest::qFail("could not write the test picture", __FILE__, __LINE__);
    return path;
}

void TPuzzleFixture::LoadPicture(const QImage& picture)
{
    // Uses the default name, so each load overwrites the picture file of the one before.
    FPuzzle->LoadPicture(WritePicture(picture));
}

QPoint TPuzzleFixture::Blank() const
{
    return BlankCell(*FPuzzle);
}

bool TPuzzleFixture::BoardIsPermutation() const
{
    return HoldsEveryTileOnce(*FPuzzle);
}

void ClickAt(TPuzzle& puzzle, qint32 x, qint32 y)
{
    int col = 0, row = 0;
    // A point for which the view finds no cell does nothing.
    if (puzzle.View().CellAt(x, y, col, row))
        puzzle.Session().ClickCell(col, row);
}

QPoint BlankCell(const TPuzzle& puzzle)
{
    // MaxCol and MaxRow are the last indices, not counts, and the blank bears the highest number:
    // with MaxCol 3 and MaxRow 2 it is 4 * 3 = 12.
    const int blank = (puzzle.Session().Board().MaxCol() + 1) * (puzzle.Session().Board().MaxRow() + 1);
    for (int r = 0; r <= puzzle.Session().Board().MaxRow(); ++r)
        for (int c = 0; c <= puzzle.Session().Board().MaxCol(); ++c)
            if (puzzle.Session().Board().Cell(c, r) == blank)
                return QPoint(c, r);
    return QPoint(-1, -1);
}

bool HoldsEveryTileOnce(const TPuzzle& puzzle)
{
    const int cells = (puzzle.Session().Board().MaxCol() + 1) * (puzzle.Session().Board().MaxRow() + 1);
    std::vector<int> seen(size_t(cells) + 1, 0);
    for (int r = 0; r <= puzzle.Session().Board().MaxRow(); ++r)
        for (int c = 0; c <= puzzle.Session().Board().MaxCol(); ++c) {
            const int n = puzzle.Session().Board().Cell(c, r);
            // The range test comes first and guards the index. The old count is 0 at a number's
            // first sight and not 0 at its second, which ends the check; as many cells as numbers,
            // without a repeat, means that none is absent.
            if (n < 1 || n > cells || seen[size_t(n)]++)
                return false;
        }
    return true;
}

QPoint CellCentre(const TPuzzle& puzzle, int col, int row)
{
    const TRect cell = puzzle.View().Geometry().CellRect(col, row);
    // Halves round down: a cell at 40 that is 25 wide gives 52.
    return QPoint(cell.Left + cell.Width() / 2, cell.Top + cell.Height() / 2);
}

QImage SolidImage(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}
