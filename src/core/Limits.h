#pragma once

#include <cstdint>

// The limits of the game's options, the same for the board, the settings
// file and the settings dialog.

// Columns and rows of a board.
inline constexpr int MinGridSide = 2;
inline constexpr int MaxGridSide = 15;

// The border of picture around the tiles, in percent of each side: at most a
// quarter of each side on either edge.
inline constexpr int MinBorderSize = 0;
inline constexpr int MaxBorderSize = 50;

// The highest index of a board side as the settings keep the side: the side
// less one in 8-bit arithmetic, as the game has always taken it (0 columns
// arrive as 255); the board then keeps it within its limits.
constexpr std::uint8_t HighestIndex(std::uint8_t side)
{
    return std::uint8_t(side - 1);
}
