#include "game/BackgroundSolver.h"

#include "core/solver/Solver.h"

#include <QMetaObject>
#include <QTimer>

#include <chrono>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// How long the board stands still before its hint is worked out ahead: long
// enough to let a run of keys pass, short against a player's pause.
constexpr int AheadDelay = 120; // ms

// Searches are the machine's spare work: the window always comes first.
void LowerThisThreadsPriority()
{
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
}

std::atomic<int> SearchDelay{0};

// The delay tests ask for, cut short when the search is abandoned.
void DelayForTesting(const std::atomic<bool>& cancel)
{
    for (int waited = 0; waited < SearchDelay.load() && !cancel.load(); waited += 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

} // namespace

TBackgroundSolver::TBackgroundSolver(QObject* parent) : QObject(parent), FAheadDelay(new QTimer(this))
{
    FAheadDelay->setSingleShot(true);
    FAheadDelay->setInterval(AheadDelay);
    connect(FAheadDelay, &QTimer::timeout, this, &TBackgroundSolver::StartAhead);
}

TBackgroundSolver::~TBackgroundSolver()
{
    Abandon(FHint);
    Abandon(FAhead);
    Abandon(FFewestMoves);
    for (TWorker& worker : FWorkers)
        worker.Thread.join();
}

void TBackgroundSolver::Abandon(std::unique_ptr<TSearch>& search)
{
    if (search)
        search->Cancel->store(true);
    search.reset();
}

void TBackgroundSolver::JoinFinished()
{
    for (auto worker = FWorkers.begin(); worker != FWorkers.end();)
        if (worker->Finished->load()) {
            worker->Thread.join();
            worker = FWorkers.erase(worker);
        } else {
            ++worker;
        }
}

void TBackgroundSolver::Run(std::function<void()> work)
{
    JoinFinished();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    FWorkers.push_back(TWorker{std::thread([work = std::move(work), finished] {
                                   LowerThisThreadsPriority();
                                   work();
                                   finished->store(true);
                               }),
                               finished});
}

void TBackgroundSolver::FindHint(const TBoard& board, std::function<void(TDirection)> found)
{
    Abandon(FHint);
    if (FReady && FReady->Board == board) {
        // Worked out while the player looked at the board.
        TReady ready = std::move(*FReady);
        FReady.reset();
        FPlanner = ready.Planner;
        if (ready.Slide)
            found(*ready.Slide);
        return;
    }
    if (FAhead && FAhead->Board == board) {
        // The search ahead is this very hint: it only has to say so.
        FHint = std::move(FAhead);
        FHint->Found = std::move(found);
        return;
    }
    FHint = std::make_unique<TSearch>(TSearch{board, std::make_shared<std::atomic<bool>>(false), std::move(found)});
    StartHintSearch(*FHint);
}

void TBackgroundSolver::StartHintSearch(const TSearch& search)
{
    // The thread is joined before this object goes, and what it posts back is
    // dropped with the object, so it may name it.
    Run([this, board = search.Board, cancel = search.Cancel, planner = FPlanner]() mutable {
        DelayForTesting(*cancel);
        const std::optional<TDirection> slide = planner.NextSlide(board, *cancel);
        QMetaObject::invokeMethod(
            this, [this, cancel, planner, slide] { HintSearched(cancel, planner, slide); }, Qt::QueuedConnection);
    });
}

void TBackgroundSolver::HintSearched(const std::shared_ptr<std::atomic<bool>>& cancel, const THintPlanner& planner,
                                     std::optional<TDirection> slide)
{
    // Back on the window's thread, and only for the search still wanted.
    if (cancel->load())
        return;
    if (FHint && FHint->Cancel == cancel) {
        const auto found = std::move(FHint->Found);
        FHint.reset();
        FPlanner = planner;
        if (slide)
            found(*slide);
    } else if (FAhead && FAhead->Cancel == cancel) {
        FReady = TReady{FAhead->Board, slide, planner};
        FAhead.reset();
    }
}

void TBackgroundSolver::KeepHintFor(const TBoard& board)
{
    if (FHint && !(FHint->Board == board))
        Abandon(FHint);
}

void TBackgroundSolver::SolveAhead(const TBoard& board)
{
    if ((FReady && FReady->Board == board) || (FAhead && FAhead->Board == board) || (FHint && FHint->Board == board))
        return;
    if (FAheadDelay->isActive() && FAheadBoard == board)
        return;
    FReady.reset();
    Abandon(FAhead);
    FAheadBoard = board;
    FAheadDelay->start();
}

void TBackgroundSolver::StartAhead()
{
    if (FHint && FHint->Board == FAheadBoard)
        return;
    Abandon(FAhead);
    FAhead = std::make_unique<TSearch>();
    FAhead->Board = FAheadBoard;
    StartHintSearch(*FAhead);
}

void TBackgroundSolver::FindFewestMoves(const TBoard& dealt, std::function<void(int)> found)
{
    Abandon(FFewestMoves);
    if (!SolvesOptimally(dealt.Columns(), dealt.Rows()))
        return;
    FFewestMoves = std::make_unique<TSearch>();
    FFewestMoves->Board = dealt;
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

void TBackgroundSolver::SetSearchDelayForTesting(int milliseconds)
{
    SearchDelay = milliseconds;
}
