#include "Records.h"

#include "Settings.h"
#include "platform/AtomicFile.h"
#include "platform/Exception.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace {

// The one layout of the file this program knows. A later program that
// changes the meaning of a field gives its files a new version, which this
// one then leaves alone.
constexpr int FileVersion = 1;

constexpr int SmallestGrid = 2;
constexpr int LargestGrid = 15;
constexpr qint32 LargestNumber = std::numeric_limits<qint32>::max();

// Why a file cannot be read as records.
struct TDamage {
    QString Reason;
};

bool IsPictureName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && QStringView(name).isValidUtf16();
}

bool IsGridSide(int side)
{
    return side >= SmallestGrid && side <= LargestGrid;
}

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
    FieldCount
};
const QLatin1String FieldNames[FieldCount] = {
    QLatin1String("picture"),        QLatin1String("columns"),         QLatin1String("rows"),
    QLatin1String("bestTime"),       QLatin1String("bestTimeMoves"),   QLatin1String("bestTimeDate"),
    QLatin1String("fewestMoves"),    QLatin1String("fewestMovesTime"), QLatin1String("fewestMovesDate"),
    QLatin1String("fewestPossible"), QLatin1String("completed"),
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
        throw TDamage{QStringLiteral("record %1 has a wrong \"%2\"").arg(FIndex + 1).arg(FieldNames[field])};
    }

private:
    QJsonValue FValues[FieldCount];
    qsizetype FIndex;
};

TRecord RecordFrom(const QJsonValue& value, qsizetype index)
{
    if (!value.isObject())
        throw TDamage{QStringLiteral("record %1 is not a record").arg(index + 1)};
    const TFieldReader read(value.toObject(), index);
    TRecord record;
    record.Picture = read.Text(fPicture);
    if (!IsPictureName(record.Picture))
        read.Wrong(fPicture);
    record.Columns = read.Number(fColumns, SmallestGrid, LargestGrid);
    record.Rows = read.Number(fRows, SmallestGrid, LargestGrid);
    record.Completed = read.Number(fCompleted, 1);
    if (read.Has(fFewestPossible))
        record.FewestPossible = read.Number(fFewestPossible, 0);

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

// The records a file holds, in its order; throws TDamage.
std::vector<TRecord> RecordsFrom(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        throw TDamage{QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset)};
    const QJsonObject root = document.object();
    const QJsonValue version = root.value(QLatin1String("version"));
    const QJsonValue list = root.value(QLatin1String("records"));
    if (!document.isObject() || !version.isDouble() || !list.isArray())
        throw TDamage{QStringLiteral("it is not a list of records")};
    if (version.toDouble() != FileVersion)
        throw TDamage{QStringLiteral("it is of version %1, which this program does not know").arg(version.toDouble())};

    const QJsonArray items = list.toArray();
    std::vector<TRecord> records;
    records.reserve(size_t(items.size()));
    // One record for each picture and grid: a second one would never be updated.
    QSet<QString> keys;
    keys.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        records.push_back(RecordFrom(items[i], i));
        const TRecord& record = records.back();
        const QString key = record.Picture + QChar(record.Columns) + QChar(record.Rows);
        if (keys.contains(key))
            throw TDamage{QStringLiteral("record %1 repeats an earlier one").arg(i + 1)};
        keys.insert(key);
    }
    return records;
}

QJsonObject JsonOf(const TRecord& record)
{
    // A record without a best holds nulls in their place, so that every
    // record has the same fields.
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
    };
    QJsonObject fields;
    for (int field = 0; field < FieldCount; ++field)
        fields.insert(FieldNames[field], values[field]);
    return fields;
}

