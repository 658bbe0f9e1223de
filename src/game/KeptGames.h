#pragma once

#include "game/SavedGame.h"

#include <QString>
#include <QStringList>
#include <optional>

// The unfinished games kept in a file beside the settings, one for each
// picture (what it holds) and grid size, so that another picture or grid
// never takes the place of a game: back on it, the game goes on. A game stays
// in the file while it is played and is written again as it goes, so a crash
// or a kill loses only the last few seconds. Nothing the player made is lost
// to the file:
// - a file that cannot be read, or a game in it that does not hold together,
//   is kept aside byte for byte ("<file>.damaged" and on, never replacing an
//   earlier copy), and the player is told;
// - a later version's file is never changed, and the player is told why no
//   game came back;
// - two copies of the game playing at once each keep their games: every
//   write changes the file as it is at that moment, under a lock on it.
class TKeptGames {
public:
    explicit TKeptGames(QString fileName) : FFileName(std::move(fileName)) {}

    const QString& FileName() const { return FFileName; }

    // A file read in the place of this one while this one does not exist:
    // the games are taken from there, and written here. It is never
    // written, moved or set aside.
    void SetStartingFile(const QString& fileName) { FStartingFile = fileName; }

    // Games kept in another place while this file's folder could not be
    // written: each joins this file as Keep keeps a game, and the other file
    // goes once they are all here. A file there that cannot be read, or a
    // write here that fails, leaves it as it is, to be taken up again: a
    // game taken up twice is the same game.
    void TakeUpFallback(const QString& fileName);

    // The game kept for this picture (its digest) at this grid; nullopt when
    // there is none. The game stays kept.
    std::optional<TSavedGame> Find(const QString& pictureId, int columns, int rows);

    // A game found that could not be taken up (it does not hold together):
    // the file as it was is kept aside, and the game leaves it.
    void Refused(const TSavedGame& game);

    // Keeps a game in place of the one of its picture and grid, unless that
    // one has actions and this has none; a game with no action at all is not
    // written. Throws Exception "Unable to write to <path>" when the file
    // cannot be written. A later version's file stays as it is.
    void Keep(const TSavedGame& game);

    // The game of this picture and grid is over: it leaves the file, and the
    // file goes with the last game.
    void Forget(const QString& pictureId, int columns, int rows);

    // Whether a game is kept for a picture of this full path, whatever grid.
    bool HoldsGameOf(const QString& picture);

    // What the player must be told about the file, once; empty otherwise.
    QString TakeMessage();

private:
    // The games the file holds; false when it is not to be written (a later
    // version's, or a damaged one that could not be kept aside).
    bool Read(std::vector<TSavedGame>& games);
    void Write(const std::vector<TSavedGame>& games);
    // Renames the file aside, telling the player why.
    void SetAside(const QString& path, const QString& reason);
    void Tell(const QString& message);

    QString FFileName;
    QString FStartingFile;
    QString FMessage;
    QStringList FTold; // every message told, each once
};
