#pragma once

#include <QAbstractListModel>
#include <QCache>
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QStringList>
#include <vector>

class QFileSystemWatcher;
class QLineEdit;
class QListView;
class QPushButton;
class QTimer;
class TRecords;
class TThumbnailLoader;
struct TThumbnail;

// The pictures of a folder, in the order Page Up and Page Down step through
// them: the same listing as the game's, made for a folder given by its path
// (ending in "/" or not).
QStringList PicturesOfFolder(const QString& folder);

// The pictures that have an unfinished game kept at this grid, by their full
// path. Read from the kept game's file, which stays as it is.
QSet<QString> PicturesWithKeptGame(int columns, int rows);

// The album's items: one picture each, its name and its best time at the
// grid played now, its thumbnail once made (a placeholder until then), and a
// mark on a picture with a game kept. Only thumbnails of pictures shown are
// asked for first and kept in memory, as many as a large screen shows and a
// few screens more; the others are made in the background for the next
// time, and for their digests, by which records know a picture.
class TAlbumModel : public QAbstractListModel {
    Q_OBJECT
public:
    // Thumbnails kept in memory: a screen's worth many times over, a few
    // megabytes.
    static constexpr int ImagesKept = 256;
    enum TRole { KeptRole = Qt::UserRole, ThumbnailMadeRole, FileNameRole };

    TAlbumModel(const TRecords& records, int columns, int rows, QObject* parent = nullptr);
    ~TAlbumModel() override;

    // Shows a folder's pictures, each thumbnail not yet made forgotten.
    void SetPictures(const QString& folder, const QStringList& names);
    // Makes again the thumbnails of pictures changed since they were made.
    void Renew();
    const QString& Folder() const { return FFolder; }
    const QStringList& Names() const { return FNames; }
    // The best time shown for a picture, empty while none is known.
    QString BestTimeText(int row) const;
    // Every thumbnail asked for has arrived.
    bool AllMade() const;
    // The room each item takes: a thumbnail with two lines of text under it.
    void SetItemSize(QSize size) { FItemSize = size; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
    void AllThumbnailsMade();

private:
    struct TItem {
        QString Digest;
        bool DigestKnown = false;
        bool Made = false; // its thumbnail has been made once
        bool Broken = false; // the file is no picture the game can open
        qint64 Size = -1; // of the file it was made from
        qint64 Changed = 0;
    };
    QString PathOf(int row) const { return FFolder + FNames[row]; }
    void Arrived(const QString& fileName, const TThumbnail& thumbnail);
    QImage Shown(int row, const QImage& thumbnail) const;

    const TRecords& FRecords;
    int FColumns;
    int FRows;
    bool FNeedDigests = false; // a record at this grid knows its picture by digest
    QString FFolder;
    QStringList FNames;
    QHash<QString, int> FRowOf; // by full path
    std::vector<TItem> FItems;
    QSet<QString> FKept;
    mutable QCache<int, QImage> FImages; // rows' thumbnails, the least recently shown dropped first
    mutable QSet<int> FAsked; // rows whose thumbnail was asked for to be shown
    QSize FItemSize;
    QImage FPlaceholder;
    QImage FBrokenMark;
    TThumbnailLoader* FLoader = nullptr;
};

// Game > Pictures: the album of a folder's pictures. The one chosen, with a
// double click, Enter or Open, is in FileName once the dialog is accepted.
class TfrmPictures : public QDialog {
    Q_OBJECT
public:
    // folder and pictures: the current folder (ending in "/") and its
    // pictures as the game lists them; current: the picture played now.
    TfrmPictures(const QString& folder, const QStringList& pictures, const QString& current, const TRecords& records,
                 int columns, int rows, QWidget* parent = nullptr);

    // The chosen picture's full path.
    QString FileName() const { return FFileName; }
    // Lists another folder, as the folder button does.
    void ShowFolder(const QString& folder);
    const TAlbumModel& Model() const { return *FModel; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateComponents();
    void ChooseFolder();
    void OpenCurrent();
    // The folder changed: pictures came or went, or one was changed.
    void FolderChanged();
    void Watch();

    TAlbumModel* FModel = nullptr;
    QListView* lvPictures = nullptr;
    QLineEdit* edFolder = nullptr;
    QPushButton* btnFolder = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnClose = nullptr;
    QFileSystemWatcher* FWatcher = nullptr;
    QTimer* FSettle = nullptr; // a burst of changes is looked at once
    bool FActivated = false; // the album has been the active window
    QString FFileName;
};
