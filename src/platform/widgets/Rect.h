#pragma once

#include <cmath>

// A rectangle given by its edges: it includes its left and top edge and
// excludes its right and bottom edge, so Right - Left is its width.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool operator==(const TRect&) const = default;
};

inline TRect Rect(int left, int top, int right, int bottom)
{
    return TRect{left, top, right, bottom};
}

inline TRect Bounds(int left, int top, int width, int height)
{
    return TRect{left, top, left + width, top + height};
}

// The smallest rectangle holding both; an empty one adds nothing.
inline TRect United(const TRect& a, const TRect& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return Rect(a.Left < b.Left ? a.Left : b.Left, a.Top < b.Top ? a.Top : b.Top, a.Right > b.Right ? a.Right : b.Right,
                a.Bottom > b.Bottom ? a.Bottom : b.Bottom);
}

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

// Logical pixels to the device pixels of a high-density screen, scale device
// pixels to one logical pixel. Edges are rounded, so rectangles that meet
// still meet; at a scale of 1 nothing changes.
inline int DevicePixels(int logical, double scale)
{
    return scale == 1 ? logical : int(std::lround(logical * scale));
}

inline TRect DeviceRect(const TRect& logical, double scale)
{
    return Rect(DevicePixels(logical.Left, scale), DevicePixels(logical.Top, scale), DevicePixels(logical.Right, scale),
                DevicePixels(logical.Bottom, scale));
}
