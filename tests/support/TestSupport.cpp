/*
 * Small tools shared by the fixtures and tests. Three classes change something process-wide for as
 * long as an object lives, namely the message box hook, the effective user and the file size
 * limit, and their destructors put it back. The remaining functions read and write whole files,
 * make a test picture and compare two pictures; they report failure through their return value, so
 * the caller has to look at it.
 */
#include "TestSupport.h"

#include "PictureFiles.h"
#include "platform/os/Exception.h"

#include <QDir>

#include <QFile>
#include <QtEndian>
#include <csignal>
#include <cstdio>
#include <cstdlib>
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

QString ErrorOf(const std::function<void()>& call)
{
    // Only Exception is caught; anything else passes on to the caller. A call that ends normally
    // gives a null string.
    try {
        call();
    } catch (const Exception& error) {
        return error.Message();
    }
    return QString();
}

QStringList FolderEntries(const QString& folder)
{
    // Hidden and system entries are listed too, so that a stray file left behind shows up.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool WriteBmp24(const QString& path, const QImage& image)
{
    return WriteWholeFile(path, EncodeBmp(image));
}

bool WriteJpeg(const QString& path, const QImage& image, int quality, bool grayscale)
{
    QString error;
    const QByteArray bytes = EncodeJpeg(image, quality, error, grayscale);
    // No bytes means that encoding failed, and then no file is touched.
    return !bytes.isEmpty() && WriteWholeFile(path, bytes);
}

QImage PatternImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Red and green repeat every 256 pixels, and blue tells the repeats apart: at (0,0) it is 0,
    // at (256,0) it is (16 + 1792) & 0xff = 16, while red is 0 at both.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x & 0xff, y & 0xff, ((x >> 8) * 16 + (y >> 8) + x * 7 + y * 3) & 0xff));
    return image;
}

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened and an empty one give the same answer.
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
    // Root passes over file permissions, so a test of them needs another user; anyone else is left
    // as they are.
    if (::geteuid() != 0)
        return;
    // The group first: once the user is nobody, the group can no longer change.
    FActive = ::setegid(NobodyGroup) == 0 && ::seteuid(NobodyUser) == 0;
    // Set even when a call failed, since the group may have changed before the user could not.
    FChanged = true;
}

TPermissionsApply::~TPermissionsApply()
{
    if (!FChanged)
        return;
    // The reverse order of the constructor: the user must be root again before the group may be
    // set back.
    if (::seteuid(0) != 0 || ::setegid(0) != 0)
        std::abort(); // every later test would run with the wrong rights
}

TFileSizeLimit::TFileSizeLimit(qint64 bytes)
{
    rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. The hard one stays, which is what allows the old value to be
    // set again later.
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
    // The limit is lifted before the signal handler returns, so no write in between can meet the
    // low limit with the old handler.
    limit.rlim_cur = rlim_t(FOldSoftLimit);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, FOldHandler);
}

QString FirstDifference(const QImage& loaded, const QImage& expected)
{
    // The rows are read as raw 32-bit pixels below, which holds for this format; `expected` may
    // have another, as pixel() converts.
    if (loaded.format() != QImage::Format_RGB32)
        return QStringLiteral("format %1").arg(int(loaded.format()));
    if (loaded.size() != expected.size())
        return QStringLiteral("size %1 x %2, expected %3 x %4")
            .arg(loaded.width())
            .arg(loaded.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < loaded.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(loaded.constScanLine(y));
        // The raw value includes the top byte, which pixel() gives as ff for an opaque picture, so
        // a loaded pixel with another top byte counts as different. Values print as eight hex
        // digits, opaque red as ffff0000.
        for (int x = 0; x < loaded.width(); ++x)
            if (row[x] != expected.pixel(x, y))
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(row[x], 8, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'));
    }
    return QString();
}
