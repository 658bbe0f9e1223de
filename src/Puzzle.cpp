// The board and its rules: dealing, sliding, clicking, solving.
#include "Puzzle.h"

#include "platform/Clock.h"
#include "platform/Random.h"

#include <utility>

TPuzzle::TPuzzle(TImage* image)
    : FMaxCol(3)
    , FMaxRow(3)
    , FBorderSize(0)
    , FShowGrid(true)
    , FShowNumbers(true)
    , FZoom(2)
    , FBitmap(std::make_unique<TBitmap>())
    , FImage(image)
    , FPlaying(false)
    , FTimeText(QStringLiteral("00:00"))
{
}

TPuzzle::~TPuzzle() = default;

void TPuzzle::FindBlank(quint8& col, quint8& row) const
{
    const quint8 blank = BlankNumber();
    for (int r = 0; r <= FMaxRow; ++r)
        for (int c = 0; c <= FMaxCol; ++c)
            if (FBoard[c][r] == blank) {
                col = quint8(c);
                row = quint8(r);
                return;
            }
}

void TPuzzle::Shuffle()
{
    Randomize();
    for (int r = 0; r <= FMaxRow; ++r)
        for (int c = 0; c <= FMaxCol; ++c)
            FBoard[c][r] = quint8(c + r * Columns() + 1);

    // (columns - 1) x (rows - 1) x 10 exchanges of any two cells, the blank
    // among them; they are not slides, so the result may be unsolvable.
    const int exchanges = FMaxCol * FMaxRow * 10;
    for (int i = 0; i < exchanges; ++i) {
        const int c1 = Random(Columns());
        const int r1 = Random(Rows());
        const int c2 = Random(Columns());
        const int r2 = Random(Rows());
        std::swap(FBoard[c1][r1], FBoard[c2][r2]);
    }

    // Bring the blank home to the bottom-right, where the parity test holds.
    quint8 bc = 0, br = 0;
    FindBlank(bc, br);
    if (bc != FMaxCol || br != FMaxRow)
        std::swap(FBoard[bc][br], FBoard[FMaxCol][FMaxRow]);
}

bool TPuzzle::IsSolvable() const
{
    // With the blank at home, a board can be solved exactly when the number of
    // pairs out of order is even.
    qint32 inversions = 0;
    const int cells = Columns() * Rows();
    for (int a = 0; a < cells; ++a) {
        const quint8 first = FBoard[a % Columns()][a / Columns()];
        for (int b = a + 1; b < cells; ++b)
            if (first > FBoard[b % Columns()][b / Columns()])
                ++inversions;
    }
    return inversions % 2 == 0;
}

void TPuzzle::NewGame()
{
    FMoves = 0;
    FStartTime = Now();
    FPlaying = true;
    Shuffle();
    // Exchanging two tiles flips the parity. The first two cells of the top row
    // never hold the blank, which lies in the bottom row.
    if (!IsSolvable())
        std::swap(FBoard[0][0], FBoard[1][0]);
    DrawBoard();
}

bool TPuzzle::SlideTile(quint8 direction)
{
    if (!FPlaying)
        return false;
    quint8 bc = 0, br = 0;
    FindBlank(bc, br);
    quint8 nc = bc, nr = br;
    switch (direction) {
    case sdUp:
        if (br < FMaxRow)
            nr = br + 1;
        break;
    case sdDown:
        if (br > 0)
            nr = br - 1;
        break;
    case sdLeft:
        if (bc < FMaxCol)
            nc = bc + 1;
        break;
    case sdRight:
        if (bc > 0)
            nc = bc - 1;
        break;
    default:
        break;
    }
    if (nc == bc && nr == br)
        return false;

    FBoard[bc][br] = FBoard[nc][nr];
    FBoard[nc][nr] = BlankNumber();
    ++FMoves;
    DrawMove(nc, nr, bc, br);
    if (IsSolved())
        ShowCompleted();
    return true;
}

void TPuzzle::ClickAt(qint32 x, qint32 y)
{
    if (!FPlaying)
        return;
    // Before a picture is laid out the tiles have no size, and nothing can be hit.
    if (FTileWidth <= 0 || FTileHeight <= 0)
        return;
    const qint32 dx = x - FBorderX;
    const qint32 dy = y - FBorderY;
    if (dx < 0 || dy < 0)
        return;
    const qint32 column = dx / FTileWidth;
    const qint32 row = dy / FTileHeight;
    if (column > FMaxCol || row > FMaxRow)
        return;

    quint8 bc = 0, br = 0;
    FindBlank(bc, br);
    quint8 direction = 0;
    qint32 count = 0;
    if (column == bc && row > br) {
        direction = sdUp;
        count = row - br;
    } else if (column == bc && row < br) {
        direction = sdDown;
        count = br - row;
    } else if (row == br && column > bc) {
        direction = sdLeft;
        count = column - bc;
    } else if (row == br && column < bc) {
        direction = sdRight;
        count = bc - column;
    } else {
        return;
    }
    for (qint32 i = 0; i < count; ++i)
        SlideTile(direction);
}

bool TPuzzle::IsSolved() const
{
    for (int r = 0; r <= FMaxRow; ++r)
        for (int c = 0; c <= FMaxCol; ++c)
            if (FBoard[c][r] != c + r * Columns() + 1)
                return false;
    return true;
}
