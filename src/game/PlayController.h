#pragma once

#include "game/GameSession.h"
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
class TKeptGames;
class TRecords;

// The player's game beneath the window: it owns the session and the current
// picture, takes the player's actions as calls, and says through its signals
// all that the window shows of them (what can be done now, a hint on its
// way, a completion and what it did to the records, the picture opened, a
// message for the player). The searches beside the session (the next hint,
// the deal's fewest moves) are its own, and so is what the games leave
// behind, tied to the picture they are played on: the best times of the
// games completed, and the unfinished games, one per picture and grid. Both
// files are merged with what is on the disk at every write.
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
    // The player's files; empty for none.
    struct TPlayerFiles {
        TFileName Records = {};
        TFileName KeptGames = {};
        // Read while the files above do not exist yet (see
        // TRecords::SetStartingFile).
        TFileName RecordsStart = {};
        TFileName KeptGamesStart = {};
        // Made in another place while the folder of the files above could
        // not be written: what they hold joins those files, and then they go.
        TFileName RecordsFallback = {};
        TFileName KeptGamesFallback = {};
    };
    // The session plays on this clock and deals from this random source.
    TPlayController(TGameSession::TClock clock, TGameSession::TRandomSource random, TPlayerFiles files,
                    QObject* parent = nullptr);
    ~TPlayController() override;

    TGameSession& Session() { return FSession; }
    const TGameSession& Session() const { return FSession; }
    TActions Actions() const { return FActions; }

    // Reads a picture file into whatever shows the board, dealing nothing;
    // throws Exception with the player's message when it cannot, with
    // nothing changed.
    using TPictureLoader = std::function<void(const QString& fileName)>;
    void SetPictureLoader(TPictureLoader loader) { FLoadPicture = std::move(loader); }
    // Opens a picture, however it was chosen: the game played so far is
    // kept first (while keeping), the picture loaded and a game dealt on
    // it, the picture made the current one, and the game kept for it at
    // this grid taken up (while keeping). When it cannot be loaded it
    // throws, with the game and the current picture as they were; a game
    // kept for it stays kept, and the player is told.
    void OpenPicture(const QString& fileName);
    // The current picture: its folder (ending in "/", or empty) and its
    // file name. Set at the start from the one remembered, whether or not
    // it opens; afterwards each picture opened becomes it.
    const QString& PicturePath() const { return FPicturePath; }
    const QString& PictureFile() const { return FPictureFile; }
    void SetPicture(const QString& folder, const QString& name);
    // What the picture holds, where it can be known.
    QString PictureId() { return FPicture.Id(); }

    // The player's actions on the game.
    void NewGame();
    // Deals the board a deal code's seed names, on the session's grid.
    void PlayDeal(quint64 seed);
    void Restart();
    void Undo();
    void Redo();
    // False when nothing moved.
    bool Slide(TDirection direction);
    // A click on a cell of the board: the run of tiles toward the blank.
    void ClickCell(int col, int row);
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

    // The fewest moves a deal can be solved in: looked for once a deal, and
    // kept with the records and the kept game once found.
    bool FewestMovesSoughtFor(quint64 deal) const { return FFewestMovesDeal == deal; }
    void SeekFewestMoves(quint64 deal);
    void FewestMovesFound(quint64 deal, int moves);
    // The fewest moves of the session's deal, once found.
    std::optional<int> FewestPossible() const;

    // The records, as the file holds them now.
    TRecords& Records();

    // Goes on with the game kept for this picture and grid, if there is one,
    // in place of the deal just made.
    void TakeUpKeptGame();
    // While on, the game being played is kept, written again a few seconds
    // after it changes.
    void SetKeeping(bool keep);
    // Options the player chose are applied, which may deal at another grid:
    // while keeping, the game played is kept first as it stands, and the
    // game kept at the new grid, if there is one, is taken up in place of
    // the deal. apply may throw, and then nothing more is done.
    void ApplyOptions(const std::function<void()>& apply);
    // At the end: keeps the game being played, as the player wants and the
    // game stands. No game kept is ever removed here. Throws Exception
    // "Unable to write to <path>" when it cannot be kept.
    void KeepGame(bool keep);

    // How long after a change the game is written again.
    static constexpr int KeepInterval = 5000; // ms

signals:
    void Message(const QString& message);
    // The current picture is another now.
    void PictureChanged(const QString& folder, const QString& name);
    // A picture was opened from this file, and a game is played on it.
    void PictureOpened(const QString& fileName);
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
    // The picture of this full path could not be opened: a game kept for it
    // stays kept, and the player is told.
    void PictureMissing(const QString& fileName);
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

    TGameSession FSession;
    TBackgroundSolver* FSolver = nullptr; // a child
    TActions FActions;
    bool FHintPending = false;
    bool FBoardShown = false;

    TPlayerFiles FFiles;
    TPictureLoader FLoadPicture;
    TPictureIdentity FPicture;
    QString FPicturePath;
    QString FPictureFile;
    std::unique_ptr<TRecords> FRecords;
    std::unique_ptr<TKeptGames> FKeptGames;
    QTimer* FKeepDelay;
    QTimer* FSolutionStep;
    bool FKeeping = false;
    bool FKeepFailed = false; // told once a session
    quint64 FFewestMovesDeal = 0; // the deal FFewestPossible belongs to
    int FFewestPossible = 0; // of that deal; 0 until known
};
