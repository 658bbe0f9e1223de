/*
 * Opens and locks in the constructor, closes in the destructor; FHandle carries the lock between
 * them and stays at -1 when nothing is held.
 */
#include "platform/os/FileLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TFileLock::TFileLock(const QString& file, bool wanted)
{
    if (!wanted)
        return;
    const QByteArray name = QFile::encodeName(file + QStringLiteral(".lock"));
    FHandle = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // flock also works on a read-only descriptor, so an existing lock file that may not be written
    // still serves.
    if (FHandle < 0)
        FHandle = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (FHandle < 0)
        return;
    int locked = -1;
    // A signal can interrupt the wait, which then starts over.
    do
        locked = ::flock(FHandle, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(FHandle);
        FHandle = -1;
    }
}

TFileLock::~TFileLock()
{
    // Closing the file ends the lock.
    if (FHandle >= 0)
        ::close(FHandle);
}
