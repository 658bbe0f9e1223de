#pragma once

#include <QImage>
#include <QtGlobal>

class TPictureFile;

// Where the colours of a 16- or 32-bit bitmap pixel sit: one mask of bits for
// each. Plain 16-bit pixels have 5 bits of each colour, 5-5-5.
struct TBitFields {
    quint32 Red = 0x7C00;
    quint32 Green = 0x03E0;
    quint32 Blue = 0x001F;
};

// Whether each colour has exactly 8 bits, or none: the pixels then hold their
// colours' bytes as they are, with nothing to widen or narrow.
bool HoldsColorBytes(const TBitFields& fields);

// Decodes the rows of 16- or 32-bit pixels that start at a byte of the file,
// each padded to a multiple of 4 bytes, bottom row first unless topDown, into
// an image of their size in Format_RGB32. Each colour's bits are scaled to 8
// bits, so that their largest value is 255 and value v becomes
// round(v * 255 / largest): a 5-bit 31 gives 255, where moving its bits up
// would give 248, and 10-bit colours come down as exactly. A colour without
// bits is 0, bits beyond the pixel read as 0, and any other bits (alpha) are
// ignored. False when the file ends before the last row.
bool ReadBitFieldPixels(const TPictureFile& file, qint64 start, bool topDown, int bitCount, const TBitFields& fields,
                        QImage& image);
