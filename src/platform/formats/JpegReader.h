#pragma once

#include <QByteArray>
#include <QSize>
#include <functional>

class TBitmap;
class TPictureFile;

// What a picture shown smaller than it is needs: given the upright picture's
// whole size, the fewest pixels it must keep on each side.
using TPixelsWanted = std::function<QSize(const QSize& whole)>;

// Decodes a JPEG file with libjpeg at full size and its default settings.
// Colour pictures give 24-bit colour, greyscale ones 8-bit grey, CMYK and YCCK
// ones are converted to colour. A camera's EXIF orientation is applied: the
// bitmap holds the upright picture, and the size limits apply to it. Damaged
// data that libjpeg can still decode gives what it decoded (the rest grey).
// Raises "JPEG error #<n>" with libjpeg's message number when it gives up, and
// the size message for a picture above the limits; the bitmap is only written
// on success.
void ReadJpegPicture(const TPictureFile& file, TBitmap& bitmap);

// The same, decoded at the smallest of libjpeg's scales (eighths of the whole
// picture) that still gives at least the pixels wanted on each side, the whole
// picture where no smaller scale does. Each decoded pixel then stands for the
// mean of the pixels it covers. Returns the upright picture's whole size; kept
// gets the file's bytes, so that it can be decoded again (ReadJpegBytes), and
// is left empty where they could not be read: the picture is then decoded
// whole.
QSize ReadJpegPicture(const TPictureFile& file, TBitmap& bitmap, const TPixelsWanted& wanted, QByteArray& kept);

// The same from a file's bytes in memory.
void ReadJpegBytes(const QByteArray& bytes, TBitmap& bitmap, const TPixelsWanted& wanted);
