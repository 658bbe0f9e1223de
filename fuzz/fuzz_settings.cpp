// Any bytes as the settings file, read at a start and written at an end:
// read back, the settings are the same, and written again, the file is the
// same bytes. Every line that is not one of the game's keys stays.
#include "FuzzSupport.h"
#include "platform/os/ProgramPaths.h"
#include "settings/Settings.h"
#include "settings/SettingsTable.h"

#include <QFile>

namespace {

bool Same(const TIniSettings& a, const TIniSettings& b, bool picture)
{
    return (!picture || a.PicturePath + a.PictureFile == b.PicturePath + b.PictureFile) && a.Zoom == b.Zoom
        && a.XGrid == b.XGrid && a.YGrid == b.YGrid && a.ShowGrid == b.ShowGrid && a.ShowNumbers == b.ShowNumbers
        && a.ShowTime == b.ShowTime && a.ShowMoves == b.ShowMoves && a.BorderSize == b.BorderSize && a.XPos == b.XPos
        && a.YPos == b.YPos && a.Fit == b.Fit && a.KeepGame == b.KeepGame && a.Animate == b.Animate;
}

// A picture's path the file cannot hold as it is: a line break ends its
// line, and a pair of enclosing quotes is taken off as it is read.
bool PathTheFileCannotHold(const QString& path)
{
    const bool quoted = path.size() >= 2 && (path.front() == u'"' || path.front() == u'\'')
        && path.back() == path.front();
    return path.contains(u'\r') || path.contains(u'\n') || quoted || path != path.trimmed();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TScratchFile file(QStringLiteral("tessivo2.ini"));
    static const bool placed = [] {
        SetProgramFilePathForTesting(file.Path().chopped(4)); // the settings file is the program's name and ".ini"
        return true;
    }();
    (void)placed;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    file.Write(bytes);
    const QSize screen(1920, 1080);

    TIniSettings first;
    LoadSettings(first, screen);
    SaveSettings(first);
    const QByteArray saved = Contents(file.Path());
    TIniSettings again;
    LoadSettings(again, screen);
    const QString picture = first.PicturePath + first.PictureFile;
    if (!Same(first, again, !PathTheFileCannotHold(picture)))
        Fail("the settings saved read back different");
    // A path with a line break is played but not remembered as it is; what
    // is saved of it is the picture's own business.
    if (!picture.contains(u'\r') && !picture.contains(u'\n')) {
        SaveSettings(again);
        if (Contents(file.Path()) != saved)
            Fail("a second save changed the file");
    }
    // Every line of the file that holds none of the game's keys is still there.
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
        if (text.trimmed().isEmpty() || text.trimmed().startsWith('[') || text.contains('='))
            continue;
        if (!saved.contains(text))
            Fail("a line of the file was lost");
    }
    return 0;
}
