// The rules of one game: dealing, sliding, clicking, taking back, the clock.
#include "game/GameSession.h"

#include "game/PlayTime.h"

#include "core/DealCode.h"
#include "core/DealSeed.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr long double SecondsPerDay = 24 * 60 * 60;

// The whole seconds in a span of days. A span made from whole seconds (a
// game taken up again) comes back from the clock's days a hair short; this
// much is forgiven, so that it is not a second less.
long double WholeSeconds(long double days)
{
    constexpr long double Forgiven = 1e-6L; // seconds
    return std::trunc(days * SecondsPerDay + Forgiven);
}

} // namespace

TGameSession::TGameSession(TClock clock, TRandomSource random, QObject* parent)
    : QObject(parent)
    , FClock(std::move(clock))
    , FRandom(std::move(random))
{
}

bool TGameSession::SetGrid(quint8 maxCol, quint8 maxRow)
{
    // Compared as passed with what the board holds, so an out-of-range value
    // counts as a change every time it is passed.
    const bool changed = maxCol != FBoard.MaxCol() || maxRow != FBoard.MaxRow();
    FBoard.SetMaxima(maxCol, maxRow);
    return changed;
}

void TGameSession::NewGame()
{
    // The seed too is drawn from a fresh generator, so that every deal has a code.
    StartDeal(FSeededDeals ? std::optional<quint64>(DrawDealSeed(FRandom())) : std::nullopt);
}

void TGameSession::NewGameFromSeed(quint64 seed)
{
    StartDeal(seed % DealSeedLimit);
}

void TGameSession::StartDeal(std::optional<quint64> seed)
{
    FPaused = false;
    FMoves = 0;
    FStartTime = FClock();
    FPlaying = true;
    // The generator starts afresh for every deal.
    if (seed)
        FBoard = DealFromSeed(FBoard.Columns(), FBoard.Rows(), *seed);
    else
        FBoard.Deal(FRandom());
    FDealSeed = seed;
    FDealtBoard = FBoard;
    FDealt = true;
    ++FDealNumber;
    FHistory.Clear();
    FRestarts.clear();
    FHelped = false;
    FDealtSolved = FBoard.IsSolved();
    emit Dealt();
    emit Changed();
}

bool TGameSession::MakeSlide(TDirection direction, bool startsAction)
{
    if (!FPlaying || FPaused)
        return false;
    TSlide slide;
    if (!FBoard.Slide(direction, &slide))
        return false;
    ++FMoves;
    FHistory.Record(direction, startsAction);
    emit Slid(slide);
    EndIfSolved();
    return true;
}

void TGameSession::EndIfSolved()
{
    if (!FBoard.IsSolved())
        return;
    const QString time = GetTimeText();
    FPlaying = false;
    emit Completed(time, FMoves);
}

bool TGameSession::SlideTile(TDirection direction)
{
    const bool moved = MakeSlide(direction, true);
    if (moved)
        emit Changed();
    return moved;
}

void TGameSession::ClickCell(int col, int row)
{
    if (!FPlaying || FPaused)
        return;
    const TClickRun run = FBoard.ClickRun(col, row);
    for (int i = 0; i < run.Count; ++i)
        MakeSlide(run.Direction, i == 0);
    if (run.Count > 0)
        emit Changed();
}

bool TGameSession::HintSlide(TDirection direction)
{
    if (!MakeSlide(direction, true))
        return false;
    FHelped = true;
    emit Changed();
    return true;
}

bool TGameSession::ReplaySlide(TDirection direction, qint32 moveChange)
{
    TSlide slide;
    if (!FBoard.Slide(direction, &slide))
        return false;
    FMoves += moveChange;
    emit Slid(slide);
    return true;
}

void TGameSession::FollowHistory()
{
    FBoard = FDealtBoard;
    for (const TDirection direction : FHistory.Slides())
        FBoard.Slide(direction);
    FMoves = qint32(FHistory.Size());
}

bool TGameSession::Undo()
{
    if (!CanUndo())
        return false;
    if (FHistory.NextUndo() == TMoveHistory::TAction::Restart) {
        // Back to the game the restart replaced, clock and all.
        FHistory.TakeBack();
        FStartTime = FRestarts.back().StartTime;
        FHelped = FRestarts.back().Helped;
        FRestarts.pop_back();
        FollowHistory();
        emit Rearranged();
        emit Changed();
        return true;
    }
    // Every position taken back to was one the game was in play at, so
    // taking back never ends the game; only a move forward can.
    for (const TDirection direction : FHistory.TakeBack())
        ReplaySlide(direction, -1);
    emit Changed();
    return true;
}

bool TGameSession::Redo()
{
    if (!CanRedo())
        return false;
    if (FHistory.NextRedo() == TMoveHistory::TAction::Restart) {
        FHistory.Replay();
        FRestarts.push_back(TRestartPoint{FStartTime, FHelped});
        FStartTime = FClock();
        FollowHistory();
        emit Rearranged();
        emit Changed();
        return true;
    }
    for (const TDirection direction : FHistory.Replay())
        ReplaySlide(direction, +1);
    EndIfSolved();
    emit Changed();
    return true;
}

void TGameSession::Restart()
{
    if (!FDealt || FPaused)
        return;
    if (FPlaying) {
        // One action among the others: taken back, it brings this game back.
        FHistory.RecordRestart();
        FRestarts.push_back(TRestartPoint{FStartTime, FHelped});
    } else {
        // After a completed game, the same deal is a game of its own.
        FHistory.Clear();
        FRestarts.clear();
        FPlaying = true;
    }
    // A hint before the restart showed the way through this very deal: it
    // stays a helped one.
    FMoves = 0;
    FStartTime = FClock();
    FBoard = FDealtBoard;
    emit Rearranged();
    emit Changed();
}

