#include "core/Fit.h"

#include <algorithm>
#include <cstdint>

TSize BoardRoom(const TSize& available, const TWindowChrome& chrome)
{
    return TSize{std::max(1, available.Width - chrome.FrameLeft - chrome.FrameRight),
                 std::max(1, available.Height - chrome.FrameTop - chrome.FrameBottom - chrome.MenuHeight)};
}

TSize FittedBoardSize(const TSize& picture, const TSize& room)
{
    if (picture.Width <= 0 || picture.Height <= 0)
        return TSize{};
    if (picture.Width <= room.Width && picture.Height <= room.Height)
        return picture;
    // The side that runs out of room first sets the scale; the other follows
    // in whole-number arithmetic, so no rounding can make it overflow.
    const std::int64_t w = picture.Width, h = picture.Height;
    if (w * room.Height >= h * room.Width)
        return TSize{room.Width, int(std::max<std::int64_t>(1, h * room.Width / w))};
    return TSize{int(std::max<std::int64_t>(1, w * room.Height / h)), room.Height};
}
