#include "platform/formats/PictureFile.h"

#include "platform/os/Exception.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

qint64 PixelLimitForTesting = 0;

} // namespace

void SetPicturePixelLimitForTesting(qint64 pixels)
{
    PixelLimitForTesting = pixels;
}

void CheckPictureSize(qint64 width, qint64 height)
{
    const qint64 limit = PixelLimitForTesting > 0 ? PixelLimitForTesting : MaxPicturePixels;
    if (width > MaxPictureSide || height > MaxPictureSide || width * height > limit)
        //: %1 x %2 are the picture's width and height.
        throw Exception(QCoreApplication::translate("PictureLoader", "Picture is too large (%1 x %2 pixels)")
                            .arg(width)
                            .arg(height));
}

TPictureFile::TPictureFile(const QString& fileName)
{
    const auto cannotOpen = [&fileName] {
        //: %1 is the file's name, as the player gave it.
        return Exception(QCoreApplication::translate("PictureLoader", "Cannot open file %1").arg(fileName));
    };
    // A name with a NUL in it would open a different, shorter name.
    if (fileName.isEmpty() || fileName.contains(QChar(0)))
        throw cannotOpen();
    // Non-blocking, so that opening a pipe does not wait for a writer; it is
    // refused just below, and reads from a regular file never block anyway.
    const int handle = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (handle < 0)
        throw cannotOpen();
    struct stat status;
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        throw cannotOpen();
    }
    FStream = ::fdopen(handle, "rb");
    if (!FStream) {
        ::close(handle);
        throw cannotOpen();
    }
    FSize = status.st_size;
}

TPictureFile::~TPictureFile()
{
    std::fclose(FStream);
}

int TPictureFile::Handle() const
{
    return ::fileno(FStream);
}

QByteArray TPictureFile::ReadAt(qint64 position, qint64 count) const
{
    QByteArray bytes;
    if (position < 0 || count <= 0 || position >= FSize)
        return bytes;
    bytes.resize(qsizetype(std::min(count, FSize - position)));
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(Handle(), bytes.data() + done, size_t(bytes.size() - done), position + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}
