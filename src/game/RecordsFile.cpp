// The records file: reading it, keeping what it held, writing it.
#include "game/RecordsFile.h"

#include "game/RecordsJson.h"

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

bool SameRecord(const TRecord& a, const TRecord& b)
{
    return a.Columns == b.Columns && a.Rows == b.Rows && a.PictureId == b.PictureId
        && (!a.PictureId.isEmpty() || a.Picture == b.Picture);
}

// The better of two records of one picture and grid, field by field.
void TakeBetter(TRecord& record, const TRecord& other)
{
    record.Completed = std::max(record.Completed, other.Completed);
    if (!other.HasBest)
        return;
    const bool noBest = !record.HasBest;
    record.HasBest = true;
    if (noBest || other.BestTime < record.BestTime
        || (other.BestTime == record.BestTime && other.BestTimeMoves < record.BestTimeMoves)) {
        record.BestTime = other.BestTime;
        record.BestTimeMoves = other.BestTimeMoves;
        record.BestTimeDate = other.BestTimeDate;
    }
    if (noBest || other.FewestMoves < record.FewestMoves
        || (other.FewestMoves == record.FewestMoves && other.FewestMovesTime < record.FewestMovesTime)) {
        record.FewestMoves = other.FewestMoves;
        record.FewestMovesTime = other.FewestMovesTime;
        record.FewestMovesDate = other.FewestMovesDate;
        record.FewestPossible = other.FewestPossible;
    }
}

} // namespace

TRecords::TRecords(QString fileName) : FFileName(std::move(fileName)) {}

QString TRecords::Load()
{
    EnsureLoaded();
    return std::exchange(FMessage, QString());
}

void TRecords::EnsureLoaded()
{
    if (FLoaded)
        return;
    FLoaded = true;
    TakeUpFile();
    TakeUpFallbackFile();
}

void TRecords::TakeUpFallbackFile()
{
    if (FFallbackFile.isEmpty() || FFallbackFile == FFileName || FReadOnly || !QFileInfo(FFallbackFile).isFile())
        return;
    const TFileLock lock(FFileName);
    const TFileLock fallbackLock(FFallbackFile);
    QFile file(FFallbackFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const TRecordsRead fallback = ReadRecordsJson(file.readAll());
    if (fallback.Status != TRecordsRead::TStatus::Read || fallback.Skipped > 0)
        return;
    TakeUpFile();
    std::vector<TRecord> records = FBook.Items();
    for (const TRecord& other : fallback.Records) {
        const auto same = std::find_if(records.begin(), records.end(),
                                       [&](const TRecord& record) { return SameRecord(record, other); });
        if (same != records.end())
            TakeBetter(*same, other);
        else
            records.push_back(other);
    }
    // The games played while this file could not be written join its
    // history in the order they were completed. Those already here (taken
    // up before a kill cut the last time short) are not counted twice: of
    // games alike, the history keeps as many as the one that has most.
    const std::vector<TPlayedGame>& here = FBook.History();
    std::vector<TPlayedGame> history = here;
    for (auto game = fallback.History.begin(); game != fallback.History.end(); ++game)
        if (std::count(fallback.History.begin(), game + 1, *game) > std::count(here.begin(), here.end(), *game))
            history.push_back(*game);
    std::stable_sort(history.begin(), history.end(),
                     [](const TPlayedGame& a, const TPlayedGame& b) { return a.Date < b.Date; });
    FBook = TRecordBook(std::move(records), std::move(history));
    // Shown as they are now whatever happens; a write that fails leaves the
    // other file to be taken up again.
    try {
        Write();
    } catch (const Exception&) {
        return;
    }
    QFile::remove(FFallbackFile);
}

void TRecords::TakeUpStartingFile()
{
    QFile file(FStartingFile);
    if (FStartingFile.isEmpty() || !QFileInfo(FStartingFile).isFile() || !file.open(QIODevice::ReadOnly))
        return;
    TRecordsRead read = ReadRecordsJson(file.readAll());
    // Whatever cannot be read there stays there, untouched.
    if (read.Status == TRecordsRead::TStatus::Read)
        TakeUp(std::move(read));
}

void TRecords::TakeUp(TRecordsRead&& read)
{
    FBook = TRecordBook(std::move(read.Records), std::move(read.History));
    // The games this file has not taken yet go on top of what it holds.
    for (const TCompletedGame& game : FUnsaved)
        FBook.Add(game);
}

void TRecords::TakeUpFile()
{
    // Anything but a plain file (a folder, a pipe that would never end) is
    // not read, and the writes refuse it. A file gone since it was read
    // leaves the records as they are here, to be written again.
    const QFileInfo info(FFileName);
    if (!info.exists() && !FLastSeen)
        TakeUpStartingFile();
    if (FReadOnly || FAside != TAside::Nothing || !info.isFile())
        return;
    const QString path = info.absoluteFilePath();
    QFile file(FFileName);
    TRecordsRead read;
    if (!file.open(QIODevice::ReadOnly)) {
        read.Status = TRecordsRead::TStatus::Damaged;
        read.Reason = file.errorString();
    } else {
        FOriginal = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            read.Status = TRecordsRead::TStatus::Damaged;
            read.Reason = file.errorString();
        } else if (FLastSeen && FOriginal == *FLastSeen) {
            // As this program last read or wrote it: nothing new.
            FOriginal.clear();
            return;
        } else {
            read = ReadRecordsJson(FOriginal);
        }
    }

    switch (read.Status) {
    case TRecordsRead::TStatus::UnknownVersion:
        FReadOnly = true;
        FOriginal.clear();
        //: %1 is the file's full path, %2 the number of the file's layout.
        FMessage = QCoreApplication::translate("RecordsFile",
                                               "The best times in %1 were saved by a later version of the game (their "
                                               "layout is version %2). They are left exactly as they are: this version "
                                               "cannot read them, and the best times of this session are not saved.")
                       .arg(path, read.Reason);
        return;
    case TRecordsRead::TStatus::Damaged:
        FAside = TAside::Rename;
        FOriginal.clear();
        if (KeepAside())
            //: %1 is the file's full path, %2 why it could not be read, %3 the name it has now.
            FMessage = QCoreApplication::translate("RecordsFile",
                                                   "The best times in %1 could not be read (%2). The file has been "
                                                   "renamed to %3, and the best times start afresh.")
                           .arg(path, read.Reason, QFileInfo(FAsideName).fileName());
        else
            //: %1 is the file's full path, %2 why it could not be read, %3 the name it was to have.
            FMessage = QCoreApplication::translate("RecordsFile",
                                                   "The best times in %1 could not be read (%2), and the file could "
                                                   "not be renamed to %3. No best times are saved until it can be.")
                           .arg(path, read.Reason, QFileInfo(FreeAsideName(FFileName)).fileName());
        return;
    case TRecordsRead::TStatus::Read: break;
    }

    const int skipped = read.Skipped;
    const QString reason = read.Reason;
    TakeUp(std::move(read));
    if (skipped == 0) {
        FLastSeen = std::exchange(FOriginal, QByteArray());
        return;
    }
    // What the file holds is taken up: read again unchanged, it is not kept
    // aside a second time.
    FLastSeen = FOriginal;
    FAside = TAside::Copy;
    // The count is put in first, so that a "%n" in a file's name stays as it is.
    if (KeepAside())
        //: %n records of the file were left out; %1 is the file's full path, %2 why the first of them could not
        //: be read, %3 the name of the copy.
        FMessage = QCoreApplication::translate("RecordsFile",
                                               "%n of the best times in %1 could not be read (%2) and were left out; "
                                               "the others are kept. The file as it was is kept as %3.",
                                               nullptr, skipped)
                       .arg(path, reason, QFileInfo(FAsideName).fileName());
    else
        //: %n records of the file were left out; %1 is the file's full path, %2 why the first of them could not
        //: be read, %3 the name the copy was to have.
        FMessage = QCoreApplication::translate("RecordsFile",
                                               "%n of the best times in %1 could not be read (%2) and were left out, "
                                               "and a copy of the file as it was could not be kept as %3. No best "
                                               "times are saved until it can be.",
                                               nullptr, skipped)
                       .arg(path, reason, QFileInfo(FreeAsideName(FFileName)).fileName());
}

