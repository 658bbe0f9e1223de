#pragma once

#include <QImage>

// A new image of 32-bit pixels (Format_RGB32) whose pixels are not yet set,
// or a null image when there is not enough memory. Every large picture the
// game holds is made here, so that how its memory is taken is decided in one
// place.
QImage NewPixelImage(int width, int height);
