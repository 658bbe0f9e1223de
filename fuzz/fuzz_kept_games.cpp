// Any bytes as the file of kept games. Nothing the file held is lost: what
// does not read is set aside whole, a later version's file is never touched.
// Every game read is taken up by a session or refused; one taken up is kept
// again as it was, and its file reads back the same and writes the same bytes.
#include "FuzzSupport.h"
#include "game/GameSession.h"
#include "game/KeptGames.h"
#include "game/SavedGame.h"

#include <QFile>
#include <algorithm>

namespace {

bool SameState(const TGameSession::TState& a, const TGameSession::TState& b)
{
    return a.Dealt == b.Dealt && a.Board == b.Board && a.SecondsPlayed == b.SecondsPlayed && a.Done == b.Done
        && a.Undone == b.Undone && a.SecondsBeforeRestarts == b.SecondsBeforeRestarts
        && a.HelpedBeforeRestarts == b.HelpedBeforeRestarts && a.Helped == b.Helped && a.DealtSolved == b.DealtSolved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TScratchFile file(QStringLiteral("game.json"));
    static TScratchFile damaged(QStringLiteral("game.json.damaged"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    file.Write(bytes);
    QFile::remove(damaged.Path());
    QFile::remove(file.Path() + QStringLiteral(".lock"));

    const TSavedGamesRead read = ReadSavedGamesJson(bytes);
    TKeptGames kept(file.Path());
    // Asked for a game, the file is read as the game does it at the start.
    std::optional<TSavedGame> first = read.Games.empty()
        ? kept.Find(QStringLiteral("x"), 4, 4)
        : kept.Find(read.Games.front().PictureId, read.Games.front().Columns, read.Games.front().Rows);
    switch (read.Status) {
    case TSavedGameRead::TStatus::UnknownVersion:
        if (first || Contents(file.Path()) != bytes || kept.TakeMessage().isEmpty())
            Fail("a later version's file was touched, or the player not told");
        return 0;
    case TSavedGameRead::TStatus::Damaged:
        if (first || Contents(damaged.Path()) != bytes || QFile::exists(file.Path()) || kept.TakeMessage().isEmpty())
            Fail("a damaged file was not set aside whole, with a message");
        return 0;
    case TSavedGameRead::TStatus::Read: break;
    }
    if (!read.Games.empty() && !first)
        Fail("a game read was not found");
    if (!first)
        return 0;

    // Taken up, or refused and set aside.
    TGameSession session([] { return 46000.0; }, [] { return [](int) { return 0; }; });
    session.SetGrid(quint8(first->Columns - 1), quint8(first->Rows - 1));
    if (!session.Resume(first->State)) {
        kept.Refused(*first);
        if (Contents(damaged.Path()) != bytes || kept.TakeMessage().isEmpty())
            Fail("a game refused was not set aside whole, with a message");
        const TSavedGamesRead left = ReadSavedGamesJson(Contents(file.Path()));
        const auto others = std::count_if(read.Games.begin(), read.Games.end(), [&](const TSavedGame& game) {
            return game.PictureId != first->PictureId || game.Columns != first->Columns || game.Rows != first->Rows;
        });
        if (qsizetype(left.Games.size()) != others)
            Fail("the other games did not stay kept");
        return 0;
    }
    TSavedGame again = *first;
    again.State = session.State();
    if (!SameState(again.State, first->State))
        Fail("a game taken up is not the game kept");
    kept.Keep(again);
    const TSavedGamesRead back = ReadSavedGamesJson(Contents(file.Path()));
    if (back.Status != TSavedGameRead::TStatus::Read || back.Games.size() != read.Games.size())
        Fail("what was kept does not read back");
    // The layout's round trip: what is written reads back and writes the same.
    const QByteArray written = SavedGamesJson(read.Games);
    const TSavedGamesRead reread = ReadSavedGamesJson(written);
    if (reread.Status != TSavedGameRead::TStatus::Read || reread.Games.size() != read.Games.size()
        || SavedGamesJson(reread.Games) != written)
        Fail("writing what was read does not read back the same");
    return 0;
}
