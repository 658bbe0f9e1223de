// The picture album on a large folder of photos.
//   album_probe make <folder> <count>   writes count photos of 2000 x 1500
//                                       pixels (every seventh one turned by its
//                                       orientation tag), a few threads at once
//   album_probe open <folder> [digests] opens the album on the folder and
//                                       prints, in ms from the start: the
//                                       window shown, every thumbnail in view
//                                       made, the last thumbnail made, the
//                                       longest the window's thread went
//                                       without looking at its events; then
//                                       the peak memory (VmHWM) in MB;
//                                       "digests": with a record known by its
//                                       picture's digest, so that every
//                                       picture's digest is worked out too
// The thumbnails' cache is wherever XDG_CACHE_HOME says: a second "open" with
// the same one measures the album from its cache. Runs on the platform
// QT_QPA_PLATFORM names.
#include "BenchPictures.h"
#include "PictureFiles.h"

#include "app/PictureAlbum.h"
#include "game/RecordsFile.h"
#include "platform/os/ProgramPaths.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

int Make(const QString& folder, int count)
{
    QDir().mkpath(folder);
    const QImage photo = MakePhoto(2000, 1500);
    std::atomic_int failures = 0;
    QThreadPool pool;
    pool.setMaxThreadCount(6);
    for (int i = 0; i < count; ++i)
        pool.start([&, i] {
            QImage image = photo.copy();
            QPainter painter(&image);
            painter.fillRect(QRect(0, 0, 2000, 300), QColor::fromHsv(i * 37 % 360, 180, 200));
            QFont font;
            font.setPixelSize(260);
            painter.setFont(font);
            painter.drawText(QRect(0, 0, 2000, 300), Qt::AlignCenter, QString::number(i));
            painter.end();
            QString error;
            const QByteArray exif = i % 7 == 3 ? ExifOrientationBlock(6) : QByteArray();
            const QByteArray jpeg = EncodeJpeg(image, 85, error, false, exif);
            const QString name = QStringLiteral("%1/photo-%2.jpg").arg(folder).arg(i, 4, 10, QLatin1Char('0'));
            if (jpeg.isEmpty() || !SaveBytes(jpeg, name, error))
                ++failures;
        });
    pool.waitForDone();
    std::printf("%d photos written, %d failed\n", count, failures.load());
    return failures == 0 ? 0 : 1;
}

long PeakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
    return -1;
}

bool ViewMade(const QListView& view)
{
    const QRect area = view.viewport()->rect();
    const QSize grid = view.gridSize();
    for (int y = grid.height() / 2; y < area.height(); y += grid.height())
        for (int x = grid.width() / 2; x < area.width(); x += grid.width()) {
            const QModelIndex index = view.indexAt(QPoint(x, y));
            if (index.isValid() && !index.data(TAlbumModel::ThumbnailMadeRole).toBool())
                return false;
        }
    return true;
}

int Open(const QString& folder, bool digests)
{
    QElapsedTimer clock;
    clock.start();
    QTemporaryDir home;
    SetProgramFilePathForTesting(home.filePath(QStringLiteral("tessivo2")));
    TRecords records(home.filePath(QStringLiteral("tessivo2-records.json")));
    records.Load();
    if (digests) {
        TCompletedGame game;
        game.Picture = QStringLiteral("elsewhere.jpg");
        game.Columns = game.Rows = 4;
        game.Seconds = game.Moves = 60;
        game.PictureId = QString(64, QLatin1Char('0'));
        records.Add(game);
    }
    TfrmPictures album(folder, PicturesOfFolder(folder), QString(), records, 4, 4);
    album.show();
    if (!QTest::qWaitForWindowExposed(&album))
        return 1;
    const qint64 shown = clock.elapsed();
    const auto* view = album.findChild<QListView*>(QStringLiteral("lvPictures"));
    qint64 inView = -1;
    qint64 lastTick = clock.elapsed();
    qint64 stall = 0;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        stall = std::max(stall, now - lastTick);
        lastTick = now;
        if (inView < 0 && ViewMade(*view))
            inView = clock.elapsed();
        if (inView >= 0 && album.Model().AllMade())
            QCoreApplication::quit();
    });
    poll.start();
    QCoreApplication::exec();
    std::printf("%lld pictures: window %lld ms, in view %lld ms, last %lld ms, longest stall %lld ms, peak %ld MB\n",
                static_cast<long long>(album.Model().rowCount()), static_cast<long long>(shown),
                static_cast<long long>(inView), static_cast<long long>(clock.elapsed()), static_cast<long long>(stall),
                PeakMemoryKb() / 1024);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("make"))
        return Make(arguments[2], arguments[3].toInt());
    if ((arguments.size() == 3 || (arguments.size() == 4 && arguments[3] == QLatin1String("digests")))
        && arguments[1] == QLatin1String("open"))
        return Open(arguments[2], arguments.size() == 4);
    std::fprintf(stderr, "usage: album_probe make <folder> <count> | open <folder> [digests]\n");
    return 2;
}
