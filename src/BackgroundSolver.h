#pragma once

#include "core/Board.h"
#include "core/solver/HintPlanner.h"

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

// The searches that run beside the window, so that it never freezes: the
// next hint, and the fewest moves a deal can be solved in. Each runs on a
// thread of its own and reports back on the window's thread. A search is
// abandoned when it no longer fits the board: its result is never reported,
// and its thread stops within a millisecond or so.
class TBackgroundSolver : public QObject {
    Q_OBJECT
public:
    explicit TBackgroundSolver(QObject* parent = nullptr);
    // Abandons every search and waits for their threads.
    ~TBackgroundSolver() override;

    // Looks for the next slide of a solution from this board; found(slide)
    // follows unless the search is abandoned first. Hint after hint follows
    // one solution, found once.
    void FindHint(const TBoard& board, std::function<void(TDirection slide)> found);
    bool HintPending() const { return FHint != nullptr; }
    // Abandons the hint search unless it started from this board.
    void KeepHintFor(const TBoard& board);

    // Works out the fewest moves that solve a dealt board (where the solver
    // knows them: up to 16 cells); found(moves) follows unless abandoned.
    void FindFewestMoves(const TBoard& dealt, std::function<void(int moves)> found);
    void AbandonFewestMoves();

private:
    struct TSearch {
        TBoard Board;
        std::shared_ptr<std::atomic<bool>> Cancel = std::make_shared<std::atomic<bool>>(false);
    };
    void Run(std::function<void()> work);
    static void Abandon(std::unique_ptr<TSearch>& search);
    void JoinFinished();

    THintPlanner FPlanner; // between hint searches; the search has its own copy
    std::unique_ptr<TSearch> FHint;
    std::unique_ptr<TSearch> FFewestMoves;
    struct TWorker {
        std::thread Thread;
        std::shared_ptr<std::atomic<bool>> Finished;
    };
    std::vector<TWorker> FWorkers;
};
