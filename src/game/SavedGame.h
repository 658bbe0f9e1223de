#pragma once

#include "game/GameSession.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// An unfinished game kept when the program ends, to go on with at the next
// start: the picture it was played on (its path and what it holds), the
// grid, and the session as it was.
struct TSavedGame {
    QString Picture; // the picture's full path
    QString PictureId; // its file's digest
    int Columns = 0;
    int Rows = 0;
    TGameSession::TState State;
    qint32 FewestPossible = 0; // of the deal; 0 when not known
};

// What a kept-game file holds.
struct TSavedGameRead {
    enum class TStatus {
        Read,
        Damaged, // not a kept game this program can go on with
        UnknownVersion, // a kept game of a later version's layout
    };
    TStatus Status = TStatus::Read;
    QString Reason; // why it is damaged
    TSavedGame Game;
};

TSavedGameRead ReadSavedGameJson(const QByteArray& data);
QByteArray SavedGameJson(const TSavedGame& game);

// What a file of kept games holds: one game per picture and grid. A file of
// the earlier layout, with one game, reads as a list of that one. Damaged as
// a whole when any of its games is.
struct TSavedGamesRead {
    TSavedGameRead::TStatus Status = TSavedGameRead::TStatus::Read;
    QString Reason;
    std::vector<TSavedGame> Games;
};

TSavedGamesRead ReadSavedGamesJson(const QByteArray& data);
QByteArray SavedGamesJson(const std::vector<TSavedGame>& games);
