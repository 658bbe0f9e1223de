#pragma once

#include <QImage>

// A new image of 32-bit pixels (Format_RGB32) whose pixels are not yet set,
// or a null image when there is not enough memory. Large pictures get their
// memory in huge pages where the system offers them: touching many megabytes
// for the first time then costs a few page faults instead of thousands.
QImage NewPixelImage(int width, int height);
