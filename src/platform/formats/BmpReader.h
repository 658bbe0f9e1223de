#pragma once

class TBitmap;
class TPictureFile;

// Reads a Windows bitmap file into a bitmap: 1, 4, 8, 16, 24 and 32 bits per
// pixel, run-length encoded (4 and 8 bits), bit fields, bottom-up and top-down,
// and the old OS/2 header. The bitmap's pixel format tells the file's depth.
// Raises "Bitmap image is not valid" for a malformed file and the size message
// for a picture above the limits; the bitmap is only written on success.
void ReadBmpPicture(const TPictureFile& file, TBitmap& bitmap);
