#pragma once

#include <QByteArray>
#include <QString>

// Profile (INI) files, read and written a key at a time, or edited as text
// in memory and written whole. A "[name]" line
// opens a section; a "key=value" line in it holds a value. Section and key
// names match ignoring ASCII case, and the first matching section and the
// first matching key in it count. Text is 8-bit and handled as bytes; LF and
// CRLF line ends are both read.

// The value of section/key: the text after the first "=", blanks around it
// and one pair of enclosing quotes removed, cut to 2047 bytes. The default
// when the file, the section or the key is missing.
QByteArray ReadProfileString(const QString& file, const QByteArray& section, const QByteArray& key,
                             const QByteArray& defaultValue);

// Sets section/key to value: the key's line is rewritten where it stands, or
// the key is added after the last key of its section, or the section is added
// at the end of the file. Every other byte of the file stays as it was. The
// file is created when missing and always replaced as a whole, so it is never
// left half-written. A value ends at its first line break. Throws Exception
// "Unable to write to <full path>" when the file cannot be written, and then
// leaves it as it was.
void WriteProfileString(const QString& file, const QByteArray& section, const QByteArray& key, const QByteArray& value);

// Removes section/key from the file, and the section with it when nothing
// else is left in it. A file without the key is not touched. Throws as
// WriteProfileString does when the file cannot be written.
void DeleteProfileKey(const QString& file, const QByteArray& section, const QByteArray& key);

// The same three on the text of a whole file, for a save of many keys that
// replaces the file once.
QByteArray ProfileValue(const QByteArray& data, const QByteArray& section, const QByteArray& key,
                        const QByteArray& defaultValue);
QByteArray WithProfileString(const QByteArray& data, const QByteArray& section, const QByteArray& key,
                             const QByteArray& value);
QByteArray WithoutProfileKey(const QByteArray& data, const QByteArray& section, const QByteArray& key);
// Without the lines of section/key after the first one: a program that
// reads a key as its first line removes the others before it writes or
// removes the key, or one of them would come back as its value.
QByteArray WithoutProfileKeyRepeats(const QByteArray& data, const QByteArray& section, const QByteArray& key);
