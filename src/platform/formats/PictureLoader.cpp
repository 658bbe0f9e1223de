#include "platform/formats/PictureLoader.h"

#include "platform/formats/BmpReader.h"
#include "platform/formats/JpegReader.h"
#include "platform/formats/PictureFile.h"
#include "platform/os/AsciiCase.h"
#include "platform/os/Exception.h"
#include "platform/widgets/Bitmap.h"

#include <QCoreApplication>
#include <QtEndian>

namespace {

enum class TPictureKind { Bitmap, Jpeg, Icon, Metafile };

bool SameExtension(const QString& extension, QLatin1StringView known)
{
    return AsciiLower(extension) == known;
}

TPictureKind KindOf(const QString& extension)
{
    if (SameExtension(extension, QLatin1StringView("bmp")))
        return TPictureKind::Bitmap;
    if (SameExtension(extension, QLatin1StringView("jpg")) || SameExtension(extension, QLatin1StringView("jpeg"))
        || SameExtension(extension, QLatin1StringView("jpe")))
        return TPictureKind::Jpeg;
    if (SameExtension(extension, QLatin1StringView("ico")))
        return TPictureKind::Icon;
    if (SameExtension(extension, QLatin1StringView("emf")) || SameExtension(extension, QLatin1StringView("wmf")))
        return TPictureKind::Metafile;
    //: %1 is the extension of the file's name, after its last dot.
    throw Exception(
        QCoreApplication::translate("PictureLoader", "Unknown picture file extension (.%1)").arg(extension));
}

// An icon file: a 6-byte header (reserved 0, type 1, image count) and a
// 16-byte directory entry for each image.
bool IsIcon(const TPictureFile& file)
{
    const QByteArray header = file.ReadAt(0, 6);
    if (header.size() < 6)
        return false;
    const quint16 count = LittleEndianAt<quint16>(header, 4);
    return LittleEndianAt<quint16>(header, 0) == 0 && LittleEndianAt<quint16>(header, 2) == 1 && count > 0
        && 6 + 16 * qint64(count) <= file.Size();
}

// An enhanced metafile opens with its header record (type 1) whose signature
// " EMF" sits at byte 40. A Windows metafile opens either with the key of the
// placeable header or with a standard header: type 1 (memory) or 2 (disk),
// and a header size of 9 words.
bool IsMetafile(const TPictureFile& file)
{
    const QByteArray header = file.ReadAt(0, 44);
    if (header.size() >= 44 && LittleEndianAt<quint32>(header, 0) == 1
        && LittleEndianAt<quint32>(header, 40) == 0x464D4520)
        return true;
    if (header.size() >= 22 && LittleEndianAt<quint32>(header, 0) == 0x9AC6CDD7)
        return true;
    if (header.size() >= 18) {
        const quint16 type = LittleEndianAt<quint16>(header, 0);
        return (type == 1 || type == 2) && LittleEndianAt<quint16>(header, 2) == 9;
    }
    return false;
}

Exception CannotAssign(const char* kind)
{
    //: %1 is the kind of picture the file holds, TIcon or TMetafile, which the game cannot show: it shows bitmaps
    //: (TBitmap) only. TIcon, TMetafile and TBitmap are names of the program's parts and stay as they are.
    return Exception(
        QCoreApplication::translate("PictureLoader", "Cannot assign a %1 to a TBitmap").arg(QLatin1StringView(kind)));
}

} // namespace

QString PictureFileExtension(const QString& fileName)
{
    const qsizetype nameStart = fileName.lastIndexOf(u'/') + 1;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot >= nameStart ? fileName.mid(dot + 1) : QString();
}

namespace {

// keep: whether to keep a JPEG's bytes for decoding it again.
TLoadedPicture Load(const QString& fileName, TBitmap& bitmap, const TPixelsWanted& wanted, bool keep)
{
    // The extension is judged before the file is opened: a missing file with
    // an unknown extension reports the extension.
    const TPictureKind kind = KindOf(PictureFileExtension(fileName));
    const TPictureFile file(fileName);
    TBitmap picture;
    TLoadedPicture loaded;
    switch (kind) {
    case TPictureKind::Bitmap:
        ReadBmpPicture(file, picture);
        loaded.Whole = QSize(picture.Width(), picture.Height());
        break;
    case TPictureKind::Jpeg: {
        QByteArray bytes;
        if (keep) {
            loaded.Whole = ReadJpegPicture(file, picture, wanted, bytes);
        } else {
            ReadJpegPicture(file, picture);
            loaded.Whole = QSize(picture.Width(), picture.Height());
        }
        if (!bytes.isEmpty())
            loaded.DecodeAgain = [bytes](const QSize& atLeast, TBitmap& pixels) {
                TBitmap decoded;
                ReadJpegBytes(bytes, decoded, [atLeast](const QSize&) { return atLeast; });
                pixels.TakeOver(decoded);
            };
        break;
    }
    case TPictureKind::Icon:
        if (!IsIcon(file))
            throw Exception(QCoreApplication::translate("PictureLoader", "Icon image is not valid"));
        throw CannotAssign("TIcon");
    case TPictureKind::Metafile:
        if (!IsMetafile(file))
            throw Exception(QCoreApplication::translate("PictureLoader", "Metafile is not valid"));
        throw CannotAssign("TMetafile");
    }
    bitmap.TakeOver(picture);
    return loaded;
}

} // namespace

void LoadPictureFile(const QString& fileName, TBitmap& bitmap)
{
    Load(fileName, bitmap, TPixelsWanted(), false);
}

TLoadedPicture LoadPictureFile(const QString& fileName, TBitmap& bitmap, const TPixelsWanted& wanted)
{
    return Load(fileName, bitmap, wanted, true);
}
