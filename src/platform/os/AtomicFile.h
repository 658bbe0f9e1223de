#pragma once

#include <QByteArray>
#include <QString>

// Files that are only ever replaced as a whole, so that a crash, a kill or a
// full disk leaves either the old contents or the new ones, never a mix.
// Through a symbolic link the file it points to is replaced and the link
// stays. Both functions throw Exception "Unable to write to <full path>"
// when the file could not be replaced: it is read-only, not a plain file, or
// its folder cannot take a new file.

// The contents of a file that is about to be replaced; empty when it does not
// exist yet. Refuses a file that could not be replaced before reading it, as
// a write into the file itself would be refused.
QByteArray ContentsToReplace(const QString& file);

// Gives file exactly the contents data: a new file is written beside it,
// made durable and renamed over it. The new file keeps the old one's
// permissions (and owner, where allowed); a file created anew gets the
// user's usual ones. On failure the file stays as it was and nothing is left
// beside it.
void ReplaceFileContents(const QString& file, const QByteArray& data);

// Removes what a write of file interrupted by a kill or a crash left beside
// it: the new version it was writing, named "<file>.<8 hex digits>". One not
// changed for a minute is no write still under way in another window.
void RemoveInterruptedWrites(const QString& file);
