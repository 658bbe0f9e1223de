#pragma once

#include "game/GameHistory.h"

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
    QString Picture; // the picture's file name, without its folder, as last played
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
    // What the picture is: a digest of its file's contents, so that a picture
    // keeps its records when moved or renamed, and another one of the same
    // name has records of its own. Empty for a record from before digests
    // were kept; such a record belongs to the first picture of its name that
    // is completed again.
    QString PictureId;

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
    QString PictureId{}; // the picture's digest; empty when not known
    bool DealtSolved = false; // the deal came out solved: nothing to prove
    QString DealCode{}; // the code of the deal it was dealt; empty when it had none
};

// What a completed game changed.
struct TRecordNews {
    bool BestTime = false; // a new best time
    bool FewestMoves = false; // a new fewest moves
};

// Whether a text can be a record's picture: a file name without a folder.
bool IsRecordPictureName(const QString& name);

// The rule of the records, in memory: which games count and what they better,
// and the history of every game that counted.
class TRecordBook {
public:
    TRecordBook() = default;
    explicit TRecordBook(std::vector<TRecord> items, std::vector<TPlayedGame> history = {})
        : FItems(std::move(items))
        , FHistory(std::move(history))
    {
    }

    // The records in the order they were first made.
    const std::vector<TRecord>& Items() const { return FItems; }
    // Every game counted, in the order they were completed.
    const std::vector<TPlayedGame>& History() const { return FHistory; }

    // The record of a picture at a grid size: the one with the picture's
    // digest, else one from before digests with the picture's name; nullptr
    // when there is none. Without a digest, the name alone decides.
    const TRecord* Find(const QString& pictureId, const QString& picture, int columns, int rows) const;

    // Counts a completed game and keeps what it bettered. A game with a hint
    // counts as completed and sets nothing else; a game whose deal came out
    // solved counts for nothing. An equal time with fewer moves is a better
    // best time, and equal moves in less time fewer moves. A game no record
    // can hold (no file name, a grid outside the limits) is not kept. Every
    // game counted goes to the end of the history.
    // Returns whether anything changed beside the news.
    TRecordNews Add(const TCompletedGame& game, bool* changed = nullptr);
    // Whether a game counts for anything here.
    static bool Counts(const TCompletedGame& game);

    void Clear()
    {
        FItems.clear();
        FHistory.clear();
    }

private:
    TRecord* FindItem(const QString& pictureId, const QString& picture, int columns, int rows);

    std::vector<TRecord> FItems;
    std::vector<TPlayedGame> FHistory;
};
