#pragma once

// The limits of the game's options, the same for the board, the settings
// file and the settings dialog.

// Columns and rows of a board.
inline constexpr int MinGridSide = 2;
inline constexpr int MaxGridSide = 15;

// The border of picture around the tiles, in percent of each side: at most a
// quarter of each side on either edge.
inline constexpr int MinBorderSize = 0;
inline constexpr int MaxBorderSize = 50;
