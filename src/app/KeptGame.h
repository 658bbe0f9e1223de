#pragma once

#include "game/SavedGame.h"

#include <QString>
#include <optional>

// An unfinished game kept in a file beside the settings when the program
// ends, and taken up again at the next start with the same picture and grid.
// A damaged file is set aside, never lost; a later version's file is never
// touched.
class TKeptGame {
public:
    explicit TKeptGame(QString fileName) : FFileName(std::move(fileName)) {}

    const QString& FileName() const { return FFileName; }

    // The game kept for this picture (its full path and digest) at this grid,
    // taken out of the file, which is removed: a later crash then starts
    // afresh. Any other game kept is left for later. nullopt when there is
    // none to take up.
    std::optional<TSavedGame> Take(const QString& picture, const QString& pictureId, int columns, int rows);

    // Keeps a game, replacing the one kept before (atomically); a later
    // version's file stays as it is, and the game is not kept. Throws
    // Exception "Unable to write to <path>" when it cannot be written.
    void Keep(const TSavedGame& game);

    // No game to keep: removes a file of ours (never a later version's).
    void Forget();

    // What the player must be told about the file, once; empty otherwise.
    QString TakeMessage();

private:
    // What the file holds; no file reads as no game of a known layout.
    TSavedGameRead Read(bool& exists) const;

    QString FFileName;
    QString FMessage;
};
