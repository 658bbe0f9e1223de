#pragma once

#include "core/Board.h"
#include "game/Solution.h"

#include <QObject>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

// The fewest moves still needed from the board the player is at, worked out
// on a thread of its own so that input never waits for it: only the latest
// board asked for is searched, a search for a board left behind is
// cancelled, and what the searches learn of a deal makes the next positions
// along a solution known at once. Boards of more than 16 cells have none.
class TDistanceLeft : public QObject {
    Q_OBJECT
public:
    explicit TDistanceLeft(QObject* parent = nullptr);
    // Cancels the search and waits for its thread.
    ~TDistanceLeft() override;

    // The board whose distance is wanted now; Changed follows once known.
    void Follow(const TBoard& board);
    // A new deal: what was learnt of the last one is of no more use.
    void Forget();
    // The distance of the board followed, when known.
    std::optional<int> Distance() const { return FDistance; }

signals:
    void Changed();

private:
    void Start();
    void Searched(const TBoard& board, std::optional<int> distance, std::shared_ptr<TMovesLeft> movesLeft);
    void Join();

    TBoard FWanted;
    bool FFollowing = false; // FWanted is a board asked for
    bool FWanting = false;
    std::optional<int> FDistance;
    // Held by the search while one runs.
    std::shared_ptr<TMovesLeft> FMovesLeft = std::make_shared<TMovesLeft>();
    bool FForget = false; // asked for while a search held it
    std::shared_ptr<std::atomic<bool>> FCancel;
    std::thread FThread;
    bool FSearching = false;
};
