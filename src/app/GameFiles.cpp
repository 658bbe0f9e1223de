// The best times and the kept game of the games played.
#include "app/GameFiles.h"

#include "app/KeptGame.h"
#include "game/GameSession.h"
#include "game/RecordsFile.h"
#include "settings/SettingsLocation.h"

#include <QDateTime>

// Keeps a session's best times and unfinished game, and passes on what loading them has to say
// through OnMessage. The records and the kept game are each opened at first use. SeekFewestMoves
// notes which deal a count is wanted for and FewestMovesFound delivers it; the count is stored
// with a completed or kept game only while the session is still on that deal. TakeUpKeptGame
// brings it back along with a resumed game.
TGameFiles::TGameFiles(TGameSession& session) : FSession(session) {}

TGameFiles::~TGameFiles() = default;

void TGameFiles::Tell(const QString& message)
{
    if (!message.isEmpty() && OnMessage)
        OnMessage(message);
}

void TGameFiles::SeekFewestMoves(quint64 deal)
{
    FFewestMovesDeal = deal;
    // Stays 0 until an answer comes, and is stored as 0 if the game ends first.
    FFewestPossible = 0;
}

void TGameFiles::FewestMovesFound(quint64 deal, int moves)
{
    // A late answer for another deal is dropped: while deal 8 is sought, one for deal 7 changes
    // nothing.
    if (deal == FFewestMovesDeal)
        FFewestPossible = moves;
}

TRecords& TGameFiles::Records()
{
    if (!FRecords)
        FRecords = std::make_unique<TRecords>(RecordsFileName());
    FRecords->Reload();
    Tell(FRecords->Load());
    return *FRecords;
}

void TGameFiles::AddCompletedGame(const QString& picture, qint32 moves)
{
    TCompletedGame game;
    game.Picture = picture;
    game.PictureId = FPicture.Id();
    game.Columns = FSession.Board().Columns();
    game.Rows = FSession.Board().Rows();
    game.Seconds = FSession.SecondsPlayed();
    game.Moves = moves;
    game.Helped = FSession.Helped();
    game.DealtSolved = FSession.DealtSolved();
    if (FFewestMovesDeal == FSession.DealNumber())
        game.FewestPossible = FFewestPossible;
    game.When = QDateTime::currentDateTime();
    Records().Add(game);
}

void TGameFiles::TakeUpKeptGame()
{
    if (!FKeptGame)
        FKeptGame = std::make_unique<TKeptGame>(SavedGameFileName());
    if (!FSession.Playing())
        return;
    std::optional<TSavedGame> kept = FKeptGame->Take(FPicture.FileName(), FPicture.Id(), FSession.Board().Columns(),
                                                     FSession.Board().Rows());
    Tell(FKeptGame->TakeMessage());
    // The stored count is taken over only if Resume accepts the state, and is tied to the
    // session's deal number.
    if (kept && FSession.Resume(kept->State)) {
        FFewestMovesDeal = FSession.DealNumber();
        FFewestPossible = kept->FewestPossible;
    }
}

void TGameFiles::KeepGame(bool keep)
{
    if (!FKeptGame)
        FKeptGame = std::make_unique<TKeptGame>(SavedGameFileName());
    // An empty id stands for every reason not to keep the game, so one test covers them.
    const QString pictureId = keep && FSession.Playing() ? FPicture.Id() : QString();
    if (pictureId.isEmpty()) {
        // A completed game, one the player does not want kept, or one whose
        // picture is gone, leaves no kept game behind.
        FKeptGame->Forget();
        return;
    }
    TSavedGame game;
    game.Picture = FPicture.FileName();
    game.PictureId = pictureId;
    game.Columns = FSession.Board().Columns();
    game.Rows = FSession.Board().Rows();
    game.State = FSession.State();
    if (FFewestMovesDeal == FSession.DealNumber())
        game.FewestPossible = FFewestPossible;
    FKeptGame->Keep(game);
}
