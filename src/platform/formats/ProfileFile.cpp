#include "platform/formats/ProfileFile.h"

#include "platform/os/AsciiCase.h"
#include "platform/os/AtomicFile.h"

#include <QFile>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Values are read as through a buffer of this size, with room for the end mark.
constexpr qsizetype ValueBufferSize = 2048;

// One line of the file: its text and the line end that followed it, "\n",
// "\r\n" or nothing for a last line without one.
struct TLine {
    QByteArray Text;
    QByteArray End;
};

std::vector<TLine> SplitLines(const QByteArray& data)
{
    std::vector<TLine> lines;
    qsizetype start = 0;
    while (start < data.size()) {
        const qsizetype newline = data.indexOf('\n', start);
        if (newline < 0) {
            lines.push_back({data.mid(start), {}});
            break;
        }
        const bool crlf = newline > start && data[newline - 1] == '\r';
        const qsizetype textEnd = crlf ? newline - 1 : newline;
        lines.push_back({data.mid(start, textEnd - start), crlf ? "\r\n" : "\n"});
        start = newline + 1;
    }
    return lines;
}

QByteArray JoinLines(const std::vector<TLine>& lines)
{
    QByteArray data;
    for (const TLine& line : lines)
        data += line.Text + line.End;
    return data;
}

