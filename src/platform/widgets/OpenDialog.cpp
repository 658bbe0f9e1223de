#include "platform/widgets/OpenDialog.h"

#include "platform/desktop/Screen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>

namespace {

// The preview's side, as large as the thumbnails it shows.
constexpr int PreviewSide = 160;

// The width each column of the file list needs for its header and for the
// longest text it usually holds: a size, a kind of file, a date.
int ColumnNeed(const QTreeView& list, int column, const QStringList& kinds)
{
    const QFontMetrics metrics = list.fontMetrics();
    const int padding = 2 * metrics.averageCharWidth() + 2 * list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    int text = 0;
    // The list writes sizes and dates as the system's language does, and
    // the game may speak another.
    for (const QLocale& locale : {QLocale(), QLocale::system()}) {
        QStringList samples;
        switch (column) {
        case 1: samples << locale.formattedDataSize(999'900'000) << locale.formattedDataSize(999'900); break;
        case 2: samples = kinds; break;
        case 3:
            samples << locale.toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58, 59)), QLocale::ShortFormat);
            break;
        default: samples << QString(30, QLatin1Char('x')); break;
        }
        for (const QString& sample : samples)
            text = std::max(text, metrics.horizontalAdvance(sample));
    }
    return std::max(text + padding, list.header()->sectionSizeHint(column));
}

// The kinds of file the list names for the files the filters let through,
// and for folders.
QStringList KindsOfFiles(const QFileDialog& dialog)
{
    const QMimeDatabase types;
    // A folder's kind is Qt's own text, in Qt's own translation; built here
    // so that it is not taken for one of the game's texts to translate.
    const QByteArray folder = QByteArrayLiteral("Folder");
    QStringList kinds{types.mimeTypeForName(QStringLiteral("inode/directory")).comment(),
                      QCoreApplication::translate("QAbstractFileIconProvider", folder.constData())};
    for (const QString& filter : dialog.nameFilters()) {
        const QString patterns = filter.mid(filter.lastIndexOf(QLatin1Char('(')) + 1).chopped(1);
        for (const QString& pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (pattern.startsWith(QLatin1String("*.")))
                kinds << types.mimeTypeForFile(QLatin1Char('a') + pattern.mid(1), QMimeDatabase::MatchExtension)
                             .comment();
    }
    return kinds;
}

// Widens the dialog until its file list shows every column whole, as far as
// the screen's room allows: the list beside the folders' side bar, in the
// dialog's splitter.
void FitColumns(QFileDialog& dialog)
{
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!list || !splitter || splitter->count() != 2 || !dialog.layout())
        return;
    QHeaderView* header = list->header();
    const QStringList kinds = KindsOfFiles(dialog);
    int needed = 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int column = 0; column < header->count(); ++column) {
        const int need = ColumnNeed(*list, column, kinds);
        header->resizeSection(column, need);
        needed += need;
    }
    // What is not the splitter (margins, the preview) keeps its width.
    QSize size = dialog.sizeHint().expandedTo(QSize(0, 28 * list->fontMetrics().lineSpacing()));
    dialog.resize(size);
    dialog.layout()->activate();
    const int sideBar = splitter->widget(0)->sizeHint().width();
    const int listArea = needed + 2 * list->parentWidget()->contentsMargins().left();
    size.setWidth(
        std::max(size.width(), dialog.width() - splitter->width() + sideBar + splitter->handleWidth() + listArea));
    const QSize screen = PrimaryScreenSize();
    if (!screen.isEmpty())
        size = size.boundedTo(screen * 9 / 10);
    dialog.resize(size);
    splitter->setSizes({sideBar, std::max(listArea, size.width() - sideBar)});
}

// A label beside the file list with a thumbnail of the file chosen.
void AddPreview(QFileDialog& dialog, const TThumbnailLoader::TMaker& maker)
{
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid || !maker)
        return;
    auto* preview = new QLabel(&dialog);
    preview->setObjectName(QStringLiteral("lblPreview"));
    preview->setAlignment(Qt::AlignCenter);
    preview->setFixedSize(PreviewSide + 8, PreviewSide + 8);
    preview->setFrameShape(QFrame::StyledPanel);
    grid->addWidget(preview, 1, grid->columnCount(), 1, 1, Qt::AlignTop);
    auto* loader = new TThumbnailLoader(maker, preview);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview, loader](const QString& path) {
        preview->setProperty("file", path);
        preview->clear();
        loader->CancelAll();
        if (QFileInfo(path).isFile())
            loader->Request(path);
    });
    QObject::connect(loader, &TThumbnailLoader::Ready, preview,
                     [preview](const QString& path, const TThumbnail& thumbnail) {
                         if (path == preview->property("file").toString())
                             preview->setPixmap(QPixmap::fromImage(thumbnail.Image));
                     });
}

TOpenDialog::THook& Hook()
{
    static TOpenDialog::THook hook;
    return hook;
}

} // namespace

TOpenDialog::TOpenDialog(QWidget* owner) : FOwner(owner) {}

TOpenDialog::~TOpenDialog() = default;

void TOpenDialog::SetFilter(const QString& filter)
{
    FFilter = filter;
}

QStringList TOpenDialog::NameFilters() const
{
    QStringList filters;
    const QStringList parts = FFilter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
        filters << parts[i] + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

bool TOpenDialog::Execute()
{
    QString chosen;
    if (Hook()) {
        chosen = Hook()(*this);
    } else {
        const std::unique_ptr<QFileDialog> dialog = NewFileDialog();
        if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            chosen = dialog->selectedFiles().constFirst();
    }
    if (chosen.isEmpty())
        return false;
    FFileName = QFileInfo(chosen).absoluteFilePath();
    return true;
}

std::unique_ptr<QFileDialog> TOpenDialog::NewFileDialog()
{
    auto dialog = std::make_unique<QFileDialog>(FOwner);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog matches the patterns in any letter case, as players
    // with ".JPG" files expect; not every desktop's native dialog does.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilters(NameFilters());
    dialog->setDirectory(FInitialDir.isEmpty() ? QDir::currentPath() : FInitialDir);
    AddPreview(*dialog, FPreviewMaker);
    FitColumns(*dialog);
    if (!FFileName.isEmpty())
        dialog->selectFile(QFileInfo(FFileName).fileName());
    return dialog;
}

void TOpenDialog::SetHookForTesting(THook hook)
{
    Hook() = std::move(hook);
}
