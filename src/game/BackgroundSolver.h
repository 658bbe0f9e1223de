#pragma once

#include "core/Board.h"
#include "core/solver/HintPlanner.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class QTimer;

// The searches that run beside the window, so that it never freezes: the
// next hint, the fewest moves a deal can be solved in, and the hint for the
// position the player has paused on, worked out ahead. Each runs on a thread
// of its own, below the window's priority, and reports back on the window's
// thread. A search is abandoned when it no longer fits the board: its result
// is never reported, and its thread stops within a millisecond or so.
class TBackgroundSolver : public QObject {
    Q_OBJECT
public:
    explicit TBackgroundSolver(QObject* parent = nullptr);
    // Abandons every search and waits for their threads.
    ~TBackgroundSolver() override;

    // Looks for the next slide of a solution from this board; found(slide)
    // follows unless the search is abandoned first, at once where the slide
    // was worked out ahead. Hint after hint follows one solution.
    void FindHint(const TBoard& board, std::function<void(TDirection slide)> found);
    bool HintPending() const { return FHint != nullptr; }
    // Abandons the hint search unless it started from this board.
    void KeepHintFor(const TBoard& board);

    // Works out the hint for this board once it has stood still a moment,
    // so that a hint asked for there comes at once; what was worked out for
    // another board is dropped.
    void SolveAhead(const TBoard& board);
    // Whether the hint for this board is worked out already.
    bool HintReadyFor(const TBoard& board) const { return FReady && FReady->Board == board; }

    // Works out the fewest moves that solve a dealt board (where the solver
    // knows them: up to 16 cells); found(moves) follows unless abandoned.
    void FindFewestMoves(const TBoard& dealt, std::function<void(int moves)> found);
    void AbandonFewestMoves();

    // Tests make every search take at least this long, as the hardest
    // positions do; 0 restores searches as they are.
    static void SetSearchDelayForTesting(int milliseconds);

private:
    struct TSearch {
        TBoard Board;
        std::shared_ptr<std::atomic<bool>> Cancel = std::make_shared<std::atomic<bool>>(false);
        // Empty while the search works ahead of the player.
        std::function<void(TDirection)> Found;
    };
    struct TReady {
        TBoard Board;
        std::optional<TDirection> Slide;
        THintPlanner Planner;
    };
    void Run(std::function<void()> work);
    void StartHintSearch(const TSearch& search);
    void HintSearched(const std::shared_ptr<std::atomic<bool>>& cancel, const THintPlanner& planner,
                      std::optional<TDirection> slide);
    void StartAhead();
    static void Abandon(std::unique_ptr<TSearch>& search);
    void JoinFinished();

    THintPlanner FPlanner; // between hint searches; each search has its own copy
    std::unique_ptr<TSearch> FHint;
    std::unique_ptr<TSearch> FAhead;
    std::optional<TReady> FReady;
    TBoard FAheadBoard; // the board to work ahead for once it stands still
    QTimer* FAheadDelay;
    std::unique_ptr<TSearch> FFewestMoves;
    struct TWorker {
        std::thread Thread;
        std::shared_ptr<std::atomic<bool>> Finished;
    };
    std::vector<TWorker> FWorkers;
};
