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

// A file of one game, as the first layout kept it, and a file of several.
constexpr int OneGameVersion = 1;
constexpr int GamesVersion = 2;

// Thrown at the first field that fails its check and caught in ReadGame, which puts Name into the
// reason for Damaged.
struct TBadField {
    QString Name;
};

// Looks a field up and checks its type and range in one step, so that ReadGame can use what comes
// back without further tests; a bad field leaves by TBadField. A missing field is an undefined
// value, which fails the type checks just as a wrong type does.
class TReader {
public:
    explicit TReader(const QJsonObject& root) : FRoot(root) {}

    QJsonValue Value(const char* name) const { return FRoot.value(QLatin1String(name)); }

    qint64 Number(const char* name, qint64 least, qint64 most) const
    {
        const QJsonValue value = Value(name);
        const double number = value.toDouble(-1.0);
        // The range is tested before the cast, since casting a double that the integer cannot hold
        // is undefined. The floor test refuses fractions: 12.0 passes, 12.5 does not. The limits
        // are compared as doubles, which is exact for those passed here, none above the largest
        // qint32.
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
        // An empty list is valid and gives no bytes, while one bad item refuses the whole field.
        // The limit must not exceed 255, or the cast to a byte below would change the value.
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
        // The largest cell value let through is the number of cells itself: on a grid of 4 by 4, 0
        // to 16.
        const std::vector<std::uint8_t> cells = Bytes(name, columns * rows);
        // The count must match before the loop below, which indexes the cells without a check of
        // its own.
        if (int(cells.size()) != columns * rows)
            throw TBadField{QLatin1String(name)};
        TBoard board(columns, rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                board.SetCell(c, r, cells[size_t(c + r * columns)]);
        // Cells lie row by row: with 4 columns, column 1 of row 2 comes from place 1 + 2 * 4 = 9.
        // CellsOf writes in the same order, so the two must change together.
        return board;
    }

private:
    // Only a reference: the object given to the constructor must outlive the reader.
    const QJsonObject& FRoot;
};

QJsonArray ArrayOf(const std::vector<std::uint8_t>& bytes)
{
    QJsonArray array;
    for (const std::uint8_t byte : bytes)
        array.append(int(byte));
    return array;
}

// Rows outside, columns inside, the order in which TReader::Board takes the cells back.
QJsonArray CellsOf(const TBoard& board)
{
    QJsonArray array;
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            array.append(int(board.Cell(c, r)));
    return array;
}

// The document a kept-game file holds, and its layout's version; Damaged with
// the reason when it is none.
TSavedGameRead ReadDocument(const QByteArray& data, QJsonObject& root, int& version)
{
    // Only Status and Reason are of use in this result; Game keeps its defaults, and the contents
    // go out through root and version.
    TSavedGameRead read;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // Both failures are Damaged, but with different reasons: broken JSON gives the parser's
    // message and place, while sound JSON that is not an object, such as a list, gives the general
    // text.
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
    root = document.object();
    const QJsonValue number = root.value(QLatin1String("version"));
    // A missing version is undefined and so ends here as Damaged, not as an unknown version.
    if (!number.isDouble()) {
        read.Status = TSavedGameRead::TStatus::Damaged;
        read.Reason = QCoreApplication::translate("KeptGame", "it is not a kept game");
        return read;
    }
    // Compared as a double, so that 1.5 matches neither layout; cast to int first, it would pass
    // for version 1. A number that matches neither gives 0 with Status still Read, and the callers
    // turn that into UnknownVersion.
    version = number.toDouble() == OneGameVersion ? OneGameVersion
        : number.toDouble() == GamesVersion       ? GamesVersion
                                                  : 0;
    return read;
}

// One game's fields, as an object of their own.
TSavedGameRead ReadGame(const QJsonObject& root)
{
    // Reading stops at the first bad field, which may leave Game partly filled, so Game counts
    // only when Status is Read.
    TSavedGameRead read;
    try {
        const TReader reader(root);
        TSavedGame& game = read.Game;
        game.Picture = reader.Text("picture");
        game.PictureId = reader.Text("pictureId");
        // A game is kept by what its picture holds; without it, it could
        // never be found to be taken up again.
        if (game.PictureId.isEmpty())
            throw TBadField{QStringLiteral("pictureId")};
        // The grid has to be read before the boards, which take from it both their number of cells
        // and their largest cell value.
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
        // Written only for a game kept paused.
        if (root.contains(QLatin1String("paused")))
            state.Paused = reader.Flag("paused");
        // Unlike "paused", this list must be there even when it is empty; a missing one makes the
        // game Damaged.
        const QJsonValue restarts = root.value(QLatin1String("restarts"));
        if (!restarts.isArray())
            throw TBadField{QStringLiteral("restarts")};
        for (const QJsonValue item : restarts.toArray()) {
            if (!item.isObject())
                throw TBadField{QStringLiteral("restarts")};
            // Kept in a local because the reader holds only a reference to it; a reader made
            // straight from toObject() would outlive its object.
            const QJsonObject restart = item.toObject();
            const TReader restartReader(restart);
            // Each restart adds one entry to both lists, which keeps them equally long; GameObject
            // relies on that when it walks them by one index. A bad field in here is reported by
            // its own name, not as "restarts".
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

QJsonObject GameObject(const TSavedGame& game)
{
    const TGameSession::TState& state = game.State;
    QJsonArray restarts;
    // Counted by the seconds alone, so HelpedBeforeRestarts must have at least as many entries.
    for (size_t i = 0; i < state.SecondsBeforeRestarts.size(); ++i)
        restarts.append(QJsonObject{{QLatin1String("secondsPlayed"), state.SecondsBeforeRestarts[i]},
                                    {QLatin1String("helped"), bool(state.HelpedBeforeRestarts[i])}});
    QJsonObject object{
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
    // Left out when false, and ReadGame then leaves the state's own default untouched.
    if (state.Paused)
        object.insert(QLatin1String("paused"), true);
    return object;
}

} // namespace

TSavedGameRead ReadSavedGameJson(const QByteArray& data)
{
    QJsonObject root;
    int version = 0;
    TSavedGameRead read = ReadDocument(data, root, version);
    if (read.Status != TSavedGameRead::TStatus::Read)
        return read;
    // A list of games, version 2, also counts as unknown here, as this function returns a single
    // game; ReadSavedGamesJson reads both layouts.
    if (version != OneGameVersion) {
        read.Status = TSavedGameRead::TStatus::UnknownVersion;
        return read;
    }
    return ReadGame(root);
}

QByteArray SavedGameJson(const TSavedGame& game)
{
    QJsonObject root = GameObject(game);
    // In this layout the game's fields and the version share the root object, so ReadGame can be
    // given the root itself. Games inside a list carry no version of their own.
    root.insert(QLatin1String("version"), OneGameVersion);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

TSavedGamesRead ReadSavedGamesJson(const QByteArray& data)
{
    TSavedGamesRead games;
    QJsonObject root;
    int version = 0;
    const TSavedGameRead read = ReadDocument(data, root, version);
    games.Status = read.Status;
    games.Reason = read.Reason;
    if (read.Status != TSavedGameRead::TStatus::Read)
        return games;
    if (version == 0) {
        games.Status = TSavedGameRead::TStatus::UnknownVersion;
        return games;
    }
    // A file of one game, as the earlier layout kept it.
    if (version == OneGameVersion) {
        TSavedGameRead one = ReadGame(root);
        games.Status = one.Status;
        games.Reason = one.Reason;
        if (one.Status == TSavedGameRead::TStatus::Read)
            games.Games.push_back(std::move(one.Game));
        return games;
    }
    const QJsonValue list = root.value(QLatin1String("games"));
    // Games read before the bad entry are dropped too, so that Damaged does not come with part of
    // a list.
    const auto wrong = [&games] {
        games.Status = TSavedGameRead::TStatus::Damaged;
        games.Reason = QCoreApplication::translate("KeptGame", "it has a wrong \"%1\"").arg(QStringLiteral("games"));
        games.Games.clear();
    };
    // An empty list passes and gives Read with no games; a missing one does not.
    if (!list.isArray()) {
        wrong();
        return games;
    }
    for (const QJsonValue item : list.toArray()) {
        if (!item.isObject()) {
            wrong();
            return games;
        }
        // The temporary object lives until the end of this statement, long enough for the reader
        // inside ReadGame.
        TSavedGameRead one = ReadGame(item.toObject());
        if (one.Status != TSavedGameRead::TStatus::Read) {
            games.Status = TSavedGameRead::TStatus::Damaged;
            // The reason names the wrong field, but not which game of the list has it.
            games.Reason = one.Reason;
            games.Games.clear();
            return games;
        }
        games.Games.push_back(std::move(one.Game));
    }
    return games;
}

QByteArray SavedGamesJson(const std::vector<TSavedGame>& games)
{
    QJsonArray list;
    for (const TSavedGame& game : games)
        list.append(GameObject(game));
    const QJsonObject root{{QLatin1String("version"), GamesVersion}, {QLatin1String("games"), list}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
