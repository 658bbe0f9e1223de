#include "game/KeptGames.h"

#include "platform/os/AtomicFile.h"
#include "platform/os/Exception.h"
#include "platform/os/FileLock.h"
#include "platform/os/SetAside.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace {

bool SameGame(const TSavedGame& game, const QString& pictureId, int columns, int rows)
{
    return game.PictureId == pictureId && game.Columns == columns && game.Rows == rows;
}

// A deal not yet played holds nothing of the player's.
bool HoldsActions(const TSavedGame& game)
{
    return !game.State.Done.empty() || !game.State.Undone.empty();
}

// A game in place of the one of its picture and grid, or beside the others.
void KeepIn(std::vector<TSavedGame>& games, const TSavedGame& game)
{
    const auto kept = std::find_if(games.begin(), games.end(), [&](const TSavedGame& other) {
        return SameGame(other, game.PictureId, game.Columns, game.Rows);
    });
    if (kept != games.end())
        *kept = game;
    else
        games.push_back(game);
}

} // namespace

void TKeptGames::Tell(const QString& message)
{
    // Told once: the file is read again at every write.
    if (!FTold.contains(message)) {
        FTold << message;
        FMessage = message;
    }
}

bool TKeptGames::Read(std::vector<TSavedGame>& games)
{
    games.clear();
    const QFileInfo info(FFileName);
    if (!info.exists() && !info.isSymLink()) {
        QFile start(FStartingFile);
        if (!FStartingFile.isEmpty() && start.open(QIODevice::ReadOnly)) {
            TSavedGamesRead read = ReadSavedGamesJson(start.readAll());
            if (read.Status == TSavedGameRead::TStatus::Read)
                games = std::move(read.Games);
        }
        return true;
    }
    TSavedGamesRead read;
    QFile file(FFileName);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        read.Status = TSavedGameRead::TStatus::Damaged;
        read.Reason = file.errorString();
    } else {
        read = ReadSavedGamesJson(file.readAll());
    }
    const QString path = info.absoluteFilePath();
    switch (read.Status) {
    case TSavedGameRead::TStatus::Read: games = std::move(read.Games); return true;
    case TSavedGameRead::TStatus::UnknownVersion:
        //: %1 is the file's full path.
        Tell(QCoreApplication::translate("KeptGame",
                                         "The unfinished games in %1 were kept by a later version of the game. They "
                                         "are left exactly as they are, and no game is kept there by this version.")
                 .arg(path));
        return false;
    case TSavedGameRead::TStatus::Damaged: break;
    }
    SetAside(path, read.Reason);
    return !QFileInfo::exists(FFileName);
}

void TKeptGames::SetAside(const QString& path, const QString& reason)
{
    // Set aside, never lost; the player hears of it once.
    const QString aside = RenameAside(FFileName);
    const QString message = aside.isEmpty()
        //: %1 is the file's full path, %2 why it could not be read.
        ? QCoreApplication::translate("KeptGame",
                                      "The unfinished game kept in %1 could not be read (%2), and a new game is "
                                      "dealt.")
              .arg(path, reason)
        //: %1 is the file's full path, %2 why it could not be read, %3 the name it has now.
        : QCoreApplication::translate("KeptGame",
                                      "The unfinished game kept in %1 could not be read (%2). The file has been "
                                      "renamed to %3, and a new game is dealt.")
              .arg(path, reason, QFileInfo(aside).fileName());
    Tell(message);
}

void TKeptGames::Write(const std::vector<TSavedGame>& games)
{
    // With a starting file, no file here would bring its games back.
    if (games.empty() && FStartingFile.isEmpty())
        QFile::remove(FFileName);
    else
        ReplaceFileContents(FFileName, SavedGamesJson(games));
}

void TKeptGames::TakeUpFallback(const QString& fileName)
{
    if (fileName.isEmpty() || fileName == FFileName || !QFileInfo(fileName).isFile())
        return;
    const TFileLock lock(FFileName);
    const TFileLock fallbackLock(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const TSavedGamesRead fallback = ReadSavedGamesJson(file.readAll());
    std::vector<TSavedGame> games;
    if (fallback.Status != TSavedGameRead::TStatus::Read || !Read(games))
        return;
    for (const TSavedGame& game : fallback.Games)
        if (HoldsActions(game))
            KeepIn(games, game);
    try {
        Write(games);
    } catch (const Exception&) {
        return;
    }
    QFile::remove(fileName);
}

std::optional<TSavedGame> TKeptGames::Find(const QString& pictureId, int columns, int rows)
{
    if (pictureId.isEmpty())
        return std::nullopt;
    const TFileLock lock(FFileName);
    std::vector<TSavedGame> games;
    Read(games);
    const auto found = std::find_if(games.begin(), games.end(),
                                    [&](const TSavedGame& game) { return SameGame(game, pictureId, columns, rows); });
    if (found == games.end())
        return std::nullopt;
    return std::move(*found);
}

void TKeptGames::Refused(const TSavedGame& refused)
{
    const TFileLock lock(FFileName);
    std::vector<TSavedGame> games;
    if (!Read(games))
        return;
    // The whole file goes aside as it is; the games that hold together are
    // kept on in a file of their own.
    const QString path = QFileInfo(FFileName).absoluteFilePath();
    //: Why the file of the unfinished game could not be read: %1 is the name of one of its fields, which stays
    //: as it is.
    SetAside(path, QCoreApplication::translate("KeptGame", "it has a wrong \"%1\"").arg(QStringLiteral("board")));
    if (QFileInfo::exists(FFileName))
        return;
    std::erase_if(games, [&](const TSavedGame& game) {
        return SameGame(game, refused.PictureId, refused.Columns, refused.Rows);
    });
    Write(games);
}

void TKeptGames::Keep(const TSavedGame& game)
{
    if (!HoldsActions(game))
        return;
    const TFileLock lock(FFileName);
    std::vector<TSavedGame> games;
    if (!Read(games))
        return;
    KeepIn(games, game);
    Write(games);
}

void TKeptGames::Forget(const QString& pictureId, int columns, int rows)
{
    if (pictureId.isEmpty() || !QFileInfo::exists(FFileName))
        return;
    const TFileLock lock(FFileName);
    std::vector<TSavedGame> games;
    if (!Read(games))
        return;
    const size_t before = games.size();
    std::erase_if(games, [&](const TSavedGame& game) { return SameGame(game, pictureId, columns, rows); });
    if (games.size() != before)
        Write(games);
}

bool TKeptGames::HoldsGameOf(const QString& picture)
{
    std::vector<TSavedGame> games;
    Read(games);
    return std::any_of(games.begin(), games.end(), [&](const TSavedGame& game) { return game.Picture == picture; });
}

QString TKeptGames::TakeMessage()
{
    return std::exchange(FMessage, QString());
}
