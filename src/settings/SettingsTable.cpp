/*
 * Holds each setting as a row of constants and finds a row by its key; a row names its field by
 * member pointer, so it works with any settings record.
 */
#include "settings/SettingsTable.h"

#include "core/Limits.h"
#include "core/Zoom.h"

#include <cstring>

namespace {

using S = TIniSettings;
using K = TSettingKind;

} // namespace

// The count must match the rows: a spare one would be zero-filled, and its null Key would break
// the strcmp in SettingOf. The zoom row's limits are indexes, not percentages, and the 0, 0 of
// xpos and ypos bounds nothing, as their default of 100 shows.
const std::array<TSetting, 16> SettingsTable{{
    {"picture", "filename", K::Picture, 0, 0, 0, nullptr, nullptr, nullptr},
    {"picture", "zoomfactor", K::Zoom, DefaultZoom, 0, int(ZoomLevels.size()) - 1, &S::Zoom, nullptr, nullptr},
    {"puzzle", "xgrid", K::Byte, 4, MinGridSide, MaxGridSide, &S::XGrid, nullptr, nullptr},
    {"puzzle", "ygrid", K::Byte, 4, MinGridSide, MaxGridSide, &S::YGrid, nullptr, nullptr},
    {"options", "showgrid", K::YesNo, 1, 0, 1, nullptr, &S::ShowGrid, nullptr},
    {"options", "shownumbers", K::YesNo, 1, 0, 1, nullptr, &S::ShowNumbers, nullptr},
    {"options", "showtime", K::YesNo, 1, 0, 1, nullptr, &S::ShowTime, nullptr},
    {"options", "showmoves", K::YesNo, 1, 0, 1, nullptr, &S::ShowMoves, nullptr},
    {"options", "bordersize", K::Byte, 20, MinBorderSize, MaxBorderSize, &S::BorderSize, nullptr, nullptr},
    {"form", "xpos", K::PositionX, 100, 0, 0, nullptr, nullptr, &S::XPos},
    {"form", "ypos", K::PositionY, 100, 0, 0, nullptr, nullptr, &S::YPos},
    {"view", "fit", K::Flag, 0, 0, 1, nullptr, &S::Fit, nullptr},
    {"view", "animate", K::Flag, 0, 0, 1, nullptr, &S::Animate, nullptr},
    {"view", "contrast", K::Flag, 0, 0, 1, nullptr, &S::Contrast, nullptr},
    {"view", "distance", K::Flag, 0, 0, 1, nullptr, &S::Distance, nullptr},
    {"game", "keep", K::Flag, 0, 0, 1, nullptr, &S::KeepGame, nullptr},
}};

// The section is not compared, so a key must stay unique across the whole table; a repeated one
// would yield its first row.
const TSetting& SettingOf(const char* key)
{
    for (const TSetting& setting : SettingsTable)
        if (std::strcmp(setting.Key, key) == 0)
            return setting;
    // Only the program's own keys are ever asked for.
    Q_UNREACHABLE();
}
