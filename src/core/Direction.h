#pragma once

#include <array>
#include <cstdint>

// The way a tile travels into the blank; the blank travels the other way.
// Values other than the four named ones can arrive (from a saved game, a
// fuzzer, a careless caller): every operation taking a direction refuses them.
enum class TDirection : std::uint8_t {
    Up = 1, // the tile below the blank moves up
    Down = 2, // the tile above the blank moves down
    Left = 3, // the tile right of the blank moves left
    Right = 4, // the tile left of the blank moves right
};

// The names the rules have always used for them.
inline constexpr TDirection sdUp = TDirection::Up;
inline constexpr TDirection sdDown = TDirection::Down;
inline constexpr TDirection sdLeft = TDirection::Left;
inline constexpr TDirection sdRight = TDirection::Right;

inline constexpr std::array<TDirection, 4> AllDirections = {sdUp, sdDown, sdLeft, sdRight};

constexpr bool IsDirection(TDirection direction)
{
    return direction >= sdUp && direction <= sdRight;
}

// The slide that takes a slide back: the same tile travelling the other way.
// Anything but a direction gives one that is none.
constexpr TDirection OppositeDirection(TDirection direction)
{
    switch (direction) {
    case sdUp: return sdDown;
    case sdDown: return sdUp;
    case sdLeft: return sdRight;
    case sdRight: return sdLeft;
    }
    return TDirection{0};
}