bool TRecords::KeepAside()
{
    switch (FAside) {
    case TAside::Nothing: return true;
    case TAside::Rename: FAsideName = RenameAside(FFileName); break;
    case TAside::Copy: FAsideName = WriteAside(FFileName, FOriginal); break;
    }
    const bool kept = !FAsideName.isEmpty();
    if (kept) {
        FAside = TAside::Nothing;
        FOriginal.clear();
    }
    return kept;
}

void TRecords::Reload()
{
    EnsureLoaded();
    TakeUpFile();
}

TRecordNews TRecords::Add(const TCompletedGame& game)
{
    EnsureLoaded();
    if (!TRecordBook::Counts(game))
        return {};
    // Another window may have written the file since: the game goes to the
    // records as they are on the disk now, and no other copy of the game
    // writes in between. A later version's file is never touched.
    const TFileLock lock(FFileName, !FReadOnly);
    TakeUpFile();
    bool changed = false;
    const TRecordNews news = FBook.Add(game, &changed);
    if (changed) {
        // Kept until the file holds it: should this write fail, the game
        // goes on top of whatever the file holds at the next one.
        FUnsaved.push_back(game);
        Write();
    }
    return news;
}

void TRecords::Clear()
{
    EnsureLoaded();
    const TFileLock lock(FFileName, !FReadOnly);
    FBook.Clear();
    FUnsaved.clear();
    Write();
}

void TRecords::Save()
{
    EnsureLoaded();
    const TFileLock lock(FFileName, !FReadOnly);
    TakeUpFile();
    Write();
}

void TRecords::Write()
{
    // Never over a file that has not been read: its records would be lost.
    if (FReadOnly)
        return;
    if (FAside != TAside::Nothing && !KeepAside())
        throw Exception(QCoreApplication::translate("FileWriting", "Unable to write to %1")
                            .arg(QFileInfo(FFileName).absoluteFilePath()));
    const QByteArray data = RecordsJson(FBook.Items(), FBook.History());
    ReplaceFileContents(FFileName, data);
    FLastSeen = data;
    FUnsaved.clear();
}
