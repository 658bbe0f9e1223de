// Every window of the game in every language it speaks, in English, and in a
// made-up language whose every text is half as long again as its English:
// the main window with its menus, the settings dialog, the about box, the
// best times, the picture album, the open dialog's columns, the completion
// box, an error box and a question. No text may be cut, folded away or
// clipped, and no two items of one menu or one window may share an access
// key. CTest runs it at scale factors 1 and 2.
#include "FormChecks.h"
#include "LongerTexts.h"
#include "MainWindowFixture.h"
#include "app/BestTimesDialog.h"
#include "app/CompletionBox.h"
#include "app/HelpAbout.h"
#include "app/HowToPlay.h"
#include "app/PictureAlbum.h"
#include "app/SettingsDialog.h"
#include "game/RecordsFile.h"
#include "platform/desktop/Screen.h"
#include "platform/formats/Thumbnails.h"
#include "platform/os/ProgramPaths.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/OpenDialog.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

namespace {

// While it lives, the application speaks a language: the game's translation
// and Qt's own, as the game loads them; "en" is the game's own English, and
// "longer" the made-up language.
class TSpoken {
public:
    explicit TSpoken(const QString& language)
    {
        if (language == QLatin1String("longer")) {
            FTranslators.push_back(std::make_unique<TLongerTexts>());
        } else if (language != QLatin1String("en")) {
            Load(QStringLiteral(TESSIVO_TRANSLATIONS_DIR "/tessivo2_") + language + QStringLiteral(".qm"), true);
            Load(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") + language
                     + QStringLiteral(".qm"),
                 false);
        }
        for (const auto& translator : FTranslators)
            QCoreApplication::installTranslator(translator.get());
    }
    ~TSpoken()
    {
        for (const auto& translator : FTranslators)
            QCoreApplication::removeTranslator(translator.get());
    }
    TSpoken(const TSpoken&) = delete;
    TSpoken& operator=(const TSpoken&) = delete;

private:
    void Load(const QString& file, bool needed)
    {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file))
            FTranslators.push_back(std::move(translator));
        else if (needed)
            QTest::qFail(qPrintable(QStringLiteral("cannot load ") + file), __FILE__, __LINE__);
    }

    std::vector<std::unique_ptr<QTranslator>> FTranslators;
};

// English, every language the build has a translation for, and the made-up one.
void AddLanguageRows()
{
    QTest::addColumn<QString>("language");
    QStringList languages{QStringLiteral("en")};
    for (const QString& file : QDir(QStringLiteral(TESSIVO_TRANSLATIONS_DIR)).entryList({"tessivo2_*.qm"}, QDir::Files))
        languages << file.mid(9).chopped(3);
    languages << QStringLiteral("longer");
    for (const QString& language : languages)
        QTest::newRow(language.toUtf8().constData()) << language;
}

// Shows a dialog as the program shows it and gives what check finds in it.
template <class TForm, class... TArguments>
QStringList FaultsOfDialog(const std::function<QStringList(TForm&)>& check, TArguments&&... arguments)
{
    TForm form(std::forward<TArguments>(arguments)...);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return {QStringLiteral("the dialog did not show")};
    return check(form);
}

// Runs show, which opens a message box and returns once it is closed, and
// gives what MessageBoxFaults finds in the box while it is open.
QStringList FaultsOfBox(const std::function<void()>& show)
{
    QStringList faults{QStringLiteral("no box was shown")};
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible())
                continue;
            poll.stop();
            faults.clear();
            for (const QString& fault : MessageBoxFaults(box))
                faults << box->windowTitle() + QStringLiteral(": ") + fault;
            box->done(0);
            return;
        }
    });
    poll.start();
    show();
    return faults;
}

TCompletedGame Game(const QString& picture, int columns, qint32 seconds, qint32 moves, qint32 possible)
{
    return {picture,   columns, columns, seconds, moves, possible, false, QDateTime(QDate(2026, 3, 1), QTime(12, 0)),
            QString(), false};
}

} // namespace

class TestTranslatedWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FFolder;

