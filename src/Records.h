#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <vector>

// The best results of one picture at one grid size. Dates are the player's
// local time, to the second, as ISO 8601 text: "2026-12-15T14:03:22". They
// are kept as text, not as QDateTime, because turning thousands of local
// times into moments would make loading slow, and nothing here needs more
// than showing and ordering them, which the text does.
struct TRecord {
    QString Picture; // the picture's file name, without its folder
    int Columns = 0;
    int Rows = 0;
    // False while every game completed here used a hint: then there is no
    // best time and no fewest moves yet, and their six fields are unused.
    bool HasBest = false;
    qint32 BestTime = 0; // seconds
    qint32 BestTimeMoves = 0;
    QString BestTimeDate;
    qint32 FewestMoves = 0;
    qint32 FewestMovesTime = 0; // seconds
    QString FewestMovesDate;
    // The fewest moves that could have solved the deal of the fewest-moves
    // game; 0 when that is not known.
    qint32 FewestPossible = 0;
    qint32 Completed = 0; // games completed, helped ones too

    bool operator==(const TRecord&) const = default;
};

// A completed game, as the records take it.
struct TCompletedGame {
    QString Picture; // the picture's file name; a folder before it is left out
    int Columns = 0;
    int Rows = 0;
    qint32 Seconds = 0; // time played; a negative one counts as 0
    qint32 Moves = 0;
    qint32 FewestPossible = 0; // 0 when not known
    bool Helped = false; // a hint was used
    QDateTime When; // when it was completed; the current time when not valid
};

// What a completed game changed.
struct TRecordNews {
    bool BestTime = false; // a new best time
    bool FewestMoves = false; // a new fewest moves
};

// The best times of every picture and grid size the player has completed,
// kept in a JSON file that is rewritten, atomically, whenever they change.
//
// The file is read on first need, never at start. A file that cannot be read
// as records is renamed to "<file>.damaged" (replacing an older one), the
// player is told once, and the records start afresh; it is never overwritten.
class TRecords {
public:
    explicit TRecords(QString fileName);

    const QString& FileName() const { return FFileName; }

    // Reads the file the first time it is called; later calls read nothing.
    // Returns, once, what the player must be told about a damaged file, and
    // an empty text otherwise. A missing file is no records.
    QString Load();

    // The records in the order they were first made; empty until loaded.
    const std::vector<TRecord>& Items() const { return FItems; }

    // The record of a picture (its file name) at a grid size; nullptr when
    // there is none.
    const TRecord* Find(const QString& picture, int columns, int rows) const;

    // Counts a completed game and keeps what it bettered, then writes the
    // file. A game with a hint counts as completed and sets nothing else. An
    // equal time with fewer moves is a better best time, and equal moves in
    // less time fewer moves. A game no record can hold (no file name, a grid
    // outside 2 to 15 by 2 to 15) is not kept. Loads first when Load has
    // not been called; its message then waits for Load.
    // Throws Exception "Unable to write to <full path>" when the file cannot
    // be written; the records here keep the game, and a later write saves it.
    TRecordNews Add(const TCompletedGame& game);

    // Deletes every record and writes the emptied file; throws as Add does.
    void Clear();

    // Writes every record to the file now; throws as Add does. While a
    // damaged file could not be renamed, it is tried again first, and the
    // write is refused when it still cannot be.
    void Save();

private:
    void EnsureLoaded();
    bool SetDamagedFileAside();
    TRecord* FindItem(const QString& picture, int columns, int rows);

    QString FFileName;
    bool FLoaded = false;
    QString FMessage; // about a damaged file, until Load hands it out
    bool FDamagedInPlace = false; // a damaged file that could not be renamed yet
    std::vector<TRecord> FItems;
};

// The records file: beside the settings file, named after it, as
// "tessivo2-records.json" beside "tessivo2.ini".
QString RecordsFileName();
