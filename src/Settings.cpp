/*
 * Moves the program's settings between the global IniSettings and a profile file of sections and
 * keys. Loading sets the defaults first, then replaces them with what the file holds, turning the
 * zoom percentage into an index and pulling the window position back to the screen. Saving runs
 * the same conversions backwards and writes key by key, so section and key names must stay the
 * same in both directions.
 */
#include "Settings.h"

#include "platform/IntegerText.h"
#include "platform/ProfileFile.h"
#include "platform/Screen.h"

#include <QFileInfo>

TIniSettings IniSettings;

namespace {

// Zoom indexes and the percentages the settings file stores for them.
constexpr int ZoomPercentages[] = {25, 50, 100, 200, 400};
constexpr quint8 DefaultZoom = 2; // 100 %

// Only an exact match counts: 200 gives index 3, while 150 is not rounded to a neighbour and gives
// index 2, the default.
quint8 ZoomFromPercentage(qint32 percentage)
{
    for (quint8 zoom = 0; zoom < std::size(ZoomPercentages); ++zoom)
        if (ZoomPercentages[zoom] == percentage)
            return zoom;
    return DefaultZoom;
}

int PercentageFromZoom(quint8 zoom)
{
    // The Zoom field can hold any byte, so an index of 5 or more is stored as 100 instead of
    // reading past the table.
    return zoom < std::size(ZoomPercentages) ? ZoomPercentages[zoom] : ZoomPercentages[DefaultZoom];
}

qint32 ReadInteger(const QString& file, const QByteArray& section, const QByteArray& key, qint32 defaultValue)
{
    const QByteArray text = ReadProfileString(file, section, key, QByteArray());
    // Text that does not convert to an integer gives defaultValue, so a damaged entry affects only
    // its own setting.
    return TryStrToInt(QString::fromLocal8Bit(text)).value_or(defaultValue);
}

bool ReadBool(const QString& file, const QByteArray& section, const QByteArray& key)
{
    // The fallback "y" makes an option with no stored value count as switched on.
    return IniStrToBool(ReadProfileString(file, section, key, "y"));
}

void WriteInteger(const QString& file, const QByteArray& section, const QByteArray& key, qint32 value)
{
    WriteProfileString(file, section, key, QByteArray::number(value));
}

} // namespace

void SetDefaultSettings()
{
    // LoadSettings repeats these numbers as fallbacks for single keys, so a default changed here
    // must be changed there too.
    IniSettings.XGrid = 4;
    IniSettings.YGrid = 4;
    IniSettings.ShowGrid = 1;
    IniSettings.ShowNumbers = 1;
    IniSettings.ShowTime = 1;
    IniSettings.ShowMoves = 1;
    IniSettings.BorderSize = 20;
    IniSettings.Zoom = DefaultZoom;
    IniSettings.XPos = 100;
    IniSettings.YPos = 100;
}

void LoadSettings()
{
    SetDefaultSettings();
    const QString file = SettingsFileToLoad();
    if (!QFileInfo(file).isFile())
        return;

    // The full path of the picture; start-up splits it into folder and name.
    IniSettings.PictureFile = QString::fromLocal8Bit(ReadProfileString(file, "picture", "filename", QByteArray()));
    // The fallback is a percentage, not an index: 100 becomes index 2.
    IniSettings.Zoom = ZoomFromPercentage(ReadInteger(file, "picture", "zoomfactor", 100));
    // The byte fields keep the low 8 bits of whatever number is stored.
    IniSettings.XGrid = quint8(ReadInteger(file, "puzzle", "xgrid", 4));
    IniSettings.YGrid = quint8(ReadInteger(file, "puzzle", "ygrid", 4));
    IniSettings.ShowGrid = ReadBool(file, "options", "showgrid");
    IniSettings.ShowNumbers = ReadBool(file, "options", "shownumbers");
    IniSettings.ShowTime = ReadBool(file, "options", "showtime");
    IniSettings.ShowMoves = ReadBool(file, "options", "showmoves");
    IniSettings.BorderSize = quint8(ReadInteger(file, "options", "bordersize", 20));
    IniSettings.XPos = ReadInteger(file, "form", "xpos", 100);
    IniSettings.YPos = ReadInteger(file, "form", "ypos", 100);

    // Keep the window's corner on the screen, as the screen may have shrunk
    // since the last run.
    const QSize screen = PrimaryScreenSize();
    // Each axis is checked alone: on a screen 1920 wide, an XPos of 2500 becomes 0 and YPos keeps
    // its value.
    if (IniSettings.XPos < 0 || IniSettings.XPos > screen.width())
        IniSettings.XPos = 0;
    if (IniSettings.YPos < 0 || IniSettings.YPos > screen.height())
        IniSettings.YPos = 0;
}

void SaveSettings()
{
    const QString file = SettingsFileToSave();
    // Folder and name are joined into one path, which the next load puts whole into PictureFile.
    WriteProfileString(file, "picture", "filename", (IniSettings.PicturePath + IniSettings.PictureFile).toLocal8Bit());
    WriteInteger(file, "picture", "zoomfactor", PercentageFromZoom(IniSettings.Zoom));
    WriteInteger(file, "puzzle", "xgrid", IniSettings.XGrid);
    WriteInteger(file, "puzzle", "ygrid", IniSettings.YGrid);
    WriteProfileString(file, "options", "showgrid", BoolToIniStr(IniSettings.ShowGrid));
    WriteProfileString(file, "options", "shownumbers", BoolToIniStr(IniSettings.ShowNumbers));
    WriteProfileString(file, "options", "showtime", BoolToIniStr(IniSettings.ShowTime));
    WriteProfileString(file, "options", "showmoves", BoolToIniStr(IniSettings.ShowMoves));
    WriteInteger(file, "options", "bordersize", IniSettings.BorderSize);
    WriteInteger(file, "form", "xpos", IniSettings.XPos);
    WriteInteger(file, "form", "ypos", IniSettings.YPos);
}

bool IniStrToBool(const QByteArray& value)
{
    // An empty value has no first character to test and counts as true.
    const char first = value.isEmpty() ? '\0' : value[0];
    return !(first == 'n' || first == 'N');
}

QByteArray BoolToIniStr(quint8 value)
{
    return value == 1 ? "yes" : "no";
}
