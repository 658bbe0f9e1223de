#pragma once

#include "SettingsLocation.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Everything the program remembers between runs. The fields are read and
// written directly; nothing bounds their values, so readers must take any
// value of a field's type. The Boolean fields hold exactly 0 or 1.
struct TIniSettings {
    QString PicturePath; // folder of the current picture, ending in "/", or empty
    QString PictureFile; // its file name; a full path between loading and the split at start-up
    quint8 Zoom = 0; // index: 0 to 4 for 25, 50, 100, 200 and 400 %
    quint8 XGrid = 0; // tile columns
    quint8 YGrid = 0; // tile rows
    quint8 ShowGrid = 0; // raised frame around each tile
    quint8 ShowNumbers = 0; // each tile's number drawn on it
    quint8 ShowTime = 0; // time played in the status overlay
    quint8 ShowMoves = 0; // number of moves in the status overlay
    quint8 BorderSize = 0; // border around the board, in percent
    qint32 XPos = 0; // main window's left edge on the screen
    qint32 YPos = 0; // main window's top edge on the screen
    quint8 Fit = 0; // the board fitted to the screen instead of the zoom
};

// The one settings record of the program, alive for the whole run.
extern TIniSettings IniSettings;

// Resets every field except the picture to its default.
void SetDefaultSettings();

// Fills IniSettings from the settings file: defaults first, then whatever the
// file holds. Never fails; a missing file leaves the defaults and is not created.
void LoadSettings();

// Writes every field of IniSettings to the settings file, key by key. Throws
// Exception "Unable to write to <path>" at the first key that cannot be
// written; the keys before it stay written.
void SaveSettings();

// A yes/no value: false only when it starts with "n" or "N".
bool IniStrToBool(const QByteArray& value);
// "yes" for exactly 1, "no" for anything else.
QByteArray BoolToIniStr(quint8 value);