// Lines this program adds end the way the file's first line does.
QByteArray LineEndOf(const std::vector<TLine>& lines)
{
    for (const TLine& line : lines)
        if (!line.End.isEmpty())
            return line.End;
    return "\n";
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray TrimBlanks(const QByteArray& text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

bool SameName(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

// The name of the section a "[name]" line opens, blanks around it removed.
std::optional<QByteArray> SectionName(const QByteArray& line)
{
    const QByteArray text = TrimBlanks(line);
    const qsizetype close = text.lastIndexOf(']');
    if (!text.startsWith('[') || close < 0)
        return std::nullopt;
    return TrimBlanks(text.mid(1, close - 1));
}

QByteArray KeyName(const QByteArray& line, qsizetype equals)
{
    return TrimBlanks(line.left(equals));
}

QByteArray ValueOf(const QByteArray& line)
{
    QByteArray value = TrimBlanks(line.mid(line.indexOf('=') + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

QByteArray AsReadThroughBuffer(const QByteArray& value)
{
    return value.left(ValueBufferSize - 1);
}

// Where a key stands in the file, as line indexes; -1 for not there.
struct TKeyPlace {
    qsizetype Section = -1; // the first section of that name
    qsizetype Key = -1; // the first line of that key within it
    qsizetype LastKey = -1; // its last key line, or its header when it has none
    std::vector<qsizetype> Again; // later lines of the same key in that section
};

TKeyPlace Locate(const std::vector<TLine>& lines, const QByteArray& section, const QByteArray& key)
{
    TKeyPlace place;
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
        const QByteArray& text = lines[size_t(i)].Text;
        if (const std::optional<QByteArray> name = SectionName(text)) {
            if (place.Section >= 0)
                break;
            if (SameName(*name, section))
                place.Section = place.LastKey = i;
            continue;
        }
        const qsizetype equals = text.indexOf('=');
        if (place.Section < 0 || equals < 0)
            continue;
        place.LastKey = i;
        if (!SameName(KeyName(text, equals), key))
            continue;
        if (place.Key < 0)
            place.Key = i;
        else
            place.Again.push_back(i);
    }
    return place;
}

void EraseRepeats(std::vector<TLine>& lines, const TKeyPlace& place)
{
    for (auto again = place.Again.rbegin(); again != place.Again.rend(); ++again)
        lines.erase(lines.begin() + *again);
}

} // namespace

QByteArray WithProfileString(const QByteArray& data, const QByteArray& section, const QByteArray& key,
                             const QByteArray& value)
{
    // A line break would end the line early and put the rest on a line of its own.
    qsizetype lineBreak = value.size();
    for (char end : {'\n', '\r'})
        if (const qsizetype at = value.indexOf(end); at >= 0)
            lineBreak = std::min(lineBreak, at);

    std::vector<TLine> lines = SplitLines(data);
    const QByteArray lineEnd = LineEndOf(lines);
    const TKeyPlace place = Locate(lines, section, key);
    if (place.Key >= 0) {
        // The key keeps its spelling and its line end; only the value changes.
        QByteArray& text = lines[size_t(place.Key)].Text;
        text = KeyName(text, text.indexOf('=')) + '=' + value.left(lineBreak);
    } else if (place.Section >= 0) {
        // After the section's last key, so that blank lines and comments
        // leading into the next section stay where they are.
        TLine& last = lines[size_t(place.LastKey)];
        if (last.End.isEmpty())
            last.End = lineEnd;
        lines.insert(lines.begin() + place.LastKey + 1, TLine{key + '=' + value.left(lineBreak), lineEnd});
    } else {
        if (!lines.empty()) {
            if (lines.back().End.isEmpty())
                lines.back().End = lineEnd;
            if (!TrimBlanks(lines.back().Text).isEmpty())
                lines.push_back({{}, lineEnd});
        }
        lines.push_back({'[' + section + ']', lineEnd});
        lines.push_back({key + '=' + value.left(lineBreak), lineEnd});
    }
    return JoinLines(lines);
}

// Without the key's line; a section left with nothing but blank lines goes
// too, with the blank line that set it apart at the end of the file, so that
// a key added and then removed leaves the file as it was.
QByteArray WithoutProfileKey(const QByteArray& data, const QByteArray& section, const QByteArray& key)
{
    std::vector<TLine> lines = SplitLines(data);
    const TKeyPlace place = Locate(lines, section, key);
    if (place.Key < 0)
        return data;
    lines.erase(lines.begin() + place.Key);
    qsizetype end = place.Section + 1;
    while (end < qsizetype(lines.size()) && !SectionName(lines[size_t(end)].Text))
        if (!TrimBlanks(lines[size_t(end++)].Text).isEmpty())
            return JoinLines(lines);
    qsizetype begin = place.Section;
    if (end == qsizetype(lines.size()) && begin > 0 && TrimBlanks(lines[size_t(begin - 1)].Text).isEmpty())
        --begin;
    lines.erase(lines.begin() + begin, lines.begin() + end);
    return JoinLines(lines);
}

QByteArray WithoutProfileKeyRepeats(const QByteArray& data, const QByteArray& section, const QByteArray& key)
{
    std::vector<TLine> lines = SplitLines(data);
    const TKeyPlace place = Locate(lines, section, key);
    if (place.Again.empty())
        return data;
    EraseRepeats(lines, place);
    return JoinLines(lines);
}

QByteArray ProfileValue(const QByteArray& data, const QByteArray& section, const QByteArray& key,
                        const QByteArray& defaultValue)
{
    const std::vector<TLine> lines = SplitLines(data);
    const TKeyPlace place = Locate(lines, section, key);
    if (place.Key < 0)
        return AsReadThroughBuffer(defaultValue);
    return AsReadThroughBuffer(ValueOf(lines[size_t(place.Key)].Text));
}

QByteArray ReadProfileString(const QString& file, const QByteArray& section, const QByteArray& key,
                             const QByteArray& defaultValue)
{
    QFile profile(file);
    if (!profile.open(QIODevice::ReadOnly))
        return AsReadThroughBuffer(defaultValue);
    return ProfileValue(profile.readAll(), section, key, defaultValue);
}

void WriteProfileString(const QString& file, const QByteArray& section, const QByteArray& key, const QByteArray& value)
{
    ReplaceFileContents(file, WithProfileString(ContentsToReplace(file), section, key, value));
}

void DeleteProfileKey(const QString& file, const QByteArray& section, const QByteArray& key)
{
    if (!QFile::exists(file))
        return;
    const QByteArray before = ContentsToReplace(file);
    const QByteArray after = WithoutProfileKey(before, section, key);
    if (after != before)
        ReplaceFileContents(file, after);
}
