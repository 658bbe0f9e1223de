#pragma once

#include <QImage>
#include <QString>

// A photo-like picture: smooth light, shapes with soft edges and grain, so
// that it compresses and decodes like a photograph. The same every time.
QImage MakePhoto(int width, int height);

// Decodes a JPEG file with libjpeg's default settings into memory, as any
// program would: the baseline for loading. Returns the bytes decoded.
size_t PlainJpegDecode(const QString& path);
// The same into memory given by the caller, already touched: the decoder's
// own time, without the cost of fresh memory.
size_t PlainJpegDecodeInto(const QString& path, unsigned char* pixels, size_t capacity);
