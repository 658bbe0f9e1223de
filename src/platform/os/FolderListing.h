#pragma once

#include <QString>
#include <QStringList>

// The names of every entry of a folder (files, hidden files and sub-folders
// alike, but not "." and ".."), in no particular order. An empty folder name
// stands for the current working directory; a folder that cannot be read
// has no entries.
QStringList ListFolder(const QString& folder);

// Compares two texts by the rules of the user's language, ignoring case:
// negative, zero or positive as a sorts before, with or after b.
int CompareText(const QString& a, const QString& b);
