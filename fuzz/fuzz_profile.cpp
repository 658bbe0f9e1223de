// Any file as a profile, and one key written to it: the key reads back, a
// second write of it changes nothing, and every other line stays as it was.
#include "FuzzSupport.h"
#include "platform/formats/ProfileFile.h"

#include <QFile>
#include <QList>

namespace {

// A name or value from the input, drawn from characters that keep their
// meaning on a line of their own: no line breaks, no "=", "[", "]" or quotes,
// and no blanks at either end.
QByteArray Word(TInput& input, std::size_t longest, bool value)
{
    static const QByteArray names = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.-";
    static const QByteArray values = names + " \t;#/\\:$%&\xe4\xf6";
    const QByteArray& alphabet = value ? values : names;
    std::size_t length = 1 + input.Byte() % longest;
    // Now and then a value longer than the reader sees.
    if (value && input.Byte() == 0xFF)
        length = 2100;
    QByteArray word;
    for (std::size_t i = 0; i < length; ++i)
        word += alphabet[input.Byte() % alphabet.size()];
    while (!word.isEmpty() && (word.back() == ' ' || word.back() == '\t'))
        word.chop(1);
    while (!word.isEmpty() && (word.front() == ' ' || word.front() == '\t'))
        word.remove(0, 1);
    return word.isEmpty() ? QByteArray("k") : word;
}

QList<QByteArray> Lines(const QByteArray& data)
{
    return data.split('\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TScratchFile file(QStringLiteral("settings.ini"));
    TInput input(data, size);
    const QByteArray section = Word(input, 10, false);
    const QByteArray key = Word(input, 10, false);
    const QByteArray value = Word(input, 40, true);
    const QByteArray before = input.Rest();
    file.Write(before);

    // Reading anything from anything is safe.
    ReadProfileString(file.Path(), section, value, "default");

    WriteProfileString(file.Path(), section, key, value);
    QFile written(file.Path());
    if (!written.open(QIODevice::ReadOnly))
        Fail("the file is gone");
    const QByteArray after = written.readAll();
    written.close();

    if (ReadProfileString(file.Path(), section, key, "(missing)") != value.left(2047))
        Fail("the key does not read back");

    // Only the key's own lines differ: at most one line replaced (the key's,
    // or a last line gaining its line end), and at most a blank line, a
    // section and a key added, with the empty piece after the last line end.
    const QList<QByteArray> old = Lines(before), now = Lines(after);
    qsizetype prefix = 0;
    while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < old.size() - prefix && suffix < now.size() - prefix
           && old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    const qsizetype removed = old.size() - prefix - suffix;
    const qsizetype added = now.size() - prefix - suffix;
    if (removed > 1 || added > 5)
        Fail("lines other than the key's own changed");
    if (removed == 1 && !(old[prefix].isEmpty() && prefix == old.size() - 1)) {
        // A replaced line is the key's line, or the last line gaining a line end.
        const QByteArray line = now[prefix];
        const bool keyLine = line.contains('=');
        const bool sameLastLine = prefix == old.size() - 1 && (line == old[prefix] || line == old[prefix] + '\r');
        if (!keyLine && !sameLastLine)
            Fail("a line that was not the key's changed");
    }

    WriteProfileString(file.Path(), section, key, value);
    QFile again(file.Path());
    if (!again.open(QIODevice::ReadOnly) || again.readAll() != after)
        Fail("writing the same value again changed the file");
    return 0;
}
