#pragma once

#include "platform/widgets/Rect.h"

#include <QtGlobal>

// Where the tiles lie on the board image: the border of uncut picture around
// them and the size of each tile, in the board image's logical pixels. Cell
// to pixel and pixel to cell are the two sides of one layout, used by the
// drawing and by clicks alike.
struct TBoardGeometry {
    qint32 BorderX = 0;
    qint32 BorderY = 0;
    qint32 TileWidth = 0;
    qint32 TileHeight = 0;

    // The layout of a board image made from a picture of width x height at a
    // zoom index, with a border percentage, for columns x rows tiles. The
    // small zooms lay out the reduced picture; the large ones scale up the
    // layout at 100 %, so their tiles are exact multiples.
    static TBoardGeometry Layout(qint32 width, qint32 height, int zoom, qint32 borderSize, int columns, int rows);

    // Where a cell lies.
    TRect CellRect(int col, int row) const;
    // The cell under a point of the board image; false off the tiles, and
    // always before anything is laid out.
    bool CellAt(qint32 x, qint32 y, int columns, int rows, int& col, int& row) const;
};
