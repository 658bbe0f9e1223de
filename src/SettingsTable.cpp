/*
 * Describes the stored settings as data, one row each, so that loading, saving, resetting and the
 * dialog's limits share one source. Row order is also the order in which keys are written.
 */
#include "SettingsTable.h"

#include "core/Limits.h"
#include "core/Zoom.h"

#include <cstring>

// The pointer a row fills must suit its kind: the position kinds go through the Integer pointer,
// Picture through none, the others through Byte. The zoom default is an index, not a percentage.
const std::array<TSetting, 12> SettingsTable{{
    {"picture", "filename", TSettingKind::Picture, 0, 0, 0, nullptr, nullptr},
    {"picture", "zoomfactor", TSettingKind::Zoom, DefaultZoom, 0, int(ZoomLevels.size()) - 1, &TIniSettings::Zoom,
     nullptr},
    {"puzzle", "xgrid", TSettingKind::Byte, 4, MinGridSide, MaxGridSide, &TIniSettings::XGrid, nullptr},
    {"puzzle", "ygrid", TSettingKind::Byte, 4, MinGridSide, MaxGridSide, &TIniSettings::YGrid, nullptr},
    {"options", "showgrid", TSettingKind::YesNo, 1, 0, 1, &TIniSettings::ShowGrid, nullptr},
    {"options", "shownumbers", TSettingKind::YesNo, 1, 0, 1, &TIniSettings::ShowNumbers, nullptr},
    {"options", "showtime", TSettingKind::YesNo, 1, 0, 1, &TIniSettings::ShowTime, nullptr},
    {"options", "showmoves", TSettingKind::YesNo, 1, 0, 1, &TIniSettings::ShowMoves, nullptr},
    {"options", "bordersize", TSettingKind::Byte, 20, MinBorderSize, MaxBorderSize, &TIniSettings::BorderSize, nullptr},
    {"form", "xpos", TSettingKind::PositionX, 100, 0, 0, nullptr, &TIniSettings::XPos},
    {"form", "ypos", TSettingKind::PositionY, 100, 0, 0, nullptr, &TIniSettings::YPos},
    {"view", "fit", TSettingKind::Flag, 0, 0, 1, &TIniSettings::Fit, nullptr},
}};

// The section is not compared, so a key must be unique across sections. An unknown key is
// undefined behaviour, not an error.
const TSetting& SettingOf(const char* key)
{
    for (const TSetting& setting : SettingsTable)
        if (std::strcmp(setting.Key, key) == 0)
            return setting;
    // Only the program's own keys are ever asked for.
    Q_UNREACHABLE();
}
