#pragma once

#include "core/Board.h"
#include "core/MoveHistory.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// One player's game on one board: the deal, the slides and click runs,
// undo, redo and restart, hints, the clock and the move counter, and the
// end of the game. It shows nothing: it says what happened, and the board's
// view, the status overlay and the window follow.
//
// The clock and the random source are passed in, so the rules can be played
// with no window, no files and no real time.
class TGameSession : public QObject {
    Q_OBJECT
public:
    // The local wall clock as a date-time: days, with the time of day as the
    // fraction.
    using TClock = std::function<double()>;
    // A generator for one deal, freshly seeded: random(n) is uniform in [0, n).
    using TRandomSource = std::function<std::function<int(int)>()>;

    TGameSession(TClock clock, TRandomSource random, QObject* parent = nullptr);

    // The board's size as highest indexes, each kept within 1 to 14. Returns
    // whether the values passed differ from those the board holds; the game
    // on the board wants a new deal then.
    bool SetGrid(quint8 maxCol, quint8 maxRow);

    // Deals a new arrangement that can be solved and starts the clock.
    void NewGame();
    // Deals the board a seed deals on the current grid (DealFromSeed), the
    // deal a deal code names, and starts the clock. The seed is taken modulo
    // DealSeedLimit.
    void NewGameFromSeed(quint64 seed);
    // While on, NewGame draws a seed from the random source and deals from
    // it, so that every deal has a code; off (as made), it shuffles with the
    // random source's own numbers.
    void SetSeededDeals(bool on) { FSeededDeals = on; }
    bool SeededDeals() const { return FSeededDeals; }
    // A slide by the player: counted, recorded to be taken back, and the end
    // of the game when it solves the board. False when nothing moved.
    bool SlideTile(TDirection direction);
    // The player clicked a cell: the tiles between it and the blank move one
    // after another, the one next to the blank first, as one action.
    void ClickCell(int col, int row);

    // Restart goes back to the arrangement dealt, with no moves and the clock
    // at 00:00; while a game is played it is an action that Undo takes back
    // (position, moves and clock as they were) and Redo makes again. After a
    // completed game it plays the same deal again, afresh. Undo takes back the
    // last action (one slide by a key, the whole run of one click, or a
    // restart) and Redo makes it again; each returns whether anything changed.
    bool CanRestart() const { return FDealt; }
    bool CanUndo() const { return FPlaying && !FPaused && FHistory.CanUndo(); }
    bool CanRedo() const { return FPlaying && !FPaused && FHistory.CanRedo(); }
    void Restart();
    bool Undo();
    bool Redo();
    // A slide made for the player: it can be taken back like any other, and
    // marks the game as helped.
    bool HintSlide(TDirection direction);

    // While paused, the clock stands still and the game takes no slide,
    // click, hint, undo, redo or restart; only a game in play pauses. A new
    // deal ends the pause.
    void SetPaused(bool paused);
    bool Paused() const { return FPaused; }

    // The time played as the status shows it, recomputed from the clock while
    // the game runs; "00:00" before the first deal.
    QString GetTimeText();
    // The same in whole seconds.
    qint32 SecondsPlayed();

    const TBoard& Board() const { return FBoard; }
    qint32 Moves() const { return FMoves; }
    bool Playing() const { return FPlaying; }
    // A hint made one of the slides since the deal (restarts included).
    bool Helped() const { return FHelped; }
    // The deal came out solved: the game is played as any other, but a
    // completion proves nothing.
    bool DealtSolved() const { return FDealtSolved; }
    // The arrangement dealt, and a number that changes with every deal.
    const TBoard& DealtBoard() const { return FDealtBoard; }
    quint64 DealNumber() const { return FDealNumber; }
    // The seed the arrangement was dealt from; nullopt when it was shuffled
    // with the random source's numbers.
    std::optional<quint64> DealSeed() const { return FDealSeed; }
    const TMoveHistory& History() const { return FHistory; }

    // What a game in progress is, for keeping it across a restart of the
    // program: enough to go on exactly where it was.
    struct TState {
        TBoard Dealt;
        TBoard Board;
        qint32 SecondsPlayed = 0;
        std::vector<std::uint8_t> Done; // the history, as TMoveHistory keeps it
        std::vector<std::uint8_t> Undone;
        // For each restart still done, oldest first, what taking it back
        // brings back: the seconds its game had been played, counted to
        // now, and whether a hint had helped it.
        std::vector<qint32> SecondsBeforeRestarts;
        std::vector<bool> HelpedBeforeRestarts;
        bool Helped = false;
        bool DealtSolved = false;
        std::optional<quint64> DealSeed; // the seed Dealt came from, if any
        bool Paused = false;
    };
    // The game being played; only while Playing().
    TState State();
    // Goes on with a kept game on a board of the same size. False, with
    // nothing changed, when the state does not hold together: cells that
    // are not each number once, a dealt board that cannot be solved, a
    // history that does not lead from the deal to the board, a seed that
    // does not deal the dealt board.
    bool Resume(const TState& state);

signals:
    // A new arrangement: everything is to be drawn again.
    void Dealt();
    // One tile moved from one cell to the blank's.
    void Slid(TSlide slide);
    // Many cells changed at once (a restart, or one taken back).
    void Rearranged();
    // The slide just made solved the board; the game has ended. Whoever
    // congratulates may keep the player until they have read it.
    void Completed(const QString& timeText, qint32 moves);
    // The moves, the history or the game's state changed.
    void Changed();

private:
    struct TRestartPoint {
        double StartTime = 0;
        bool Helped = false;
    };

    void StartDeal(std::optional<quint64> seed);
    bool MakeSlide(TDirection direction, bool startsAction);
    bool ReplaySlide(TDirection direction, qint32 moveChange);
    void EndIfSolved();
    void UpdateTimeText();
    // The clock, standing still at the pause while paused.
    double Now() const { return FPaused ? FPausedAt : FClock(); }
    // The board and moves as the history says they are after its last restart.
    void FollowHistory();

    TClock FClock;
    TRandomSource FRandom;

    TBoard FBoard{4, 4};
    bool FPlaying = false;
    double FStartTime = 0;
    bool FPaused = false;
    double FPausedAt = 0;
    QString FTimeText = QStringLiteral("00:00");
    qint32 FSecondsPlayed = 0;
    qint32 FMoves = 0;

    TBoard FDealtBoard;
    bool FDealt = false;
    quint64 FDealNumber = 0;
    bool FSeededDeals = false;
    std::optional<quint64> FDealSeed;
    TMoveHistory FHistory;
    bool FHelped = false;
    bool FDealtSolved = false;
    // For each restart done, the clock and the helped flag it replaced.
    std::vector<TRestartPoint> FRestarts;
};
