// Which completed games count, and what they better.
#include "game/RecordBook.h"

#include "core/Limits.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Add stops counting a record's completed games here, because going past it would overflow a
// signed number, which is undefined.
constexpr qint32 LargestNumber = std::numeric_limits<qint32>::max();

bool IsGridSide(int side)
{
    return side >= MinGridSide && side <= MaxGridSide;
}

// A completion time as records keep it.
QString RecordDate(const QDateTime& when)
{
    const QDateTime moment = when.isValid() ? when : QDateTime::currentDateTime();
    // The fields have fixed widths and run from year down to second, so comparing two such texts
    // as text orders them by local time.
    return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

} // namespace

bool IsRecordPictureName(const QString& name)
{
    // An unpaired surrogate has no UTF-8 form, so a name with one could not come back unchanged
    // from UTF-8 text.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && QStringView(name).isValidUtf16();
}

const TRecord* TRecordBook::Find(const QString& pictureId, const QString& picture, int columns, int rows) const
{
    const auto sameGrid = [&](const TRecord& record) { return record.Columns == columns && record.Rows == rows; };
    // A digest match anywhere in the list wins over a name match earlier in it, hence the separate
    // passes. A same-named record with another digest matches in neither, so Add then makes a new
    // one.
    if (!pictureId.isEmpty())
        for (const TRecord& record : FItems)
            if (sameGrid(record) && record.PictureId == pictureId)
                return &record;
    // A record from before digests, or a picture whose digest is not known.
    for (const TRecord& record : FItems)
        if (sameGrid(record) && record.PictureId.isEmpty() && record.Picture == picture)
            return &record;
    // With no digest to go by and no digest-less record of that name, the earliest record of the
    // name is taken, whatever its digest.
    if (pictureId.isEmpty())
        for (const TRecord& record : FItems)
            if (sameGrid(record) && record.Picture == picture)
                return &record;
    return nullptr;
}

TRecord* TRecordBook::FindItem(const QString& pictureId, const QString& picture, int columns, int rows)
{
    return const_cast<TRecord*>(std::as_const(*this).Find(pictureId, picture, columns, rows));
}

bool TRecordBook::Counts(const TCompletedGame& game)
{
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole name; "a/b.png" gives
    // "b.png", and "a/" gives an empty name, which is refused.
    const QString picture = game.Picture.mid(game.Picture.lastIndexOf(QLatin1Char('/')) + 1);
    return !game.DealtSolved && IsRecordPictureName(picture) && IsGridSide(game.Columns) && IsGridSide(game.Rows);
}

TRecordNews TRecordBook::Add(const TCompletedGame& game, bool* changed)
{
    if (changed)
        *changed = false;
    if (!Counts(game))
        return {};
    const QString picture = game.Picture.mid(game.Picture.lastIndexOf(QLatin1Char('/')) + 1);
    const qint32 seconds = std::max(game.Seconds, 0);
    const qint32 moves = std::max(game.Moves, 0);
    const QString when = RecordDate(game.When);

    TRecord* record = FindItem(game.PictureId, picture, game.Columns, game.Rows);
    if (!record) {
        // Growing the vector may move its records, so pointers got from Find earlier must not be
        // used afterwards.
        record = &FItems.emplace_back();
        record->Columns = game.Columns;
        record->Rows = game.Rows;
    }
    // The record follows the picture: its digest is learnt, and its name is
    // the one it was last played under.
    if (!game.PictureId.isEmpty())
        record->PictureId = game.PictureId;
    record->Picture = picture;
    if (changed)
        *changed = true;
    if (record->Completed < LargestNumber)
        ++record->Completed;
    FHistory.push_back(
        {when, picture, game.PictureId, game.Columns, game.Rows, seconds, moves, game.Helped, game.DealCode});

    TRecordNews news;
    if (!game.Helped) {
        // Against a best of 60 seconds in 40 moves, 60 in 38 is news and 60 in 40 is not.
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
        // Set only after both comparisons: any earlier, a first game would have to beat the unused
        // zeros.
        record->HasBest = true;
    }
    return news;
}
