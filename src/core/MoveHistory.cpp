/*
 * Two stacks of slide bytes hold the past and the future of a game: Record pushes onto the done
 * stack, TakeBack moves one action to the undone stack, and Replay moves it back with its start
 * mark intact.
 */
#include "core/MoveHistory.h"

#include "core/Board.h"

void TMoveHistory::Clear()
{
    FDone.clear();
    FUndone.clear();
}

void TMoveHistory::Record(std::uint8_t direction, bool startsAction)
{
    FUndone.clear();
    // Direction 3 is kept as 0x83 when it starts an action and as 0x03 when it continues one.
    FDone.push_back(std::uint8_t((direction & DirectionBits) | (startsAction ? StartsAction : 0)));
}

std::vector<std::uint8_t> TMoveHistory::TakeBack()
{
    std::vector<std::uint8_t> undo;
    while (!FDone.empty()) {
        const std::uint8_t slide = FDone.back();
        FDone.pop_back();
        FUndone.push_back(slide);
        undo.push_back(OppositeDirection(slide & DirectionBits));
        // The marked slide is popped last, so it ends on top of FUndone, where Replay meets it
        // first.
        if (slide & StartsAction)
            break;
    }
    return undo;
}

std::vector<std::uint8_t> TMoveHistory::Replay()
{
    std::vector<std::uint8_t> redo;
    while (!FUndone.empty()) {
        const std::uint8_t slide = FUndone.back();
        // The next action's first slide ends this one.
        if (!redo.empty() && (slide & StartsAction))
            break;
        FUndone.pop_back();
        FDone.push_back(slide);
        redo.push_back(slide & DirectionBits);
    }
    return redo;
}

std::vector<std::uint8_t> TMoveHistory::Slides() const
{
    std::vector<std::uint8_t> slides;
    slides.reserve(FDone.size());
    for (const std::uint8_t slide : FDone)
        slides.push_back(slide & DirectionBits);
    return slides;
}
