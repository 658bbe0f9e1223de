#pragma once

#include <cstddef>

// Where a camera put the picture's top and left in the rows it stored, as the
// EXIF orientation tag says: the first word names the side of the upright
// picture that the stored first row shows, the second the side that the stored
// first column shows. The numbers are the tag's.
enum class TOrientation {
    otTopLeft = 1, // stored upright
    otTopRight, // mirrored left to right
    otBottomRight, // turned half round
    otBottomLeft, // mirrored top to bottom
    otLeftTop, // rows and columns swapped
    otRightTop, // to be turned a quarter clockwise
    otRightBottom, // rows and columns swapped across the other diagonal
    otLeftBottom // to be turned a quarter anticlockwise
};

// The orientation an EXIF block gives: the contents of a JPEG APP1 marker,
// from its "Exif\0\0" on, with a TIFF header in either byte order and the
// orientation in the first image directory (tag 0x0112, one SHORT). A block
// that is not EXIF, has no orientation or a damaged one (cut short, an unknown
// byte order, offsets beyond its end, another type or count, a value outside
// 1 to 8) gives otTopLeft: such a file shows as stored.
TOrientation ExifOrientation(const unsigned char* data, std::size_t size);

// Whether the upright picture's rows are the stored columns: its width is then
// the stored height and its height the stored width.
bool SwapsSides(TOrientation orientation);
