// The best times and the kept games of the games played.
#include "game/PlayController.h"

#include "game/BackgroundSolver.h"
#include "game/Deals.h"
#include "game/GameSession.h"
#include "game/KeptGames.h"
#include "game/PicturePlace.h"
#include "game/RecordsFile.h"
#include "platform/os/Exception.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTimer>
#include <utility>

TPlayController::TPlayController(TGameSession::TClock clock, TGameSession::TRandomSource random, TPlayerFiles files,
                                 QObject* parent)
    : QObject(parent)
    , FSession(std::move(clock), std::move(random))
    , FFiles(std::move(files))
    , FKeepDelay(new QTimer(this))
    , FSolutionStep(new QTimer(this))
{
    // A child, yet deleted in the destructor: ~QObject deletes children only after the members,
    // FSession among them, are gone.
    FSolver = new TBackgroundSolver(this);
    FSolutionStep->setInterval(SolutionStep);
    // A tick during a search changes nothing. If a hint asked for at 0 ms is found at 600, the
    // ticks at 250 and 500 return at once and the one at 750 asks for the next.
    connect(FSolutionStep, &QTimer::timeout, this, [this] {
        if (!FSession.Playing() || FSession.Paused()) {
            StopSolution();
            return;
        }
        RequestHint(true); // nothing more while the last one is still searched for
    });
    connect(&FSession, &TGameSession::Changed, this, &TPlayController::FollowSession);
    connect(&FSession, &TGameSession::Dealt, this, &TPlayController::FollowSession);
    connect(&FSession, &TGameSession::Rearranged, this, &TPlayController::FollowSession);
    connect(&FSession, &TGameSession::Completed, this, &TPlayController::SessionCompleted);
    FKeepDelay->setSingleShot(true);
    FKeepDelay->setInterval(KeepInterval);
    connect(FKeepDelay, &QTimer::timeout, this, [this] { KeepNow(); });
    connect(&FSession, &TGameSession::Changed, this, [this] {
        // A running delay is not started again, so steady play cannot put the write off: changes
        // at 0, 2000 and 4000 ms lead to one write at about 5000.
        if (FKeeping && FSession.Playing() && !FKeepDelay->isActive())
            FKeepDelay->start();
    });
}

TPlayController::~TPlayController()
{
    // The searches end before the session they search for goes.
    delete FSolver;
}

TKeptGames& TPlayController::KeptGames()
{
    if (!FKeptGames) {
        FKeptGames = std::make_unique<TKeptGames>(FFiles.KeptGames());
        if (FFiles.KeptGamesStart)
            FKeptGames->SetStartingFile(FFiles.KeptGamesStart());
        // Comes after SetStartingFile: taking up the fallback reads the kept games and may create
        // their file, and once that exists the starting file is no longer read.
        if (FFiles.KeptGamesFallback)
            FKeptGames->TakeUpFallback(FFiles.KeptGamesFallback());
    }
    return *FKeptGames;
}

void TPlayController::Tell(const QString& message)
{
    if (!message.isEmpty())
        emit Message(message);
}

void TPlayController::SeekFewestMoves(quint64 deal)
{
    // Marks the deal as sought before any answer is there, which stops FollowSession from starting
    // a second search for it.
    FFewestMovesDeal = deal;
    FFewestPossible = 0;
}

void TPlayController::FewestMovesFound(quint64 deal, int moves)
{
    // An answer that arrives after another deal has taken over is dropped.
    if (deal == FFewestMovesDeal)
        FFewestPossible = moves;
}

TRecords& TPlayController::Records()
{
    if (!FRecords) {
        FRecords = std::make_unique<TRecords>(FFiles.Records());
        if (FFiles.RecordsStart)
            FRecords->SetStartingFile(FFiles.RecordsStart());
        if (FFiles.RecordsFallback)
            FRecords->SetFallbackFile(FFiles.RecordsFallback());
    }
    // Done at every call, not only the first, so a caller can get a message sent to the player
    // just by asking for the records.
    FRecords->Reload();
    Tell(FRecords->Load());
    return *FRecords;
}

void TPlayController::NewGame()
{
    // A solution still showing would go on sliding tiles on the new deal.
    StopSolution();
    FSession.NewGame();
}

void TPlayController::PlayDeal(quint64 seed)
{
    StopSolution();
    FSession.NewGameFromSeed(seed);
}

void TPlayController::Restart()
{
    StopSolution();
    FSession.Restart();
}

void TPlayController::Undo()
{
    StopSolution();
    FSession.Undo();
}

void TPlayController::Redo()
{
    StopSolution();
    FSession.Redo();
}

bool TPlayController::Slide(TDirection direction)
{
    // A showing solution is not stopped here: its next request starts from the board as it is
    // then.
    return FSession.SlideTile(direction);
}

void TPlayController::ClickCell(int col, int row)
{
    FSession.ClickCell(col, row);
}

