#pragma once

#include "game/GameHistory.h"

#include <QLabel>
#include <QWidget>
#include <vector>

class QStandardItemModel;
class QTableView;
class TTimesChart;
struct TRecord;

// A line of text that never widens its window: too long for its place, it
// is cut in the middle, and the whole text is its tooltip.
class TElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit TElidedLabel(QWidget* parent = nullptr);
    void SetWholeText(const QString& text);
    const QString& WholeText() const { return FWholeText; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();
    QString FWholeText;
};

// The history of one picture and grid, as Best times shows it below its
// table: the averages of the last 5 and 12 games without hints (speed
// players' averages: the fastest and the slowest of them left out), every
// game as a list, newest first, and a chart of the times game after game.
class THistoryPanel : public QWidget {
    Q_OBJECT
public:
    // The list's columns, left to right.
    enum TColumn { hDate, hTime, hMoves, hHelped, hDealCode, ColumnCount };
    // The averages shown.
    static constexpr int ShortAverage = 5;
    static constexpr int LongAverage = 12;

    explicit THistoryPanel(QWidget* parent = nullptr);

    // Shows the games of the record's picture and grid out of the whole
    // history; nothing for no record.
    void ShowGamesOf(const TRecord* record, const std::vector<TPlayedGame>& history);
    void SetHighVisibility(bool on);

    // An average as the panel writes it: minutes, seconds and tenths,
    // "01:23.4"; a dash when there is none yet.
    static QString AverageText(const std::optional<double>& seconds);

private:
    TElidedLabel* lblHistory;
    QLabel* lblAverageOf5;
    QLabel* lblAverageOf12;
    QTableView* grdHistory;
    TTimesChart* chtTimes;
    QStandardItemModel* FModel; // owned by the panel
};
