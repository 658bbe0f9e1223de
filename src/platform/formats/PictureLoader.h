#pragma once

#include <QString>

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

// The text after the last "." of the name's last part (after its last "/");
// empty when that part has no ".".
QString PictureFileExtension(const QString& fileName);
