// Reading and writing the records file's JSON, entry by entry.
#include "game/RecordsJson.h"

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

// The one layout of the file this program knows. A later program that
// changes the meaning of a field gives its files a new version, which this
// one then leaves alone.
constexpr int FileVersion = 1;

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

// The fields of one record in the file, each looked up once and read by its
// type and range.
class TFieldReader {
public:
    TFieldReader(const QJsonObject& fields, qsizetype index) : FIndex(index)
    {
        // One pass over what the record holds costs less than a look-up of
        // each name; names this program does not know are passed over.
        for (auto entry = fields.constBegin(); entry != fields.constEnd(); ++entry) {
            const QString name = entry.key();
            for (int field = 0; field < FieldCount; ++field)
                if (name == FieldNames[field]) {
                    FValues[field] = entry.value();
                    break;
                }
        }
    }

    // Missing and null are one: no value.
    bool Has(TField field) const { return !FValues[field].isUndefined() && !FValues[field].isNull(); }

    qint32 Number(TField field, qint32 least, qint32 most = LargestNumber) const
    {
        const QJsonValue& value = FValues[field];
        const double number = value.toDouble(-1.0);
        if (!value.isDouble() || !(number >= least && number <= most) || number != std::floor(number))
            Wrong(field);
        return qint32(number);
    }

    QString Text(TField field) const
    {
        if (!FValues[field].isString())
            Wrong(field);
        return FValues[field].toString();
    }

    QString Date(TField field) const
    {
        QString text = Text(field);
        if (!IsRecordDate(text))
            Wrong(field);
        return text;
    }

    [[noreturn]] void Wrong(TField field) const
    {
        //: Why the best times file could not be read: %1 is the record's place in the file, %2 the name of one of
        //: its fields, which stays as it is.
        throw TBadEntry{QCoreApplication::translate("RecordsFile", "record %1 has a wrong \"%2\"")
                            .arg(FIndex + 1)
                            .arg(FieldNames[field])};
    }

private:
    QJsonValue FValues[FieldCount];
    qsizetype FIndex;
};

TRecord RecordFrom(const QJsonValue& value, qsizetype index)
{
    if (!value.isObject())
        //: Why the best times file could not be read: %1 is the record's place in the file.
        throw TBadEntry{QCoreApplication::translate("RecordsFile", "record %1 is not a record").arg(index + 1)};
    const TFieldReader read(value.toObject(), index);
    TRecord record;
    record.Picture = read.Text(fPicture);
    if (!IsRecordPictureName(record.Picture))
        read.Wrong(fPicture);
    record.Columns = read.Number(fColumns, MinGridSide, MaxGridSide);
    record.Rows = read.Number(fRows, MinGridSide, MaxGridSide);
    record.Completed = read.Number(fCompleted, 1);
    if (read.Has(fFewestPossible))
        record.FewestPossible = read.Number(fFewestPossible, 0);
    if (read.Has(fPictureId)) {
        record.PictureId = read.Text(fPictureId);
        if (!IsPictureId(record.PictureId))
            read.Wrong(fPictureId);
    }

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
    if (version.toDouble() != FileVersion) {
        read.Status = TRecordsRead::TStatus::UnknownVersion;
        read.Reason = QString::number(version.toDouble());
        return read;
    }

    const QJsonArray items = list.toArray();
    read.Records.reserve(size_t(items.size()));
    QSet<QString> keys;
    keys.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        try {
            TRecord record = RecordFrom(items[i], i);
            const QString key = KeyOf(record);
            if (keys.contains(key))
                //: Why the best times file could not be read: %1 is the record's place in the file.
                throw TBadEntry{
                    QCoreApplication::translate("RecordsFile", "record %1 repeats an earlier one").arg(i + 1)};
            keys.insert(key);
            read.Records.push_back(std::move(record));
        } catch (const TBadEntry& bad) {
            if (read.Skipped++ == 0)
                read.Reason = bad.Reason;
        }
    }
    return read;
}

QByteArray RecordsJson(const std::vector<TRecord>& records)
{
    QJsonArray items;
    for (const TRecord& record : records)
        items.append(JsonOf(record));
    const QJsonObject root{{QLatin1String("version"), FileVersion}, {QLatin1String("records"), items}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
