#pragma once

#include "app/PictureIdentity.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class TGameSession;
class TKeptGame;
class TRecords;

// What the player's games leave behind, tied to the picture they are played
// on: the best times of the games completed, and an unfinished game kept for
// the next start. Both files live beside the settings file; what the player
// must be told about them goes to OnMessage.
class TGameFiles {
public:
    explicit TGameFiles(TGameSession& session);
    ~TGameFiles();
    TGameFiles(const TGameFiles&) = delete;
    TGameFiles& operator=(const TGameFiles&) = delete;

    // A picture has just been loaded from this file (and a game dealt on it).
    void PictureLoaded(const QString& fileName) { FPicture.Loaded(fileName); }
    // What the picture holds, where it can be known.
    QString PictureId() { return FPicture.Id(); }

    // The fewest moves a deal can be solved in: looked for once a deal, and
    // kept with the records and the kept game once found.
    bool FewestMovesSoughtFor(quint64 deal) const { return FFewestMovesDeal == deal; }
    void SeekFewestMoves(quint64 deal);
    void FewestMovesFound(quint64 deal, int moves);

    // The records, read on first need.
    TRecords& Records();
    // Counts the game just completed on the current picture (its name).
    void AddCompletedGame(const QString& picture, qint32 moves);

    // Goes on with the game kept for this picture and grid, if there is one,
    // in place of the deal just made.
    void TakeUpKeptGame();
    // Keeps the game being played, or removes the one kept, as the player
    // wants and the game stands.
    void KeepGame(bool keep);

    std::function<void(const QString& message)> OnMessage;

private:
    void Tell(const QString& message);

    TGameSession& FSession;
    TPictureIdentity FPicture;
    std::unique_ptr<TRecords> FRecords;
    std::unique_ptr<TKeptGame> FKeptGame;
    quint64 FFewestMovesDeal = 0; // the deal FFewestPossible belongs to
    int FFewestPossible = 0; // of that deal; 0 until known
};
