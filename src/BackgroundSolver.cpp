/*
 * Runs each search on its own thread with copies of its input and posts the result through the
 * event queue to the thread this object lives on. A search's shared Cancel flag links the two
 * sides: the worker polls it through the solver call, and the posted callback tests it again
 * before touching any member.
 */
#include "BackgroundSolver.h"

#include "core/solver/Solver.h"

#include <QMetaObject>
#include <optional>

TBackgroundSolver::TBackgroundSolver(QObject* parent) : QObject(parent) {}

TBackgroundSolver::~TBackgroundSolver()
{
    // Both flags are set before the first join, so the two searches wind down together instead of
    // one after the other.
    Abandon(FHint);
    Abandon(FFewestMoves);
    for (TWorker& worker : FWorkers)
        worker.Thread.join();
}

void TBackgroundSolver::Abandon(std::unique_ptr<TSearch>& search)
{
    if (search)
        search->Cancel->store(true);
    // The worker and its posted callback hold their own references to the flag, so it outlives the
    // search dropped here.
    search.reset();
}

void TBackgroundSolver::JoinFinished()
{
    for (auto worker = FWorkers.begin(); worker != FWorkers.end();)
        if (worker->Finished->load()) {
            // Destroying a joinable std::thread terminates the program, so the join must precede
            // the erase.
            worker->Thread.join();
            worker = FWorkers.erase(worker);
        } else {
            ++worker;
        }
}

void TBackgroundSolver::Run(std::function<void()> work)
{
    JoinFinished();
    // Shared because FWorkers moves its elements when it grows or erases, while the thread still
    // needs the flag.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    FWorkers.push_back(TWorker{std::thread([work = std::move(work), finished] {
                                   work();
                                   finished->store(true);
                               }),
                               finished});
}

void TBackgroundSolver::FindHint(const TBoard& board, std::function<void(TDirection)> found)
{
    Abandon(FHint);
    FHint = std::make_unique<TSearch>(TSearch{board});
    const auto cancel = FHint->Cancel;
    // The thread is joined before this object goes, and what it posts back is
    // dropped with the object, so it may name it.
    Run([this, board, cancel, planner = FPlanner, found = std::move(found)]() mutable {
        const std::optional<TDirection> slide = planner.NextSlide(board, *cancel);
        // Back on the window's thread, and only for the search still wanted.
        QMetaObject::invokeMethod(
            this,
            [this, cancel, planner, slide, found] {
                if (cancel->load())
                    return;
                // Cleared before found runs, so the callback sees no hint pending and may start
                // another.
                FHint.reset();
                FPlanner = planner;
                if (slide)
                    found(*slide);
            },
            Qt::QueuedConnection);
    });
}

void TBackgroundSolver::KeepHintFor(const TBoard& board)
{
    if (FHint && !(FHint->Board == board))
        Abandon(FHint);
}

void TBackgroundSolver::FindFewestMoves(const TBoard& dealt, std::function<void(int)> found)
{
    Abandon(FFewestMoves);
    // An unsupported size still ends the previous search, but found is never called.
    if (!SolvesOptimally(dealt.Columns(), dealt.Rows()))
        return;
    FFewestMoves = std::make_unique<TSearch>(TSearch{dealt});
    const auto cancel = FFewestMoves->Cancel;
    Run([this, dealt, cancel, found = std::move(found)] {
        const std::optional<int> moves = FewestMoves(dealt, *cancel);
        QMetaObject::invokeMethod(
            this,
            [this, cancel, moves, found] {
                if (cancel->load())
                    return;
                FFewestMoves.reset();
                if (moves)
                    found(*moves);
            },
            Qt::QueuedConnection);
    });
}

void TBackgroundSolver::AbandonFewestMoves()
{
    Abandon(FFewestMoves);
}
