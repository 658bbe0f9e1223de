#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class TRecords;

// The best times: a table of every picture and grid size completed, with the
// best time and its moves, the fewest moves, the games completed and the date
// of the best time. The current picture's rows come first; a click on a
// column's header sorts by it. "Clear..." deletes every record once the
// player has said yes. The caller loads the records first, so that it can
// show what Load says; should it not have, the dialog loads them and shows
// that in the error box.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateComponents();
    void FormCreate();
    void FillTable();
    void FitToTable();
    void btnClearClick();

    TRecords& FRecords;
    QString FCurrentPicture;
    QString FCurrentPictureId;
    QStandardItemModel* FModel; // owned by the dialog

    // The components, owned by the dialog.
    QTableView* grdBestTimes;
    QLabel* lblNoRecords; // over the table while it is empty
    QPushButton* btnClear;
    QPushButton* btnClose;
};
