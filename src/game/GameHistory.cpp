// The history of completed games, and the averages speed players keep.
#include "game/GameHistory.h"

#include "game/RecordBook.h"

#include <algorithm>
#include <numeric>

bool IsGameOf(const TPlayedGame& game, const TRecord& record)
{
    if (game.Columns != record.Columns || game.Rows != record.Rows)
        return false;
    // When both digests are known they alone decide: a renamed picture still matches, and two
    // pictures under one file name stay apart. If either is missing, the names are compared.
    if (!game.PictureId.isEmpty() && !record.PictureId.isEmpty())
        return game.PictureId == record.PictureId;
    return game.Picture == record.Picture;
}

std::vector<TPlayedGame> GamesOf(const std::vector<TPlayedGame>& history, const TRecord& record)
{
    std::vector<TPlayedGame> games;
    std::copy_if(history.begin(), history.end(), std::back_inserter(games),
                 [&record](const TPlayedGame& game) { return IsGameOf(game, record); });
    return games;
}

std::optional<double> TrimmedAverage(const std::vector<TPlayedGame>& games, int window)
{
    if (window < 3)
        return std::nullopt;
    std::vector<qint64> times;
    // Walks back from the newest game, so games must come oldest first. A helped game takes no
    // place in the window; the walk just reaches further back.
    for (auto game = games.rbegin(); game != games.rend() && int(times.size()) < window; ++game)
        if (!game->Helped)
            times.push_back(game->Seconds);
    if (int(times.size()) < window)
        return std::nullopt;
    // Sorting puts the fastest first and the slowest last. For a window of 5 with 50, 40, 45, 60
    // and 40 seconds, one 40 and the 60 go, and 135 / 3 gives 45.
    std::sort(times.begin(), times.end());
    // Only one of each end goes, however many tie with it.
    const qint64 sum = std::accumulate(times.begin() + 1, times.end() - 1, qint64(0));
    return double(sum) / double(window - 2);
}

std::optional<size_t> FastestGame(const std::vector<TPlayedGame>& games)
{
    std::optional<size_t> fastest;
    for (size_t i = 0; i < games.size(); ++i) {
        if (games[i].Helped)
            continue;
        // Both comparisons are strict, so a later game equal in time and moves does not replace
        // the earlier one.
        if (!fastest || games[i].Seconds < games[*fastest].Seconds
            || (games[i].Seconds == games[*fastest].Seconds && games[i].Moves < games[*fastest].Moves))
            fastest = i;
    }
    return fastest;
}
