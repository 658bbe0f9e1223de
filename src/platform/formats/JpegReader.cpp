#include "platform/formats/JpegReader.h"

#include "platform/formats/ExifOrientation.h"
#include "platform/formats/PictureFile.h"
#include "platform/formats/UprightRows.h"
#include "platform/os/Exception.h"
#include "platform/widgets/Bitmap.h"
#include "platform/widgets/PixelMemory.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include <jerror.h>
#include <jpeglib.h>

// libjpeg reports an error by calling error_exit, which must not return. Ours
// jumps back to the libjpeg call that failed. The functions that set the jump
// point hold nothing with a destructor, so the jump skips no clean-up; they
// return false, and the C++ code above them raises the error. The
// decompression object is destroyed on every path by its guard.

namespace {

// Each scan of a progressive file is decoded over the whole picture. Real
// files have a handful; a crafted file with thousands of tiny scans would keep
// us decoding for hours.
constexpr int MaxScans = 500;

struct TJpegErrors {
    jpeg_error_mgr Manager; // first: libjpeg's pointer to it is also ours
    std::jmp_buf Escape;
    bool TooManyScans;
};

TJpegErrors& ErrorsOf(j_common_ptr info)
{
    return *reinterpret_cast<TJpegErrors*>(info->err);
}

[[noreturn]] void JumpBack(j_common_ptr info)
{
    std::longjmp(ErrorsOf(info).Escape, 1);
}

// Warnings mean damaged data that libjpeg decodes as well as it can; the
// picture shows what it could decode, so they are not reported anywhere.
void IgnoreMessage(j_common_ptr, int) {}
void IgnoreOutput(j_common_ptr) {}

void LimitScans(j_common_ptr info)
{
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxScans) {
        ErrorsOf(info).TooManyScans = true;
        JumpBack(info);
    }
}

// Qt's RGB32 pixel 0xffRRGGBB as bytes in memory; libjpeg writes 0xff into the
// alpha byte, so its rows are the image's rows without any copying.
constexpr J_COLOR_SPACE Rgb32ColorSpace = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

bool IsCmyk(const jpeg_decompress_struct& info)
{
    return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

// Where the decoder reads: a file, or a file's bytes kept in memory.
struct TJpegSource {
    FILE* Stream = nullptr;
    const QByteArray* Bytes = nullptr;
};

bool ReadHeader(jpeg_decompress_struct& info, TJpegErrors& errors, const TJpegSource& source)
{
    if (setjmp(errors.Escape))
        return false;
    jpeg_create_decompress(&info);
    if (source.Bytes)
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(source.Bytes->constData()),
                     static_cast<unsigned long>(source.Bytes->size()));
    else
        jpeg_stdio_src(&info, source.Stream);
    // EXIF blocks, for the orientation of a camera's photo; one marker holds
    // at most 65533 bytes, so each is kept whole.
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    // libjpeg turns YCCK into CMYK, and greyscale and colour into RGB32 rows.
    info.out_color_space = IsCmyk(info) ? JCS_CMYK : Rgb32ColorSpace;
    return true;
}

// The scales libjpeg decodes at, in eighths of the whole picture: its inverse
// transforms of fewer points give each decoded pixel the mean of the block it
// stands for, at a fraction of the work. Plain libjpeg 6 knows halves,
// quarters and eighths; libjpeg-turbo and libjpeg 7 on know every eighth.
#if defined(LIBJPEG_TURBO_VERSION) || JPEG_LIB_VERSION >= 70
constexpr int Eighths[] = {1, 2, 3, 4, 5, 6, 7, 8};
#else
constexpr int Eighths[] = {1, 2, 4, 8};
#endif

// A side decoded at a scale, as libjpeg rounds it: up.
qint64 ScaledSide(qint64 side, int eighths)
{
    return (side * eighths + 7) / 8;
}

// The smallest scale at which the stored picture still has at least the
// pixels wanted (in the stored picture's own directions) on each side.
int ScaleFor(const jpeg_decompress_struct& info, const QSize& wanted)
{
    for (const int eighths : Eighths)
        if (ScaledSide(info.image_width, eighths) >= wanted.width()
            && ScaledSide(info.image_height, eighths) >= wanted.height())
            return eighths;
    return 8;
}

bool SetScale(jpeg_decompress_struct& info, TJpegErrors& errors, int eighths)
{
    if (setjmp(errors.Escape))
        return false;
    info.scale_num = unsigned(eighths);
    info.scale_denom = 8;
    jpeg_calc_output_dimensions(&info);
    return true;
}

// CMYK rows are as long as RGB32 rows; each pixel becomes its colour in place.
// Adobe's programs, whose marker such files carry, store the inks inverted
// (255 is no ink).
void CmykToRgb32(JSAMPROW row, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x) {
        JSAMPLE* pixel = row + 4 * x;
        int light[4];
        for (int i = 0; i < 4; ++i)
            light[i] = inverted ? pixel[i] : 255 - pixel[i];
        const QRgb color = qRgb((light[0] * light[3] + 127) / 255, (light[1] * light[3] + 127) / 255,
                                (light[2] * light[3] + 127) / 255);
        std::memcpy(pixel, &color, sizeof color);
    }
}

// The orientation of the first EXIF block among the markers read so far.
TOrientation OrientationOf(const jpeg_decompress_struct& info)
{
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        constexpr char exif[] = "Exif";
        if (marker->marker == JPEG_APP0 + 1 && marker->data_length >= sizeof exif
            && std::memcmp(marker->data, exif, sizeof exif) == 0)
            return ExifOrientation(marker->data, marker->data_length);
    }
    return TOrientation::otTopLeft;
}

