#pragma once

#include "settings/Settings.h"

#include <QtGlobal>
#include <array>

// Every setting declared once: where the file keeps it, what kind of value it
// is, its default and its limits, and the field of the settings record that
// holds it. Loading, saving and the settings dialog all read this table.
enum class TSettingKind {
    Picture, // the picture's full path; text
    Zoom, // a zoom index, kept in the file as its percentage
    Byte, // an integer of which the record keeps the low 8 bits
    YesNo, // "yes" or "no"; anything not starting with "n" is yes
    PositionX, // an integer kept within the primary screen's width when read
    PositionY, // likewise within its height
    Flag, // yes/no, kept in the file only while it is on
};

// A field of the settings record, where a setting's value is kept.
template <class T> using TSettingField = T TIniSettings::*;

struct TSetting {
    const char* Section;
    const char* Key;
    TSettingKind Kind;
    qint32 Default;
    // The values the program works with (the record itself bounds nothing).
    qint32 Minimum;
    qint32 Maximum;
    TSettingField<quint8> Byte; // the field of Zoom and Byte
    TSettingField<bool> Boolean; // the field of YesNo and Flag
    TSettingField<qint32> Integer; // the field of PositionX and PositionY
};

// In the order a file written from scratch holds them.
extern const std::array<TSetting, 16> SettingsTable;

// The setting of a key, for the dialog's limits.
const TSetting& SettingOf(const char* key);
