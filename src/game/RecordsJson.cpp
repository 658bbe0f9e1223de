// Reading and writing the records file's JSON, entry by entry.
#include "game/RecordsJson.h"

#include "core/DealCode.h"
#include "core/Limits.h"

#include <QCoreApplication>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>
#include <QTime>

#include <cmath>
#include <limits>

namespace {

// The layouts of the file this program knows. A later program that changes
// the meaning of a field gives its files a new version, which this one then
// leaves alone. The history of games came with version 2: a program of
// version 1 that read a history as a field it does not know would write the
// file again without it, so a file with a history is one it leaves alone.
constexpr int FileVersion = 1;
constexpr int HistoryVersion = 2;

constexpr qint32 LargestNumber = std::numeric_limits<qint32>::max();

// Why an entry cannot be read as a record.
struct TBadEntry {
    QString Reason;
};

// Whether text is a date as records keep it, "yyyy-MM-ddTHH:mm:ss".
bool IsRecordDate(const QString& text)
{
    static const QString pattern = QStringLiteral("0000-00-00T00:00:00");
    if (text.size() != pattern.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (pattern[i] == QLatin1Char('0') ? c < u'0' || c > u'9' : text[i] != pattern[i])
            return false;
    }
    const auto number = [&text](qsizetype from, qsizetype length) {
        int value = 0;
        for (qsizetype i = from; i < from + length; ++i)
            value = value * 10 + (text[i].unicode() - u'0');
        return value;
    };
    return QDate(number(0, 4), number(5, 2), number(8, 2)).isValid()
        && QTime(number(11, 2), number(14, 2), number(17, 2)).isValid();
}

// A digest as records keep it: 64 lower-case hexadecimal digits.
bool IsPictureId(const QString& text)
{
    if (text.size() != 64)
        return false;
    for (const QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

// The fields of a record in the file, named once for reading and writing.
enum TField {
    fPicture,
    fColumns,
    fRows,
    fBestTime,
    fBestTimeMoves,
    fBestTimeDate,
    fFewestMoves,
    fFewestMovesTime,
    fFewestMovesDate,
    fFewestPossible,
    fCompleted,
    fPictureId,
    FieldCount
};
const QLatin1String FieldNames[FieldCount] = {
    QLatin1String("picture"),        QLatin1String("columns"),         QLatin1String("rows"),
    QLatin1String("bestTime"),       QLatin1String("bestTimeMoves"),   QLatin1String("bestTimeDate"),
    QLatin1String("fewestMoves"),    QLatin1String("fewestMovesTime"), QLatin1String("fewestMovesDate"),
    QLatin1String("fewestPossible"), QLatin1String("completed"),       QLatin1String("pictureId"),
};

// The fields of a game of the history in the file.
enum TGameField { gDate, gPicture, gPictureId, gColumns, gRows, gSeconds, gMoves, gHelped, gDeal, GameFieldCount };
const QLatin1String GameFieldNames[GameFieldCount] = {
    QLatin1String("date"),    QLatin1String("picture"), QLatin1String("pictureId"),
    QLatin1String("columns"), QLatin1String("rows"),    QLatin1String("seconds"),
    QLatin1String("moves"),   QLatin1String("helped"),  QLatin1String("deal"),
};

// What is wrong with an entry's field: the entry's place in its list
// (counted from 0) and the field's name.
using TWrongField = QString (*)(qsizetype index, QLatin1String field);

QString WrongRecordField(qsizetype index, QLatin1String field)
{
    //: Why the best times file could not be read: %1 is the record's place in the file, %2 the name of one of
    //: its fields, which stays as it is.
    return QCoreApplication::translate("RecordsFile", "record %1 has a wrong \"%2\"").arg(index + 1).arg(field);
}

QString WrongGameField(qsizetype index, QLatin1String field)
{
    //: Why the best times file could not be read: %1 is the place of a game in the file's history of games, %2
    //: the name of one of its fields, which stays as it is.
    return QCoreApplication::translate("RecordsFile", "game %1 of the history has a wrong \"%2\"")
        .arg(index + 1)
        .arg(field);
}

// The fields of one entry in the file, each looked up once and read by its
// type and range. Field is the entry's enumeration of its fields.
template <typename Field, int Count> class TFieldReader {
public:
    TFieldReader(const QJsonObject& fields, qsizetype index, const QLatin1String (&names)[Count], TWrongField wrong)
        : FNames(names)
        , FWrong(wrong)
        , FIndex(index)
    {
        // One pass over what the entry holds costs less than a look-up of
        // each name; names this program does not know are passed over.
        for (auto entry = fields.constBegin(); entry != fields.constEnd(); ++entry) {
            const QString name = entry.key();
            for (int field = 0; field < Count; ++field)
                if (name == FNames[field]) {
                    FValues[field] = entry.value();
                    break;
                }
        }
    }

    // Missing and null are one: no value.
    bool Has(Field field) const { return !FValues[field].isUndefined() && !FValues[field].isNull(); }

    qint32 Number(Field field, qint32 least, qint32 most = LargestNumber) const
    {
        const QJsonValue& value = FValues[field];
        const double number = value.toDouble(-1.0);
        if (!value.isDouble() || !(number >= least && number <= most) || number != std::floor(number))
            Wrong(field);
        return qint32(number);
    }

    bool Flag(Field field) const
    {
        if (!FValues[field].isBool())
            Wrong(field);
        return FValues[field].toBool();
    }

    QString Text(Field field) const
    {
        if (!FValues[field].isString())
            Wrong(field);
        return FValues[field].toString();
    }

    QString Date(Field field) const
    {
        QString text = Text(field);
        if (!IsRecordDate(text))
            Wrong(field);
        return text;
    }

    QString PictureName(Field field) const
    {
        QString text = Text(field);
        if (!IsRecordPictureName(text))
            Wrong(field);
        return text;
    }

    // A digest where there is one, else empty.
    QString PictureIdOrNone(Field field) const
    {
        if (!Has(field))
            return QString();
        QString text = Text(field);
        if (!IsPictureId(text))
            Wrong(field);
        return text;
    }

    [[noreturn]] void Wrong(Field field) const { throw TBadEntry{FWrong(FIndex, FNames[field])}; }

private:
    const QLatin1String (&FNames)[Count];
    TWrongField FWrong;
    QJsonValue FValues[Count];
    qsizetype FIndex;
};

using TRecordReader = TFieldReader<TField, FieldCount>;
using TGameReader = TFieldReader<TGameField, GameFieldCount>;

TRecord RecordFrom(const QJsonValue& value, qsizetype index)
{
    if (!value.isObject())
        //: Why the best times file could not be read: %1 is the record's place in the file.
        throw TBadEntry{QCoreApplication::translate("RecordsFile", "record %1 is not a record").arg(index + 1)};
    const TRecordReader read(value.toObject(), index, FieldNames, WrongRecordField);
    TRecord record;
    record.Picture = read.PictureName(fPicture);
    record.Columns = read.Number(fColumns, MinGridSide, MaxGridSide);
    record.Rows = read.Number(fRows, MinGridSide, MaxGridSide);
    record.Completed = read.Number(fCompleted, 1);
    if (read.Has(fFewestPossible))
        record.FewestPossible = read.Number(fFewestPossible, 0);
    record.PictureId = read.PictureIdOrNone(fPictureId);

    // The best time and the fewest moves come with the first game without a
    // hint, together: all six fields, or none.
    record.HasBest = read.Has(fBestTime);
    for (const TField field : {fBestTimeMoves, fBestTimeDate, fFewestMoves, fFewestMovesTime, fFewestMovesDate})
        if (read.Has(field) != record.HasBest)
            read.Wrong(field);
    if (record.HasBest) {
        record.BestTime = read.Number(fBestTime, 0);
        record.BestTimeMoves = read.Number(fBestTimeMoves, 0);
        record.BestTimeDate = read.Date(fBestTimeDate);
        record.FewestMoves = read.Number(fFewestMoves, 0);
        record.FewestMovesTime = read.Number(fFewestMovesTime, 0);
        record.FewestMovesDate = read.Date(fFewestMovesDate);
    }
    return record;
}

// What makes two records one: the same picture (by its digest where both
// have one, else by name) at the same grid. A second one would never be
// updated.
QString KeyOf(const TRecord& record)
{
    const QString picture = record.PictureId.isEmpty() ? QStringLiteral("name:") + record.Picture
                                                       : QStringLiteral("id:") + record.PictureId;
    return picture + QChar(record.Columns) + QChar(record.Rows);
}

QJsonObject JsonOf(const TRecord& record)
{
    // A record without a best holds nulls in their place, so that every
    // record has the same fields; a record without a digest has none.
    const auto best = [&record](const QJsonValue& value) { return record.HasBest ? value : QJsonValue(); };
    const QJsonValue values[FieldCount] = {
        record.Picture,
        record.Columns,
        record.Rows,
        best(record.BestTime),
        best(record.BestTimeMoves),
        best(record.BestTimeDate),
        best(record.FewestMoves),
        best(record.FewestMovesTime),
        best(record.FewestMovesDate),
        record.FewestPossible,
        record.Completed,
        record.PictureId.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(record.PictureId),
    };
    QJsonObject fields;
    for (int field = 0; field < FieldCount; ++field)
        if (!values[field].isUndefined())
            fields.insert(FieldNames[field], values[field]);
    return fields;
}

TPlayedGame GameFrom(const QJsonValue& value, qsizetype index)
{
    if (!value.isObject())
        //: Why the best times file could not be read: %1 is the place of a game in the file's history of games.
        throw TBadEntry{
            QCoreApplication::translate("RecordsFile", "game %1 of the history is not a game").arg(index + 1)};
    const TGameReader read(value.toObject(), index, GameFieldNames, WrongGameField);
    TPlayedGame game;
    game.Date = read.Date(gDate);
    game.Picture = read.PictureName(gPicture);
    game.PictureId = read.PictureIdOrNone(gPictureId);
    game.Columns = read.Number(gColumns, MinGridSide, MaxGridSide);
    game.Rows = read.Number(gRows, MinGridSide, MaxGridSide);
    game.Seconds = read.Number(gSeconds, 0);
    game.Moves = read.Number(gMoves, 0);
    game.Helped = read.Flag(gHelped);
    if (read.Has(gDeal)) {
        // A code as the game writes it, of a deal on the game's own grid.
        game.DealCode = read.Text(gDeal);
        const TDealCodeResult code = DecodeDealCode(game.DealCode.toStdString());
        if (code.Error != TDealCodeError::None || code.Deal.Columns != game.Columns || code.Deal.Rows != game.Rows
            || QString::fromStdString(EncodeDealCode(code.Deal)) != game.DealCode)
            read.Wrong(gDeal);
    }
    return game;
}

QJsonObject JsonOf(const TPlayedGame& game)
{
    // Optional fields are left out when they have no value, as a record's
    // digest is.
    const auto optional = [](const QString& text) { return text.isEmpty() ? QJsonValue() : QJsonValue(text); };
    const QJsonValue values[GameFieldCount] = {
        game.Date,  game.Picture, optional(game.PictureId), game.Columns, game.Rows, game.Seconds,
        game.Moves, game.Helped,  optional(game.DealCode),
    };
    QJsonObject fields;
    for (int field = 0; field < GameFieldCount; ++field)
        if (!values[field].isNull())
            fields.insert(GameFieldNames[field], values[field]);
    return fields;
}

// Reads every entry of a list, each by its reader, into entries; an entry
// that cannot be read, or (where entries have a key) repeats an earlier
// one, is skipped and counted.
template <typename Entry, typename Reader>
void ReadEntries(const QJsonArray& items, Reader readEntry, QString (*keyOf)(const Entry&),
                 QString (*repeats)(qsizetype index), std::vector<Entry>& entries, TRecordsRead& read)
{
    entries.reserve(size_t(items.size()));
    QSet<QString> keys;
    keys.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        try {
            Entry entry = readEntry(items[i], i);
            if (keyOf) {
                const QString key = keyOf(entry);
                if (keys.contains(key))
                    throw TBadEntry{repeats(i)};
                keys.insert(key);
            }
            entries.push_back(std::move(entry));
        } catch (const TBadEntry& bad) {
            if (read.Skipped++ == 0)
                read.Reason = bad.Reason;
        }
    }
}

QString RecordRepeats(qsizetype index)
{
    //: Why the best times file could not be read: %1 is the record's place in the file.
    return QCoreApplication::translate("RecordsFile", "record %1 repeats an earlier one").arg(index + 1);
}

} // namespace

TRecordsRead ReadRecordsJson(const QByteArray& data)
{
    TRecordsRead read;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        read.Status = TRecordsRead::TStatus::Damaged;
        //: Why a file could not be read: %1 is what is wrong with its JSON, %2 where.
        read.Reason =
            QCoreApplication::translate("RecordsFile", "%1 at byte %2").arg(error.errorString()).arg(error.offset);
        return read;
    }
    const QJsonObject root = document.object();
    const QJsonValue version = root.value(QLatin1String("version"));
    const QJsonValue list = root.value(QLatin1String("records"));
    if (!document.isObject() || !version.isDouble() || !list.isArray()) {
        read.Status = TRecordsRead::TStatus::Damaged;
        //: Why the best times file could not be read.
        read.Reason = QCoreApplication::translate("RecordsFile", "it is not a list of records");
        return read;
    }
    if (version.toDouble() != FileVersion && version.toDouble() != HistoryVersion) {
        read.Status = TRecordsRead::TStatus::UnknownVersion;
        read.Reason = QString::number(version.toDouble());
        return read;
    }

