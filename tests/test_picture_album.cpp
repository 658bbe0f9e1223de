// The picture album and its thumbnails: made upright, small and in the
// background, kept in the cache until the picture changes; the album's best
// times and kept-game marks, and a picture opened from it as Open opens one;
// the open dialog's columns and preview.
#include "MainWindowFixture.h"
#include "PictureFiles.h"
#include "TestSupport.h"
#include "app/PictureAlbum.h"
#include "app/Puzzle.h"
#include "game/RecordsFile.h"
#include "game/SavedGame.h"
#include "platform/desktop/Screen.h"
#include "platform/formats/PictureLoader.h"
#include "platform/formats/Thumbnails.h"
#include "platform/os/FileDigest.h"
#include "platform/os/ProgramPaths.h"
#include "platform/widgets/Bitmap.h"
#include "platform/widgets/OpenDialog.h"
#include "platform/widgets/ThumbnailLoader.h"
#include "settings/Settings.h"
#include "settings/SettingsLocation.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMutex>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Four quarters of four colours, so that a turned or mirrored picture shows.
QImage Quarters(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, Qt::red);
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, Qt::green);
    painter.fillRect(0, height / 2, width / 2, height - height / 2, Qt::blue);
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, Qt::white);
    return image;
}

bool WriteJpegWithOrientation(const QString& path, const QImage& image, int orientation)
{
    QString error;
    const QByteArray jpeg = EncodeJpeg(image, 95, error, false, ExifOrientationBlock(orientation));
    return !jpeg.isEmpty() && SaveBytes(jpeg, path, error);
}

// Whether two colours are alike, within what JPEG and scaling change.
bool Alike(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) < 48 && qAbs(qGreen(a) - qGreen(b)) < 48 && qAbs(qBlue(a) - qBlue(b)) < 48;
}

// The colours of a picture at the middles of its four quarters.
QList<QRgb> QuarterColours(const QImage& image)
{
    QList<QRgb> colours;
    for (const QPointF at : {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)})
        colours << image.pixel(int(at.x() * image.width()), int(at.y() * image.height()));
    return colours;
}

// A folder of pictures and a cache folder of its own, for each test.
class TScratch {
public:
    TScratch()
    {
        SetThumbnailCacheFolderForTesting(FFolder.filePath(QStringLiteral("cache")));
        SetProgramFilePathForTesting(FFolder.filePath(QStringLiteral("tessivo2")));
        QDir().mkpath(Pictures());
    }
    ~TScratch()
    {
        SetThumbnailCacheFolderForTesting(QString());
        SetProgramFilePathForTesting(QString());
    }
    TScratch(const TScratch&) = delete;
    TScratch& operator=(const TScratch&) = delete;

    QString Pictures() const { return FFolder.filePath(QStringLiteral("pictures")) + QLatin1Char('/'); }
    QString File(const QString& name) const { return FFolder.filePath(name); }
    QString AddBmp(const QString& name, const QImage& image) const
    {
        const QString path = Pictures() + name;
        return WriteBmp24(path, image) ? path : QString();
    }

private:
    QTemporaryDir FFolder;
};

TCompletedGame GameOn(const QString& picture, int side, qint32 seconds, const QString& pictureId = QString())
{
    TCompletedGame game;
    game.Picture = picture;
    game.Columns = game.Rows = side;
    game.Seconds = seconds;
    game.Moves = 50;
    game.PictureId = pictureId;
    game.When = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
    return game;
}

void KeepGameOn(const QString& picture, int side)
{
    TSavedGame game;
    game.Picture = picture;
    game.PictureId = FileDigest(picture);
    game.Columns = game.Rows = side;
    TBoard board(side, side);
    game.State.Dealt = board;
    board.Slide(sdDown);
    game.State.Board = board;
    game.State.Done = {0x80 | 1};
    QVERIFY(WriteWholeFile(SavedGameFileName(), SavedGameJson(game)));
}

void WaitForThumbnails(const TAlbumModel& model)
{
    if (model.AllMade())
        return;
    QSignalSpy made(&model, &TAlbumModel::AllThumbnailsMade);
    QVERIFY(made.wait(10000));
}

} // namespace

