#include "settings/Settings.h"

#include "core/Zoom.h"
#include "settings/SettingsLocation.h"
#include "settings/SettingsTable.h"

#include "platform/formats/IntegerText.h"
#include "platform/formats/ProfileFile.h"
#include "platform/os/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <utility>

namespace {

qint32 ReadInteger(const QByteArray& file, const TSetting& setting, qint32 defaultValue)
{
    const QByteArray text = ProfileValue(file, setting.Section, setting.Key, QByteArray());
    return TryStrToInt(QString::fromLocal8Bit(text)).value_or(defaultValue);
}

QByteArray ReadText(const QByteArray& file, const TSetting& setting, const QByteArray& defaultValue)
{
    return ProfileValue(file, setting.Section, setting.Key, defaultValue);
}

void Write(QByteArray& file, const TSetting& setting, const QByteArray& value)
{
    file = WithProfileString(file, setting.Section, setting.Key, value);
}

// Whether a picture's path comes back whole from its line: a line break or a
// carriage return would cut it, blanks at its end would be taken off, and
// the reader sees no more than 2047 bytes of a value.
bool FileHolds(const QByteArray& path)
{
    return !path.contains('\n') && !path.contains('\r') && !path.endsWith(' ') && !path.endsWith('\t')
        && path.size() < 2048;
}

// Keep the window's corner on the screen, as the screen may have shrunk
// since the last run: a corner off it comes back to the screen's edge.
qint32 OnScreen(qint32 position, int side)
{
    return position < 0 || position > side ? 0 : position;
}

void Load(TIniSettings& s, const QByteArray& file, const TSetting& setting, const QSize& screen)
{
    switch (setting.Kind) {
    case TSettingKind::Picture:
        // The full path of the picture; start-up splits it into folder and name.
        s.PictureFile = QString::fromLocal8Bit(ReadText(file, setting, QByteArray()));
        break;
    case TSettingKind::Zoom:
        s.*setting.Byte = quint8(ZoomFromPercentage(ReadInteger(file, setting, ZoomLevel(setting.Default).Percentage)));
        break;
    case TSettingKind::Byte:
        // The low 8 bits of whatever number is stored.
        s.*setting.Byte = quint8(ReadInteger(file, setting, setting.Default));
        break;
    case TSettingKind::YesNo:
    case TSettingKind::Flag:
        s.*setting.Boolean = IniStrToBool(ReadText(file, setting, BoolToIniStr(setting.Default == 1).left(1)));
        break;
    case TSettingKind::PositionX:
        s.*setting.Integer = OnScreen(ReadInteger(file, setting, setting.Default), screen.width());
        break;
    case TSettingKind::PositionY:
        s.*setting.Integer = OnScreen(ReadInteger(file, setting, setting.Default), screen.height());
        break;
    }
}

void Save(const TIniSettings& s, QByteArray& file, const TSetting& setting)
{
    // A key written twice is the one read, its first line; the second would
    // come back once the first changed or went.
    file = WithoutProfileKeyRepeats(file, setting.Section, setting.Key);
    switch (setting.Kind) {
    case TSettingKind::Picture: {
        // A picture whose path the file cannot hold is played but not
        // remembered: the one stored before stays, rather than a cut path
        // that the next start could not open.
        const QByteArray path = (s.PicturePath + s.PictureFile).toLocal8Bit();
        if (FileHolds(path))
            Write(file, setting, path);
        break;
    }
    case TSettingKind::Zoom: Write(file, setting, QByteArray::number(ZoomLevel(s.*setting.Byte).Percentage)); break;
    case TSettingKind::Byte: Write(file, setting, QByteArray::number(s.*setting.Byte)); break;
    case TSettingKind::YesNo: Write(file, setting, BoolToIniStr(s.*setting.Boolean)); break;
    case TSettingKind::PositionX:
    case TSettingKind::PositionY: Write(file, setting, QByteArray::number(s.*setting.Integer)); break;
    case TSettingKind::Flag:
        // Kept only while on, so that a file of the usual settings holds
        // nothing more than it always has.
        if (s.*setting.Boolean)
            Write(file, setting, BoolToIniStr(true));
        else
            file = WithoutProfileKey(file, setting.Section, setting.Key);
        break;
    }
}

} // namespace

