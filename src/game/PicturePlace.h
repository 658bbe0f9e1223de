#pragma once

#include <QString>

// Where a picture is: its folder, ending in "/" (or empty), and its file
// name, as the game remembers them.
struct TPicturePlace {
    QString Folder;
    QString Name;
};

// Splits a path after its last "/": the folder keeps the "/".
TPicturePlace SplitPath(const QString& path);

// A folder named relatively, or not at all (the working folder), as an
// absolute path ending in "/".
QString AbsoluteFolder(const QString& folder);

// The place of a picture opened from this path: split, and its folder made
// absolute, so that it is found again from any folder the next start is
// made in. Without a name the folder stays as it was named.
TPicturePlace PicturePlace(const QString& path);
