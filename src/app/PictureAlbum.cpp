// The album of a folder's pictures, and what the player's games left on them.
#include "app/PictureAlbum.h"

#include "app/PictureBrowser.h"
#include "game/PlayTime.h"
#include "game/RecordsFile.h"
#include "game/SavedGame.h"
#include "settings/SettingsLocation.h"

#include "platform/desktop/Screen.h"
#include "platform/formats/Thumbnails.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/FormLayout.h"
#include "platform/widgets/ThumbnailLoader.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Items the album shows before it scrolls, where the screen has room.
constexpr int ColumnsShown = 6;
constexpr int RowsShown = 3;

// A copy or an edit changes a file many times in a row; the album looks once
// they have settled.
constexpr int ChangesSettle = 250; // ms

// A folder as the album shows it: absolute, ending in "/"; no folder at all
// is the working folder, as the game lists it then.
QString WithSlash(const QString& folder)
{
    const QString path = QDir(folder.isEmpty() ? QDir::currentPath() : folder).absolutePath();
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// A grey card of a landscape photo's shape, where a thumbnail will come.
QImage PlaceholderImage(bool broken)
{
    QImage image(ThumbnailSide, ThumbnailSide * 3 / 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(128, 128, 128, 60));
    QPainter painter(&image);
    painter.setPen(QColor(128, 128, 128, 160));
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    if (broken) {
        // A file that is no picture the game can open.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(192, 48, 48), 4));
        const QPoint centre = image.rect().center();
        painter.drawLine(centre + QPoint(-16, -16), centre + QPoint(16, 16));
        painter.drawLine(centre + QPoint(-16, 16), centre + QPoint(16, -16));
    }
    return image;
}

} // namespace

QStringList PicturesOfFolder(const QString& folder)
{
    // The browser of a game that has nothing open in that folder yet.
    TPictureBrowser browser;
    browser.Start(WithSlash(folder));
    return browser.List();
}

QSet<QString> PicturesWithKeptGame(int columns, int rows)
{
    QSet<QString> pictures;
    QFile file(SavedGameFileName());
    if (!file.open(QIODevice::ReadOnly))
        return pictures;
    const TSavedGamesRead read = ReadSavedGamesJson(file.readAll());
    if (read.Status != TSavedGameRead::TStatus::Read)
        return pictures;
    for (const TSavedGame& game : read.Games)
        if (game.Columns == columns && game.Rows == rows)
            pictures.insert(game.Picture);
    return pictures;
}

TAlbumModel::TAlbumModel(const TRecords& records, int columns, int rows, QObject* parent)
    : QAbstractListModel(parent)
    , FRecords(records)
    , FColumns(columns)
    , FRows(rows)
    , FImages(ImagesKept)
    , FPlaceholder(PlaceholderImage(false))
    , FBrokenMark(PlaceholderImage(true))
{
    FNeedDigests = std::any_of(records.Items().begin(), records.Items().end(), [&](const TRecord& record) {
        return record.Columns == columns && record.Rows == rows && !record.PictureId.isEmpty();
    });
    FKept = PicturesWithKeptGame(columns, rows);
    FLoader = new TThumbnailLoader(MakeThumbnail, this);
    connect(FLoader, &TThumbnailLoader::Ready, this, &TAlbumModel::Arrived);
    connect(FLoader, &TThumbnailLoader::AllDone, this, &TAlbumModel::AllThumbnailsMade);
}

TAlbumModel::~TAlbumModel() = default;

void TAlbumModel::SetPictures(const QString& folder, const QStringList& names)
{
    beginResetModel();
    FLoader->CancelAll();
    FFolder = WithSlash(folder);
    FNames = names;
    FItems.assign(size_t(names.size()), TItem{});
    FRowOf.clear();
    QStringList paths;
    for (int row = 0; row < names.size(); ++row) {
        FRowOf.insert(PathOf(row), row);
        paths << PathOf(row);
    }
    FImages.clear();
    FAsked.clear();
    endResetModel();
    // Every picture is made once in the background: the next opening finds
    // it in the cache, and a record known by its digest finds its picture.
    FLoader->Prefetch(paths, FNeedDigests);
}

void TAlbumModel::Renew()
{
    for (int row = 0; row < rowCount(); ++row) {
        TItem& item = FItems[size_t(row)];
        if (!item.Made)
            continue;
        const QFileInfo info(PathOf(row));
        if (info.size() == item.Size && info.lastModified().toMSecsSinceEpoch() == item.Changed)
            continue;
        // Shown, it is asked for again at once; else it is made for later.
        item = TItem{};
        FImages.remove(row);
        FAsked.remove(row);
        FLoader->Prefetch({PathOf(row)}, FNeedDigests);
        emit dataChanged(index(row), index(row));
    }
}

bool TAlbumModel::AllMade() const
{
    return FLoader->Idle();
}

int TAlbumModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(FNames.size());
}

