#pragma once

class TBitmap;
class TPictureFile;

// Decodes a JPEG file with libjpeg at full size and its default settings.
// Colour pictures give 24-bit colour, greyscale ones 8-bit grey, CMYK and YCCK
// ones are converted to colour. A camera's EXIF orientation is applied: the
// bitmap holds the upright picture, and the size limits apply to it. Damaged
// data that libjpeg can still decode gives what it decoded (the rest grey).
// Raises "JPEG error #<n>" with libjpeg's message number when it gives up, and
// the size message for a picture above the limits; the bitmap is only written
// on success.
void ReadJpegPicture(const TPictureFile& file, TBitmap& bitmap);
