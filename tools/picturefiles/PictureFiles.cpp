#include "PictureFiles.h"

#include <QSaveFile>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// libjpeg reports errors through error_exit, which must not return; we jump
// back to EncodeJpeg instead of letting the default handler end the program.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    errors->manager.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Where libjpeg's memory destination puts the encoded bytes. It lives outside
// the registers, so its values survive the longjmp.
struct JpegOutput {
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

void PutLittleEndian(QByteArray& bytes, int offset, std::uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

} // namespace

QByteArray EncodeJpeg(const QImage& source, int quality, QString& error, bool grayscale, const QByteArray& exif)
{
    // Everything with a destructor is made before setjmp, so the jump back
    // skips none of them.
    const QImage image = source.convertToFormat(grayscale ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    QByteArray result;
    jpeg_compress_struct info;
    JpegErrors errors;
    JpegOutput output;

    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = OnJpegError;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(output.buffer);
        error = QString::fromLocal8Bit(errors.message);
        return QByteArray();
    }

    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &output.buffer, &output.size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = grayscale ? 1 : 3;
    info.in_color_space = grayscale ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    if (!exif.isEmpty())
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.constData()),
                          static_cast<unsigned int>(exif.size()));
    while (info.next_scanline < info.image_height) {
        // libjpeg only reads the rows, but its API takes them non-const.
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    result = QByteArray(reinterpret_cast<const char*>(output.buffer), static_cast<qsizetype>(output.size));
    std::free(output.buffer);
    return result;
}

QByteArray ExifOrientationBlock(int orientation, bool bigEndian)
{
    QByteArray bytes("Exif\0\0", 6);
    const auto put = [&bytes, bigEndian](std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            const int shift = 8 * (bigEndian ? count - 1 - i : i);
            bytes.append(static_cast<char>((value >> shift) & 0xff));
        }
    };
    bytes.append(bigEndian ? "MM" : "II");
    put(42, 2);
    put(8, 4); // the first directory, right after this header
    put(1, 2); // one entry
    put(0x0112, 2); // orientation
    put(3, 2); // SHORT
    put(1, 4); // one value
    put(static_cast<std::uint32_t>(orientation), 2);
    put(0, 2); // the value field's unused half
    put(0, 4); // no next directory
    return bytes;
}

QByteArray EncodeBmp(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    constexpr int HeaderSize = 14 + 40;
    const int width = image.width();
    const int height = image.height();
    const int rowSize = (width * 3 + 3) / 4 * 4;
    const int pixelSize = rowSize * height;

    QByteArray bytes(HeaderSize + pixelSize, '\0');
    // BITMAPFILEHEADER
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLittleEndian(bytes, 2, static_cast<std::uint32_t>(HeaderSize + pixelSize), 4);
    PutLittleEndian(bytes, 10, HeaderSize, 4); // where the pixels start
    // BITMAPINFOHEADER
    PutLittleEndian(bytes, 14, 40, 4);
    PutLittleEndian(bytes, 18, static_cast<std::uint32_t>(width), 4);
    PutLittleEndian(bytes, 22, static_cast<std::uint32_t>(height), 4); // positive: bottom-up
    PutLittleEndian(bytes, 26, 1, 2); // planes
    PutLittleEndian(bytes, 28, 24, 2); // bits per pixel
    PutLittleEndian(bytes, 30, 0, 4); // BI_RGB, no compression
    PutLittleEndian(bytes, 34, static_cast<std::uint32_t>(pixelSize), 4);
    PutLittleEndian(bytes, 38, 2835, 4); // 72 dots per inch, in dots per metre
    PutLittleEndian(bytes, 42, 2835, 4);
    // Colours used and important colours stay 0: no palette.

    for (int y = 0; y < height; ++y) {
        const uchar* from = image.constScanLine(y);
        char* to = bytes.data() + HeaderSize + (height - 1 - y) * rowSize;
        for (int x = 0; x < width; ++x) {
            to[3 * x + 0] = static_cast<char>(from[3 * x + 2]);
            to[3 * x + 1] = static_cast<char>(from[3 * x + 1]);
            to[3 * x + 2] = static_cast<char>(from[3 * x + 0]);
        }
    }
    return bytes;
}

bool SaveBytes(const QByteArray& bytes, const QString& path, QString& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
