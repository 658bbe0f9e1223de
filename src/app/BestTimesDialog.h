#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class THistoryPanel;
class TRecords;

// The best times: a table of every picture and grid size completed, with the
// best time and its moves, the fewest moves, the games completed and the date
// of the best time. The current picture's rows come first; a click on a
// column's header sorts by it. "Clear..." deletes every record once the
// player has said yes. The caller loads the records first, so that it can
// show what Load says; should it not have, the dialog loads them and shows
// that in the error box. Below the table stands the history of the picture
// and grid of the row chosen (the first row shown while none is): its
// averages, its games and a chart of their times.
class TfrmBestTimes : public QDialog {
    Q_OBJECT
public:
    // The table's columns, left to right.
    enum TColumn { cPicture, cGrid, cBestTime, cBestTimeMoves, cFewestMoves, cCompleted, cDate, ColumnCount };
    // The role each cell keeps its sort value in: seconds, numbers, dates.
    static constexpr int SortRole = Qt::UserRole;

    // currentPicture is the current picture's file name (a folder before it
    // is left out) and currentPictureId its digest, where known.
    TfrmBestTimes(TRecords& records, const QString& currentPicture, QWidget* parent = nullptr,
                  const QString& currentPictureId = QString());

    // Heavier lines and marks in the chart, as the contrast option asks.
    void SetHighVisibility(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateComponents();
    void FormCreate();
    void FillTable();
    void FitToTable();
    // The history of the record chosen in the table.
    void ShowHistory();
    void btnClearClick();

    TRecords& FRecords;
    QString FCurrentPicture;
    QString FCurrentPictureId;
    QStandardItemModel* FModel; // owned by the dialog
    int FFirstShown = -1; // the record of the first row as the table was filled; -1 for none

    // The components, owned by the dialog.
    QTableView* grdBestTimes;
    QLabel* lblNoRecords; // over the table while it is empty
    THistoryPanel* FHistory;
    QPushButton* btnClear;
    QPushButton* btnClose;
};
