#include "app/BestTimesDialog.h"

#include "app/HistoryPanel.h"
#include "app/Translations.h"
#include "game/PlayTime.h"
#include "game/RecordsFile.h"
#include "platform/desktop/Screen.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/FormLayout.h"
#include "platform/widgets/MessageBox.h"

#include <QCollator>
#include <QDate>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTime>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// Rows the table shows before it scrolls, when there are that many.
constexpr int RowsShown = 12;

// The role the picture's cell keeps its record's place among the records in.
constexpr int RecordRole = Qt::UserRole + 1;

// A cell without a value sorts after every value.
constexpr qint64 NoValue = std::numeric_limits<qint64>::max();

QStandardItem* Cell(const QString& text, const QVariant& sortValue, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* cell = new QStandardItem(text);
    cell->setData(sortValue, TfrmBestTimes::SortRole);
    cell->setTextAlignment(alignment | Qt::AlignVCenter);
    cell->setEditable(false);
    return cell;
}

QStandardItem* NumberCell(const QString& text, qint64 sortValue)
{
    return Cell(text, sortValue, Qt::AlignRight);
}

// A record's date as dates and times are written in the game's language;
// the text is local time already, so no time zone comes into it.
QString DateText(const QString& recordDate)
{
    const QDate date = QDate::fromString(recordDate.left(10), Qt::ISODate);
    const QTime time = QTime::fromString(recordDate.mid(11), Qt::ISODate);
    const QLocale locale = PlayerLocale();
    return locale.toString(date, QLocale::ShortFormat) + QLatin1Char(' ') + locale.toString(time, QLocale::ShortFormat);
}

QString FewestMovesText(const TRecord& record)
{
    if (record.FewestPossible > 0)
        //: The fewest moves the player made, and the fewest that deal could be solved in.
        return TfrmBestTimes::tr("%1 (fewest possible %2)").arg(record.FewestMoves).arg(record.FewestPossible);
    return QString::number(record.FewestMoves);
}

// The records in the order the table first shows them: the current
// picture's first, then by picture name as the file list orders names, then
// by grid. Also each record's place among the picture names, by which the
// picture column sorts.
std::vector<size_t> ShownOrder(const std::vector<TRecord>& records, const QString& currentPicture,
                               const QString& currentPictureId, std::vector<int>& nameRanks)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<size_t> order(records.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const TRecord& x = records[a];
        const TRecord& y = records[b];
        if (const int names = collator.compare(x.Picture, y.Picture); names != 0)
            return names < 0;
        return std::pair(x.Columns, x.Rows) < std::pair(y.Columns, y.Rows);
    });
    nameRanks.assign(records.size(), 0);
    int rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && collator.compare(records[order[i - 1]].Picture, records[order[i]].Picture) != 0)
            ++rank;
        nameRanks[order[i]] = rank;
    }
    // The current picture's records: by its digest, or by its name where
    // either has none.
    std::stable_partition(order.begin(), order.end(), [&](size_t i) {
        const TRecord& record = records[i];
        if (!currentPictureId.isEmpty() && !record.PictureId.isEmpty())
            return record.PictureId == currentPictureId;
        return record.Picture == currentPicture;
    });
    return order;
}

