/*
 * Keeps the game's past as two stacks of bytes, joined at their tops: taking an action back moves
 * its entries from FDone to FUndone, and replaying moves them back, each byte unchanged. The start
 * bit sits on an action's first slide, so FDone gives it up last and FUndone first, which is why
 * the two loops end differently. Recording anything new empties FUndone.
 */
#include "core/MoveHistory.h"

#include <algorithm>

void TMoveHistory::Clear()
{
    FDone.clear();
    FUndone.clear();
}

void TMoveHistory::Record(TDirection direction, bool startsAction)
{
    FUndone.clear();
    // Left is stored as 0x83 when it starts an action and as 0x03 when it continues one; the mask
    // keeps a slide clear of RestartMark's bit.
    FDone.push_back(std::uint8_t((std::uint8_t(direction) & DirectionBits) | (startsAction ? StartsAction : 0)));
}

void TMoveHistory::RecordRestart()
{
    FUndone.clear();
    FDone.push_back(RestartMark);
}

TMoveHistory::TAction TMoveHistory::NextUndo() const
{
    if (FDone.empty())
        return TAction::None;
    return IsRestart(FDone.back()) ? TAction::Restart : TAction::Slides;
}

TMoveHistory::TAction TMoveHistory::NextRedo() const
{
    if (FUndone.empty())
        return TAction::None;
    return IsRestart(FUndone.back()) ? TAction::Restart : TAction::Slides;
}

std::vector<TDirection> TMoveHistory::TakeBack()
{
    std::vector<TDirection> undo;
    // A restart is an action by itself. Its empty result looks like that of an empty history, so a
    // caller who must tell them apart asks NextUndo() first.
    if (!FDone.empty() && IsRestart(FDone.back())) {
        FUndone.push_back(FDone.back());
        FDone.pop_back();
        return undo;
    }
    while (!FDone.empty()) {
        const std::uint8_t slide = FDone.back();
        FDone.pop_back();
        FUndone.push_back(slide);
        undo.push_back(OppositeDirection(TDirection(slide & DirectionBits)));
        // Tested after the slide is moved, so the starting slide belongs to the result: 0x83, 0x01
        // (Left, Up) comes back as Down, Right.
        if (slide & StartsAction)
            break;
    }
    return undo;
}

std::vector<TDirection> TMoveHistory::Replay()
{
    std::vector<TDirection> redo;
    if (!FUndone.empty() && IsRestart(FUndone.back())) {
        FDone.push_back(FUndone.back());
        FUndone.pop_back();
        return redo;
    }
    while (!FUndone.empty()) {
        const std::uint8_t slide = FUndone.back();
        // The next action's first slide (or a restart) ends this one.
        if (!redo.empty() && ((slide & StartsAction) || IsRestart(slide)))
            break;
        // Popped only after the test above, so the slide that ends this action stays on top for
        // the next Replay().
        FUndone.pop_back();
        FDone.push_back(slide);
        redo.push_back(TDirection(slide & DirectionBits));
    }
    return redo;
}

std::size_t TMoveHistory::Size() const
{
    // Without a restart the search ends at rend() and every entry counts; Up, restart, Left, Up
    // gives 2.
    const auto lastRestart = std::find_if(FDone.rbegin(), FDone.rend(), IsRestart);
    return std::size_t(lastRestart - FDone.rbegin());
}

std::vector<TDirection> TMoveHistory::Slides() const
{
    std::vector<TDirection> slides;
    slides.reserve(Size());
    for (auto entry = FDone.end() - std::ptrdiff_t(Size()); entry != FDone.end(); ++entry)
        slides.push_back(TDirection(*entry & DirectionBits));
    return slides;
}

std::size_t TMoveHistory::Restarts() const
{
    return std::size_t(std::count_if(FDone.begin(), FDone.end(), IsRestart));
}

bool TMoveHistory::Assign(const std::vector<std::uint8_t>& done, const std::vector<std::uint8_t>& undone)
{
    // Cleared first, so that each refusal below leaves the history empty. The arguments must not
    // be this history's own vectors, which would be emptied too.
    Clear();
    // Every entry is a restart or a slide; the first slide after a restart,
    // or at the start, begins an action. Undone actions are stored with
    // their first slide last, so a slide entry there begins an action when
    // the one above it (or the top) is a restart or begins one.
    const auto valid = [](std::uint8_t entry) {
        // Only the start bit is masked off, so 0x83 passes as Left while 0xC0, a restart with a
        // start bit, is refused.
        return IsRestart(entry) || IsDirection(TDirection(entry & ~StartsAction));
    };
    if (!std::all_of(done.begin(), done.end(), valid) || !std::all_of(undone.begin(), undone.end(), valid))
        return false;
    for (size_t i = 0; i < done.size(); ++i)
        if (!IsRestart(done[i]) && (i == 0 || IsRestart(done[i - 1])) && !(done[i] & StartsAction))
            return false;
    for (size_t i = 0; i < undone.size(); ++i)
        if (!IsRestart(undone[i]) && (i + 1 == undone.size() || IsRestart(undone[i + 1]))
            && !(undone[i] & StartsAction))
            return false;
    FDone = done;
    FUndone = undone;
    return true;
}