void TGameSession::SetPaused(bool paused)
{
    if (paused == FPaused || (paused && !FPlaying))
        return;
    if (paused) {
        FPausedAt = FClock();
    } else {
        // The time paused is no time played, in this game or in those a
        // restart replaced.
        const double gap = FClock() - FPausedAt;
        FStartTime += gap;
        for (TRestartPoint& point : FRestarts)
            point.StartTime += gap;
    }
    FPaused = paused;
    emit Changed();
}

void TGameSession::UpdateTimeText()
{
    const long double days = static_cast<long double>(Now()) - static_cast<long double>(FStartTime);
    const long double elapsed = WholeSeconds(days);
    // A clock set back shows no time rather than a negative one.
    qint32 s = 0;
    if (elapsed > 0)
        s = elapsed >= std::numeric_limits<qint32>::max() ? std::numeric_limits<qint32>::max()
                                                          : static_cast<qint32>(elapsed);
    FSecondsPlayed = s;
    FTimeText = PlayTimeText(s);
}

QString TGameSession::GetTimeText()
{
    if (FPlaying)
        UpdateTimeText();
    return FTimeText;
}

qint32 TGameSession::SecondsPlayed()
{
    GetTimeText();
    return FSecondsPlayed;
}

TGameSession::TState TGameSession::State()
{
    TState state;
    state.Dealt = FDealtBoard;
    state.Board = FBoard;
    state.SecondsPlayed = SecondsPlayed();
    state.Done = FHistory.DoneBytes();
    state.Undone = FHistory.UndoneBytes();
    const double now = Now();
    for (const TRestartPoint& point : FRestarts) {
        const long double seconds = WholeSeconds(static_cast<long double>(now) - point.StartTime);
        state.SecondsBeforeRestarts.push_back(
            qint32(std::clamp<long double>(seconds, 0, std::numeric_limits<qint32>::max())));
        state.HelpedBeforeRestarts.push_back(point.Helped);
    }
    state.Helped = FHelped;
    state.DealtSolved = FDealtSolved;
    state.DealSeed = FDealSeed;
    state.Paused = FPaused;
    return state;
}

bool TGameSession::Resume(const TState& state)
{
    const auto fits = [this](const TBoard& board) {
        if (board.Columns() != FBoard.Columns() || board.Rows() != FBoard.Rows())
            return false;
        std::vector<bool> seen(size_t(board.CellCount()) + 1, false);
        for (int r = 0; r < board.Rows(); ++r)
            for (int c = 0; c < board.Columns(); ++c) {
                const int n = board.Cell(c, r);
                if (n < 1 || n > board.CellCount() || seen[size_t(n)])
                    return false;
                seen[size_t(n)] = true;
            }
        return true;
    };
    if (!fits(state.Dealt) || !fits(state.Board) || state.SecondsPlayed < 0)
        return false;
    // A deal is made with the blank at home and the parity that can be solved.
    std::uint8_t blankCol = 0, blankRow = 0;
    state.Dealt.FindBlank(blankCol, blankRow);
    if (blankCol != state.Dealt.MaxCol() || blankRow != state.Dealt.MaxRow() || !state.Dealt.IsSolvable())
        return false;
    if (state.DealSeed
        && (*state.DealSeed >= DealSeedLimit
            || !(DealFromSeed(state.Dealt.Columns(), state.Dealt.Rows(), *state.DealSeed) == state.Dealt)))
        return false;
    TMoveHistory history;
    if (!history.Assign(state.Done, state.Undone) || history.Restarts() != state.SecondsBeforeRestarts.size()
        || state.HelpedBeforeRestarts.size() != state.SecondsBeforeRestarts.size())
        return false;
    // The history must lead from the deal to the board, and what can be made
    // again must be possible from there.
    TBoard board = state.Dealt;
    for (const TDirection direction : history.Slides())
        if (!board.Slide(direction))
            return false;
    if (!(board == state.Board))
        return false;
    TMoveHistory ahead = history;
    while (ahead.CanRedo()) {
        if (ahead.NextRedo() == TMoveHistory::TAction::Restart)
            board = state.Dealt;
        for (const TDirection direction : ahead.Replay())
            if (!board.Slide(direction))
                return false;
    }

    const double now = FClock();
    const auto startFor = [now](qint32 seconds) { return now - double(seconds) / double(SecondsPerDay); };
    FDealtBoard = state.Dealt;
    FBoard = state.Board;
    FHistory = history;
    FMoves = qint32(history.Size());
    FRestarts.clear();
    for (size_t i = 0; i < state.SecondsBeforeRestarts.size(); ++i)
        FRestarts.push_back(TRestartPoint{startFor(state.SecondsBeforeRestarts[i]), state.HelpedBeforeRestarts[i]});
    FStartTime = startFor(state.SecondsPlayed);
    FHelped = state.Helped;
    FDealtSolved = state.DealtSolved;
    FDealSeed = state.DealSeed;
    // A game kept paused goes on paused, its clock standing where it stood.
    FPaused = state.Paused;
    FPausedAt = now;
    FPlaying = true;
    FDealt = true;
    ++FDealNumber;
    emit Dealt();
    emit Changed();
    return true;
}
