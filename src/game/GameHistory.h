#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

struct TRecord;

// One completed game as the history keeps it: when, how, and what it was of.
struct TPlayedGame {
    QString Date; // local time to the second, as records keep dates: "2026-12-15T14:03:22"
    QString Picture; // the picture's file name, as it was played under
    QString PictureId; // its digest; empty when not known
    int Columns = 0;
    int Rows = 0;
    qint32 Seconds = 0;
    qint32 Moves = 0;
    bool Helped = false; // a hint or the solution shown made a slide
    QString DealCode; // "44KD-YKKA-S4KH"; empty when the deal had none

    bool operator==(const TPlayedGame&) const = default;
};

// Whether a game of the history was played on a record's picture and grid:
// by digest where both know theirs, else by name.
bool IsGameOf(const TPlayedGame& game, const TRecord& record);

// The games of a record's picture and grid, oldest first.
std::vector<TPlayedGame> GamesOf(const std::vector<TPlayedGame>& history, const TRecord& record);

// The average speed players keep of their last games: of the last `window`
// games without help (helped ones do not count at all), the single fastest
// and the single slowest are dropped and the rest averaged, in seconds.
// nullopt while there are fewer than `window` such games (and for a window
// of less than 3, which would leave nothing to average).
std::optional<double> TrimmedAverage(const std::vector<TPlayedGame>& games, int window);

// The fastest game without help, as an index into games; nullopt when every
// game was helped. Of equal times the one with fewer moves, then the first.
std::optional<size_t> FastestGame(const std::vector<TPlayedGame>& games);
