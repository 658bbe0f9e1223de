#include "platform/os/SetAside.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace {

// A few hundred copies are plenty; beyond that something else is wrong.
constexpr int AsideNames = 999;

QString AsideName(const QString& fileName, int number)
{
    return fileName + QStringLiteral(".damaged") + (number == 1 ? QString() : QStringLiteral("-%1").arg(number));
}

bool NameTaken(const QString& name)
{
    return QFileInfo::exists(name) || QFileInfo(name).isSymLink();
}

// Moves a file to a name that must not exist yet.
bool RenameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without that kind of rename: a second name, then the
    // first one removed; the link fails where the name is taken.
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

// Writes a new file that must not exist yet, whole and on the disk.
bool WriteNewFile(const QByteArray& path, const QByteArray& data)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += n;
    }
    const bool whole = written == data.size() && ::fsync(fd) == 0;
    // A failed write must not pass for a name taken meanwhile.
    const int error = errno == EEXIST ? EIO : errno;
    ::close(fd);
    if (!whole) {
        ::unlink(path.constData());
        errno = error;
    }
    return whole;
}

// The first free name that tryName manages to take; a name taken meanwhile
// by another program is passed over.
template <class TTry> QString SetAsideUnder(const QString& fileName, TTry tryName)
{
    for (int number = 1; number <= AsideNames; ++number) {
        const QString name = AsideName(fileName, number);
        if (NameTaken(name))
            continue;
        if (tryName(QFile::encodeName(name)))
            return name;
        if (errno != EEXIST && errno != ENOTEMPTY)
            break;
    }
    return QString();
}

} // namespace

QString RenameAside(const QString& fileName)
{
    const QByteArray from = QFile::encodeName(fileName);
    return SetAsideUnder(fileName, [&from](const QByteArray& to) { return RenameWithoutReplacing(from, to); });
}

QString WriteAside(const QString& fileName, const QByteArray& data)
{
    return SetAsideUnder(fileName, [&data](const QByteArray& path) { return WriteNewFile(path, data); });
}

QString FreeAsideName(const QString& fileName)
{
    for (int number = 1; number <= AsideNames; ++number)
        if (!NameTaken(AsideName(fileName, number)))
            return AsideName(fileName, number);
    return AsideName(fileName, 1);
}
