#pragma once

#include "game/PictureIdentity.h"
#include "game/RecordBook.h"

#include "core/Direction.h"

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

class QTimer;
class TBackgroundSolver;
class TGameSession;
class TKeptGames;
class TRecords;

// The player's game beneath the window: it takes the player's actions as
// calls, and says through its signals all that the window shows of them
// (what can be done now, a hint on its way, a completion and what it did to
// the records, a message for the player). It follows the session, with the
// searches beside it (the next hint, the deal's fewest moves), and keeps
// what the games leave behind, tied to the picture they are played on: the
// best times of the games completed, and the unfinished games, one per
// picture and grid. Both files are merged with what is on the disk at every
// write.
class TPlayController : public QObject {
    Q_OBJECT
public:
    // What the player can do now.
    struct TActions {
        bool Restart = false;
        bool Undo = false;
        bool Redo = false;
        bool Hint = false; // also peek: both need a game in play
        bool Pause = false; // a game in play can be paused
        bool Paused = false;
        bool operator==(const TActions&) const = default;
    };

    // Where a file lives, asked for on first need (the folder it lives in
    // may be made then).
    using TFileName = std::function<QString()>;
    // The starting files are read while the files do not exist yet (see
    // TRecords::SetStartingFile); empty for none.
    TPlayController(TGameSession& session, TFileName recordsFile, TFileName keptGamesFile, QObject* parent = nullptr,
                    TFileName recordsStart = {}, TFileName keptGamesStart = {});
    ~TPlayController() override;

    TGameSession& Session() { return FSession; }
    TActions Actions() const { return FActions; }

    // The player's actions on the game.
    void NewGame();
    // Deals the board a deal code's seed names, on the session's grid.
    void PlayDeal(quint64 seed);
    void Restart();
    void Undo();
    void Redo();
    // False when nothing moved.
    bool Slide(TDirection direction);
    // Pauses the game in play, or goes on with it.
    void SetPaused(bool paused);
    // Shows the rest of the game: a slide of the solution about every
    // SolutionStep, each made as a hint is (undoable, and the game counts
    // as helped), until the board is solved or StopSolution. On boards of up
    // to 16 cells, hint after hint is a shortest solution.
    void ShowSolution();
    void StopSolution();
    bool ShowingSolution() const;
    static constexpr int SolutionStep = 250; // ms
    // The next slide of a solution, made for the player once found; one
    // search at a time.
    void Hint();
    bool HintPending() const;

    // The board is on the screen: the searches that wait for it may start.
    void BoardShown();

    // A picture has just been loaded from this file (and a game dealt on it).
    void PictureLoaded(const QString& fileName) { FPicture.Loaded(fileName); }
    // What the picture holds, where it can be known.
    QString PictureId() { return FPicture.Id(); }
    // The picture of this full path could not be opened: a game kept for it
    // stays kept, and the player is told.
    void PictureMissing(const QString& fileName);

    // The fewest moves a deal can be solved in: looked for once a deal, and
    // kept with the records and the kept game once found.
    bool FewestMovesSoughtFor(quint64 deal) const { return FFewestMovesDeal == deal; }
    void SeekFewestMoves(quint64 deal);
    void FewestMovesFound(quint64 deal, int moves);
    // The fewest moves of the session's deal, once found.
    std::optional<int> FewestPossible() const;

    // The records, as the file holds them now.
    TRecords& Records();
    // The current picture's file name, as the records name it.
    void SetPictureName(const QString& name) { FPictureName = name; }

    // Goes on with the game kept for this picture and grid, if there is one,
    // in place of the deal just made.
    void TakeUpKeptGame();
    // While on, the game being played is kept, written again a few seconds
    // after it changes.
    void SetKeeping(bool keep);
    // At the end: keeps the game being played, as the player wants and the
    // game stands. No game kept is ever removed here. Throws Exception
    // "Unable to write to <path>" when it cannot be kept.
    void KeepGame(bool keep);

    // How long after a change the game is written again.
    static constexpr int KeepInterval = 5000; // ms

signals:
    void Message(const QString& message);
    void ActionsChanged(TPlayController::TActions actions);
    // The solution began or ended showing.
    void SolutionShowingChanged(bool showing);
    // A hint was asked for and is still searched for (true), or its search
    // has ended, by the slide or abandoned (false).
    void HintPendingChanged(bool pending);
    // A hint's slide is about to be made.
    void HintSliding();
    // The game was completed (its records already written): the time text
    // and the moves, and what it bettered.
    void Completed(const QString& timeText, qint32 moves, TRecordNews news);

private:
    void Tell(const QString& message);
    // A hint for the player, or the next slide of the solution shown, which
    // is dropped if the showing has stopped by the time it is found.
    void RequestHint(bool forSolution);
    void KeepNow();
    // After every change of the session: what can be done now, searches
    // that no longer fit the board abandoned, a new deal's fewest moves
    // sought, the position solved ahead of a hint.
    void FollowSession();
    void SessionCompleted(const QString& timeText, qint32 moves);
    TKeptGames& KeptGames();

    TGameSession& FSession;
    TBackgroundSolver* FSolver = nullptr; // a child
    TActions FActions;
    bool FHintPending = false;
    bool FBoardShown = false;

    TFileName FRecordsFile;
    TFileName FKeptGamesFile;
    TFileName FRecordsStart;
    TFileName FKeptGamesStart;
    TPictureIdentity FPicture;
    QString FPictureName;
    std::unique_ptr<TRecords> FRecords;
    std::unique_ptr<TKeptGames> FKeptGames;
    QTimer* FKeepDelay;
    QTimer* FSolutionStep;
    bool FKeeping = false;
    bool FKeepFailed = false; // told once a session
    quint64 FFewestMovesDeal = 0; // the deal FFewestPossible belongs to
    int FFewestPossible = 0; // of that deal; 0 until known
};
