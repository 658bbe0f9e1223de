#pragma once

#include "platform/widgets/MessageBox.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// One message box as a test answered it.
struct TShownBox {
    TMessageKind Kind;
    QString Caption;
    QString Text;
};

// Answers every message box while it lives, and keeps what they said.
class TMessageBoxRecorder {
public:
    TMessageBoxRecorder();
    ~TMessageBoxRecorder();
    TMessageBoxRecorder(const TMessageBoxRecorder&) = delete;
    TMessageBoxRecorder& operator=(const TMessageBoxRecorder&) = delete;

    const std::vector<TShownBox>& Boxes() const { return FBoxes; }
    QStringList ErrorTexts() const;
    void Clear() { FBoxes.clear(); }

private:
    std::vector<TShownBox> FBoxes;
};

// The message of the error a call raises; empty when it raises none.
QString ErrorOf(const std::function<void()>& call);

// Every entry of a folder, hidden ones included, but not "." and "..".
QStringList FolderEntries(const QString& folder);

// Writes a picture as a 24-bit Windows bitmap file; returns false on failure.
bool WriteBmp24(const QString& path, const QImage& image);
// Writes a picture as a JPEG file at the given quality through libjpeg.
bool WriteJpeg(const QString& path, const QImage& image, int quality = 95, bool grayscale = false);
// A test picture whose every pixel is distinct enough to tell where it came from:
// red from x, green from y, blue from both.
QImage PatternImage(int width, int height);
// Where a loaded picture first differs from the expected one, or an empty
// text when every pixel is the same. The loaded pixels are read as stored, so
// a stored alpha byte other than 0xff shows as a difference.
QString FirstDifference(const QImage& loaded, const QImage& expected);

// The whole contents of a file; empty when it cannot be read.
QByteArray ReadWholeFile(const QString& path);
// Writes a file with exactly these bytes; returns false on failure.
bool WriteWholeFile(const QString& path, const QByteArray& data);

// While it lives, file permissions bind this process even when the tests run
// as root: the effective user and group become "nobody" (65534). Folders the
// test uses must let "nobody" in. Active() is false when root may not change
// its identity; a test that needs the permissions then skips.
class TPermissionsApply {
public:
    TPermissionsApply();
    ~TPermissionsApply();
    TPermissionsApply(const TPermissionsApply&) = delete;
    TPermissionsApply& operator=(const TPermissionsApply&) = delete;

    bool Active() const { return FActive; }

private:
    bool FActive = true;
    bool FChanged = false;
};

// While it lives, no file of this process can grow beyond the given size: a
// write past it fails as on a full disk, for root as well.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(qint64 bytes);
    ~TFileSizeLimit();
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    qint64 FOldSoftLimit;
    void (*FOldHandler)(int);
};
