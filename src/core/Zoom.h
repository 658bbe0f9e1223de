#pragma once

#include <array>
#include <cstdint>

// The five zoom levels: index (as the menu and the program use it), the
// percentage (as the settings file and the menu show it) and the scale of the
// board image against the picture, Multiply / Divide.
struct TZoomLevel {
    int Index;
    int Percentage;
    int Multiply;
    int Divide;

    // A picture measure shown at this zoom: w div 4 at 25 %, 4w at 400 %.
    std::int64_t ToBoard(std::int64_t picture) const { return picture * Multiply / Divide; }
    // A measure on the board image back in picture pixels, for cutting tiles.
    std::int64_t ToPicture(std::int64_t board) const { return board * Divide / Multiply; }
};

inline constexpr std::array<TZoomLevel, 5> ZoomLevels{{
    {0, 25, 1, 4},
    {1, 50, 1, 2},
    {2, 100, 1, 1},
    {3, 200, 2, 1},
    {4, 400, 4, 1},
}};

// 100 %: the zoom used whenever nothing else is known.
inline constexpr int DefaultZoom = 2;

// The level of an index; any index outside 0 to 4 shows as 100 %.
constexpr const TZoomLevel& ZoomLevel(int index)
{
    return index >= 0 && index < int(ZoomLevels.size()) ? ZoomLevels[std::size_t(index)] : ZoomLevels[DefaultZoom];
}

// The index stored for a percentage; any other number gives 100 %.
constexpr int ZoomFromPercentage(std::int64_t percentage)
{
    for (const TZoomLevel& level : ZoomLevels)
        if (level.Percentage == percentage)
            return level.Index;
    return DefaultZoom;
}
