// The times of one picture and grid, game after game, drawn by the game.
#include "app/TimesChart.h"

#include "game/PlayTime.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

// Room round the plot for the axes' labels and the best time's text.
constexpr int Margin = 6;

} // namespace

TTimesChart::TTimesChart(QWidget* parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    //: The name a screen reader gives the chart of the times of the games played.
    setAccessibleName(tr("Times game after game"));
    Describe();
}

void TTimesChart::SetGames(std::vector<TPlayedGame> games)
{
    FAllGames = int(games.size());
    if (games.size() > size_t(GamesShown))
        games.erase(games.begin(), games.end() - GamesShown);
    FShown = std::move(games);
    FBest = FastestGame(FShown);
    Describe();
    update();
}

void TTimesChart::SetHighVisibility(bool on)
{
    FHighVisibility = on;
    update();
}

QSize TTimesChart::sizeHint() const
{
    return minimumSizeHint() * 3 / 2;
}

QSize TTimesChart::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return QSize(metrics.horizontalAdvance(QStringLiteral("000:00")) * 5, metrics.height() * 6);
}

qint32 TTimesChart::TopTime() const
{
    qint32 slowest = 1;
    for (const TPlayedGame& game : FShown)
        slowest = std::max(slowest, game.Seconds);
    // Rounded up to a whole step; a time near the largest there is (a file
    // made by hand) stays within range.
    const qint32 step = slowest < 120 ? 30 : 60;
    return slowest > std::numeric_limits<qint32>::max() - step ? slowest : (slowest + step - 1) / step * step;
}

QRectF TTimesChart::PlotArea() const
{
    const QFontMetrics metrics = fontMetrics();
    const qreal left = Margin + metrics.horizontalAdvance(PlayTimeText(TopTime())) + Margin;
    // The best time's legend stands above the plot.
    const qreal top = Margin + metrics.height() + Margin + BestRadius();
    const qreal bottom = height() - Margin - metrics.height() - Margin / 2.0;
    const qreal right = width() - Margin - BestRadius();
    return QRectF(QPointF(left, top), QPointF(std::max(left, right), std::max(top, bottom)));
}

QPointF TTimesChart::PointOf(size_t shown) const
{
    const QRectF area = PlotArea();
    const qreal x = FShown.size() < 2 ? area.center().x()
                                      : area.left() + area.width() * qreal(shown) / qreal(FShown.size() - 1);
    const qreal y = area.bottom() - area.height() * qreal(FShown[shown].Seconds) / qreal(TopTime());
    return QPointF(x, y);
}

void TTimesChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setBold(FHighVisibility);
    painter.setFont(font);
    const QPalette& colours = palette();
    const QColor ink = colours.color(QPalette::Text);
    const qreal line = FHighVisibility ? 2.5 : 1.25;
    const QRectF area = PlotArea();
    const QFontMetrics metrics(font);

    if (FShown.empty()) {
        painter.setPen(colours.color(QPalette::PlaceholderText));
        //: Stands in the empty chart of times, before any game of this picture and grid.
        painter.drawText(rect(), Qt::AlignCenter, tr("No games yet"));
        return;
    }

    // The axes, the top and the bottom time at the left, the games' numbers
    // below.
    painter.setPen(QPen(ink, line));
    painter.drawLine(area.bottomLeft(), area.topLeft());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    const qreal labelRight = area.left() - Margin;
    painter.drawText(QRectF(0, area.top() - metrics.height() / 2.0, labelRight, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, PlayTimeText(TopTime()));
    painter.drawText(QRectF(0, area.bottom() - metrics.height() / 2.0, labelRight, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, PlayTimeText(0));
    const QRectF below(area.left(), area.bottom() + Margin / 2.0, area.width(), metrics.height());
    const int first = FAllGames - int(FShown.size()) + 1;
    painter.drawText(below, Qt::AlignLeft | Qt::AlignTop, QString::number(first));
    if (FShown.size() > 1)
        painter.drawText(below, Qt::AlignRight | Qt::AlignTop, QString::number(FAllGames));

    // The line from game to game, then the points over it.
    QPainterPath path(PointOf(0));
    for (size_t i = 1; i < FShown.size(); ++i)
        path.lineTo(PointOf(i));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    for (size_t i = 0; i < FShown.size(); ++i) {
        if (FBest == i)
            continue;
        painter.setBrush(FShown[i].Helped ? colours.brush(QPalette::Base) : QBrush(ink));
        painter.drawEllipse(PointOf(i), PointRadius(), PointRadius());
    }

    // The best: a larger mark of the highlight colour, edged in the ink so
    // that it stands out on any ground, and the same mark in the legend at
    // the top right, with its time.
    if (!FBest)
        return;
    painter.setBrush(colours.brush(QPalette::Highlight));
    painter.drawEllipse(PointOf(*FBest), BestRadius(), BestRadius());
    //: The legend of the best game's mark in the chart of times: %1 is its time (minutes:seconds).
    const QString legend = tr("best %1").arg(PlayTimeText(FShown[*FBest].Seconds));
    const QRectF legendText(width() - Margin - metrics.horizontalAdvance(legend), Margin,
                            metrics.horizontalAdvance(legend), metrics.height());
    const qreal legendRadius = std::min(BestRadius(), metrics.height() / 2.0 - 1);
    painter.drawEllipse(QPointF(legendText.left() - Margin / 2.0 - legendRadius, legendText.center().y()), legendRadius,
                        legendRadius);
    painter.drawText(legendText, Qt::AlignLeft | Qt::AlignVCenter, legend);
}

void TTimesChart::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

void TTimesChart::Describe()
{
    // What the chart shows, in short sentences a screen reader can read.
    if (FShown.empty()) {
        setAccessibleDescription(tr("No games yet"));
        return;
    }
    QStringList sentences;
    if (FAllGames > int(FShown.size()))
        //: What the chart of times shows, for a screen reader: the most recent %1 games of %2 in all.
        sentences << tr("The last %1 of %2 games.").arg(FShown.size()).arg(FAllGames);
    else if (FShown.size() == 1)
        //: What the chart of times shows, for a screen reader, when it shows a single game.
        sentences << tr("One game.");
    else
        //: What the chart of times shows, for a screen reader: %n is how many games it shows, 2 or more.
        sentences << tr("%n games.", nullptr, int(FShown.size()));
    if (FBest)
        //: In what the chart of times says: the best time (minutes:seconds) and which game it was, counted
        //: from 1 for the first game of the history.
        sentences << tr("Best %1, game %2.")
                         .arg(PlayTimeText(FShown[*FBest].Seconds))
                         .arg(FAllGames - int(FShown.size()) + int(*FBest) + 1);
    else
        //: In what the chart of times says, when every game was played with hints.
        sentences << tr("Every game with hints.");
    //: In what the chart of times says: the time of the latest game (minutes:seconds).
    sentences << tr("Last %1.").arg(PlayTimeText(FShown.back().Seconds));
    setAccessibleDescription(sentences.join(QLatin1Char(' ')));
}
