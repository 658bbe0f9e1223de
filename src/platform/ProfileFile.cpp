#include "platform/ProfileFile.h"

#include "platform/Exception.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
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

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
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
        if (place.Key < 0 && SameName(KeyName(text, equals), key))
            place.Key = i;
    }
    return place;
}

QByteArray WithValue(const QByteArray& data, const QByteArray& section, const QByteArray& key,
                     const QByteArray& value)
{
    std::vector<TLine> lines = SplitLines(data);
    const QByteArray lineEnd = LineEndOf(lines);
    const TKeyPlace place = Locate(lines, section, key);
    if (place.Key >= 0) {
        // The key keeps its spelling and its line end; only the value changes.
        QByteArray& text = lines[size_t(place.Key)].Text;
        text = KeyName(text, text.indexOf('=')) + '=' + value;
    } else if (place.Section >= 0) {
        // After the section's last key, so that blank lines and comments
        // leading into the next section stay where they are.
        TLine& last = lines[size_t(place.LastKey)];
        if (last.End.isEmpty())
            last.End = lineEnd;
        lines.insert(lines.begin() + place.LastKey + 1, TLine{key + '=' + value, lineEnd});
    } else {
        if (!lines.empty()) {
            if (lines.back().End.isEmpty())
                lines.back().End = lineEnd;
            if (!TrimBlanks(lines.back().Text).isEmpty())
                lines.push_back({{}, lineEnd});
        }
        lines.push_back({'[' + section + ']', lineEnd});
        lines.push_back({key + '=' + value, lineEnd});
    }
    return JoinLines(lines);
}

// The temporary file a new version of the profile is written to; removed
// again unless it has been renamed into place.
class TTemporaryFile {
public:
    explicit TTemporaryFile(const QByteArray& besides)
    {
        for (int attempt = 0; attempt < 100 && FHandle < 0; ++attempt) {
            FName = besides + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16);
            // 0666 lets the umask decide, as for any new file of the user's.
            FHandle = ::open(FName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (FHandle < 0 && errno != EEXIST)
                break;
        }
        FCreated = FHandle >= 0;
    }
    ~TTemporaryFile()
    {
        if (FHandle >= 0)
            ::close(FHandle);
        if (FCreated && !FRenamed)
            ::unlink(FName.constData());
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    bool IsOpen() const { return FHandle >= 0; }

    bool Write(const QByteArray& data)
    {
        const char* next = data.constData();
        qsizetype left = data.size();
        while (left > 0) {
            const ssize_t written = ::write(FHandle, next, size_t(left));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            next += written;
            left -= written;
        }
        return true;
    }

    // Gives the new file the old one's owner (where allowed) and permissions.
    bool TakeAttributesOf(const struct stat& old)
    {
        if (::fchown(FHandle, old.st_uid, old.st_gid) != 0) {
            // Only the owner's group can be kept, or nothing: not worth failing for.
        }
        return ::fchmod(FHandle, old.st_mode & 07777) == 0;
    }

    // Makes the data durable, then puts the file in place of target.
    bool ReplaceFile(const QByteArray& target)
    {
        const int handle = FHandle;
        FHandle = -1;
        const bool written = ::fsync(handle) == 0;
        if (::close(handle) != 0 || !written)
            return false;
        FRenamed = ::rename(FName.constData(), target.constData()) == 0;
        return FRenamed;
    }

private:
    QByteArray FName;
    int FHandle = -1;
    bool FCreated = false;
    bool FRenamed = false;
};

void SyncFolderOf(const QByteArray& path)
{
    const QByteArray folder = path.left(path.lastIndexOf('/') + 1);
    const int handle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

// Writes the new contents of target, an absolute path, in one atomic step.
bool ReplaceWith(const QByteArray& target, const QByteArray& data, const struct stat* old)
{
    TTemporaryFile temporary(target);
    if (!temporary.IsOpen() || !temporary.Write(data) || (old && !temporary.TakeAttributesOf(*old))
        || !temporary.ReplaceFile(target))
        return false;
    SyncFolderOf(target);
    return true;
}

} // namespace

QByteArray ReadProfileString(const QString& file, const QByteArray& section, const QByteArray& key,
                             const QByteArray& defaultValue)
{
    QFile profile(file);
    if (!profile.open(QIODevice::ReadOnly))
        return AsReadThroughBuffer(defaultValue);
    const std::vector<TLine> lines = SplitLines(profile.readAll());
    const TKeyPlace place = Locate(lines, section, key);
    if (place.Key < 0)
        return AsReadThroughBuffer(defaultValue);
    return AsReadThroughBuffer(ValueOf(lines[size_t(place.Key)].Text));
}

void WriteProfileString(const QString& file, const QByteArray& section, const QByteArray& key,
                        const QByteArray& value)
{
    const QFileInfo info(file);
    const QString path = info.absoluteFilePath();
    const auto refused = [&path] { return Exception(QStringLiteral("Unable to write to %1").arg(path)); };

    // Through a symbolic link the file it points to is rewritten, and the
    // link stays.
    const QString canonical = info.isSymLink() ? info.canonicalFilePath() : QString();
    const QByteArray target = QFile::encodeName(canonical.isEmpty() ? path : canonical);

    struct stat old;
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        throw refused();
    QByteArray data;
    if (exists) {
        // Renaming over a read-only file would succeed; refuse as a write
        // into the file itself would.
        if (!S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
            throw refused();
        QFile current(QFile::decodeName(target));
        if (!current.open(QIODevice::ReadOnly))
            throw refused();
        data = current.readAll();
        if (current.error() != QFileDevice::NoError)
            throw refused();
    }

    // A line break would end the line early and put the rest on a line of its own.
    qsizetype lineBreak = value.size();
    for (char end : {'\n', '\r'})
        if (const qsizetype at = value.indexOf(end); at >= 0)
            lineBreak = std::min(lineBreak, at);

    if (!ReplaceWith(target, WithValue(data, section, key, value.left(lineBreak)), exists ? &old : nullptr))
        throw refused();
}
