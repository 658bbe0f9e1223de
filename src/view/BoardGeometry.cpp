#include "view/BoardGeometry.h"

#include "core/Zoom.h"

#include <cmath>

namespace {

// A margin of a side at a border percentage. Worked one rounding at a time in
// extended precision, as the game has always done it: the percentage as a
// fraction is inexact, so a whole product can come out just below and lose a
// pixel (600 at 21 % gives 62).
qint32 Margin(qint32 side, qint32 borderSize)
{
    const long double fraction = static_cast<long double>(borderSize) / 100;
    const long double product = static_cast<long double>(side) * fraction;
    const long double half = product / 2;
    return static_cast<qint32>(std::trunc(half));
}

} // namespace

TBoardGeometry TBoardGeometry::Layout(qint32 width, qint32 height, int zoom, qint32 borderSize, int columns, int rows)
{
    const TZoomLevel& level = ZoomLevel(zoom);
    width /= level.Divide;
    height /= level.Divide;
    TBoardGeometry g;
    g.BorderX = Margin(width, borderSize);
    g.BorderY = Margin(height, borderSize);
    g.TileWidth = (width - 2 * g.BorderX) / columns;
    g.TileHeight = (height - 2 * g.BorderY) / rows;
    g.TileWidth *= level.Multiply;
    g.TileHeight *= level.Multiply;
    g.BorderX *= level.Multiply;
    g.BorderY *= level.Multiply;
    return g;
}

TRect TBoardGeometry::CellRect(int col, int row) const
{
    return Bounds(BorderX + col * TileWidth, BorderY + row * TileHeight, TileWidth, TileHeight);
}

bool TBoardGeometry::CellAt(qint32 x, qint32 y, int columns, int rows, int& col, int& row) const
{
    if (TileWidth <= 0 || TileHeight <= 0)
        return false;
    const qint32 dx = x - BorderX;
    const qint32 dy = y - BorderY;
    if (dx < 0 || dy < 0)
        return false;
    col = dx / TileWidth;
    row = dy / TileHeight;
    return col < columns && row < rows;
}
