#pragma once

#include "core/Direction.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What the player did since the deal, for taking it back and doing it again.
// An action is one slide by a key, the whole run of slides of one click, or
// a restart; undo and redo take and replay whole actions. Each slide costs
// one byte, so even a game of many thousands of slides stays small.
//
// A restart brings the dealt arrangement back with no moves. Taking it back
// returns to the position before it: the slides made since the deal or the
// restart before, which the history still holds.
class TMoveHistory {
public:
    enum class TAction { None, Slides, Restart };

    void Clear();

    // A slide just made. The first slide of an action starts it; any new
    // slide forgets what could have been done again.
    void Record(TDirection direction, bool startsAction);
    // A restart just made; it too forgets what could have been done again.
    void RecordRestart();

    bool CanUndo() const { return !FDone.empty(); }
    bool CanRedo() const { return !FUndone.empty(); }
    // What the next undo or redo takes back or makes again.
    TAction NextUndo() const;
    TAction NextRedo() const;

    // Takes the last action back: the slides that undo it, in the order to
    // make them (the last slide first, each in the opposite direction).
    // Empty when there is nothing to take back, or when the action was a
    // restart: then Slides() tells the position before it.
    std::vector<TDirection> TakeBack();
    // Does the action last taken back again: its slides in their order.
    // Empty when there is nothing to do again, or when it is a restart.
    std::vector<TDirection> Replay();

    // How many slides are done since the deal or the last restart: the
    // moves the game counts.
    std::size_t Size() const;
    // Those slides, oldest first.
    std::vector<TDirection> Slides() const;
    // How many restarts are done (made and not taken back).
    std::size_t Restarts() const;

    // The history as bytes, for keeping a game: the actions done, oldest
    // first, and those that can be done again, the next one last.
    const std::vector<std::uint8_t>& DoneBytes() const { return FDone; }
    const std::vector<std::uint8_t>& UndoneBytes() const { return FUndone; }
    // A history from such bytes; false, with the history empty, where they
    // are not a history this class could have written.
    bool Assign(const std::vector<std::uint8_t>& done, const std::vector<std::uint8_t>& undone);

private:
    static constexpr std::uint8_t StartsAction = 0x80;
    static constexpr std::uint8_t RestartMark = 0x40;
    static constexpr std::uint8_t DirectionBits = 0x07;

    static bool IsRestart(std::uint8_t entry) { return entry == RestartMark; }

    std::vector<std::uint8_t> FDone; // oldest first
    std::vector<std::uint8_t> FUndone; // the next slide to do again last
};