void TPlayController::SetPicture(const QString& folder, const QString& name)
{
    // Opening the current picture again therefore emits PictureOpened but not PictureChanged.
    if (folder == FPicturePath && name == FPictureFile)
        return;
    FPicturePath = folder;
    FPictureFile = name;
    emit PictureChanged(folder, name);
}

void TPlayController::OpenPicture(const QString& fileName)
{
    StopSolution();
    // Another picture's game is kept as it stands now, not as it stood at
    // its last write.
    if (FKeeping)
        KeepNow();
    try {
        if (FLoadPicture)
            FLoadPicture(fileName);
    } catch (...) {
        if (FKeeping)
            PictureMissing(fileName);
        throw;
    }
    // Reached only once the loader has returned, so a failed load leaves the session, FPicture and
    // the current place untouched.
    FSession.NewGame();
    // Must come after KeepNow, which files the old game under the old picture's digest, and before
    // TakeUpKeptGame, which looks up the new one.
    FPicture.Loaded(fileName);
    const TPicturePlace place = PicturePlace(fileName);
    SetPicture(place.Folder, place.Name);
    if (FKeeping)
        TakeUpKeptGame();
    // Emitted last, so listeners find the kept game already taken up.
    emit PictureOpened(fileName);
}

void TPlayController::SetPaused(bool paused)
{
    StopSolution();
    FSession.SetPaused(paused);
}

void TPlayController::ShowSolution()
{
    if (!FSession.Playing() || FSession.Paused() || FSolutionStep->isActive())
        return;
    // The running timer is what marks the solution as showing. It starts before the first request,
    // whose slide would be dropped if it were found with the timer stopped.
    FSolutionStep->start();
    emit SolutionShowingChanged(true);
    RequestHint(true);
}

void TPlayController::StopSolution()
{
    if (!FSolutionStep->isActive())
        return;
    FSolutionStep->stop();
    emit SolutionShowingChanged(false);
}

bool TPlayController::ShowingSolution() const
{
    return FSolutionStep->isActive();
}

std::optional<int> TPlayController::FewestPossible() const
{
    // Nothing is given for another deal's number, nor while the number is still 0, which means not
    // found yet.
    if (FFewestMovesDeal != FSession.DealNumber() || FFewestPossible <= 0)
        return std::nullopt;
    return FFewestPossible;
}

bool TPlayController::HintPending() const
{
    return FSolver->HintPending();
}

void TPlayController::Hint()
{
    RequestHint(false);
}

void TPlayController::RequestHint(bool forSolution)
{
    // One search at a time: a second hint while it runs asks nothing more.
    if (!FSession.Playing() || FSession.Paused() || FSolver->HintPending())
        return;
    // A hint is a slide like any other, made for the player.
    FSolver->FindHint(FSession.Board(), [this, forSolution](TDirection slide) {
        // The solution stopped while its next slide was searched for.
        if (forSolution && !ShowingSolution()) {
            // No slide is made here, so the end of the search has to be announced from this call.
            FollowSession();
            return;
        }
        // Comes before the slide, so that a listener can prepare for the move it is about to see.
        emit HintSliding();
        FSession.HintSlide(slide);
        FollowSession();
    });
    // Asking for a hint does not go through the session's signals, so the pending state is
    // announced from here.
    FollowSession();
}

void TPlayController::BoardShown()
{
    FBoardShown = true;
    FollowSession();
}

void TPlayController::FollowSession()
{
    // Runs even before the board is shown, since a hint can already be asked for by then.
    FSolver->KeepHintFor(FSession.Board());
    // Until the board is on the screen, the machine's time goes to showing it.
    if (FBoardShown) {
        if (FSession.CanRestart() && !FewestMovesSoughtFor(FSession.DealNumber())) {
            const quint64 deal = FSession.DealNumber();
            SeekFewestMoves(deal);
            // The deal number is captured by value, so the answer names the deal it was sought for
            // even if the session has moved on.
            FSolver->FindFewestMoves(FSession.DealtBoard(), [this, deal](int moves) { FewestMovesFound(deal, moves); });
        }
        if (FSession.Playing())
            FSolver->SolveAhead(FSession.Board());
    }
    const bool paused = FSession.Paused();
    const TActions actions{FSession.CanRestart() && !paused, FSession.CanUndo(), FSession.CanRedo(),
                           FSession.Playing() && !paused,    FSession.Playing(), paused};
    // Compared with what was last announced, because this method runs from several signals and
    // calls, often with nothing new to say.
    if (!(actions == FActions)) {
        FActions = actions;
        emit ActionsChanged(actions);
    }
    if (FSolver->HintPending() != FHintPending) {
        FHintPending = FSolver->HintPending();
        emit HintPendingChanged(FHintPending);
    }
}