QString TAlbumModel::BestTimeText(int row) const
{
    const TItem& item = FItems[size_t(row)];
    if (FNeedDigests && !item.DigestKnown)
        return QString();
    const TRecord* record = FRecords.Find(FNeedDigests ? item.Digest : QString(), FNames[row], FColumns, FRows);
    if (!record || !record->HasBest)
        return QString();
    //: Under a picture of the album: its best time at the grid played now (minutes:seconds).
    return TfrmPictures::tr("Best %1").arg(PlayTimeText(record->BestTime));
}

QImage TAlbumModel::Shown(int row, const QImage& thumbnail) const
{
    if (!FKept.contains(PathOf(row)))
        return thumbnail;
    // A game kept: a corner folded over, as on a page to come back to.
    QImage marked = thumbnail.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&marked);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = std::max(12, std::min(marked.width(), marked.height()) / 4);
    const QPointF corner(marked.width(), 0);
    const QPolygonF fold{corner, corner - QPointF(side, 0), corner + QPointF(0, side)};
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(QColor(230, 140, 20));
    painter.drawPolygon(fold);
    return marked;
}

QVariant TAlbumModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const int row = index.row();
    const TItem& item = FItems[size_t(row)];
    switch (role) {
    case Qt::DisplayRole: {
        const QString best = BestTimeText(row);
        return best.isEmpty() ? FNames[row] : FNames[row] + QLatin1Char('\n') + best;
    }
    case Qt::DecorationRole: {
        if (item.Broken)
            return FBrokenMark;
        if (const QImage* image = FImages.object(row))
            return Shown(row, *image);
        FAsked.insert(row);
        FLoader->Request(PathOf(row), FNeedDigests);
        return Shown(row, FPlaceholder);
    }
    case Qt::AccessibleTextRole: {
        // Read out as it is seen: the name, the best time, the mark.
        const QString best = BestTimeText(row);
        const QString name = best.isEmpty() ? FNames[row] : FNames[row] + QStringLiteral(", ") + best;
        return FKept.contains(PathOf(row)) ? TfrmPictures::tr("%1 (a game is kept)").arg(name) : name;
    }
    case Qt::ToolTipRole:
        if (FKept.contains(PathOf(row)))
            //: The tip of a picture in the album: its name, and that an unfinished game is kept on it.
            return TfrmPictures::tr("%1 (a game is kept)").arg(FNames[row]);
        return FNames[row];
    case Qt::SizeHintRole:
        // The whole cell: the view would make it only as wide as the first
        // name, and squeeze every thumbnail to that.
        return FItemSize.isValid() ? QVariant(FItemSize) : QVariant();
    case KeptRole: return FKept.contains(PathOf(row));
    case ThumbnailMadeRole: return item.Made;
    case FileNameRole: return PathOf(row);
    default: return QVariant();
    }
}

void TAlbumModel::Arrived(const QString& fileName, const TThumbnail& thumbnail)
{
    const auto found = FRowOf.constFind(fileName);
    if (found == FRowOf.constEnd())
        return;
    const int row = *found;
    TItem& item = FItems[size_t(row)];
    const QString bestBefore = BestTimeText(row);
    item.Made = true;
    item.Broken = thumbnail.Image.isNull();
    item.Size = thumbnail.Size;
    item.Changed = thumbnail.Changed;
    if (FNeedDigests && !item.DigestKnown) {
        item.Digest = thumbnail.Digest;
        item.DigestKnown = true;
    }
    // Only what was asked for to be shown is kept in memory; the rest is
    // in the cache on disk for when it is.
    const bool asked = FAsked.remove(row);
    if (asked && !item.Broken)
        FImages.insert(row, new QImage(thumbnail.Image));
    if (asked || item.Broken || BestTimeText(row) != bestBefore)
        emit dataChanged(index(row), index(row));
}

