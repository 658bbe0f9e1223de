#include "platform/widgets/PixelMemory.h"

#include <cstdint>
#include <sys/mman.h>

namespace {

// A picture of at least one huge page is worth one: a 2-megapixel photo
// then costs four page faults instead of two thousand.
constexpr std::size_t HugePage = 2u << 20;
constexpr std::size_t HugeThreshold = HugePage;

struct TMapping {
    void* Start;
    std::size_t Length;
};

void Unmap(void* info)
{
    const TMapping* mapping = static_cast<TMapping*>(info);
    ::munmap(mapping->Start, mapping->Length);
    delete mapping;
}

} // namespace

QImage NewPixelImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return QImage();
    const std::size_t bytesPerLine = std::size_t(width) * 4;
    const std::size_t bytes = bytesPerLine * std::size_t(height);
    if (bytes < HugeThreshold || bytesPerLine > std::size_t(INT32_MAX))
        return QImage(width, height, QImage::Format_RGB32);

    // Over-allocate by one huge page so the pixels can start on a boundary,
    // where the kernel can back them with huge pages.
    const std::size_t length = (bytes + 2 * HugePage - 1) / HugePage * HugePage;
    void* start = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        return QImage();
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t aligned = (address + HugePage - 1) / HugePage * HugePage;
    // Only whole huge pages of pixels: a last part in one would hold up to
    // 2 MB that no pixel uses. It takes ordinary pages.
    ::madvise(reinterpret_cast<void*>(aligned), bytes / HugePage * HugePage, MADV_HUGEPAGE);
    // Owned by the image from here on: Unmap frees it with the pixels.
    auto* mapping = new TMapping{start, length};
    QImage image(reinterpret_cast<uchar*>(aligned), width, height, qsizetype(bytesPerLine), QImage::Format_RGB32, Unmap,
                 mapping);
    if (image.isNull())
        Unmap(mapping);
    return image;
}
