#include "app/KeptGame.h"

#include "platform/os/AtomicFile.h"
#include "platform/os/SetAside.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <utility>

TSavedGameRead TKeptGame::Read(bool& exists) const
{
    TSavedGameRead read;
    exists = QFileInfo(FFileName).isFile();
    if (!exists) {
        read.Status = TSavedGameRead::TStatus::Damaged;
        return read;
    }
    QFile file(FFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        read.Status = TSavedGameRead::TStatus::Damaged;
        read.Reason = file.errorString();
        return read;
    }
    return ReadSavedGameJson(file.readAll());
}

std::optional<TSavedGame> TKeptGame::Take(const QString& picture, const QString& pictureId, int columns, int rows)
{
    bool exists = false;
    TSavedGameRead read = Read(exists);
    if (!exists || read.Status == TSavedGameRead::TStatus::UnknownVersion)
        return std::nullopt;
    if (read.Status == TSavedGameRead::TStatus::Damaged) {
        // Set aside, never lost; the player hears of it once.
        const QString path = QFileInfo(FFileName).absoluteFilePath();
        const QString aside = RenameAside(FFileName);
        FMessage = aside.isEmpty()
            //: %1 is the file's full path, %2 why it could not be read.
            ? QCoreApplication::translate("KeptGame",
                                          "The unfinished game kept in %1 could not be read (%2), and a new game is "
                                          "dealt.")
                  .arg(path, read.Reason)
            //: %1 is the file's full path, %2 why it could not be read, %3 the name it has now.
            : QCoreApplication::translate("KeptGame",
                                          "The unfinished game kept in %1 could not be read (%2). The file has been "
                                          "renamed to %3, and a new game is dealt.")
                  .arg(path, read.Reason, QFileInfo(aside).fileName());
        return std::nullopt;
    }
    const TSavedGame& game = read.Game;
    if (game.Picture != picture || game.PictureId.isEmpty() || game.PictureId != pictureId || game.Columns != columns
        || game.Rows != rows)
        return std::nullopt;
    QFile::remove(FFileName);
    return std::move(read.Game);
}

void TKeptGame::Keep(const TSavedGame& game)
{
    bool exists = false;
    if (Read(exists).Status == TSavedGameRead::TStatus::UnknownVersion && exists)
        return;
    ReplaceFileContents(FFileName, SavedGameJson(game));
}

void TKeptGame::Forget()
{
    // A game of ours is ours to remove; a damaged file or a later
    // version's is left as it is.
    bool exists = false;
    if (Read(exists).Status == TSavedGameRead::TStatus::Read && exists)
        QFile::remove(FFileName);
}

QString TKeptGame::TakeMessage()
{
    return std::exchange(FMessage, QString());
}