TfrmPictures::TfrmPictures(const QString& folder, const QStringList& pictures, const QString& current,
                           const TRecords& records, int columns, int rows, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
{
    FModel = new TAlbumModel(records, columns, rows, this);
    CreateComponents();
    FModel->SetPictures(folder, pictures);
    edFolder->setText(FModel->Folder());
    Watch();
    const qsizetype at = pictures.indexOf(current);
    lvPictures->setCurrentIndex(FModel->index(at < 0 ? 0 : int(at)));
    lvPictures->scrollTo(lvPictures->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void TfrmPictures::CreateComponents()
{
    //: The album's title: the pictures of a folder, as thumbnails.
    setWindowTitle(tr("Pictures"));
    edFolder = NewComponent<QLineEdit>(this, "edFolder");
    edFolder->setReadOnly(true);
    //: Chooses another folder of pictures for the album.
    btnFolder = NewComponent<QPushButton>(this, "btnFolder", tr("&Folder..."));
    lvPictures = NewComponent<QListView>(this, "lvPictures");
    //: Opens the picture chosen in the album, as Open picture does.
    btnOpen = NewComponent<QPushButton>(this, "btnOpen", tr("&Open"));
    btnClose = NewComponent<QPushButton>(this, "btnClose", tr("Close"));

    lvPictures->setViewMode(QListView::IconMode);
    lvPictures->setMovement(QListView::Static);
    lvPictures->setResizeMode(QListView::Adjust);
    lvPictures->setUniformItemSizes(true);
    lvPictures->setSelectionMode(QAbstractItemView::SingleSelection);
    lvPictures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvPictures->setIconSize(QSize(ThumbnailSide, ThumbnailSide));
    // A long name is cut in its middle, where names of photos differ least.
    lvPictures->setWordWrap(false);
    lvPictures->setTextElideMode(Qt::ElideMiddle);
    // Room for a thumbnail, a name and a best time under it.
    const int line = lvPictures->fontMetrics().lineSpacing();
    const QSize cell(ThumbnailSide + 3 * line, ThumbnailSide + 2 * line + 16);
    lvPictures->setGridSize(cell);
    FModel->SetItemSize(cell);
    lvPictures->setSpacing(0);
    lvPictures->setModel(FModel);

    const int frame = 2 * lvPictures->frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lvPictures);
    QSize shown(ColumnsShown * cell.width() + frame + scrollBar, RowsShown * cell.height() + frame);
    const QSize screen = PrimaryScreenSize();
    if (!screen.isEmpty())
        shown = shown.boundedTo(QSize(screen.width() * 8 / 10, screen.height() * 6 / 10));
    lvPictures->setMinimumSize(std::min(shown.width(), 2 * cell.width() + frame + scrollBar),
                               std::min(shown.height(), cell.height() + frame));

    btnOpen->setDefault(true);
    connect(lvPictures, &QListView::activated, this, [this] { OpenCurrent(); });
    connect(btnOpen, &QPushButton::clicked, this, [this] { OpenCurrent(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFolder, &QPushButton::clicked, this, [this] { Guarded([this] { ChooseFolder(); }); });

    FWatcher = new QFileSystemWatcher(this);
    FSettle = new QTimer(this);
    FSettle->setSingleShot(true);
    FSettle->setInterval(ChangesSettle);
    connect(FWatcher, &QFileSystemWatcher::directoryChanged, FSettle, qOverload<>(&QTimer::start));
    connect(FSettle, &QTimer::timeout, this, [this] { Guarded([this] { FolderChanged(); }); });

    auto* top = new QHBoxLayout;
    top->addWidget(edFolder, 1);
    top->addWidget(btnFolder);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOpen);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lvPictures, 1);
    layout->addLayout(buttons);
    resize(sizeHint().expandedTo(shown
                                 + QSize(layout->contentsMargins().left() + layout->contentsMargins().right(),
                                         sizeHint().height() - lvPictures->minimumHeight())));
}

void TfrmPictures::Watch()
{
    if (!FWatcher->directories().isEmpty())
        FWatcher->removePaths(FWatcher->directories());
    if (QFileInfo(FModel->Folder()).isDir())
        FWatcher->addPath(FModel->Folder());
}

void TfrmPictures::ShowFolder(const QString& folder)
{
    FModel->SetPictures(folder, PicturesOfFolder(folder));
    edFolder->setText(FModel->Folder());
    lvPictures->setCurrentIndex(FModel->index(0));
    Watch();
}

void TfrmPictures::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The folder is watched for pictures that come and go (and for those an
    // editor saves by renaming a new file over them); one changed in place
    // is looked for when the player comes back from the program that
    // changed it.
    // The first activation is the album's opening: nothing to look for yet.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !FSettle)
        return;
    if (FActivated)
        FSettle->start();
    FActivated = true;
}

void TfrmPictures::FolderChanged()
{
    const QStringList names = PicturesOfFolder(FModel->Folder());
    if (names == FModel->Names()) {
        FModel->Renew();
        return;
    }
    // Listed again, the picture chosen stays chosen while it is there.
    const QString current = lvPictures->currentIndex().data(TAlbumModel::FileNameRole).toString();
    FModel->SetPictures(FModel->Folder(), names);
    const qsizetype at = names.indexOf(current.mid(FModel->Folder().size()));
    lvPictures->setCurrentIndex(FModel->index(at < 0 ? 0 : int(at)));
}

void TfrmPictures::ChooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Choose a folder of pictures"), FModel->Folder(),
                                                             QFileDialog::ShowDirsOnly
                                                                 | QFileDialog::DontUseNativeDialog);
    if (!folder.isEmpty())
        ShowFolder(folder);
}

void TfrmPictures::OpenCurrent()
{
    const QModelIndex current = lvPictures->currentIndex();
    if (!current.isValid())
        return;
    FFileName = FModel->data(current, TAlbumModel::FileNameRole).toString();
    accept();
}