QList<QStandardItem*> RowOf(const TRecord& record, int nameRank, size_t index)
{
    QList<QStandardItem*> row(TfrmBestTimes::ColumnCount);
    row[TfrmBestTimes::cPicture] = Cell(record.Picture, nameRank);
    row[TfrmBestTimes::cPicture]->setData(qulonglong(index), RecordRole);
    row[TfrmBestTimes::cGrid] = Cell(QStringLiteral("%1 x %2").arg(record.Columns).arg(record.Rows),
                                     record.Columns * 100 + record.Rows, Qt::AlignHCenter);
    row[TfrmBestTimes::cCompleted] = NumberCell(QString::number(record.Completed), record.Completed);
    if (!record.HasBest) {
        // Only games with a hint: nothing to show but that they were completed.
        for (const int column : {TfrmBestTimes::cBestTime, TfrmBestTimes::cBestTimeMoves, TfrmBestTimes::cFewestMoves})
            row[column] = NumberCell(QString(), NoValue);
        row[TfrmBestTimes::cDate] = Cell(QString(), QStringLiteral("\uffff"));
        return row;
    }
    row[TfrmBestTimes::cBestTime] = NumberCell(PlayTimeText(record.BestTime), record.BestTime);
    row[TfrmBestTimes::cBestTimeMoves] = NumberCell(QString::number(record.BestTimeMoves), record.BestTimeMoves);
    row[TfrmBestTimes::cFewestMoves] = NumberCell(FewestMovesText(record), record.FewestMoves);
    //: The fewest moves' game: its moves, its time (minutes:seconds) and its date.
    row[TfrmBestTimes::cFewestMoves]->setToolTip(
        TfrmBestTimes::tr("%n moves in %1, on %2", nullptr, record.FewestMoves)
            .arg(PlayTimeText(record.FewestMovesTime), DateText(record.FewestMovesDate)));
    // Dates as records keep them sort as they follow one another.
    row[TfrmBestTimes::cDate] = Cell(DateText(record.BestTimeDate), record.BestTimeDate);
    return row;
}

} // namespace

TfrmBestTimes::TfrmBestTimes(TRecords& records, const QString& currentPicture, QWidget* parent,
                             const QString& currentPictureId)
    : QDialog(parent, DialogBorder)
    , FRecords(records)
    , FCurrentPicture(currentPicture.mid(currentPicture.lastIndexOf(QLatin1Char('/')) + 1))
    , FCurrentPictureId(currentPictureId)
{
    CreateComponents();
    Guarded([this] { FormCreate(); });
}

void TfrmBestTimes::CreateComponents()
{
    setWindowTitle(tr("Best times"));

    FModel = new QStandardItemModel(0, ColumnCount, this);
    // The columns' headers.
    FModel->setHorizontalHeaderLabels({
        tr("Picture"),
        //: The grid size, as "4 x 4".
        tr("Grid"),
        tr("Best time"),
        //: The moves of the best time's game.
        tr("Moves"),
        tr("Fewest moves"),
        //: How many games of this picture and grid were completed.
        tr("Completed"),
        //: When the best time was played.
        tr("Date"),
    });
    FModel->setSortRole(SortRole);

    grdBestTimes = NewComponent<QTableView>(this, "grdBestTimes");
    FHistory = new THistoryPanel(this);
    FHistory->setObjectName(QStringLiteral("pnlHistory"));
    btnClear = NewComponent<QPushButton>(this, "btnClear", tr("&Clear..."));
    btnClose = NewComponent<QPushButton>(this, "btnClose", tr("Close"));

    grdBestTimes->setModel(FModel);
    grdBestTimes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdBestTimes->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdBestTimes->setSelectionMode(QAbstractItemView::SingleSelection);
    grdBestTimes->setAlternatingRowColors(true);
    grdBestTimes->setWordWrap(false);
    // Tab goes on to the buttons; the arrows move within the table.
    grdBestTimes->setTabKeyNavigation(false);
    grdBestTimes->setAccessibleName(windowTitle());
    // An empty table says so, over its empty rows and to a screen reader.
    lblNoRecords = NewComponent<QLabel>(grdBestTimes->viewport(), "lblNoRecords",
                                        //: Stands in the empty table of best times.
                                        tr("No game completed yet"));
    lblNoRecords->setAlignment(Qt::AlignCenter);
    lblNoRecords->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblNoRecords->setForegroundRole(QPalette::PlaceholderText);
    grdBestTimes->viewport()->installEventFilter(this);
    grdBestTimes->verticalHeader()->hide();
    // Rows as high as a line of the dialog's font needs, as in a list, not
    // the style's roomier default.
    const int rowHeight = grdBestTimes->fontMetrics().height() + 6;
    grdBestTimes->verticalHeader()->setMinimumSectionSize(rowHeight);
    grdBestTimes->verticalHeader()->setDefaultSectionSize(rowHeight);
    // No column is sorted until the player clicks a header: the rows stand
    // in the order FillTable gives them.
    grdBestTimes->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    grdBestTimes->setSortingEnabled(true);
    connect(grdBestTimes->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ShowHistory(); });

    // Enter closes, as in every other dialog of the game; Esc too.
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnClear, &QPushButton::clicked, this, [this] { Guarded([this] { btnClearClick(); }); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnClear);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdBestTimes);
    layout->addWidget(FHistory);
    layout->addLayout(buttons);
}

