#pragma once

#include "game/RecordBook.h"
#include "game/RecordsJson.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// The best times of every picture and grid size the player has completed,
// kept in a JSON file that is rewritten, atomically, whenever they change.
// Nothing the player made is ever lost to it:
// - A file that cannot be read as records at all is renamed to a name of its
//   own ("<file>.damaged", then "<file>.damaged-2" and on, never replacing
//   an earlier one), the player is told once, and the records start afresh.
// - Entries that cannot be read are left out and the others kept; a copy of
//   the file as it was is kept aside the same way before it is rewritten.
// - A file of a layout this program does not know (a later version's) is
//   never changed, moved or replaced: the records of this session are kept
//   in memory only, and the player is told once.
// The file is read on first need, never at start.
class TRecords {
public:
    explicit TRecords(QString fileName);

    // A file read in the place of this one while this one does not exist:
    // the records are taken from there, and written here. It is never
    // written, moved or set aside.
    void SetStartingFile(const QString& fileName) { FStartingFile = fileName; }

    // A file of records made in another place while this file's folder
    // could not be written. At the first load they join the records here,
    // under the lock, each picture and grid keeping the better best time,
    // the fewer moves and the higher count of either file, and the other
    // file goes once they are written here. Taken up twice, nothing counts
    // twice; a file there that cannot be read stays as it is.
    void SetFallbackFile(const QString& fileName) { FFallbackFile = fileName; }

    const QString& FileName() const { return FFileName; }

    // Reads the file the first time it is called; later calls read nothing.
    // Returns, once, what the player must be told about the file, and an
    // empty text otherwise. A missing file is no records.
    QString Load();
    // Takes up the file as it is now, which another copy of the game may
    // have written since; what the player must be told waits for Load.
    void Reload();

    // The records in the order they were first made; empty until loaded.
    const std::vector<TRecord>& Items() const { return FBook.Items(); }
    // Every game counted, oldest first; empty until loaded.
    const std::vector<TPlayedGame>& History() const { return FBook.History(); }

    // The record of a picture (its digest and file name) at a grid size;
    // nullptr when there is none.
    const TRecord* Find(const QString& pictureId, const QString& picture, int columns, int rows) const
    {
        return FBook.Find(pictureId, picture, columns, rows);
    }
    // The record of a picture known by its file name alone.
    const TRecord* Find(const QString& picture, int columns, int rows) const
    {
        return FBook.Find(QString(), picture, columns, rows);
    }

    // Every change is made to the records as the file holds them at that
    // moment, under a lock on the file (see TFileLock): two copies of the
    // game playing at once each keep their games.
    //
    // Counts a completed game (see TRecordBook::Add) and adds it to the
    // history, then writes the file. Loads first when Load has not been
    // called; its message then waits for Load. Throws Exception "Unable to
    // write to <full path>" when the file cannot be written; the records here
    // keep the game, and a later write saves it, on top of what another copy
    // of the game may have written meanwhile.
    TRecordNews Add(const TCompletedGame& game);

    // Deletes every record and the history, and writes the emptied file;
    // throws as Add does.
    void Clear();

    // Writes every record to the file now; throws as Add does. What has to
    // be kept aside first is kept first, and the write is refused while it
    // cannot be. A file of an unknown layout is left alone.
    void Save();

private:
    enum class TAside {
        Nothing, // nothing has to be kept aside
        Rename, // the file itself goes aside: it holds no records we read
        Copy, // a copy of what it held goes aside before it is rewritten
    };

    void EnsureLoaded();
    // Reads the file, unless it holds what this program last read or wrote.
    void TakeUpFile();
    void TakeUpStartingFile();
    // Takes what a file holds for the records, with the games not yet
    // written on top.
    void TakeUp(TRecordsRead&& read);
    void TakeUpFallbackFile();
    bool KeepAside();
    void Write();

    QString FFileName;
    QString FStartingFile;
    QString FFallbackFile;
    bool FLoaded = false;
    QString FMessage; // for the player, until Load hands it out
    TAside FAside = TAside::Nothing; // still to be done before a write
    QByteArray FOriginal; // what the file held, for a copy kept aside
    std::optional<QByteArray> FLastSeen; // what the file held when last read or written here
    QString FAsideName; // where it went
    bool FReadOnly = false; // a later version's file: never written
    TRecordBook FBook;
    std::vector<TCompletedGame> FUnsaved; // counted here, not yet in the file
};
