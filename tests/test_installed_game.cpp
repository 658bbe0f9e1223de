/*
 * Starts the game from different installed places and checks which picture it opens and where its
 * settings go. Install lays out a program folder and the samples below the fixture's folder and
 * tells the game where its program lies; it has to run before Start, which is when the picture is
 * chosen. One table-driven test varies the program's folder, the samples and a picture in the
 * working folder. The other two cover a picture named at the start and a program folder that
 * cannot be written to.
 */
#include "MainWindowFixture.h"
#include "app/Puzzle.h"
#include "platform/widgets/Application.h"
#include "settings/Settings.h"

#include <QAction>
#include <QFile>
#include <QScopeGuard>
#include <QtTest>
#include <sys/stat.h>

namespace {

bool SetMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

// The game as `cmake --install` lays it out, in the fixture's folder:
// <folder>/prefix/bin/tessivo2 (or prefix/games/tessivo2, as Debian's package
// has it) and <folder>/prefix/share/tessivo2/pictures/.
// The working folder is the fixture's picture folder, empty unless a test
// adds a picture there.
class TestInstalledGame : public QObject {
    Q_OBJECT

    static QString Samples(const TMainWindowFixture& f)
    {
        return f.ProgramFolder() + QStringLiteral("/prefix/share/tessivo2/pictures/");
    }

    // The samples go below prefix/share whatever program says, so a program outside prefix has
    // them on the disk but not in its own tree. The program file itself is not created, only its
    // folder and its reported path.
    static void Install(TMainWindowFixture& f, const QString& program, const QStringList& samples)
    {
        QVERIFY(QDir().mkpath(f.ProgramFolder() + QLatin1Char('/') + QFileInfo(program).path()));
        QVERIFY(QDir().mkpath(Samples(f)));
        for (const QString& name : samples)
            QVERIFY(WriteBmp24(Samples(f) + name, PatternImage(96, 64)));
        SetProgramFilePathForTesting(f.ProgramFolder() + QLatin1Char('/') + program);
    }

private slots:
    void theFirstStartOpensWhatThereIs_data()
    {
        QTest::addColumn<QString>("program"); // inside the fixture's folder
        QTest::addColumn<QStringList>("samples");
        QTest::addColumn<bool>("pictureHere"); // one picture in the working folder
        QTest::addColumn<bool>("opensSample"); // else the working folder's picture, or the error
        // Listed against the alphabet, so opening a-first.bmp shows that the name decides and not
        // the order of writing.
        const QStringList two{"b-second.bmp", "a-first.bmp"};
        QTest::newRow("installed, nothing here") << "prefix/bin/tessivo2" << two << false << true;
        QTest::newRow("installed, a picture here") << "prefix/bin/tessivo2" << two << true << false;
        QTest::newRow("the Debian package's games folder") << "prefix/games/tessivo2" << two << false << true;
        QTest::newRow("installed without samples") << "prefix/bin/tessivo2" << QStringList() << false << false;
        QTest::newRow("a portable copy") << "portable/tessivo2" << two << false << false;
        QTest::newRow("a build folder") << "build/src/tessivo2" << two << false << false;
        // prefix/libexec lies as near to share as bin does, so this row shows that the folder's
        // name counts, not just the samples being within reach.
        QTest::newRow("another folder of the prefix") << "prefix/libexec/tessivo2" << two << false << false;
    }
    void theFirstStartOpensWhatThereIs()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, samples);
        QFETCH(bool, pictureHere);
        QFETCH(bool, opensSample);
        TMainWindowFixture f;
        Install(f, program, samples);
        if (pictureHere)
            f.AddPicture(QStringLiteral("here.bmp"));
        f.Start();

        if (opensSample) {
            QVERIFY(f.Boxes().Boxes().empty());
            QCOMPARE(f.Settings().PicturePath, Samples(f));
            QCOMPARE(f.Settings().PictureFile, QStringLiteral("a-first.bmp"));
            QVERIFY(f.Window().Puzzle().Session().Playing());
            // Page Down goes on through the samples.
            QTest::keyClick(&f.Window(), Qt::Key_PageDown);
            QCOMPARE(f.Settings().PictureFile, QStringLiteral("b-second.bmp"));
        } else if (pictureHere) {
            // Found in the working folder, and remembered by where it is.
            QVERIFY(f.Boxes().Boxes().empty());
            QCOMPARE(f.Settings().PicturePath, f.PictureFolder());
            QCOMPARE(f.Settings().PictureFile, QStringLiteral("here.bmp"));
        } else {
            // A start without a picture tells the player once, leaves no path behind, and has no
            // next picture to offer.
            QCOMPARE(f.Boxes().ErrorTexts(), QStringList{"Please specify a picture filename to load."});
            QCOMPARE(f.Settings().PicturePath, QString());
            QVERIFY(!f.Item("miNextPicture").isEnabled());
        }
    }

    void aNamedPictureWinsOverTheSamples()
    {
        TMainWindowFixture f;
        Install(f, QStringLiteral("prefix/bin/tessivo2"), {QStringLiteral("sample.bmp")});
        const QString named = f.ProgramFolder() + QStringLiteral("/named.bmp");
        QVERIFY(WriteBmp24(named, PatternImage(96, 64)));
        f.Start({named});
        QVERIFY(f.Boxes().Boxes().empty());
        QCOMPARE(f.Settings().PictureFile, QStringLiteral("named.bmp"));
    }

    void anInstallThePlayerCannotWriteEndsWithoutAnError()
    {
        TMainWindowFixture f;
        Install(f, QStringLiteral("prefix/bin/tessivo2"), {QStringLiteral("sample.bmp")});
        const QString config = f.ProgramFolder() + QStringLiteral("/config");
        QVERIFY(QDir().mkpath(config));
        // The end of the game may run under another user's identity, as the skip message below
        // says, so config is opened to all and the program's folder made passable; of the three,
        // bin alone refuses writing to its owner.
        QVERIFY(SetMode(config, 0777));
        QVERIFY(SetMode(f.ProgramFolder(), 0755));
        QVERIFY(SetMode(f.ProgramFolder() + QStringLiteral("/prefix/bin"), 0555));
        const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        // Runs on each way out, the early returns of QVERIFY and QSKIP included. Being declared
        // before permissions, it is destroyed after it, so the modes are put back only once
        // permissions is gone.
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_CONFIG_HOME", oldConfigHome);
            SetMode(f.ProgramFolder() + QStringLiteral("/prefix/bin"), 0755);
        });
        f.Start();
        TPermissionsApply permissions;
        if (!permissions.Active())
            QSKIP("running as root without the right to take another user's identity, so no permission binds");
        // The settings are written at the end, so Stop has to come while permissions is still in
        // force.
        f.Stop();
        QVERIFY(f.Boxes().Boxes().empty());
        const QByteArray written = ReadWholeFile(config + QStringLiteral("/tessivo2/tessivo2.ini"));
        QVERIFY(written.contains("filename=" + QFile::encodeName(Samples(f)) + "sample.bmp\n"));
        QVERIFY(written.contains("xpos=100\n"));
        QVERIFY(!QFile::exists(f.ProgramFolder() + QStringLiteral("/prefix/bin/tessivo2.ini")));
    }
};

QTEST_MAIN(TestInstalledGame)
#include "test_installed_game.moc"
