#include "platform/os/AtomicFile.h"

#include "platform/os/Exception.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A write takes milliseconds; a file this many seconds old is left by no write under way.
constexpr int InterruptedWriteAge = 60;

// The temporary file a new version is written to; removed again unless it
// has been renamed into place.
class TTemporaryFile {
public:
    explicit TTemporaryFile(const QByteArray& besides)
    {
        for (int attempt = 0; attempt < 100 && FHandle < 0; ++attempt) {
            FName = besides + '.'
                + QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
            // 0666 lets the umask decide, as for any new file of the user's.
            FHandle = ::open(FName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (FHandle < 0 && errno != EEXIST)
                break;
        }
        FCreated = FHandle >= 0;
    }
    ~TTemporaryFile()
    {
        if (FHandle >= 0)
            ::close(FHandle);
        if (FCreated && !FRenamed)
            ::unlink(FName.constData());
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    bool IsOpen() const { return FHandle >= 0; }

    bool Write(const QByteArray& data)
    {
        const char* next = data.constData();
        qsizetype left = data.size();
        while (left > 0) {
            const ssize_t written = ::write(FHandle, next, size_t(left));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            next += written;
            left -= written;
        }
        return true;
    }

    // Gives the new file the old one's owner (where allowed) and permissions.
    bool TakeAttributesOf(const struct stat& old)
    {
        if (::fchown(FHandle, old.st_uid, old.st_gid) != 0) {
            // Only the owner's group can be kept, or nothing: not worth failing for.
        }
        return ::fchmod(FHandle, old.st_mode & 07777) == 0;
    }

    // Makes the data durable, then puts the file in place of target.
    bool ReplaceFile(const QByteArray& target)
    {
        const int handle = FHandle;
        FHandle = -1;
        const bool written = ::fsync(handle) == 0;
        if (::close(handle) != 0 || !written)
            return false;
        FRenamed = ::rename(FName.constData(), target.constData()) == 0;
        return FRenamed;
    }

private:
    QByteArray FName;
    int FHandle = -1;
    bool FCreated = false;
    bool FRenamed = false;
};

void SyncFolderOf(const QByteArray& path)
{
    const QByteArray folder = path.left(path.lastIndexOf('/') + 1);
    const int handle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

// The file a replacement goes to, found and checked before anything is
// written.
struct TReplaceTarget {
    QString Path; // the full path, as the error names it
    QByteArray Target; // the file itself, an absolute path behind any link
    bool Exists = false;
    struct stat Old = {};

    Exception Refused() const
    {
        //: %1 is the file's full path.
        return Exception(QCoreApplication::translate("FileWriting", "Unable to write to %1").arg(Path));
    }
};

TReplaceTarget ReplaceTargetOf(const QString& file)
{
    const QFileInfo info(file);
    TReplaceTarget target;
    target.Path = info.absoluteFilePath();

    // Through a symbolic link the file it points to is rewritten, and the
    // link stays.
    const QString canonical = info.isSymLink() ? info.canonicalFilePath() : QString();
    target.Target = QFile::encodeName(canonical.isEmpty() ? target.Path : canonical);

    target.Exists = ::stat(target.Target.constData(), &target.Old) == 0;
    if (!target.Exists && errno != ENOENT)
        throw target.Refused();
    // Renaming over a read-only file would succeed; refuse as a write into
    // the file itself would.
    if (target.Exists
        && (!S_ISREG(target.Old.st_mode) || ::faccessat(AT_FDCWD, target.Target.constData(), W_OK, AT_EACCESS) != 0))
        throw target.Refused();
    return target;
}

} // namespace

QByteArray ContentsToReplace(const QString& file)
{
    const TReplaceTarget target = ReplaceTargetOf(file);
    if (!target.Exists)
        return QByteArray();
    QFile current(QFile::decodeName(target.Target));
    if (!current.open(QIODevice::ReadOnly))
        throw target.Refused();
    QByteArray data = current.readAll();
    if (current.error() != QFileDevice::NoError)
        throw target.Refused();
    return data;
}

void ReplaceFileContents(const QString& file, const QByteArray& data)
{
    const TReplaceTarget target = ReplaceTargetOf(file);
    TTemporaryFile temporary(target.Target);
    if (!temporary.IsOpen() || !temporary.Write(data) || (target.Exists && !temporary.TakeAttributesOf(target.Old))
        || !temporary.ReplaceFile(target.Target))
        throw target.Refused();
    SyncFolderOf(target.Target);
}

void RemoveInterruptedWrites(const QString& file)
{
    const QFileInfo info(file);
    const QString prefix = info.fileName() + QLatin1Char('.');
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-InterruptedWriteAge);
    const QFileInfoList entries = QDir(info.absolutePath())
                                      .entryInfoList({prefix + QStringLiteral("*")},
                                                     QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        // Names of earlier versions had fewer digits where the number was small.
        const QString suffix = entry.fileName().mid(prefix.size());
        const bool hex = !suffix.isEmpty() && suffix.size() <= 8
            && std::all_of(suffix.begin(), suffix.end(),
                           [](QChar c) { return c.isDigit() || (c >= u'a' && c <= u'f'); });
        if (hex && !entry.isSymLink() && entry.lastModified().toUTC() < settled)
            QFile::remove(entry.absoluteFilePath());
    }
}