void TfrmBestTimes::FormCreate()
{
    if (const QString message = FRecords.Load(); !message.isEmpty())
        ShowErrorBox(message);
    FillTable();
    FitToTable();
}

void TfrmBestTimes::FillTable()
{
    FModel->removeRows(0, FModel->rowCount());
    const std::vector<TRecord>& records = FRecords.Items();
    std::vector<int> nameRanks;
    const std::vector<size_t> order = ShownOrder(records, FCurrentPicture, FCurrentPictureId, nameRanks);
    for (const size_t i : order)
        FModel->appendRow(RowOf(records[i], nameRanks[i], i));
    FFirstShown = order.empty() ? -1 : int(order.front());
    ShowHistory();
    grdBestTimes->resizeColumnsToContents();
    btnClear->setEnabled(!records.empty());
    lblNoRecords->setVisible(records.empty());
    grdBestTimes->setAccessibleDescription(records.empty() ? lblNoRecords->text() : QString());
}

void TfrmBestTimes::ShowHistory()
{
    const std::vector<TRecord>& records = FRecords.Items();
    int chosen = FFirstShown;
    if (const QModelIndex current = grdBestTimes->currentIndex(); current.isValid())
        chosen = FModel->index(current.row(), cPicture).data(RecordRole).toInt();
    FHistory->ShowGamesOf(chosen >= 0 && size_t(chosen) < records.size() ? &records[size_t(chosen)] : nullptr,
                          FRecords.History());
}

void TfrmBestTimes::SetHighVisibility(bool on)
{
    FHistory->SetHighVisibility(on);
}

bool TfrmBestTimes::eventFilter(QObject* watched, QEvent* event)
{
    // The note on an empty table keeps to the middle of its rows.
    if (watched == grdBestTimes->viewport() && event->type() == QEvent::Resize)
        lblNoRecords->setGeometry(grdBestTimes->viewport()->rect());
    return QDialog::eventFilter(watched, event);
}

void TfrmBestTimes::FitToTable()
{
    // Wide enough for every column whole, as far as the screen allows, and
    // high enough for a dozen rows.
    const QHeaderView* header = grdBestTimes->horizontalHeader();
    const int frame = 2 * grdBestTimes->frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdBestTimes);
    const int rowHeight = grdBestTimes->verticalHeader()->defaultSectionSize();
    const QSize screen = PrimaryScreenSize();
    int width = header->length() + frame + scrollBar;
    if (!screen.isEmpty())
        width = std::min(width, screen.width() * 9 / 10);
    grdBestTimes->setMinimumSize(width, header->sizeHint().height() + RowsShown * rowHeight + frame);
}

void TfrmBestTimes::btnClearClick()
{
    if (!ShowQuestionBox(tr("Best times"),
                         tr("Delete the best times and the history of games of every picture? This cannot be undone."),
                         this))
        return;
    // The table shows what is in memory even when the file could not be
    // written: the next write saves it.
    const auto refill = qScopeGuard([this] { FillTable(); });
    FRecords.Clear();
}
