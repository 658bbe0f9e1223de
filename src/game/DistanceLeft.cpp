// The fewest moves still needed, searched for beside the game.
#include "game/DistanceLeft.h"

#include <QMetaObject>

namespace {

constexpr int MaxCells = 16;

} // namespace

TDistanceLeft::TDistanceLeft(QObject* parent) : QObject(parent) {}

TDistanceLeft::~TDistanceLeft()
{
    if (FCancel)
        *FCancel = true;
    Join();
}

void TDistanceLeft::Join()
{
    if (FThread.joinable())
        FThread.join();
}

void TDistanceLeft::Forget()
{
    if (FSearching)
        FForget = true;
    else
        FMovesLeft->Clear();
}

void TDistanceLeft::Follow(const TBoard& board)
{
    if (FFollowing && FWanted == board)
        return;
    FFollowing = true;
    FWanted = board;
    FWanting = board.CellCount() <= MaxCells;
    const bool had = FDistance.has_value();
    FDistance.reset();
    if (FSearching) {
        // The board searched for is left behind: the search ends soon, and
        // the wanted one is searched for then.
        *FCancel = true;
    } else if (FWanting) {
        FDistance = FMovesLeft->Known(board);
        if (FDistance)
            FWanting = false;
        else
            Start();
    }
    if (had || FDistance)
        emit Changed();
}

void TDistanceLeft::Start()
{
    Join();
    FSearching = true;
    FCancel = std::make_shared<std::atomic<bool>>(false);
    FThread = std::thread([this, board = FWanted, cancel = FCancel, movesLeft = FMovesLeft] {
        const std::optional<int> distance = movesLeft->Find(board, *cancel);
        // Reported on the game's thread; dropped if this is gone by then.
        QMetaObject::invokeMethod(
            this, [this, board, distance, movesLeft] { Searched(board, distance, movesLeft); }, Qt::QueuedConnection);
    });
}

void TDistanceLeft::Searched(const TBoard& board, std::optional<int> distance, std::shared_ptr<TMovesLeft>)
{
    FSearching = false;
    if (FForget) {
        FForget = false;
        FMovesLeft->Clear();
    }
    if (!FWanting)
        return;
    // The board wanted has its answer, even none (a board that cannot be
    // solved); any other was left behind.
    if (board == FWanted) {
        FDistance = distance;
        FWanting = false;
        if (distance)
            emit Changed();
        return;
    }
    FDistance = FMovesLeft->Known(FWanted);
    if (FDistance) {
        FWanting = false;
        emit Changed();
    } else {
        Start();
    }
}
