#include "core/MoveHistory.h"

void TMoveHistory::Clear()
{
    FDone.clear();
    FUndone.clear();
}

void TMoveHistory::Record(TDirection direction, bool startsAction)
{
    FUndone.clear();
    FDone.push_back(std::uint8_t((std::uint8_t(direction) & DirectionBits) | (startsAction ? StartsAction : 0)));
}

std::vector<TDirection> TMoveHistory::TakeBack()
{
    std::vector<TDirection> undo;
    while (!FDone.empty()) {
        const std::uint8_t slide = FDone.back();
        FDone.pop_back();
        FUndone.push_back(slide);
        undo.push_back(OppositeDirection(TDirection(slide & DirectionBits)));
        if (slide & StartsAction)
            break;
    }
    return undo;
}

std::vector<TDirection> TMoveHistory::Replay()
{
    std::vector<TDirection> redo;
    while (!FUndone.empty()) {
        const std::uint8_t slide = FUndone.back();
        // The next action's first slide ends this one.
        if (!redo.empty() && (slide & StartsAction))
            break;
        FUndone.pop_back();
        FDone.push_back(slide);
        redo.push_back(TDirection(slide & DirectionBits));
    }
    return redo;
}

std::vector<TDirection> TMoveHistory::Slides() const
{
    std::vector<TDirection> slides;
    slides.reserve(FDone.size());
    for (const std::uint8_t slide : FDone)
        slides.push_back(TDirection(slide & DirectionBits));
    return slides;
}