class TestPictureAlbum : public QObject {
    Q_OBJECT

private slots:
    // The thumbnail shows the picture as the game shows it: upright, as the
    // camera's tag says, whichever of the eight ways it was stored.
    void thumbnailUpright_data()
    {
        QTest::addColumn<int>("orientation");
        for (int orientation = 1; orientation <= 8; ++orientation)
            QTest::addRow("JPEG, orientation %d", orientation) << orientation;
        QTest::newRow("BMP") << 0;
    }
    void thumbnailUpright()
    {
        QFETCH(int, orientation);
        const TScratch scratch;
        const QImage stored = Quarters(640, 480);
        const QString path = orientation == 0 ? scratch.AddBmp(QStringLiteral("a.bmp"), stored)
                                              : scratch.Pictures() + QStringLiteral("a.jpg");
        if (orientation != 0)
            QVERIFY(WriteJpegWithOrientation(path, stored, orientation));
        TBitmap game;
        LoadPictureFile(path, game);
        const QImage thumbnail = DecodeThumbnail(path);
        QCOMPARE(thumbnail.size(), game.Image().size().scaled(160, 160, Qt::KeepAspectRatio));
        const QList<QRgb> expected = QuarterColours(game.Image());
        const QList<QRgb> shown = QuarterColours(thumbnail);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(Alike(shown[i], expected[i]),
                     qPrintable(
                         QStringLiteral("quarter %1: %2, not %3").arg(i).arg(shown[i], 8, 16).arg(expected[i], 8, 16)));
    }

