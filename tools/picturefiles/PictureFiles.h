#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Picture files made by our own code rather than Qt's image writers, so that
// they are the same whatever image plugins Qt was built with. The sample
// pictures, the tests, the benchmarks and the fuzz seeds all make theirs here.

// A baseline JPEG (libjpeg defaults: 4:2:0, standard Huffman tables) at the
// given quality, in colour or in grey. Returns an empty array and sets error
// on failure.
QByteArray EncodeJpeg(const QImage& image, int quality, QString& error, bool grayscale = false);

// A 24-bit Windows bitmap: 14-byte file header, 40-byte info header, no
// palette, no compression, rows bottom-up in blue-green-red order, each row
// padded to a multiple of four bytes.
QByteArray EncodeBmp(const QImage& image);

// Writes the bytes to path, replacing the file only once all are written.
bool SaveBytes(const QByteArray& bytes, const QString& path, QString& error);