void TPlayController::SessionCompleted(const QString& timeText, qint32 moves)
{
    StopSolution();
    // The game is over and about to leave the file, so a write still waiting is called off.
    FKeepDelay->stop();
    FollowSession();
    TCompletedGame game;
    game.Picture = FPictureFile;
    game.PictureId = FPicture.Id();
    game.Columns = FSession.Board().Columns();
    game.Rows = FSession.Board().Rows();
    game.Seconds = FSession.SecondsPlayed();
    game.Moves = moves;
    game.Helped = FSession.Helped();
    game.DealtSolved = FSession.DealtSolved();
    game.DealCode = DealCodeText(FSession);
    // A number that belongs to another deal is left out, and the field keeps its default.
    if (FFewestMovesDeal == FSession.DealNumber())
        game.FewestPossible = FFewestPossible;
    game.When = QDateTime::currentDateTime();
    // A kept game that cannot leave its file stays there; the records are
    // written all the same.
    try {
        // With an empty PictureId, Forget returns without touching the file.
        KeptGames().Forget(game.PictureId, game.Columns, game.Rows);
    } catch (const Exception& error) {
        Tell(error.Message());
    }
    // Outside the try, so what Forget had to say about the file is passed on even if it threw.
    Tell(KeptGames().TakeMessage());
    // The records are written before the player hears of the game: they may
    // well quit from there.
    TRecordNews news;
    try {
        // Records() is inside the try too, so a failure while reading is told like one while
        // writing. Completed is then still emitted, with empty news.
        news = Records().Add(game);
    } catch (const Exception& error) {
        Tell(error.Message());
    }
    emit Completed(timeText, moves, news);
}

void TPlayController::TakeUpKeptGame()
{
    if (!FSession.Playing())
        return;
    // Find matches digest, columns and rows, so FPicture and the session's grid must already be
    // those of the new game.
    std::optional<TSavedGame> kept = KeptGames().Find(FPicture.Id(), FSession.Board().Columns(),
                                                      FSession.Board().Rows());
    if (kept) {
        if (FSession.Resume(kept->State)) {
            // Set together, since FFewestPossible counts only for the deal recorded beside it.
            FFewestMovesDeal = FSession.DealNumber();
            FFewestPossible = kept->FewestPossible;
        } else {
            try {
                // The deal just made stays in play. Refused sets the file aside whole and writes
                // the other games back without this one.
                KeptGames().Refused(*kept);
            } catch (const Exception& error) {
                Tell(error.Message());
            }
        }
    }
    Tell(KeptGames().TakeMessage());
}

void TPlayController::ApplyOptions(const std::function<void()>& apply)
{
    // Read before apply, which may change the grid. Going from 4 by 4 to 5 by 4 takes up a kept
    // game; staying at 4 by 4 leaves the session as apply left it.
    const int columns = FSession.Board().Columns();
    const int rows = FSession.Board().Rows();
    if (FKeeping)
        KeepNow();
    apply();
    if (FKeeping && (FSession.Board().Columns() != columns || FSession.Board().Rows() != rows))
        TakeUpKeptGame();
}

void TPlayController::PictureMissing(const QString& fileName)
{
    // KeepGame stores the absolute path and HoldsGameOf compares it as plain text, so a relative
    // name would not match. The digest is no help for a file that may not be readable.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    if (KeptGames().HoldsGameOf(path))
        //: %1 is the picture's full path.
        Tell(QCoreApplication::translate("KeptGame",
                                         "The unfinished game on %1 stays kept until the picture can be opened again.")
                 .arg(path));
    Tell(KeptGames().TakeMessage());
}

void TPlayController::SetKeeping(bool keep)
{
    // Turning it on writes nothing by itself: the next change of the session starts the delay.
    FKeeping = keep;
    if (!keep)
        FKeepDelay->stop();
}

void TPlayController::KeepNow()
{
    // Written as the game goes, a failure is told once; the end tells again.
    try {
        KeepGame(FKeeping);
    } catch (const Exception& error) {
        // FKeepFailed is not cleared again, so after the first failure later ones here stay
        // silent. A direct call of KeepGame still throws to its caller.
        if (!std::exchange(FKeepFailed, true))
            Tell(error.Message());
    }
}

void TPlayController::KeepGame(bool keep)
{
    // This call does the waiting write's work, so that write is dropped; a later change starts the
    // delay anew.
    FKeepDelay->stop();
    // One empty string covers three cases: keeping is off, no game is in play, or the picture has
    // no digest. In the first two the file is not read for a digest at all.
    const QString pictureId = keep && FSession.Playing() ? FPicture.Id() : QString();
    if (pictureId.isEmpty())
        return;
    TSavedGame game;
    game.Picture = FPicture.FileName();
    game.PictureId = pictureId;
    game.Columns = FSession.Board().Columns();
    game.Rows = FSession.Board().Rows();
    game.State = FSession.State();
    if (FFewestMovesDeal == FSession.DealNumber())
        game.FewestPossible = FFewestPossible;
    // Keep ignores a game with nothing done or undone, so a fresh deal does not replace an earlier
    // kept game.
    KeptGames().Keep(game);
    Tell(KeptGames().TakeMessage());
}