    // No side beyond 160 pixels, the aspect kept, a small picture never grown.
    void thumbnailSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("thumbnail");
        QTest::newRow("photo") << QSize(2000, 1500) << QSize(160, 120);
        QTest::newRow("tall") << QSize(300, 1200) << QSize(40, 160);
        QTest::newRow("small") << QSize(100, 50) << QSize(100, 50);
        QTest::newRow("a line") << QSize(2000, 1) << QSize(160, 1);
    }
    void thumbnailSize()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, thumbnail);
        const TScratch scratch;
        const QString jpeg = scratch.Pictures() + QStringLiteral("a.jpg");
        QVERIFY(WriteJpeg(jpeg, Quarters(picture.width(), picture.height())));
        const QString bmp = scratch.AddBmp(QStringLiteral("a.bmp"), Quarters(picture.width(), picture.height()));
        QCOMPARE(DecodeThumbnail(jpeg).size(), thumbnail);
        QCOMPARE(DecodeThumbnail(bmp).size(), thumbnail);
    }

    // A file the game cannot open as a picture has no thumbnail, and no
    // cache file.
    void noThumbnailOfWhatIsNoPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("text named .jpg") << "a.jpg" << QByteArray("not a picture at all");
        QTest::newRow("text named .bmp") << "a.bmp" << QByteArray("BM not a bitmap");
        QTest::newRow("empty") << "a.jpeg" << QByteArray();
        QTest::newRow("unknown extension") << "a.png" << QByteArray("\x89PNG\r\n");
        QTest::newRow("missing") << "gone.jpg" << QByteArray("-");
    }
    void noThumbnailOfWhatIsNoPicture()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        const TScratch scratch;
        const QString path = scratch.Pictures() + name;
        if (contents != "-")
            QVERIFY(WriteWholeFile(path, contents));
        QVERIFY(MakeThumbnail(path, false).Image.isNull());
        QVERIFY(!QFileInfo::exists(ThumbnailCacheFile(path)));
    }

    // The cache answers for a picture as long as its size and time of change
    // are those it was made from; a changed picture is made again.
    void cacheFollowsThePicture()
    {
        const TScratch scratch;
        const QString path = scratch.AddBmp(QStringLiteral("a.bmp"), Quarters(320, 240));
        const QDateTime changed = QFileInfo(path).lastModified();
        QCOMPARE(QuarterColours(MakeThumbnail(path, false).Image)[0], qRgb(255, 0, 0));
        QVERIFY(QFileInfo(ThumbnailCacheFile(path)).size() > 0);
        // For the player's eyes only, as the pictures may be.
        const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        QCOMPARE(QFileInfo(ThumbnailCacheFile(path)).permissions()
                     & ~(ownerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::Permissions());
        QCOMPARE(QFileInfo(ThumbnailCacheFolder()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
        QVERIFY(Alike(QuarterColours(MakeThumbnail(path, false).Image)[0], qRgb(255, 0, 0)));

        // Other pixels, same size and time: the cache's thumbnail, which
        // shows it was not decoded again.
        QImage other = Quarters(320, 240);
        other.fill(Qt::black);
        QVERIFY(WriteBmp24(path, other));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(changed, QFileDevice::FileModificationTime));
        }
        QVERIFY(Alike(QuarterColours(MakeThumbnail(path, false).Image)[0], qRgb(255, 0, 0)));

        // Changed later: made again, and kept.
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(changed.addSecs(60), QFileDevice::FileModificationTime));
        }
        QCOMPARE(QuarterColours(MakeThumbnail(path, false).Image)[0], qRgb(0, 0, 0));
        QVERIFY(Alike(QuarterColours(MakeThumbnail(path, false).Image)[0], qRgb(0, 0, 0)));
    }

    // A cache file that cannot be read is no thumbnail: the picture is made
    // again and the file replaced by a good one.
    void damagedCacheIsReplaced_data()
    {
        QTest::addColumn<int>("keep"); // bytes of the good file kept; -1: other bytes, -2: all but the last
        QTest::newRow("empty") << 0;
        QTest::newRow("cut in the header") << 10;
        QTest::newRow("cut in the picture") << 200;
        QTest::newRow("one byte short") << -2;
        QTest::newRow("other bytes") << -1;
    }
    void damagedCacheIsReplaced()
    {
        QFETCH(int, keep);
        const TScratch scratch;
        const QString path = scratch.AddBmp(QStringLiteral("a.bmp"), Quarters(320, 240));
        const QImage made = MakeThumbnail(path, false).Image;
        const QString cacheFile = ThumbnailCacheFile(path);
        const QByteArray good = ReadWholeFile(cacheFile);
        QVERIFY(good.size() > 300);
        const QByteArray damaged = keep == -1 ? QByteArray(good.size(), 'x')
                                              : good.left(keep == -2 ? good.size() - 1 : keep);
        QVERIFY(WriteWholeFile(cacheFile, damaged));
        QCOMPARE(MakeThumbnail(path, false).Image, made);
        QCOMPARE(ReadWholeFile(cacheFile), good);
    }

    // The digest comes with the thumbnail when asked for, from the cache too.
    void digestWithTheThumbnail()
    {
        const TScratch scratch;
        const QString path = scratch.AddBmp(QStringLiteral("a.bmp"), Quarters(64, 48));
        QCOMPARE(MakeThumbnail(path, false).Digest, QString());
        const QString digest = FileDigest(path);
        QCOMPARE(digest.size(), 64);
        QCOMPARE(MakeThumbnail(path, true).Digest, digest);
        QCOMPARE(MakeThumbnail(path, true).Digest, digest);
        QCOMPARE(MakeThumbnail(path, false).Digest, QString());
    }

    // What the player looks at comes before what is made for later, and
    // everything arrives in the loader's own thread.
    void loaderMakesTheAskedFirst()
    {
        QMutex lock;
        QStringList made;
        std::atomic_bool elsewhere = true;
        QThread* main = QThread::currentThread();
        TThumbnailLoader loader([&](const QString& fileName, bool) {
            if (QThread::currentThread() == main)
                elsewhere = false;
            {
                const QMutexLocker locker(&lock);
                made << fileName;
            }
            QThread::msleep(3);
            return TThumbnail{};
        });
        QStringList arrived;
        connect(&loader, &TThumbnailLoader::Ready, this, [&](const QString& fileName) {
            QCOMPARE(QThread::currentThread(), main);
            arrived << fileName;
        });
        QStringList later;
        for (int i = 0; i < 60; ++i)
            later << QString::number(i);
        loader.Prefetch(later);
        loader.Request(QStringLiteral("59"));
        loader.Request(QStringLiteral("now"));
        loader.Request(QStringLiteral("now")); // once only
        QSignalSpy done(&loader, &TThumbnailLoader::AllDone);
        QVERIFY(done.wait(10000));
        QVERIFY(elsewhere);
        QCOMPARE(arrived.size(), 61);
        QCOMPARE(made.size(), 61);
        // Only those already under way start before (at most four at once,
        // and a thread may start its picture a moment after another's).
        QVERIFY2(made.indexOf(QStringLiteral("now")) <= 5, qPrintable(made.join(QLatin1Char(' '))));
        QVERIFY2(made.indexOf(QStringLiteral("59")) <= 6, qPrintable(made.join(QLatin1Char(' '))));
        QVERIFY2(made.indexOf(QStringLiteral("58")) > 10, qPrintable(made.join(QLatin1Char(' '))));
    }

    // Closing the album while thumbnails are on their way stops the others,
    // and nothing arrives afterwards.
    void loaderStopsWhenDestroyed()
    {
        std::atomic_int made = 0;
        int arrived = 0;
        QObject receiver;
        {
            auto loader = std::make_unique<TThumbnailLoader>([&](const QString&, bool) {
                QThread::msleep(20);
                ++made;
                return TThumbnail{};
            });
            connect(loader.get(), &TThumbnailLoader::Ready, &receiver, [&] { ++arrived; });
            QStringList files;
            for (int i = 0; i < 200; ++i)
                files << QString::number(i);
            loader->Prefetch(files);
            QTRY_VERIFY(arrived > 0);
        }
        const int atEnd = arrived;
        QTest::qWait(100);
        QCOMPARE(arrived, atEnd);
        QVERIFY(made < 50);
    }

    // The album lists a folder as Page Up and Page Down step through it: its
    // pictures of every letter case, in the user's order, nothing else.
    void albumListsAsTheGameSteps()
    {
        const TScratch scratch;
        for (const char* name : {"b.JPG", "A.bmp", "c.jpeg", "d.png", "e.jpe", "notes.txt"})
            QVERIFY(WriteWholeFile(scratch.Pictures() + QLatin1String(name), "x"));
        const QStringList expected{"A.bmp", "b.JPG", "c.jpeg", "e.jpe"};
        QCOMPARE(PicturesOfFolder(scratch.Pictures()), expected);
        QCOMPARE(PicturesOfFolder(scratch.Pictures().chopped(1)), expected);
        // No folder is the working folder, as for the game.
        const QString before = QDir::currentPath();
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        QVERIFY(QDir::setCurrent(scratch.Pictures()));
        QCOMPARE(PicturesOfFolder(QString()), expected);
        TRecords records(scratch.File(QStringLiteral("records.json")));
        TfrmPictures album(QString(), expected, QString(), records, 4, 4);
        QCOMPARE(album.Model().Folder(), QDir(scratch.Pictures()).absolutePath() + QLatin1Char('/'));
        QCOMPARE(album.Model().index(1).data(TAlbumModel::FileNameRole).toString(), scratch.Pictures() + "b.JPG");
    }

    // Each picture's best time at the grid played now: a record by its
    // digest (a picture renamed since) or, from before digests, by its name;
    // and the mark of a game kept at that grid.
    void albumShowsBestTimesAndKeptGames()
    {
        const TScratch scratch;
        const QString a = scratch.AddBmp(QStringLiteral("a.bmp"), Quarters(64, 48));
        const QString renamed = scratch.AddBmp(QStringLiteral("renamed.bmp"), Quarters(80, 48));
        const QString kept = scratch.AddBmp(QStringLiteral("kept.bmp"), Quarters(96, 48));
        const QString other = scratch.AddBmp(QStringLiteral("other.bmp"), Quarters(48, 48));
        TRecords records(scratch.File(QStringLiteral("records.json")));
        QCOMPARE(records.Load(), QString());
        records.Add(GameOn(QStringLiteral("a.bmp"), 4, 75));
        records.Add(GameOn(QStringLiteral("first name.bmp"), 4, 3725, FileDigest(renamed)));
        records.Add(GameOn(QStringLiteral("other.bmp"), 3, 10));
        records.Add(GameOn(QStringLiteral("other.bmp"), 4, 99, QString(64, QLatin1Char('0'))));
        KeepGameOn(kept, 4);

        TfrmPictures album(scratch.Pictures(), PicturesOfFolder(scratch.Pictures()), QStringLiteral("kept.bmp"),
                           records, 4, 4);
        const TAlbumModel& model = album.Model();
        WaitForThumbnails(model);
        QCOMPARE(model.Names(), QStringList({"a.bmp", "kept.bmp", "other.bmp", "renamed.bmp"}));
        QCOMPARE(model.BestTimeText(0), QStringLiteral("Best 01:15"));
        QCOMPARE(model.BestTimeText(1), QString());
        QCOMPARE(model.BestTimeText(2), QString()); // its records are another grid's and another picture's
        QCOMPARE(model.BestTimeText(3), QStringLiteral("Best 62:05"));
        QCOMPARE(model.index(3).data().toString(), QStringLiteral("renamed.bmp\nBest 62:05"));
        for (int row = 0; row < 4; ++row)
            QCOMPARE(model.index(row).data(TAlbumModel::KeptRole).toBool(), row == 1);
        QCOMPARE(model.index(1).data(Qt::AccessibleTextRole).toString(), QStringLiteral("kept.bmp (a game is kept)"));
        QCOMPARE(model.index(3).data(Qt::AccessibleTextRole).toString(), QStringLiteral("renamed.bmp, Best 62:05"));

        // At another grid: that grid's records, no game kept.
        TfrmPictures small(scratch.Pictures(), PicturesOfFolder(scratch.Pictures()), QString(), records, 3, 3);
        WaitForThumbnails(small.Model());
        QCOMPARE(small.Model().BestTimeText(2), QStringLiteral("Best 00:10"));
        QVERIFY(!small.Model().index(1).data(TAlbumModel::KeptRole).toBool());
        Q_UNUSED(a);
        Q_UNUSED(other);
    }

    // Shown, the album fills with thumbnails in place of its placeholders;
    // another folder shows that folder's pictures.
    void albumFillsWithThumbnails()
    {
        const TScratch scratch;
        for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
            QVERIFY(!scratch.AddBmp(QLatin1String(name), Quarters(320, 240)).isEmpty());
        QVERIFY(WriteWholeFile(scratch.Pictures() + QStringLiteral("broken.jpg"), "no picture"));
        TRecords records(scratch.File(QStringLiteral("records.json")));
        TfrmPictures album(scratch.Pictures(), PicturesOfFolder(scratch.Pictures()), QStringLiteral("b.bmp"), records,
                           4, 4);
        album.show();
        QVERIFY(QTest::qWaitForWindowExposed(&album));
        auto* view = album.findChild<QListView*>(QStringLiteral("lvPictures"));
        QCOMPARE(view->currentIndex().row(), 1);
        QTRY_VERIFY(album.Model().AllMade());
        for (int row = 0; row < 4; ++row)
            QVERIFY(album.Model().index(row).data(TAlbumModel::ThumbnailMadeRole).toBool());
        QTRY_COMPARE(album.Model().index(0).data(Qt::DecorationRole).value<QImage>().pixel(10, 10), qRgb(255, 0, 0));
        QCOMPARE(album.Model().index(0).data(Qt::DecorationRole).value<QImage>().size(), QSize(160, 120));

        const QString elsewhere = scratch.File(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(WriteBmp24(elsewhere + QStringLiteral("/z.bmp"), Quarters(32, 32)));
        album.ShowFolder(elsewhere);
        QCOMPARE(album.Model().Names(), QStringList{QStringLiteral("z.bmp")});
        QCOMPARE(album.Model().Folder(), elsewhere + QLatin1Char('/'));
    }

    // While the album is open, a picture changed shows its new thumbnail
    // when the player comes back to it, and one added or removed comes or
    // goes at once, the chosen one staying chosen.
    void albumFollowsTheFolder()
    {
        const TScratch scratch;
        const QString a = scratch.AddBmp(QStringLiteral("a.bmp"), Quarters(320, 240));
        scratch.AddBmp(QStringLiteral("c.bmp"), Quarters(320, 240));
        TRecords records(scratch.File(QStringLiteral("records.json")));
        TfrmPictures album(scratch.Pictures(), PicturesOfFolder(scratch.Pictures()), QStringLiteral("c.bmp"), records,
                           4, 4);
        album.show();
        QVERIFY(QTest::qWaitForWindowExposed(&album));
        const TAlbumModel& model = album.Model();
        const auto corner = [&](int row) {
            return model.index(row).data(Qt::DecorationRole).value<QImage>().pixel(10, 10);
        };
        QTRY_COMPARE(corner(0), qRgb(255, 0, 0));

        QImage black = Quarters(320, 240);
        black.fill(Qt::black);
        const QDateTime changed = QFileInfo(a).lastModified().addSecs(60);
        QVERIFY(WriteBmp24(a, black));
        {
            QFile file(a);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(changed, QFileDevice::FileModificationTime));
        }
        // Changed in place, as the player comes back to the album.
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QTRY_VERIFY(!album.isActiveWindow());
        album.activateWindow();
        QTRY_COMPARE(corner(0), qRgb(0, 0, 0));

        auto* view = album.findChild<QListView*>(QStringLiteral("lvPictures"));
        QCOMPARE(view->currentIndex().data(TAlbumModel::FileNameRole).toString(), scratch.Pictures() + "c.bmp");
        scratch.AddBmp(QStringLiteral("b.bmp"), Quarters(320, 240));
        QTRY_COMPARE(model.Names(), QStringList({"a.bmp", "b.bmp", "c.bmp"}));
        QCOMPARE(view->currentIndex().row(), 2);
        QVERIFY(QFile::remove(a));
        QTRY_COMPARE(model.Names(), QStringList({"b.bmp", "c.bmp"}));
        QCOMPARE(view->currentIndex().row(), 1);
    }

    // Game > Pictures: Enter on a picture opens it as Open does, and it is
    // the current picture from then on; Close opens nothing.
    void albumOpensThePictureChosen()
    {
        TMainWindowFixture fixture;
        SetThumbnailCacheFolderForTesting(fixture.ProgramFolder() + QStringLiteral("/cache"));
        const auto restore = qScopeGuard([] { SetThumbnailCacheFolderForTesting(QString()); });
        const QString first = fixture.AddPicture(QStringLiteral("a.bmp"));
        fixture.AddPicture(QStringLiteral("b.bmp"), 200, 100);
        fixture.AddPicture(QStringLiteral("c.bmp"));
        fixture.Start({first});
        QCOMPARE(fixture.Item("miPictures").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

        QString offered;
        AnswerModal([&](QWidget* dialog) {
            auto* album = qobject_cast<TfrmPictures*>(dialog);
            QVERIFY(album);
            auto* view = album->findChild<QListView*>(QStringLiteral("lvPictures"));
            offered = view->currentIndex().data().toString();
            view->setCurrentIndex(album->Model().index(1));
            QTest::keyClick(view, Qt::Key_Return);
        });
        fixture.Item("miPictures").trigger();
        QCOMPARE(offered, QStringLiteral("a.bmp"));
        QCOMPARE(fixture.Settings().PictureFile, QStringLiteral("b.bmp"));
        QCOMPARE(fixture.Window().Puzzle().View().Picture().Width(), 200);
        QCOMPARE(fixture.Boxes().Boxes().size(), size_t(0));

        AnswerModal([](QWidget* dialog) {
            dialog->findChild<QListView*>()->setCurrentIndex(qobject_cast<TfrmPictures*>(dialog)->Model().index(2));
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        fixture.Item("miPictures").trigger();
        QCOMPARE(fixture.Settings().PictureFile, QStringLiteral("b.bmp"));
    }

    // The open dialog shows every column of its list whole, keeps its
    // filters, and previews the file chosen.
    void openDialogShowsColumnsAndPreview()
    {
        const TScratch scratch;
        scratch.AddBmp(QStringLiteral("a.bmp"), Quarters(320, 240));
        // A laptop's screen.
        SetPrimaryScreenSizeForTesting(QSize(1366, 768));
        const auto restore = qScopeGuard([] { SetPrimaryScreenSizeForTesting(std::nullopt); });
        TOpenDialog open(nullptr);
        open.SetFilter(QStringLiteral("All picture files|*.bmp;*.jpg;*.jpe;*.jpeg|Bitmap files|*.bmp|JPEG "
                                      "files|*.jpg;*.jpe;*.jpeg|All files|*.*"));
        open.SetInitialDir(scratch.Pictures());
        open.SetPreviewMaker(MakeThumbnail);
        const std::unique_ptr<QFileDialog> dialog = open.NewFileDialog();
        QCOMPARE(dialog->nameFilters(), open.NameFilters());
        dialog->setViewMode(QFileDialog::Detail);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(list);
        QTRY_VERIFY(list->model()->rowCount(list->rootIndex()) > 0);
        const QHeaderView* header = list->header();
        int width = 0;
        for (int column = 0; column < header->count(); ++column) {
            QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                     qPrintable(QStringLiteral("column %1 is cut").arg(column)));
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
                const QString text = list->model()->index(row, column, list->rootIndex()).data().toString();
                QVERIFY2(column == 0 || header->sectionSize(column) > list->fontMetrics().horizontalAdvance(text),
                         qPrintable(QStringLiteral("column %1 is narrower than %2").arg(column).arg(text)));
            }
            width += header->sectionSize(column);
        }
        QVERIFY2(width <= list->viewport()->width(),
                 qPrintable(QStringLiteral("%1 pixels of columns in %2").arg(width).arg(list->viewport()->width())));

        auto* preview = dialog->findChild<QLabel*>(QStringLiteral("lblPreview"));
        QVERIFY(preview);
        const QModelIndexList found = list->model()->match(list->model()->index(0, 0, list->rootIndex()),
                                                           Qt::DisplayRole, QStringLiteral("a.bmp"));
        QCOMPARE(found.size(), 1);
        list->setCurrentIndex(found.constFirst());
        QTRY_VERIFY(!preview->pixmap().isNull());
        QCOMPARE(preview->pixmap().size(), QSize(160, 120));
    }
};

QTEST_MAIN(TestPictureAlbum)
#include "test_picture_album.moc"
