#include "TestSupport.h"

#include <QFile>
#include <QtEndian>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <jpeglib.h>
#include <sys/resource.h>
#include <unistd.h>

TMessageBoxRecorder::TMessageBoxRecorder()
{
    SetMessageBoxHookForTesting([this](TMessageKind kind, const QString& caption, const QString& text) {
        FBoxes.push_back({kind, caption, text});
    });
}

TMessageBoxRecorder::~TMessageBoxRecorder()
{
    SetMessageBoxHookForTesting({});
}

QStringList TMessageBoxRecorder::ErrorTexts() const
{
    QStringList texts;
    for (const TShownBox& box : FBoxes)
        if (box.Kind == TMessageKind::Error)
            texts << box.Text;
    return texts;
}

namespace {

void Put16(QByteArray& data, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    data.append(bytes, 2);
}

void Put32(QByteArray& data, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    data.append(bytes, 4);
}

} // namespace

bool WriteBmp24(const QString& path, const QImage& image)
{
    const int width = image.width(), height = image.height();
    const int stride = (width * 3 + 3) & ~3;
    QByteArray data;
    data.append("BM", 2);
    Put32(data, quint32(54 + stride * height));
    Put32(data, 0);
    Put32(data, 54);
    Put32(data, 40);
    Put32(data, quint32(width));
    Put32(data, quint32(height));
    Put16(data, 1);
    Put16(data, 24);
    Put32(data, 0);
    Put32(data, quint32(stride * height));
    Put32(data, 2835);
    Put32(data, 2835);
    Put32(data, 0);
    Put32(data, 0);
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < width; ++x) {
            const QRgb p = image.pixel(x, y);
            row[3 * x] = char(qBlue(p));
            row[3 * x + 1] = char(qGreen(p));
            row[3 * x + 2] = char(qRed(p));
        }
        data.append(row);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

bool WriteJpeg(const QString& path, const QImage& image, int quality, bool grayscale)
{
    FILE* out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = grayscale ? 1 : 3;
    info.in_color_space = grayscale ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(image.width()) * 3);
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (grayscale) {
                row[size_t(x)] = JSAMPLE(qGray(p));
            } else {
                row[size_t(3 * x)] = JSAMPLE(qRed(p));
                row[size_t(3 * x + 1)] = JSAMPLE(qGreen(p));
                row[size_t(3 * x + 2)] = JSAMPLE(qBlue(p));
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(out) == 0;
}

QImage PatternImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x & 0xff, y & 0xff, ((x >> 8) * 16 + (y >> 8) + x * 7 + y * 3) & 0xff));
    return image;
}

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteWholeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

namespace {

constexpr uid_t NobodyUser = 65534;
constexpr gid_t NobodyGroup = 65534;

} // namespace

TPermissionsApply::TPermissionsApply()
{
    if (::geteuid() != 0)
        return;
    // The group first: once the user is nobody, the group can no longer change.
    FActive = ::setegid(NobodyGroup) == 0 && ::seteuid(NobodyUser) == 0;
    FChanged = true;
}

TPermissionsApply::~TPermissionsApply()
{
    if (!FChanged)
        return;
    if (::seteuid(0) != 0 || ::setegid(0) != 0)
        std::abort(); // every later test would run with the wrong rights
}

TFileSizeLimit::TFileSizeLimit(qint64 bytes)
{
    rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    FOldSoftLimit = qint64(limit.rlim_cur);
    // A write past the limit then fails with EFBIG instead of ending the process.
    FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = rlim_t(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

TFileSizeLimit::~TFileSizeLimit()
{
    rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(FOldSoftLimit);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, FOldHandler);
}
