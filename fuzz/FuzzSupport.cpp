#include "FuzzSupport.h"

#include <QFile>
#include <QApplication>
#include <QtEndian>
#include <cstdio>
#include <jpeglib.h>
#include <vector>
#include <cstdlib>
#include <unistd.h>

void StartToolkit()
{
    if (QApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // The toolkit lives until the process ends: destroying it among the exit
    // handlers would race with the toolkit's own global destructors.
    static QApplication* application = new QApplication(argc, argv);
    Q_UNUSED(application);
}

TScratchFile::TScratchFile(const QString& name)
{
    const QString folder = QFile::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm") : QStringLiteral("/tmp");
    FPath = QStringLiteral("%1/tessivo-fuzz-%2-%3").arg(folder).arg(::getpid()).arg(name);
}

TScratchFile::~TScratchFile()
{
    QFile::remove(FPath);
}

void TScratchFile::Write(const std::uint8_t* data, std::size_t size)
{
    Write(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
}

void TScratchFile::Write(const QByteArray& data)
{
    QFile file(FPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        Fail("cannot write the scratch file");
}

QByteArray TInput::Bytes(std::size_t n)
{
    const std::size_t take = AtEnd() ? 0 : std::min(n, FSize - FPosition);
    QByteArray bytes(reinterpret_cast<const char*>(FData + FPosition), qsizetype(take));
    FPosition += take;
    return bytes;
}

QByteArray TInput::Rest()
{
    return Bytes(FSize);
}

void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

namespace {

void Put(QByteArray& data, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        data += char((value >> (8 * i)) & 0xff);
}

std::uint8_t Shade(int x, int y, int channel)
{
    return std::uint8_t((x * 37 + y * 11 + channel * 85) & 0xff);
}

} // namespace

QByteArray SmallBmp(int width, int height)
{
    const int stride = (width * 3 + 3) & ~3;
    QByteArray data("BM");
    Put(data, quint32(54 + stride * height), 4);
    Put(data, 0, 4);
    Put(data, 54, 4);
    Put(data, 40, 4);
    Put(data, quint32(width), 4);
    Put(data, quint32(height), 4);
    Put(data, 1, 2);
    Put(data, 24, 2);
    Put(data, 0, 4);
    Put(data, quint32(stride * height), 4);
    data += QByteArray(16, '\0');
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            for (int channel = 0; channel < 3; ++channel)
                data += char(Shade(x, y, channel));
        data += QByteArray(stride - width * 3, '\0');
    }
    return data;
}

QByteArray SmallJpeg(int width, int height)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(width) * 3);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < width; ++x)
            for (int channel = 0; channel < 3; ++channel)
                row[size_t(x * 3 + channel)] = Shade(x, int(info.next_scanline), channel);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray data(reinterpret_cast<const char*>(buffer), qsizetype(length));
    std::free(buffer);
    return data;
}
