/*
 * Shared ground for the fuzz targets: an offscreen toolkit, scratch files, a cursor over the input
 * bytes and a common way to fail. File-based targets write their input to a scratch path, run the
 * code on it and compare what Contents reads back. A failed write also ends in Fail, so no check
 * runs on stale bytes.
 */
#include "FuzzSupport.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

void StartToolkit()
{
    if (QApplication::instance())
        return;
    // Qt picks its platform plugin during construction, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps referring to argc and argv, so they must outlive it.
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
    const QString folder = QFile::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm")
                                                                     : QStringLiteral("/tmp");
    // The process id keeps parallel runs apart.
    FPath = QStringLiteral("%1/tessivo-fuzz-%2-%3").arg(folder).arg(::getpid()).arg(name);
}

TScratchFile::~TScratchFile()
{
    QFile::remove(FPath);
}

void TScratchFile::Write(const std::uint8_t* data, std::size_t size)
{
    // Wraps the bytes without copying; they need only last through this call.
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
    // With 5 bytes, position 3 and n 4, this takes 2.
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

QImage SmallPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Pixel (1, 2) gets 59, 144, 229.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(
                x, y, qRgb((x * 37 + y * 11) & 0xff, (x * 37 + y * 11 + 85) & 0xff, (x * 37 + y * 11 + 170) & 0xff));
    return image;
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    // An unreadable file and an empty one look alike here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
