#pragma once

#include "game/GameHistory.h"

#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <optional>
#include <vector>

// A small chart of the times of one picture and grid, game after game, the
// oldest at the left: a point a game joined by a line, a helped game as a
// ring, and the fastest game without help marked larger in the highlight
// colour, its time beside it. Drawn in the palette's colours, so that it
// reads in a dark one as in a light one; with high visibility its lines and
// marks are heavier and its texts bold.
class TTimesChart : public QWidget {
    Q_OBJECT
public:
    // The most recent games the chart shows; older ones are left off.
    static constexpr int GamesShown = 60;

    explicit TTimesChart(QWidget* parent = nullptr);

    // The games of one picture and grid, oldest first.
    void SetGames(std::vector<TPlayedGame> games);
    void SetHighVisibility(bool on);

    // The games drawn: the last GamesShown, oldest first.
    const std::vector<TPlayedGame>& Shown() const { return FShown; }
    // Which of them is marked as the best; nullopt when every one was helped.
    std::optional<size_t> Best() const { return FBest; }
    // Where a game's point stands, in the widget's coordinates.
    QPointF PointOf(size_t shown) const;
    // The radius of a game's mark, and of the best one's.
    qreal PointRadius() const { return FHighVisibility ? 4.0 : 2.5; }
    qreal BestRadius() const { return FHighVisibility ? 10.0 : 7.0; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The area the points stand in, inside the axes and their labels.
    QRectF PlotArea() const;
    // The time the top of the chart stands for: the slowest game shown,
    // rounded up to a whole minute (half a minute under two).
    qint32 TopTime() const;
    void Describe();

    std::vector<TPlayedGame> FShown;
    int FAllGames = 0;
    std::optional<size_t> FBest;
    bool FHighVisibility = false;
};
