// The kept game's file layout: a UTF-8 JSON object, every field named.
#include "game/SavedGame.h"

#include "core/Limits.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <limits>

namespace {

constexpr int FileVersion = 1;

struct TBadField {
    QString Name;
};

class TReader {
public:
    explicit TReader(const QJsonObject& root) : FRoot(root) {}

    QJsonValue Value(const char* name) const { return FRoot.value(QLatin1String(name)); }

    qint64 Number(const char* name, qint64 least, qint64 most) const
    {
        const QJsonValue value = Value(name);
        const double number = value.toDouble(-1.0);
        if (!value.isDouble() || !(number >= double(least) && number <= double(most)) || number != std::floor(number))
            throw TBadField{QLatin1String(name)};
        return qint64(number);
    }

    bool Flag(const char* name) const
    {
        const QJsonValue value = Value(name);
        if (!value.isBool())
            throw TBadField{QLatin1String(name)};
        return value.toBool();
    }

    QString Text(const char* name) const
    {
        const QJsonValue value = Value(name);
        if (!value.isString())
            throw TBadField{QLatin1String(name)};
        return value.toString();
    }

    // A list of small numbers, each within 0 to most.
    std::vector<std::uint8_t> Bytes(const char* name, int most) const
    {
        const QJsonValue value = Value(name);
        if (!value.isArray())
            throw TBadField{QLatin1String(name)};
        std::vector<std::uint8_t> bytes;
        for (const QJsonValue item : value.toArray()) {
            const double number = item.toDouble(-1.0);
            if (!item.isDouble() || !(number >= 0 && number <= most) || number != std::floor(number))
                throw TBadField{QLatin1String(name)};
            bytes.push_back(std::uint8_t(number));
        }
        return bytes;
    }

    TBoard Board(const char* name, int columns, int rows) const
    {
        const std::vector<std::uint8_t> cells = Bytes(name, columns * rows);
        if (int(cells.size()) != columns * rows)
            throw TBadField{QLatin1String(name)};
        TBoard board(columns, rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                board.SetCell(c, r, cells[size_t(c + r * columns)]);
        return board;
    }

private:
    const QJsonObject& FRoot;
};

QJsonArray ArrayOf(const std::vector<std::uint8_t>& bytes)
{
    QJsonArray array;
    for (const std::uint8_t byte : bytes)
        array.append(int(byte));
    return array;
}

QJsonArray CellsOf(const TBoard& board)
{
    QJsonArray array;
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            array.append(int(board.Cell(c, r)));
    return array;
}

} // namespace

TSavedGameRead ReadSavedGameJson(const QByteArray& data)
{
    TSavedGameRead read;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        read.Status = TSavedGameRead::TStatus::Damaged;
        if (error.error != QJsonParseError::NoError)
            //: Why a file could not be read: %1 is what is wrong with its JSON, %2 where.
            read.Reason =
                QCoreApplication::translate("KeptGame", "%1 at byte %2").arg(error.errorString()).arg(error.offset);
        else
            //: Why the file of the unfinished game could not be read.
            read.Reason = QCoreApplication::translate("KeptGame", "it is not a kept game");
        return read;
    }
    const QJsonObject root = document.object();
    const QJsonValue version = root.value(QLatin1String("version"));
    if (!version.isDouble()) {
        read.Status = TSavedGameRead::TStatus::Damaged;
        read.Reason = QCoreApplication::translate("KeptGame", "it is not a kept game");
        return read;
    }
    if (version.toDouble() != FileVersion) {
        read.Status = TSavedGameRead::TStatus::UnknownVersion;
        return read;
    }
    try {
        const TReader reader(root);
        TSavedGame& game = read.Game;
        game.Picture = reader.Text("picture");
        game.PictureId = reader.Text("pictureId");
        game.Columns = int(reader.Number("columns", MinGridSide, MaxGridSide));
        game.Rows = int(reader.Number("rows", MinGridSide, MaxGridSide));
        TGameSession::TState& state = game.State;
        state.Dealt = reader.Board("dealt", game.Columns, game.Rows);
        state.Board = reader.Board("board", game.Columns, game.Rows);
        state.SecondsPlayed = qint32(reader.Number("secondsPlayed", 0, std::numeric_limits<qint32>::max()));
        state.Done = reader.Bytes("done", 0xFF);
        state.Undone = reader.Bytes("undone", 0xFF);
        state.Helped = reader.Flag("helped");
        state.DealtSolved = reader.Flag("dealtSolved");
        const QJsonValue restarts = root.value(QLatin1String("restarts"));
        if (!restarts.isArray())
            throw TBadField{QStringLiteral("restarts")};
        for (const QJsonValue item : restarts.toArray()) {
            if (!item.isObject())
                throw TBadField{QStringLiteral("restarts")};
            const QJsonObject restart = item.toObject();
            const TReader restartReader(restart);
            state.SecondsBeforeRestarts.push_back(
                qint32(restartReader.Number("secondsPlayed", 0, std::numeric_limits<qint32>::max())));
            state.HelpedBeforeRestarts.push_back(restartReader.Flag("helped"));
        }
        game.FewestPossible = qint32(reader.Number("fewestPossible", 0, std::numeric_limits<qint32>::max()));
    } catch (const TBadField& bad) {
        read.Status = TSavedGameRead::TStatus::Damaged;
        //: Why the file of the unfinished game could not be read: %1 is the name of one of its fields, which stays
        //: as it is.
        read.Reason = QCoreApplication::translate("KeptGame", "it has a wrong \"%1\"").arg(bad.Name);
    }
    return read;
}

QByteArray SavedGameJson(const TSavedGame& game)
{
    const TGameSession::TState& state = game.State;
    QJsonArray restarts;
    for (size_t i = 0; i < state.SecondsBeforeRestarts.size(); ++i)
        restarts.append(QJsonObject{{QLatin1String("secondsPlayed"), state.SecondsBeforeRestarts[i]},
                                    {QLatin1String("helped"), bool(state.HelpedBeforeRestarts[i])}});
    const QJsonObject root{
        {QLatin1String("version"), FileVersion},
        {QLatin1String("picture"), game.Picture},
        {QLatin1String("pictureId"), game.PictureId},
        {QLatin1String("columns"), game.Columns},
        {QLatin1String("rows"), game.Rows},
        {QLatin1String("dealt"), CellsOf(state.Dealt)},
        {QLatin1String("board"), CellsOf(state.Board)},
        {QLatin1String("secondsPlayed"), state.SecondsPlayed},
        {QLatin1String("done"), ArrayOf(state.Done)},
        {QLatin1String("undone"), ArrayOf(state.Undone)},
        {QLatin1String("restarts"), restarts},
        {QLatin1String("helped"), state.Helped},
        {QLatin1String("dealtSolved"), state.DealtSolved},
        {QLatin1String("fewestPossible"), game.FewestPossible},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
