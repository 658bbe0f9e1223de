#pragma once

#include "game/RecordBook.h"

#include <QByteArray>
#include <QString>
#include <vector>

// The records file's layout: a UTF-8 JSON object with the layout's version,
// the list of records and the history of games, one object a record or a
// game, every field named. A file without a history is of version 1, as the
// versions before the history wrote it; one with a history of version 2.

// What a file's contents hold.
struct TRecordsRead {
    enum class TStatus {
        Read, // a list of records, those that could be read in Records
        Damaged, // not a list of records at all; Reason says why
        UnknownVersion, // a list of a layout this program does not know
    };
    TStatus Status = TStatus::Read;
    QString Reason;
    std::vector<TRecord> Records;
    std::vector<TPlayedGame> History; // oldest first
    // Entries of the lists left out: not a record or a game, a field of the
    // wrong type or range, a repeat of an earlier record (two games alike are
    // both kept). Reason tells the first.
    int Skipped = 0;
};

TRecordsRead ReadRecordsJson(const QByteArray& data);

// The file's contents for a list of records and the history of games.
QByteArray RecordsJson(const std::vector<TRecord>& records, const std::vector<TPlayedGame>& history);
