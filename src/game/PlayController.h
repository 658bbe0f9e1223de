#pragma once

#include "game/PictureIdentity.h"

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class QTimer;
class TGameSession;
class TKeptGames;
class TRecords;

// What the player's games leave behind, tied to the picture they are played
// on: the best times of the games completed, and the unfinished games kept,
// one per picture and grid. Both files are merged with what is on the disk
// at every write; what the player must be told about them is said by
// Message.
class TPlayController : public QObject {
    Q_OBJECT
public:
    // Where a file lives, asked for on first need (the folder it lives in
    // may be made then).
    using TFileName = std::function<QString()>;
    TPlayController(TGameSession& session, TFileName recordsFile, TFileName keptGamesFile, QObject* parent = nullptr);
    ~TPlayController() override;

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

    // The records, as the file holds them now.
    TRecords& Records();
    // Counts the game just completed on the current picture (its name); its
    // kept game, if any, is over.
    void AddCompletedGame(const QString& picture, qint32 moves);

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

private:
    void Tell(const QString& message);
    void KeepNow();

    TGameSession& FSession;
    TKeptGames& KeptGames();

    TFileName FRecordsFile;
    TFileName FKeptGamesFile;
    TPictureIdentity FPicture;
    std::unique_ptr<TRecords> FRecords;
    std::unique_ptr<TKeptGames> FKeptGames;
    QTimer* FKeepDelay;
    bool FKeeping = false;
    bool FKeepFailed = false; // told once a session
    quint64 FFewestMovesDeal = 0; // the deal FFewestPossible belongs to
    int FFewestPossible = 0; // of that deal; 0 until known
};
