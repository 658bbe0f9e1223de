#pragma once

#include "game/RecordBook.h"

#include <QByteArray>
#include <QString>
#include <vector>

// The records file's layout: a UTF-8 JSON object with the layout's version
// and the list of records, one object a record, every field named.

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
    // Entries of the list left out: not a record, a field of the wrong type
    // or range, a repeat of an earlier record. Reason tells the first.
    int Skipped = 0;
};

TRecordsRead ReadRecordsJson(const QByteArray& data);

// The file's contents for a list of records.
QByteArray RecordsJson(const std::vector<TRecord>& records);