bool Decompress(jpeg_decompress_struct& info, TJpegErrors& errors, TUprightRows& rows)
{
    if (setjmp(errors.Escape))
        return false;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        JSAMPROW row = reinterpret_cast<JSAMPROW>(rows.Row(y));
        if (jpeg_read_scanlines(&info, &row, 1) != 1)
            break; // only a suspending data source stops early, and ours never does
        if (IsCmyk(info))
            CmykToRgb32(row, info.output_width, info.saw_Adobe_marker);
        rows.Done(y);
    }
    // Every row is there: whatever follows in the file cannot change the
    // picture, so it is not read (jpeg_finish_decompress would).
    return true;
}

class TDecompressGuard {
public:
    explicit TDecompressGuard(jpeg_decompress_struct& info) : FInfo(info) {}
    ~TDecompressGuard() { jpeg_destroy_decompress(&FInfo); }
    TDecompressGuard(const TDecompressGuard&) = delete;
    TDecompressGuard& operator=(const TDecompressGuard&) = delete;

private:
    jpeg_decompress_struct& FInfo;
};

// The limits hold for the picture as the player sees it, and so does the
// size the message names.
QSize CheckUprightSize(qint64 width, qint64 height, TOrientation orientation)
{
    if (SwapsSides(orientation))
        std::swap(width, height);
    CheckPictureSize(width, height);
    return QSize(int(width), int(height));
}

[[noreturn]] void RaiseError(const jpeg_decompress_struct& info, const TJpegErrors& errors)
{
    if (errors.TooManyScans)
        throw Exception(QCoreApplication::translate("PictureLoader", "JPEG file has too many scans"));
    // libjpeg's own limit on a side is ours; the size message says more.
    if (errors.Manager.msg_code == JERR_IMAGE_TOO_BIG)
        CheckUprightSize(info.image_width, info.image_height, OrientationOf(info));
    //: %1 is the number of the error as libjpeg, the JPEG decoder, counts its errors.
    throw Exception(QCoreApplication::translate("PictureLoader", "JPEG error #%1").arg(errors.Manager.msg_code));
}

QSize ReadJpeg(const TJpegSource& source, TBitmap& bitmap, const TPixelsWanted& wanted, const TPictureFile* file,
               QByteArray* kept)
{
    TJpegErrors errors{};
    jpeg_decompress_struct info{}; // zeroed: destroying it is safe however far creation got
    info.err = jpeg_std_error(&errors.Manager);
    errors.Manager.error_exit = JumpBack;
    errors.Manager.emit_message = IgnoreMessage;
    errors.Manager.output_message = IgnoreOutput;
    const TDecompressGuard guard(info);

    if (!ReadHeader(info, errors, source))
        RaiseError(info, errors);
    const TOrientation orientation = OrientationOf(info);
    const QSize whole = CheckUprightSize(info.image_width, info.image_height, orientation);
    QSize atLeast = wanted ? wanted(whole) : whole;
    if (SwapsSides(orientation))
        atLeast.transpose();
    int eighths = ScaleFor(info, atLeast);
    // The file's bytes are kept for the caller that asks, to decode the
    // picture again when it is shown larger, or when it is needed again:
    // what the file holds by then, or whether it is still there, makes no
    // difference. Only a picture whose bytes are kept is decoded smaller.
    if (kept && file) {
        *kept = file->ReadAt(0, file->Size());
        if (kept->size() != file->Size())
            kept->clear();
    }
    if (!source.Bytes && !(kept && !kept->isEmpty()))
        eighths = 8;
    if (!SetScale(info, errors, eighths))
        RaiseError(info, errors);
    const QSize size = SwapsSides(orientation) ? QSize(int(info.output_height), int(info.output_width))
                                               : QSize(int(info.output_width), int(info.output_height));
    jpeg_progress_mgr progress{};
    progress.progress_monitor = LimitScans;
    info.progress = &progress;

    QImage image = NewPixelImage(size.width(), size.height());
    if (image.isNull())
        throw std::bad_alloc();
    TUprightRows rows(image, orientation);
    if (!Decompress(info, errors, rows))
        RaiseError(info, errors);
    for (int y = int(info.output_scanline); y < int(info.output_height); ++y) {
        QRgb* row = rows.Row(y);
        std::fill(row, row + info.output_width, qRgb(128, 128, 128));
        rows.Done(y);
    }
    const TPixelFormat format = info.jpeg_color_space == JCS_GRAYSCALE ? TPixelFormat::pf8bit : TPixelFormat::pf24bit;
    bitmap.Assign(std::move(image), format);
    return whole;
}

} // namespace

void ReadJpegPicture(const TPictureFile& file, TBitmap& bitmap)
{
    ReadJpeg(TJpegSource{file.Stream(), nullptr}, bitmap, TPixelsWanted(), nullptr, nullptr);
}

QSize ReadJpegPicture(const TPictureFile& file, TBitmap& bitmap, const TPixelsWanted& wanted, QByteArray& kept)
{
    kept.clear();
    return ReadJpeg(TJpegSource{file.Stream(), nullptr}, bitmap, wanted, &file, &kept);
}

void ReadJpegBytes(const QByteArray& bytes, TBitmap& bitmap, const TPixelsWanted& wanted)
{
    ReadJpeg(TJpegSource{nullptr, &bytes}, bitmap, wanted, nullptr, nullptr);
}