QByteArray JsonOf(const std::vector<TRecord>& records)
{
    QJsonArray items;
    for (const TRecord& record : records)
        items.append(JsonOf(record));
    const QJsonObject root{{QLatin1String("version"), FileVersion}, {QLatin1String("records"), items}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// A completion time as records keep it.
QString RecordDate(const QDateTime& when)
{
    const QDateTime moment = when.isValid() ? when : QDateTime::currentDateTime();
    return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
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
    // Anything but a plain file (a folder, a pipe that would never end) is
    // not read, and the writes refuse it.
    const QFileInfo info(FFileName);
    if (!info.isFile())
        return;
    QFile file(FFileName);
    QString reason;
    try {
        if (!file.open(QIODevice::ReadOnly))
            throw TDamage{file.errorString()};
        const QByteArray data = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw TDamage{file.errorString()};
        FItems = RecordsFrom(data);
        return;
    } catch (const TDamage& damage) {
        reason = damage.Reason;
    }

    FDamagedInPlace = true;
    const QString path = info.absoluteFilePath();
    const QString aside = info.fileName() + QStringLiteral(".damaged");
    if (SetDamagedFileAside())
        FMessage = QStringLiteral("The best times in %1 could not be read (%2). The file has been renamed to %3, "
                                  "and the best times start afresh.")
                       .arg(path, reason, aside);
    else
        FMessage = QStringLiteral("The best times in %1 could not be read (%2), and the file could not be renamed "
                                  "to %3. No best times are saved until it can be.")
                       .arg(path, reason, aside);
}

bool TRecords::SetDamagedFileAside()
{
    // One rename, which also replaces an older damaged file.
    const QByteArray from = QFile::encodeName(FFileName);
    if (::rename(from.constData(), (from + ".damaged").constData()) == 0)
        FDamagedInPlace = false;
    return !FDamagedInPlace;
}

const TRecord* TRecords::Find(const QString& picture, int columns, int rows) const
{
    for (const TRecord& record : FItems)
        if (record.Columns == columns && record.Rows == rows && record.Picture == picture)
            return &record;
    return nullptr;
}

TRecord* TRecords::FindItem(const QString& picture, int columns, int rows)
{
    return const_cast<TRecord*>(std::as_const(*this).Find(picture, columns, rows));
}

TRecordNews TRecords::Add(const TCompletedGame& game)
{
    EnsureLoaded();
    const QString picture = game.Picture.mid(game.Picture.lastIndexOf(QLatin1Char('/')) + 1);
    if (!IsPictureName(picture) || !IsGridSide(game.Columns) || !IsGridSide(game.Rows))
        return {};
    const qint32 seconds = std::max(game.Seconds, 0);
    const qint32 moves = std::max(game.Moves, 0);
    const QString when = RecordDate(game.When);

    TRecord* record = FindItem(picture, game.Columns, game.Rows);
    if (!record) {
        record = &FItems.emplace_back();
        record->Picture = picture;
        record->Columns = game.Columns;
        record->Rows = game.Rows;
    }
    if (record->Completed < LargestNumber)
        ++record->Completed;

    TRecordNews news;
    if (!game.Helped) {
        news.BestTime = !record->HasBest || seconds < record->BestTime
            || (seconds == record->BestTime && moves < record->BestTimeMoves);
        news.FewestMoves = !record->HasBest || moves < record->FewestMoves
            || (moves == record->FewestMoves && seconds < record->FewestMovesTime);
        if (news.BestTime) {
            record->BestTime = seconds;
            record->BestTimeMoves = moves;
            record->BestTimeDate = when;
        }
        if (news.FewestMoves) {
            record->FewestMoves = moves;
            record->FewestMovesTime = seconds;
            record->FewestMovesDate = when;
            record->FewestPossible = std::max(game.FewestPossible, 0);
        }
        record->HasBest = true;
    }
    Save();
    return news;
}

void TRecords::Clear()
{
    EnsureLoaded();
    FItems.clear();
    Save();
}

void TRecords::Save()
{
    // Never over a file that has not been read: its records would be lost.
    EnsureLoaded();
    if (FDamagedInPlace && !SetDamagedFileAside())
        throw Exception(QStringLiteral("Unable to write to %1").arg(QFileInfo(FFileName).absoluteFilePath()));
    ReplaceFileContents(FFileName, JsonOf(FItems));
}

QString RecordsFileName()
{
    // The settings file as it will be written, its folder made if need be,
    // since a game may be completed before the settings are first saved.
    const QFileInfo settings(SettingsFileToSave());
    return settings.path() + QLatin1Char('/') + settings.completeBaseName() + QStringLiteral("-records.json");
}
