// The board and its rules: dealing, sliding, clicking, solving.
#include "core/Board.h"

#include <algorithm>
#include <utility>

TBoard::TBoard(int columns, int rows)
{
    SetMaxima(std::uint8_t(std::clamp(columns, MinSide, MaxSide) - 1),
              std::uint8_t(std::clamp(rows, MinSide, MaxSide) - 1));
}

void TBoard::SetMaxima(std::uint8_t maxCol, std::uint8_t maxRow)
{
    FMaxCol = std::clamp<std::uint8_t>(maxCol, MinSide - 1, MaxSide - 1);
    FMaxRow = std::clamp<std::uint8_t>(maxRow, MinSide - 1, MaxSide - 1);
}

bool TBoard::FindBlank(std::uint8_t& col, std::uint8_t& row) const
{
    const std::uint8_t blank = BlankNumber();
    for (int r = 0; r <= FMaxRow; ++r)
        for (int c = 0; c <= FMaxCol; ++c)
            if (FCells[c][r] == blank) {
                col = std::uint8_t(c);
                row = std::uint8_t(r);
                return true;
            }
    return false;
}

void TBoard::Shuffle(const std::function<int(int)>& random)
{
    for (int r = 0; r <= FMaxRow; ++r)
        for (int c = 0; c <= FMaxCol; ++c)
            FCells[c][r] = HomeNumber(c, r);

    // (columns - 1) x (rows - 1) x 10 exchanges of any two cells, the blank
    // among them; they are not slides, so the result may be unsolvable.
    const int exchanges = FMaxCol * FMaxRow * 10;
    for (int i = 0; i < exchanges; ++i) {
        const int c1 = random(Columns());
        const int r1 = random(Rows());
        const int c2 = random(Columns());
        const int r2 = random(Rows());
        std::swap(FCells[c1][r1], FCells[c2][r2]);
    }

    // Bring the blank home to the bottom-right, where the parity test holds.
    std::uint8_t bc = 0, br = 0;
    FindBlank(bc, br);
    if (bc != FMaxCol || br != FMaxRow)
        std::swap(FCells[bc][br], FCells[FMaxCol][FMaxRow]);
}

bool TBoard::IsSolvable() const
{
    // With the blank at home, a board can be solved exactly when the number of
    // pairs out of order is even.
    std::int32_t inversions = 0;
    const int cells = CellCount();
    for (int a = 0; a < cells; ++a) {
        const std::uint8_t first = FCells[a % Columns()][a / Columns()];
        for (int b = a + 1; b < cells; ++b)
            if (first > FCells[b % Columns()][b / Columns()])
                ++inversions;
    }
    return inversions % 2 == 0;
}

void TBoard::Deal(const std::function<int(int)>& random)
{
    Shuffle(random);
    // Exchanging two tiles flips the parity. The first two cells of the top row
    // never hold the blank, which lies in the bottom row.
    if (!IsSolvable())
        std::swap(FCells[0][0], FCells[1][0]);
}

bool TBoard::Slide(TDirection direction, TSlide* slide)
{
    std::uint8_t bc = 0, br = 0;
    if (!FindBlank(bc, br))
        return false;
    std::uint8_t nc = bc, nr = br;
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
    }
    if (nc == bc && nr == br)
        return false;

    FCells[bc][br] = FCells[nc][nr];
    FCells[nc][nr] = BlankNumber();
    if (slide)
        *slide = TSlide{nc, nr, bc, br};
    return true;
}

TClickRun TBoard::ClickRun(int col, int row) const
{
    if (col < 0 || row < 0 || col > FMaxCol || row > FMaxRow)
        return {};
    std::uint8_t bc = 0, br = 0;
    if (!FindBlank(bc, br))
        return {};
    if (col == bc && row > br)
        return {sdUp, row - br};
    if (col == bc && row < br)
        return {sdDown, br - row};
    if (row == br && col > bc)
        return {sdLeft, col - bc};
    if (row == br && col < bc)
        return {sdRight, bc - col};
    return {};
}

bool TBoard::IsSolved() const
{
    for (int r = 0; r <= FMaxRow; ++r)
        for (int c = 0; c <= FMaxCol; ++c)
            if (FCells[c][r] != HomeNumber(c, r))
                return false;
    return true;
}

bool operator==(const TBoard& a, const TBoard& b)
{
    if (a.FMaxCol != b.FMaxCol || a.FMaxRow != b.FMaxRow)
        return false;
    for (int r = 0; r <= a.FMaxRow; ++r)
        for (int c = 0; c <= a.FMaxCol; ++c)
            if (a.FCells[c][r] != b.FCells[c][r])
                return false;
    return true;
}
