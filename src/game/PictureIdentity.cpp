/*
 * Ties a loaded file to its digest: Loaded notes its size and time of change, and the first Id
 * reads it only if both still match.
 */
#include "game/PictureIdentity.h"

#include "platform/os/FileDigest.h"

#include <QFileInfo>

void TPictureIdentity::Loaded(const QString& fileName)
{
    const QFileInfo info(fileName);
    FFileName = info.absoluteFilePath();
    FSize = info.size();
    FChanged = info.lastModified();
    FId.clear();
    FKnown = false;
}

QString TPictureIdentity::Id()
{
    if (FKnown || FFileName.isEmpty())
        return FId;
    const QFileInfo info(FFileName);
    if (info.size() == FSize && info.lastModified() == FChanged) {
        FId = FileDigest(FFileName);
        // Read meanwhile? Then what was read may not be what was loaded.
        const QFileInfo after(FFileName);
        if (after.size() != FSize || after.lastModified() != FChanged)
            FId.clear();
    }
    // Set even when the digest came out empty, so a failure also stands until the next Loaded.
    FKnown = true;
    return FId;
}
