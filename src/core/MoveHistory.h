#pragma once

#include "core/Direction.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What the player did since the deal, for taking it back and doing it again.
// An action is one slide by a key or the whole run of slides of one click;
// undo and redo take and replay whole actions. Each slide costs one byte, so
// even a game of many thousands of slides stays small.
class TMoveHistory {
public:
    void Clear();

    // A slide just made. The first slide of an action starts it; any new
    // slide forgets what could have been done again.
    void Record(TDirection direction, bool startsAction);

    bool CanUndo() const { return !FDone.empty(); }
    bool CanRedo() const { return !FUndone.empty(); }

    // Takes the last action back: the slides that undo it, in the order to
    // make them (the last slide first, each in the opposite direction).
    // Empty when there is nothing to take back.
    std::vector<TDirection> TakeBack();
    // Does the action last taken back again: its slides in their order.
    // Empty when there is nothing to do again.
    std::vector<TDirection> Replay();

    // How many slides are done (made and not taken back).
    std::size_t Size() const { return FDone.size(); }
    // The slides made, oldest first.
    std::vector<TDirection> Slides() const;

private:
    static constexpr std::uint8_t StartsAction = 0x80;
    static constexpr std::uint8_t DirectionBits = 0x07;

    std::vector<std::uint8_t> FDone; // oldest first
    std::vector<std::uint8_t> FUndone; // the next slide to do again last
};
