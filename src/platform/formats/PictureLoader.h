#pragma once

#include "platform/formats/JpegReader.h"

#include <QSize>
#include <QString>
#include <functional>

class TBitmap;

// Loads a picture file into a bitmap. The extension of the name alone chooses
// the format, compared ignoring the case of ASCII letters; the contents are
// never used to guess another:
//   "bmp"                  Windows bitmap
//   "jpg", "jpeg", "jpe"   JPEG
//   "ico"                  an icon, which cannot become a bitmap
//   "emf", "wmf"           a metafile (either kind), which cannot become a bitmap
// Every failure raises an Exception with a message for the player, and leaves
// the bitmap exactly as it was. The name is used exactly as passed.
void LoadPictureFile(const QString& fileName, TBitmap& bitmap);

// A picture loaded for showing at a size: its whole upright size, and for a
// JPEG the means to decode it again, from its file's bytes kept in memory,
// with at least atLeast pixels on each side (the whole size for every pixel),
// raising as loading does and leaving the bitmap as it was on failure.
struct TLoadedPicture {
    QSize Whole;
    std::function<void(const QSize& atLeast, TBitmap& pixels)> DecodeAgain;
};

// The same for a picture shown smaller than it is: a JPEG is decoded with no
// more pixels than wanted asks for (see ReadJpegPicture), every other kind
// whole.
TLoadedPicture LoadPictureFile(const QString& fileName, TBitmap& bitmap, const TPixelsWanted& wanted);

// The text after the last "." of the name's last part (after its last "/");
// empty when that part has no ".".
QString PictureFileExtension(const QString& fileName);