private slots:
    void initTestCase() { QApplication::setFont(DefaultUIFont()); }
    void init() { FFolder = std::make_unique<QTemporaryDir>(); }
    void cleanup() { FFolder.reset(); }

    // The menu bar of a window as wide as a small picture, 320 pixels, and
    // every menu.
    void mainWindowMenus_data() { AddLanguageRows(); }
    void mainWindowMenus()
    {
        QFETCH(QString, language);
        const TSpoken spoken(language);
        TMainWindowFixture f;
        f.Start({f.AddPicture(QStringLiteral("small.bmp"), 320, 240)});
        const QStringList faults = MenuFaults(f.Window().menuBar());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(f.Boxes().Boxes().size(), size_t(0));
    }

    void settingsDialog_data() { AddLanguageRows(); }
    void settingsDialog()
    {
        QFETCH(QString, language);
        const TSpoken spoken(language);
        TIniSettings record;
        TSettings settings(record);
        record.BorderSize = 50;
        const QStringList faults = FaultsOfDialog<TfrmSettings>(
            [](TfrmSettings& form) { return LayoutFaults(&form) + AccessKeyFaults(&form); }, settings);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void aboutBox_data() { AddLanguageRows(); }
    void aboutBox()
    {
        QFETCH(QString, language);
        const TSpoken spoken(language);
        const QStringList faults = FaultsOfDialog<TfrmHelpAbout>(
            [](TfrmHelpAbout& form) { return LayoutFaults(&form) + AccessKeyFaults(&form); });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // How to play is taller than a small laptop's screen at a scale of 2: it
    // keeps within the work area, room left for a window manager's frame,
    // and its text scrolls, with Close in sight.
    void howToPlay_data() { AddLanguageRows(); }
    void howToPlay()
    {
        QFETCH(QString, language);
        const TSpoken spoken(language);
        const QStringList faults = FaultsOfDialog<TfrmHowToPlay>([](TfrmHowToPlay& form) {
            QStringList found = AccessKeyFaults(&form);
            const QRect area = form.screen()->availableGeometry();
            const QRect framed = form.geometry().adjusted(-8, -40, 8, 8);
            if (framed.width() > area.width() || framed.height() > area.height())
                found << QStringLiteral("the window and a frame, %1 x %2, are larger than the work area, %3 x %4")
                             .arg(framed.width())
                             .arg(framed.height())
                             .arg(area.width())
                             .arg(area.height());
            auto* close = form.findChild<QPushButton*>();
            if (!close || !form.rect().contains(QRect(close->mapTo(&form, QPoint()), close->size())))
                found << QStringLiteral("Close is not within the window");
            return found;
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // With a record of every kind of cell: a fewest possible beside the
    // fewest moves, a time of hours, a large count.
    void bestTimes_data() { AddLanguageRows(); }
    void bestTimes()
    {
        QFETCH(QString, language);
        const TSpoken spoken(language);
        const QString file = FFolder->filePath(QStringLiteral("tessivo2-records.json"));
        QFile json(file);
        QVERIFY(json.open(QIODevice::WriteOnly));
        json.write(R"({"version": 1, "records": [
            {"picture": "a.jpg", "columns": 4, "rows": 4, "bestTime": 75, "bestTimeMoves": 90,
             "bestTimeDate": "2026-03-01T10:00:00", "fewestMoves": 80, "fewestMovesTime": 99,
             "fewestMovesDate": "2026-03-02T11:30:00", "fewestPossible": 48, "completed": 2},
            {"picture": "a long name of a picture.jpg", "columns": 15, "rows": 15, "bestTime": 35999,
             "bestTimeMoves": 123456, "bestTimeDate": "2026-12-31T23:59:59", "fewestMoves": 123456,
             "fewestMovesTime": 35999, "fewestMovesDate": "2026-12-31T23:59:59", "completed": 1200}]})");
        json.close();
        TRecords records(file);
        QCOMPARE(records.Load(), QString());
        QCOMPARE(records.Items().size(), size_t(2));
        const QStringList faults = FaultsOfDialog<TfrmBestTimes>(
            [](TfrmBestTimes& form) { return TableFaults(form.findChild<QTableView*>()) + AccessKeyFaults(&form); },
            records, QStringLiteral("a.jpg"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The album, with a picture whose name is long and a best time under it.
    void pictureAlbum_data() { AddLanguageRows(); }
    void pictureAlbum()
    {
        QFETCH(QString, language);
        const TSpoken spoken(language);
        SetThumbnailCacheFolderForTesting(FFolder->filePath(QStringLiteral("cache")));
        SetPrimaryScreenSizeForTesting(QSize(1366, 768));
        const auto restore = qScopeGuard([] {
            SetThumbnailCacheFolderForTesting(QString());
            SetPrimaryScreenSizeForTesting(std::nullopt);
        });
        const QString pictures = FFolder->filePath(QStringLiteral("pictures/"));
        QVERIFY(QDir().mkpath(pictures));
        for (const char* name : {"a.bmp", "a long name of a picture.bmp"})
            QVERIFY(WriteBmp24(pictures + QLatin1String(name), PatternImage(200, 150)));
        TRecords records(FFolder->filePath(QStringLiteral("tessivo2-records.json")));
        records.Add(Game(QStringLiteral("a.bmp"), 4, 35999, 90, 0));
        const QStringList faults = FaultsOfDialog<TfrmPictures>(
            [](TfrmPictures& form) { return LayoutFaults(&form) + AccessKeyFaults(&form); }, pictures,
            PicturesOfFolder(pictures), QStringLiteral("a.bmp"), records, 4, 4);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The open dialog's list shows its columns whole, their headers in the
    // language Qt speaks.
    void openDialog_data() { AddLanguageRows(); }
    void openDialog()
    {
        QFETCH(QString, language);
        const TSpoken spoken(language);
        // A laptop's screen, at either scale.
        SetPrimaryScreenSizeForTesting(QSize(1366, 768));
        const auto restore = qScopeGuard([] { SetPrimaryScreenSizeForTesting(std::nullopt); });
        TOpenDialog open(nullptr);
        open.SetFilter(QStringLiteral("Bitmap files|*.bmp|JPEG files|*.jpg;*.jpe;*.jpeg|All files|*.*"));
        open.SetInitialDir(FFolder->path());
        const std::unique_ptr<QFileDialog> dialog = open.NewFileDialog();
        dialog->setViewMode(QFileDialog::Detail);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(list);
        const QHeaderView* header = list->header();
        int width = 0;
        for (int column = 0; column < header->count(); ++column) {
            QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                     qPrintable(QStringLiteral("column %1 is cut").arg(column)));
            width += header->sectionSize(column);
        }
        QVERIFY2(width <= list->viewport()->width(),
                 qPrintable(QStringLiteral("%1 pixels of columns in %2").arg(width).arg(list->viewport()->width())));
    }

    // The boxes the game shows: the completion box, an error box with the
    // longest of the game's messages, and the question before the best times
    // are cleared.
    void messageBoxes_data() { AddLanguageRows(); }
    void messageBoxes()
    {
        QFETCH(QString, language);
        const TSpoken spoken(language);
        // The error box's caption is the program's name.
        SetProgramFilePathForTesting(QStringLiteral("/usr/bin/tessivo2"));
        const auto restore = qScopeGuard([] { SetProgramFilePathForTesting(QString()); });
        QStringList faults = FaultsOfBox([] { ShowCompletionBox(QStringLiteral("12:34"), 1234); });

        const QString file = FFolder->filePath(QStringLiteral("tessivo2-records.json"));
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(R"({"version": 7, "records": []})");
        damaged.close();
        TRecords records(file);
        const QString message = records.Load();
        QVERIFY(!message.isEmpty());
        faults << FaultsOfBox([&] { ShowErrorBox(message); });

        TRecords clearable(FFolder->filePath(QStringLiteral("clearable.json")));
        clearable.Add(Game(QStringLiteral("a.jpg"), 4, 75, 90, 0));
        TfrmBestTimes dialog(clearable, QStringLiteral("a.jpg"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        faults << FaultsOfBox([&] { dialog.findChild<QPushButton*>(QStringLiteral("btnClear"))->click(); });
        QCOMPARE(clearable.Items().size(), size_t(1));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTranslatedWindows)
#include "test_translated_windows.moc"
