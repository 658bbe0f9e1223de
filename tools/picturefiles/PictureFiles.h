#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Picture files made by our own code rather than Qt's image writers, so that
// they are the same whatever image plugins Qt was built with. The sample
// pictures, the tests, the benchmarks and the fuzz seeds all make theirs here.

// A baseline JPEG (libjpeg defaults: 4:2:0, standard Huffman tables) at the
// given quality, in colour or in grey. Non-empty exif is written as an APP1
// marker after the JFIF header. Returns an empty array and sets error on
// failure.
QByteArray EncodeJpeg(const QImage& image, int quality, QString& error, bool grayscale = false,
                      const QByteArray& exif = QByteArray());

// The contents of an EXIF APP1 marker that holds nothing but an orientation,
// written as given (a value outside 1 to 8 makes a damaged one). 32 bytes:
//    0  "Exif\0\0"
//    6  TIFF header: "II" (little-endian) or "MM" (big-endian), 42, and the
//       offset of the first image directory, 8; offsets count from byte 6
//   14  that directory: 1 entry
//   16  the entry: tag 0x0112, type 3 (SHORT), count 1, the value in the
//       first two of its four bytes
//   28  no next directory (0)
QByteArray ExifOrientationBlock(int orientation, bool bigEndian = false);

// A 24-bit Windows bitmap: 14-byte file header, 40-byte info header, no
// palette, no compression, rows bottom-up in blue-green-red order, each row
// padded to a multiple of four bytes.
QByteArray EncodeBmp(const QImage& image);

// Writes the bytes to path, replacing the file only once all are written.
bool SaveBytes(const QByteArray& bytes, const QString& path, QString& error);
