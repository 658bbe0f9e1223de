#pragma once

#include <QDateTime>
#include <QString>

// What the picture on the board is, for the records and a kept game: its
// file's digest, worked out on first need and only while the file is still
// the one that was loaded (same size and time of change). A file changed
// or gone since has no identity: records then go by its name.
class TPictureIdentity {
public:
    // A picture has just been loaded from this file.
    void Loaded(const QString& fileName);
    const QString& FileName() const { return FFileName; }
    // The digest; empty when it cannot be known.
    QString Id();

private:
    QString FFileName;
    qint64 FSize = -1;
    QDateTime FChanged;
    QString FId;
    bool FKnown = false;
};
