// Random sequences of what the main window asks of the puzzle: options, new
// games, slides, clicks and loads. After every step the board holds every
// number once, and the move count is the number of slides that moved a tile.
#include "FuzzSupport.h"
#include "PictureFiles.h"
#include "Puzzle.h"
#include "platform/Exception.h"
#include "platform/ImageControl.h"
#include "platform/MessageBox.h"
#include "platform/PictureFile.h"

#include <QPoint>
#include <cstdlib>
#include <vector>

namespace {

void CheckBoard(const TPuzzle& puzzle, int moves)
{
    if (puzzle.MaxCol() < 1 || puzzle.MaxCol() > 14 || puzzle.MaxRow() < 1 || puzzle.MaxRow() > 14)
        Fail("the board size left its bounds");
    if (puzzle.Moves() != moves)
        Fail("the move count is not the number of slides made");
    if (!puzzle.Playing() && moves == 0)
        return;
    const int cells = (puzzle.MaxCol() + 1) * (puzzle.MaxRow() + 1);
    std::vector<bool> seen(size_t(cells) + 1, false);
    for (int r = 0; r <= puzzle.MaxRow(); ++r)
        for (int c = 0; c <= puzzle.MaxCol(); ++c) {
            const int n = puzzle.Cell(c, r);
            if (n < 1 || n > cells || seen[size_t(n)])
                Fail("the board does not hold every number once");
            seen[size_t(n)] = true;
        }
}

QPoint Blank(const TPuzzle& puzzle)
{
    const int blank = (puzzle.MaxCol() + 1) * (puzzle.MaxRow() + 1);
    for (int r = 0; r <= puzzle.MaxRow(); ++r)
        for (int c = 0; c <= puzzle.MaxCol(); ++c)
            if (puzzle.Cell(c, r) == blank)
                return QPoint(c, r);
    return QPoint(-1, -1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartToolkit();
    SetMessageBoxHookForTesting([](TMessageKind, const QString&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TScratchFile wide(QStringLiteral("wide.bmp"));
    static TScratchFile tall(QStringLiteral("tall.jpg"));
    static TScratchFile broken(QStringLiteral("broken.bmp"));
    static bool written = false;
    if (!written) {
        QString error;
        wide.Write(EncodeBmp(SmallPicture(61, 23)));
        tall.Write(EncodeJpeg(SmallPicture(17, 45), 90, error));
        broken.Write(QByteArray("BM broken"));
        written = true;
    }

    TImage image;
    TPuzzle puzzle(&image);
    TInput input(data, size);
    int moves = 0;
    bool dealt = false;
    for (int step = 0; step < 400 && !input.AtEnd(); ++step) {
        switch (input.Byte() % 6) {
        case 0: {
            const quint8 maxCol = input.Byte(), maxRow = input.Byte(), border = input.Byte(),
                         zoom = input.Byte() % 8, flags = input.Byte();
            const quint8 oldCol = puzzle.MaxCol(), oldRow = puzzle.MaxRow();
            puzzle.SetOptions(maxCol, maxRow, border, zoom, flags & 1, flags & 2);
            if (maxCol != oldCol || maxRow != oldRow) {
                moves = 0;
                dealt = true;
            }
            break;
        }
        case 1:
            puzzle.NewGame();
            moves = 0;
            dealt = true;
            break;
        case 2:
        case 3:
            if (puzzle.SlideTile(input.Byte() % 6))
                ++moves;
            break;
        case 4: {
            const qint32 x = qint32(input.Byte()) * 4 - 100, y = qint32(input.Byte()) * 4 - 100;
            const QPoint from = Blank(puzzle);
            const int before = puzzle.Moves();
            puzzle.ClickAt(x, y);
            // A click slides one straight run: one move per cell the blank travels.
            const QPoint to = Blank(puzzle);
            const int travelled = std::abs(to.x() - from.x()) + std::abs(to.y() - from.y());
            if (from.x() != to.x() && from.y() != to.y())
                Fail("a click moved the blank off its row and column");
            if (dealt)
                moves += travelled;
            if (puzzle.Moves() - before != (dealt ? travelled : 0))
                Fail("a click counted other than the tiles it moved");
            break;
        }
        case 5: {
            const TScratchFile* files[] = {&wide, &tall, &broken};
            try {
                puzzle.LoadPicture(files[input.Byte() % 3]->Path());
                moves = 0;
                dealt = true;
            } catch (const Exception&) {
            }
            break;
        }
        }
        if (dealt)
            CheckBoard(puzzle, moves);
    }
    return 0;
}
