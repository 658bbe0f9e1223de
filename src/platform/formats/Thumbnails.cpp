#include "platform/formats/Thumbnails.h"

#include "platform/formats/PictureLoader.h"
#include "platform/os/AsciiCase.h"
#include "platform/os/FileDigest.h"
#include "platform/widgets/Bitmap.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>
#include <optional>

namespace {

// What a cache file begins with; another beginning is no thumbnail of ours.
constexpr char CacheMagic[] = "tessivo2 thumbnail 1\n";

struct TCacheFolder {
    QMutex Lock;
    std::optional<QString> ForTesting;
};

TCacheFolder& CacheFolder()
{
    static TCacheFolder folder;
    return folder;
}

bool IsJpegName(const QString& fileName)
{
    const QString extension = AsciiLower(PictureFileExtension(fileName));
    return extension == QLatin1String("jpg") || extension == QLatin1String("jpeg") || extension == QLatin1String("jpe");
}

// The size of a picture shrunk to fit a square of ThumbnailSide, its aspect
// kept, never grown and never below a pixel a side.
QSize ThumbnailSize(QSize picture)
{
    if (picture.width() <= ThumbnailSide && picture.height() <= ThumbnailSide)
        return picture;
    return picture.scaled(ThumbnailSide, ThumbnailSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage Shrunk(const QImage& picture)
{
    if (picture.isNull())
        return picture;
    const QSize size = ThumbnailSize(picture.size());
    QImage thumbnail = size == picture.size() ? picture
                                              : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return thumbnail.convertToFormat(QImage::Format_RGB32);
}

// Qt's JPEG reader decodes at a fraction of the size through libjpeg's own
// scaling, which takes a fraction of the time and the memory; it turns the
// picture upright by the same tag the game reads.
QImage ReadScaledJpeg(const QString& fileName)
{
    QImageReader reader(fileName, "jpeg");
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(false);
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty())
        return QImage();
    reader.setScaledSize(ThumbnailSize(stored));
    return reader.read();
}

// The game's own readers, at full size: BMP files, and JPEG files that Qt
// cannot read where the game can.
QImage ReadWhole(const QString& fileName)
{
    try {
        TBitmap bitmap;
        LoadPictureFile(fileName, bitmap);
        return Shrunk(bitmap.Image());
    } catch (...) {
        // A file the game cannot open has no thumbnail; it says why when it
        // is opened.
        return QImage();
    }
}

struct TCacheEntry {
    QString Path;
    qint64 Size = -1;
    qint64 Changed = 0; // ms since the epoch, UTC
    QString Digest;
    QImage Image;
};

std::optional<TCacheEntry> ReadCache(const QString& cacheFile)
{
    QFile file(cacheFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray magic = file.read(sizeof CacheMagic - 1);
    if (magic != QByteArray(CacheMagic))
        return std::nullopt;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    TCacheEntry entry;
    QByteArray encoded;
    in >> entry.Path >> entry.Size >> entry.Changed >> entry.Digest >> encoded;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    if (!entry.Image.loadFromData(encoded) || entry.Image.width() > ThumbnailSide
        || entry.Image.height() > ThumbnailSide)
        return std::nullopt;
    entry.Image = entry.Image.convertToFormat(QImage::Format_RGB32);
    return entry;
}

void WriteCache(const QString& cacheFile, const TCacheEntry& entry)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    // A photo's thumbnail is a few kilobytes as a JPEG; where Qt cannot
    // write one, PNG takes more room and keeps it all the same.
    if (!entry.Image.save(&buffer, "JPG", 90)) {
        encoded.clear();
        buffer.seek(0);
        if (!entry.Image.save(&buffer, "PNG"))
            return;
    }
    // Thumbnails show what the player's pictures show: only for the player.
    const QString folder = QFileInfo(cacheFile).path();
    if (!QFileInfo(folder).isDir() && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Written beside and renamed over: two windows making the same thumbnail
    // at once leave one whole file, never a mix.
    QSaveFile file(cacheFile);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(CacheMagic, sizeof CacheMagic - 1);
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    out << entry.Path << entry.Size << entry.Changed << entry.Digest << encoded;
    if (out.status() == QDataStream::Ok)
        file.commit();
}

} // namespace

QString ThumbnailCacheFolder()
{
    TCacheFolder& folder = CacheFolder();
    {
        const QMutexLocker lock(&folder.Lock);
        if (folder.ForTesting)
            return *folder.ForTesting;
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/tessivo2/thumbnails");
}

void SetThumbnailCacheFolderForTesting(const QString& folder)
{
    const QMutexLocker lock(&CacheFolder().Lock);
    CacheFolder().ForTesting = folder;
}

QString ThumbnailCacheFile(const QString& fileName)
{
    const QString folder = ThumbnailCacheFolder();
    if (folder.isEmpty())
        return QString();
    const QByteArray path = QFileInfo(fileName).absoluteFilePath().toUtf8();
    return folder + QLatin1Char('/')
        + QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex())
        + QStringLiteral(".thumb");
}

QImage DecodeThumbnail(const QString& fileName)
{
    if (!QFileInfo(fileName).isFile())
        return QImage();
    if (IsJpegName(fileName)) {
        const QImage scaled = ReadScaledJpeg(fileName);
        if (!scaled.isNull())
            return Shrunk(scaled);
    }
    return ReadWhole(fileName);
}

TThumbnail MakeThumbnail(const QString& fileName, bool withDigest)
{
    const QFileInfo info(fileName);
    TCacheEntry now;
    now.Path = info.absoluteFilePath();
    now.Size = info.size();
    now.Changed = info.lastModified().toMSecsSinceEpoch();
    const QString cacheFile = ThumbnailCacheFile(fileName);
    if (!cacheFile.isEmpty()) {
        const std::optional<TCacheEntry> cached = ReadCache(cacheFile);
        if (cached && cached->Path == now.Path && cached->Size == now.Size && cached->Changed == now.Changed) {
            if (!withDigest || !cached->Digest.isEmpty())
                return {cached->Image, withDigest ? cached->Digest : QString(), now.Size, now.Changed};
            // The picture is known, its digest not yet: it is added.
            now.Image = cached->Image;
        }
    }
    if (now.Image.isNull())
        now.Image = DecodeThumbnail(fileName);
    if (now.Image.isNull())
        return {QImage(), QString(), now.Size, now.Changed};
    if (withDigest)
        now.Digest = FileDigest(fileName);
    // A file changed while it was read is made again next time.
    const QFileInfo after(fileName);
    if (!cacheFile.isEmpty() && after.size() == now.Size && after.lastModified().toMSecsSinceEpoch() == now.Changed)
        WriteCache(cacheFile, now);
    return {now.Image, now.Digest, now.Size, now.Changed};
}
