#pragma once

#include <QByteArray>
#include <QString>

// Keeping what a damaged file held, beside it, without ever replacing an
// earlier copy: the first free name of "<file>.damaged", "<file>.damaged-2",
// "<file>.damaged-3" and on.

// Moves the file to that name. Returns the name taken, empty when none could
// be (a folder that takes no renames, every name taken).
QString RenameAside(const QString& fileName);

// Writes the data, whole and on the disk, as a new file of that name.
// Returns the name taken, or empty.
QString WriteAside(const QString& fileName, const QByteArray& data);

// The name the next copy would take.
QString FreeAsideName(const QString& fileName);
