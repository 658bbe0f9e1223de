#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <type_traits>

// What the picture readers share: the file they read and the largest picture
// they accept.

// Every picture becomes 32-bit pixels in memory. 200 million pixels (800 MB)
// take any photograph or panorama a player is likely to open; a file claiming
// more is refused before anything is decoded. No side may exceed the longest
// one a JPEG file can have.
constexpr qint64 MaxPicturePixels = 200'000'000;
constexpr qint64 MaxPictureSide = 65'500;

// Raises "Picture is too large (W x H pixels)" when a picture of that size
// is beyond the limits above.
void CheckPictureSize(qint64 width, qint64 height);

// Fuzzing lowers the pixel limit, so that no input spends seconds on a huge
// picture; 0 restores the limit above.
void SetPicturePixelLimitForTesting(qint64 pixels);

// The little-endian number of type T at a byte offset of a file's header;
// 0 where the header is too short to hold it.
template <typename T> T LittleEndianAt(const QByteArray& bytes, qsizetype offset)
{
    if (offset < 0 || bytes.size() - offset < qsizetype(sizeof(T)))
        return T(0);
    // Byte by byte: the compiler cannot see that the size check above keeps
    // a wider read inside an empty array's one byte, and warns.
    std::make_unsigned_t<T> value = 0;
    for (qsizetype i = qsizetype(sizeof(T)); i-- > 0;)
        value = std::make_unsigned_t<T>((value << 8) | static_cast<unsigned char>(bytes[offset + i]));
    return static_cast<T>(value);
}

// A picture file open for reading. Only regular files open: a folder, a device
// or a pipe never holds a picture, and reading some of them would never end.
class TPictureFile {
public:
    // Raises "Cannot open file <name>" with the name as passed.
    explicit TPictureFile(const QString& fileName);
    ~TPictureFile();
    TPictureFile(const TPictureFile&) = delete;
    TPictureFile& operator=(const TPictureFile&) = delete;

    qint64 Size() const { return FSize; }
    // The file's descriptor and a stdio stream on it, both positioned at the
    // start; a reader uses one or the other. They stay owned by this object.
    int Handle() const;
    FILE* Stream() const { return FStream; }
    // Up to count bytes from the given position, fewer where the file ends.
    // Does not move the position of Handle() or Stream().
    QByteArray ReadAt(qint64 position, qint64 count) const;

private:
    FILE* FStream = nullptr;
    qint64 FSize = 0;
};
