#pragma once

#include <QImage>

// The picture made smaller by area averaging: each pixel of the result is the
// mean of the source pixels under it, each weighted by the part of its area
// that the result's pixel covers (the pixels cut at its edges too), rounded to
// the nearest value; a mean exactly halfway rounds up. A source of one colour
// stays exactly that colour. The source is in Format_RGB32 (another format is
// converted first) with at most 65535 pixels a side; the size must be at
// least 1 x 1 and at most the source's. The result is a new image
// from NewPixelImage; null when the size is not allowed or memory runs out.
QImage ScaleDownByArea(const QImage& source, int width, int height);
