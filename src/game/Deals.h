#pragma once

#include "core/DealCode.h"

#include <QDate>
#include <QString>
#include <optional>

class TGameSession;

// Deal codes and what a completion meant, in the player's words.

// The code of a deal, in groups of four: "44KD-YKKA-S4KH".
QString DealCodeText(const TDeal& deal);
// The code of the session's deal; empty when it was not dealt from a seed.
QString DealCodeText(const TGameSession& session);

// The day's deal on a grid: the same for every player on that calendar day.
TDeal TodaysDeal(const QDate& date, int columns, int rows);

// What the player typed or passed as a deal: a deal code, or the word
// "today" (any case) for today's deal on the grid given.
struct TDealRequest {
    std::optional<TDeal> Deal;
    QString Message; // when there is no deal: what is wrong, as one sentence
};
TDealRequest ReadDealRequest(const QString& text, const QDate& today, int columns, int rows);

// What a completed game meant, for the line the window shows after it.
struct TCompletionFacts {
    bool NewBestTime = false;
    bool NewFewestMoves = false;
    bool Helped = false; // a hint or the solution shown made a slide
    bool DealtSolved = false;
    qint32 Moves = 0;
    std::optional<int> FewestPossible; // the deal's, when known
    QString DealCode; // empty when the deal has none
};
// One line of short sentences: the news or why nothing counted, the fewest
// possible moves, the deal code. Empty when there is nothing to say.
QString CompletionLine(const TCompletionFacts& facts);