void SetDefaultSettings(TIniSettings& settings)
{
    for (const TSetting& setting : SettingsTable) {
        if (setting.Byte)
            settings.*setting.Byte = quint8(setting.Default);
        if (setting.Boolean)
            settings.*setting.Boolean = setting.Default == 1;
        if (setting.Integer)
            settings.*setting.Integer = setting.Default;
    }
}

void LoadSettings(TIniSettings& settings, const QSize& screen)
{
    SetDefaultSettings(settings);
    const QString inUse = SettingsFileName();
    for (const QString& written :
         {inUse, FileBeside(inUse, QStringLiteral("-records.json")), FileBeside(inUse, QStringLiteral("-game.json"))})
        RemoveInterruptedWrites(written);
    const QString fileName = SettingsFileToLoad();
    if (!QFileInfo(fileName).isFile())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray contents = file.readAll();
    for (const TSetting& setting : SettingsTable)
        Load(settings, contents, setting, screen);
}

void SaveSettings(const TIniSettings& settings)
{
    // Every key in one replacement of the file: a kill or a full disk leaves
    // the settings as they were or as they are now, never a mix.
    const QString fileName = SettingsFileToSave();
    QByteArray contents = ContentsToReplace(fileName);
    for (const TSetting& setting : SettingsTable)
        Save(settings, contents, setting);
    ReplaceFileContents(fileName, contents);
}

bool IniStrToBool(const QByteArray& value)
{
    const char first = value.isEmpty() ? '\0' : value[0];
    return !(first == 'n' || first == 'N');
}

QByteArray BoolToIniStr(quint8 value)
{
    return value == 1 ? "yes" : "no";
}

void TSettings::Load(const QSize& screen)
{
    LoadSettings(FRecord, screen);
    emit Changed();
}

template <typename T> void TSettings::Set(T& field, T value)
{
    if (field == value)
        return;
    field = value;
    emit Changed();
}

template <typename T, typename U> void TSettings::Set(T& first, T firstValue, U& second, U secondValue)
{
    if (first == firstValue && second == secondValue)
        return;
    first = std::move(firstValue);
    second = std::move(secondValue);
    emit Changed();
}

void TSettings::SetZoom(quint8 zoom, bool fit)
{
    Set(FRecord.Zoom, zoom, FRecord.Fit, fit);
}

void TSettings::SetGridSize(quint8 columns, quint8 rows)
{
    Set(FRecord.XGrid, columns, FRecord.YGrid, rows);
}

void TSettings::SetShowGrid(bool show)
{
    Set(FRecord.ShowGrid, show);
}

void TSettings::SetShowNumbers(bool show)
{
    Set(FRecord.ShowNumbers, show);
}

void TSettings::SetShowTime(bool show)
{
    Set(FRecord.ShowTime, show);
}

void TSettings::SetShowMoves(bool show)
{
    Set(FRecord.ShowMoves, show);
}

void TSettings::SetBorderSize(quint8 border)
{
    Set(FRecord.BorderSize, border);
}

void TSettings::SetPicture(const QString& folder, const QString& name)
{
    Set(FRecord.PicturePath, folder, FRecord.PictureFile, name);
}

void TSettings::SetKeepGame(bool keep)
{
    Set(FRecord.KeepGame, keep);
}

void TSettings::SetAnimate(bool animate)
{
    Set(FRecord.Animate, animate);
}

void TSettings::SetContrast(bool contrast)
{
    Set(FRecord.Contrast, contrast);
}

void TSettings::SetDistance(bool distance)
{
    Set(FRecord.Distance, distance);
}

void TSettings::SetPosition(qint32 x, qint32 y)
{
    Set(FRecord.XPos, x, FRecord.YPos, y);
}
