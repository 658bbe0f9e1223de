#include "platform/widgets/PixelMemory.h"

QImage NewPixelImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return QImage();
    // Ordinary pages, faulted in as they are first written. Huge pages cost
    // fewer faults, but whether the kernel has them at hand (without
    // compacting memory, or a virtual machine's host backing 2 MB at once)
    // changed from one start to the next: a 12-megapixel photo's buffers took
    // 7 ms in one start and 50 ms in the next, where ordinary pages take
    // 34 ms every time.
    return QImage(width, height, QImage::Format_RGB32);
}
