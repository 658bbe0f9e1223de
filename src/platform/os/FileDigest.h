#pragma once

#include <QString>

// What a file holds, as 64 lower-case hexadecimal digits (SHA-256 of its
// bytes): the same for a file moved, renamed or copied, different for any
// other contents. Empty when the file cannot be read.
QString FileDigest(const QString& fileName);
