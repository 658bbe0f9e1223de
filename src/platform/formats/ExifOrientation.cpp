#include "platform/formats/ExifOrientation.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr unsigned char ExifHeader[6] = {'E', 'x', 'i', 'f', 0, 0};
constexpr std::size_t TiffHeaderSize = 8;
constexpr std::size_t EntrySize = 12;
constexpr std::uint16_t OrientationTag = 0x0112;
constexpr std::uint16_t ShortType = 3;

// The TIFF block of an EXIF marker, read in the byte order its header names.
// Every read checks its own bounds, so no offset in the block can lead
// outside it.
class TTiffBlock {
public:
    TTiffBlock(const unsigned char* data, std::size_t size) : FData(data), FSize(size) {}

    bool ReadHeader()
    {
        if (FSize < TiffHeaderSize)
            return false;
        if (FData[0] == 'I' && FData[1] == 'I')
            FBigEndian = false;
        else if (FData[0] == 'M' && FData[1] == 'M')
            FBigEndian = true;
        else
            return false;
        std::uint32_t magic = 0;
        return Number(2, 2, magic) && magic == 42;
    }

    // The unsigned number of count bytes at offset; false beyond the end.
    bool Number(std::uint64_t offset, int count, std::uint32_t& value) const
    {
        if (offset > FSize || FSize - offset < std::uint64_t(count))
            return false;
        value = 0;
        for (int i = 0; i < count; ++i) {
            const unsigned char byte = FData[offset + std::uint64_t(FBigEndian ? i : count - 1 - i)];
            value = value << 8 | byte;
        }
        return true;
    }

private:
    const unsigned char* FData;
    std::size_t FSize;
    bool FBigEndian = false;
};

// The orientation entry's value, or 0 when the first directory has no sound one.
std::uint32_t OrientationValue(const TTiffBlock& tiff)
{
    std::uint32_t directory = 0;
    std::uint32_t entries = 0;
    if (!tiff.Number(4, 4, directory) || !tiff.Number(directory, 2, entries))
        return 0;
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::uint64_t entry = std::uint64_t(directory) + 2 + std::uint64_t(i) * EntrySize;
        std::uint32_t tag = 0, type = 0, count = 0, value = 0;
        if (!tiff.Number(entry, 2, tag) || !tiff.Number(entry + 2, 2, type) || !tiff.Number(entry + 4, 4, count)
            || !tiff.Number(entry + 8, 2, value))
            return 0;
        if (tag == OrientationTag)
            return type == ShortType && count == 1 ? value : 0;
    }
    return 0;
}

} // namespace

TOrientation ExifOrientation(const unsigned char* data, std::size_t size)
{
    if (size < sizeof ExifHeader || std::memcmp(data, ExifHeader, sizeof ExifHeader) != 0)
        return TOrientation::otTopLeft;
    TTiffBlock tiff(data + sizeof ExifHeader, size - sizeof ExifHeader);
    if (!tiff.ReadHeader())
        return TOrientation::otTopLeft;
    const std::uint32_t value = OrientationValue(tiff);
    if (value < 1 || value > 8)
        return TOrientation::otTopLeft;
    return TOrientation(value);
}

bool SwapsSides(TOrientation orientation)
{
    return int(orientation) >= int(TOrientation::otLeftTop);
}
