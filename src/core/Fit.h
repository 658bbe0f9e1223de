#pragma once

// Fitting a picture to the screen: the largest board, keeping the picture's
// aspect, at which the whole window fits in the screen's available area, and
// never larger than the picture itself.

struct TSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TSize&) const = default;
};

// Fit to the screen as a board is shown: whether it is on, and the room
// the board may take while it is.
struct TFit {
    bool On = false;
    TSize Room;
    bool operator==(const TFit&) const = default;
};

// What the window adds around the board: its frame on each side, as the
// window manager draws it, and the menu bar above the board.
struct TWindowChrome {
    int FrameLeft = 0;
    int FrameTop = 0;
    int FrameRight = 0;
    int FrameBottom = 0;
    int MenuHeight = 0;
};

// The room a board may take in an available area of the screen; never less
// than one pixel a side.
TSize BoardRoom(const TSize& available, const TWindowChrome& chrome);

// The board size for a picture in that room: the picture scaled down to the
// largest size that fits both sides, rounded down; the picture's own size
// when it fits already. Never below one pixel a side.
TSize FittedBoardSize(const TSize& picture, const TSize& room);