    ReadEntries<TRecord>(list.toArray(), RecordFrom, KeyOf, RecordRepeats, read.Records, read);
    if (version.toDouble() == HistoryVersion) {
        const QJsonValue history = root.value(QLatin1String("history"));
        if (history.isArray())
            // Two games alike are two games: two windows may complete the
            // same deal in the same second, in the same time and moves.
            ReadEntries<TPlayedGame>(history.toArray(), GameFrom, nullptr, nullptr, read.History, read);
        else if (!history.isUndefined() && read.Skipped++ == 0)
            //: Why the best times file could not be read: its history of games is not a list.
            read.Reason = QCoreApplication::translate("RecordsFile", "the history is not a list of games");
    }
    return read;
}

QByteArray RecordsJson(const std::vector<TRecord>& records, const std::vector<TPlayedGame>& history)
{
    QJsonArray items;
    for (const TRecord& record : records)
        items.append(JsonOf(record));
    QJsonObject root{{QLatin1String("records"), items}};
    // Without a history the file stays one that the versions before the
    // history read and write.
    if (history.empty()) {
        root.insert(QLatin1String("version"), FileVersion);
    } else {
        QJsonArray games;
        for (const TPlayedGame& game : history)
            games.append(JsonOf(game));
        root.insert(QLatin1String("version"), HistoryVersion);
        root.insert(QLatin1String("history"), games);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
