// One picture and grid's games: averages, the list, the chart.
#include "app/HistoryPanel.h"

#include "app/TimesChart.h"
#include "app/Translations.h"
#include "game/PlayTime.h"
#include "game/RecordBook.h"
#include "platform/widgets/FormLayout.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTime>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Rows the list shows before it scrolls.
constexpr int RowsShown = 6;

QStandardItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* cell = new QStandardItem(text);
    cell->setTextAlignment(alignment | Qt::AlignVCenter);
    cell->setEditable(false);
    return cell;
}

// A date of the history as dates and times are written in the game's
// language, to the second: the language's short time with the seconds
// after its minutes (its long one may add a time zone, which the local
// times of the history have none of).
QString GameDateText(const QString& date)
{
    const QLocale locale = PlayerLocale();
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    if (!timeFormat.contains(QLatin1Char('s')))
        timeFormat.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    return locale.toString(QDate::fromString(date.left(10), Qt::ISODate), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(QTime::fromString(date.mid(11), Qt::ISODate), timeFormat);
}

// What an average of the last games is, for its tooltip.
QString AverageHelp(int games)
{
    //: The tooltip of an average of the times: %1 is how many of the last games it takes.
    return THistoryPanel::tr("The mean time of the last %1 games played without hints, leaving out the fastest and "
                             "the slowest of them. Games with hints are not counted.")
        .arg(games);
}

} // namespace

TElidedLabel::TElidedLabel(QWidget* parent) : QLabel(parent)
{
    // A picture's name is shown as it is, never read as markup.
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void TElidedLabel::SetWholeText(const QString& text)
{
    FWholeText = text;
    setAccessibleName(text);
    Elide();
}

QSize TElidedLabel::minimumSizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("\u2026")), QLabel::minimumSizeHint().height());
}

void TElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Elide();
}

void TElidedLabel::Elide()
{
    const QString shown = fontMetrics().elidedText(FWholeText, Qt::ElideMiddle, width());
    setText(shown);
    setToolTip(shown == FWholeText ? QString() : FWholeText);
}

THistoryPanel::THistoryPanel(QWidget* parent) : QWidget(parent)
{
    lblHistory = NewComponent<TElidedLabel>(this, "lblHistory");
    lblAverageOf5 = NewComponent<QLabel>(this, "lblAverageOf5");
    lblAverageOf12 = NewComponent<QLabel>(this, "lblAverageOf12");
    lblAverageOf5->setToolTip(AverageHelp(ShortAverage));
    lblAverageOf12->setToolTip(AverageHelp(LongAverage));
    lblAverageOf5->setWhatsThis(lblAverageOf5->toolTip());
    lblAverageOf12->setWhatsThis(lblAverageOf12->toolTip());
    lblAverageOf5->setAccessibleDescription(lblAverageOf5->toolTip());
    lblAverageOf12->setAccessibleDescription(lblAverageOf12->toolTip());

    FModel = new QStandardItemModel(0, ColumnCount, this);
    FModel->setHorizontalHeaderLabels({
        //: The history's column of when each game was completed.
        tr("Date"),
        //: The history's column of each game's time.
        tr("Time"),
        tr("Moves"),
        //: The history's column that says whether hints or the solution shown were used.
        tr("Helped"),
        tr("Deal code"),
    });
    grdHistory = NewComponent<QTableView>(this, "grdHistory");
    grdHistory->setModel(FModel);
    grdHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdHistory->setSelectionMode(QAbstractItemView::SingleSelection);
    grdHistory->setAlternatingRowColors(true);
    grdHistory->setWordWrap(false);
    grdHistory->setTabKeyNavigation(false);
    grdHistory->verticalHeader()->hide();
    //: The name a screen reader gives the list of the games played.
    grdHistory->setAccessibleName(tr("History of games"));
    const int rowHeight = grdHistory->fontMetrics().height() + 6;
    grdHistory->verticalHeader()->setMinimumSectionSize(rowHeight);
    grdHistory->verticalHeader()->setDefaultSectionSize(rowHeight);
    grdHistory->setMinimumHeight(grdHistory->horizontalHeader()->sizeHint().height() + RowsShown * rowHeight
                                 + 2 * grdHistory->frameWidth());

    chtTimes = new TTimesChart(this);
    chtTimes->setObjectName(QStringLiteral("chtTimes"));

    auto* averages = new QHBoxLayout;
    averages->addWidget(lblAverageOf5);
    averages->addSpacing(fontMetrics().averageCharWidth() * 3);
    averages->addWidget(lblAverageOf12);
    averages->addStretch();
    auto* games = new QHBoxLayout;
    games->addWidget(grdHistory);
    games->addWidget(chtTimes, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblHistory);
    layout->addLayout(averages);
    layout->addLayout(games);
    ShowGamesOf(nullptr, {});
}

QString THistoryPanel::AverageText(const std::optional<double>& seconds)
{
    if (!seconds)
        return QStringLiteral("\u2014");
    const qint64 tenths = std::llround(*seconds * 10);
    return PlayTimeText(qint32(tenths / 10)) + PlayerLocale().decimalPoint() + QString::number(tenths % 10);
}

void THistoryPanel::ShowGamesOf(const TRecord* record, const std::vector<TPlayedGame>& history)
{
    const std::vector<TPlayedGame> games = record ? GamesOf(history, *record) : std::vector<TPlayedGame>();
    if (record)
        //: Above the history of one picture and grid: %1 is the picture's name, %2 its columns, %3 its rows.
        lblHistory->SetWholeText(
            tr("History of %1, %2 x %3").arg(record->Picture).arg(record->Columns).arg(record->Rows));
    else
        //: Above the history while there is no picture and grid to show it of.
        lblHistory->SetWholeText(tr("History"));
    //: %1 is the average time (minutes:seconds.tenths), or a dash while there are fewer than 5 games.
    lblAverageOf5->setText(tr("Average of 5: %1").arg(AverageText(TrimmedAverage(games, ShortAverage))));
    //: %1 is the average time (minutes:seconds.tenths), or a dash while there are fewer than 12 games.
    lblAverageOf12->setText(tr("Average of 12: %1").arg(AverageText(TrimmedAverage(games, LongAverage))));

    FModel->removeRows(0, FModel->rowCount());
    for (auto game = games.rbegin(); game != games.rend(); ++game) {
        QList<QStandardItem*> row(ColumnCount);
        row[hDate] = Cell(GameDateText(game->Date));
        row[hTime] = Cell(PlayTimeText(game->Seconds), Qt::AlignRight);
        row[hMoves] = Cell(QString::number(game->Moves), Qt::AlignRight);
        //: In the history's column "Helped": hints or the solution shown were used in this game.
        row[hHelped] = Cell(game->Helped ? tr("Yes") : QString(), Qt::AlignHCenter);
        row[hDealCode] = Cell(game->DealCode);
        FModel->appendRow(row);
    }
    grdHistory->resizeColumnsToContents();
    // Every column whole; the chart takes the rest of the width.
    grdHistory->setMinimumWidth(grdHistory->horizontalHeader()->length() + 2 * grdHistory->frameWidth()
                                + grdHistory->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdHistory));
    //: Said of the empty list of games by a screen reader.
    grdHistory->setAccessibleDescription(games.empty() ? tr("No games yet") : QString());
    chtTimes->SetGames(games);
}

void THistoryPanel::SetHighVisibility(bool on)
{
    chtTimes->SetHighVisibility(on);
}
