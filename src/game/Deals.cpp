// Deal codes, today's deal and the completion line, in the player's words.
#include "game/Deals.h"

#include "core/DealSeed.h"
#include "game/GameSession.h"

#include <QCoreApplication>
#include <QStringList>

QString DealCodeText(const TDeal& deal)
{
    return QString::fromStdString(EncodeDealCode(deal));
}

QString DealCodeText(const TGameSession& session)
{
    // The seed and the grid belong to the deal, not to the board in play, so the code stays the
    // same while tiles slide. Without a seed the text is empty, and CompletionLine then leaves the
    // code out.
    const auto seed = session.DealSeed();
    if (!seed)
        return QString();
    return DealCodeText(TDeal{session.DealtBoard().Columns(), session.DealtBoard().Rows(), *seed});
}

TDeal TodaysDeal(const QDate& date, int columns, int rows)
{
    // The grid goes into the seed as well as into the deal, along with the day.
    return TDeal{columns, rows, DaySeed(date.year(), date.month(), date.day(), columns, rows)};
}

TDealRequest ReadDealRequest(const QString& text, const QDate& today, int columns, int rows)
{
    // Tested before decoding: "today" has five letters and a code twelve, so the word never hides
    // a code. Spaces around it are dropped for this test only; the decoder gets the text as typed.
    // The columns and rows passed in matter to this word alone.
    if (text.trimmed().compare(QLatin1String("today"), Qt::CaseInsensitive) == 0)
        return TDealRequest{TodaysDeal(today, columns, rows), QString()};
    const TDealCodeResult result = DecodeDealCode(text.toStdString());
    // Success fills Deal and leaves Message empty; the failure cases do the reverse.
    switch (result.Error) {
    case TDealCodeError::None: return TDealRequest{result.Deal, QString()};
    case TDealCodeError::Character:
        //: %1 is the character typed, %2 its place in the text (1 for the first).
        return TDealRequest{std::nullopt,
                            QCoreApplication::translate(
                                "Deals",
                                "A deal code has no \"%1\" (character %2): it is made of the digits 2 to 9 and the "
                                "letters A to Z without I, L and O.")
                                .arg(QString::fromStdString(result.Character))
                                .arg(result.Position)};
    case TDealCodeError::Length:
        return TDealRequest{
            std::nullopt,
            //: %1 is how many letters and digits the text typed has.
            QCoreApplication::translate("Deals", "A deal code has 12 letters and digits; this one has %1.")
                .arg(result.Length)};
    case TDealCodeError::Check:
        return TDealRequest{
            std::nullopt,
            QCoreApplication::translate(
                "Deals", "This deal code has a typing error: compare it letter by letter with the one given.")};
    case TDealCodeError::Grid:
        return TDealRequest{
            std::nullopt,
            QCoreApplication::translate(
                "Deals", "This deal code is for a grid this game does not have: 2 to 15 columns and rows.")};
    }
    // Reached only with an error value that no case names: the request then holds neither a deal
    // nor a message.
    return TDealRequest{};
}

QString CompletionLine(const TCompletionFacts& facts)
{
    QStringList sentences;
    // At most one of these sentences is said, the first that applies. A deal that came out solved
    // outranks help, and help outranks a best, so the best flags go unread when either is set.
    if (facts.DealtSolved)
        sentences << QCoreApplication::translate("Deals", "Not counted: the deal came out solved.");
    else if (facts.Helped)
        sentences << QCoreApplication::translate("Deals", "Not counted for a best: the game was helped.");
    else if (facts.NewBestTime && facts.NewFewestMoves)
        sentences << QCoreApplication::translate("Deals", "New best time and fewest moves!");
    else if (facts.NewBestTime)
        sentences << QCoreApplication::translate("Deals", "New best time!");
    else if (facts.NewFewestMoves)
        sentences << QCoreApplication::translate("Deals", "New fewest moves!");
    if (facts.FewestPossible && !facts.DealtSolved) {
        const int fewest = *facts.FewestPossible;
        // With 42 the fewest possible, 42 moves without help earn the praise; 42 moves with help,
        // or 50 without, only state the number.
        if (!facts.Helped && facts.Moves == fewest)
            sentences << QCoreApplication::translate("Deals", "You made the fewest possible moves: %1.").arg(fewest);
        else
            sentences << QCoreApplication::translate("Deals", "Fewest possible moves: %1.").arg(fewest);
    }
    if (!facts.DealCode.isEmpty())
        //: %1 is the code that deals the same board again, as "44KD-YKKA-S4KH".
        sentences << QCoreApplication::translate("Deals", "Deal code: %1").arg(facts.DealCode);
    // With no sentence gathered, the join gives an empty string.
    return sentences.join(QLatin1Char(' '));
}
