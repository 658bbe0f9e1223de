#include "TestSupport.h"
#include "platform/desktop/Screen.h"
#include "platform/widgets/Application.h"
#include "settings/Settings.h"
#include "settings/SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

namespace {

// The program's settings record, as the code under test is handed it.
TIniSettings IniSettings;

bool SetMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// The mask drops the file type bits, so a folder whose st_mode is 040700 gives 0700. A failed stat
// gives 0, the same as a file without any permissions.
mode_t ModeOf(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// An environment variable set (or, with a null value, unset) while it lives.
class TEnvironmentVariable {
public:
    TEnvironmentVariable(const char* name, const QByteArray& value)
        : FName(name)
        , FOld(qgetenv(name))
        , FWasSet(qEnvironmentVariableIsSet(name))
    {
        Set(value);
    }
    ~TEnvironmentVariable() { Set(FWasSet ? FOld : QByteArray()); }
    // Null and empty differ here: QByteArray() removes the variable, while QByteArray("") sets it
    // to an empty string. The "unset" and "empty" rows below depend on it.
    void Set(const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(FName);
        else
            qputenv(FName, value);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the callers here pass string
    // literals.
    const char* FName;
    QByteArray FOld;
    bool FWasSet;
};

} // namespace

// A game in <root>/bin, a home and a configuration folder of its own. The
// folders let the unprivileged user in that TPermissionsApply turns root into.
class TestSettingsLocation : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FRoot;
    std::unique_ptr<TEnvironmentVariable> FHome;
    std::unique_ptr<TEnvironmentVariable> FConfigHome;
    QString FProgramFolder;
    QString FBeside;

    QString Path(const QString& name) const { return FRoot->filePath(name); }
    QString ConfigFile() const { return Path("config/tessivo2/tessivo2.ini"); }

    // The program's folder as an install for all users leaves it.
    void MakeProgramFolderReadOnly() { QVERIFY(SetMode(FProgramFolder, 0555)); }

private slots:
    void init()
    {
        FRoot = std::make_unique<QTemporaryDir>();
        QVERIFY(FRoot->isValid());
        // QTemporaryDir creates a folder that only its owner may enter; 0755 lets another user
        // reach the folders inside.
        QVERIFY(SetMode(FRoot->path(), 0755));
        for (const char* folder : {"bin", "home", "config"}) {
            QVERIFY(QDir(FRoot->path()).mkdir(QLatin1String(folder)));
            // A separate chmod, because the umask trims the mode that mkdir gives.
            QVERIFY(SetMode(Path(QLatin1String(folder)), 0777));
        }
        FProgramFolder = Path("bin");
        FBeside = Path("bin/tessivo2.ini");
        SetProgramFilePathForTesting(Path("bin/tessivo2"));
        FHome = std::make_unique<TEnvironmentVariable>("HOME", QFile::encodeName(Path("home")));
        FConfigHome = std::make_unique<TEnvironmentVariable>("XDG_CONFIG_HOME", QFile::encodeName(Path("config")));
        SetPrimaryScreenSizeForTesting(QSize(1280, 1024));
        // IniSettings is global, so values from the previous test or data row would otherwise leak
        // into this one.
        IniSettings = TIniSettings();
    }

    void cleanup()
    {
        // Deleting a file needs write permission on its folder, so this has to come before
        // FRoot.reset() removes the tree.
        SetMode(FProgramFolder, 0755);
        FConfigHome.reset();
        FHome.reset();
        SetProgramFilePathForTesting(QString());
        SetPrimaryScreenSizeForTesting(std::nullopt);
        FRoot.reset();
    }

    void aWritableFolderKeepsTheFileBesideTheProgram()
    {
        QCOMPARE(SettingsFileName(), FBeside);
        SetDefaultSettings(IniSettings);
        IniSettings.XGrid = 7;
        SaveSettings(IniSettings);
        QVERIFY(ReadWholeFile(FBeside).contains("xgrid=7"));
        QVERIFY(FolderEntries(Path("config")).isEmpty());
        IniSettings = TIniSettings();
        LoadSettings(IniSettings, PrimaryScreenSize());
        QCOMPARE(IniSettings.XGrid, quint8(7));
    }

    void aReadOnlyFolderSendsTheSettingsToTheConfiguration_data()
    {
        QTest::addColumn<QByteArray>("beside");
        QTest::addColumn<int>("firstXGrid");
        QTest::newRow("no file beside the program") << QByteArray() << 4;
        QTest::newRow("an administrator's file beside it") << QByteArray("[puzzle]\nxgrid=6\n[form]\nxpos=70\n") << 6;
    }
    void aReadOnlyFolderSendsTheSettingsToTheConfiguration()
    {
        QFETCH(QByteArray, beside);
        QFETCH(int, firstXGrid);
        if (!beside.isNull())
            QVERIFY(WriteWholeFile(FBeside, beside));
        MakeProgramFolderReadOnly();
        TPermissionsApply permissions;
        if (!permissions.Active())
            QSKIP("running as root without the right to take another user's identity, so no permission binds");

        QCOMPARE(SettingsFileName(), ConfigFile());
        // The first start reads what the administrator left, if anything.
        LoadSettings(IniSettings, PrimaryScreenSize());
        QCOMPARE(IniSettings.XGrid, quint8(firstXGrid));
        QCOMPARE(IniSettings.XPos, beside.isNull() ? 100 : 70);
        IniSettings.YGrid = 9;
        QCOMPARE(ErrorOf([] { SaveSettings(IniSettings); }), QString());
        QVERIFY(ReadWholeFile(ConfigFile()).contains("ygrid=9"));
        QCOMPARE(ModeOf(Path("config/tessivo2")), mode_t(0700));
        QCOMPARE(ReadWholeFile(FBeside), beside);

        // From then on the player's own file counts, whatever lies beside the program.
        IniSettings = TIniSettings();
        LoadSettings(IniSettings, PrimaryScreenSize());
        QCOMPARE(IniSettings.XGrid, quint8(firstXGrid));
        QCOMPARE(IniSettings.YGrid, quint8(9));
    }

    // The records and kept games follow the settings: read from beside the
    // program while the folder refuses writes, and brought back from the
    // player's own folder once it takes them again, but only those that
    // this copy alone kept there: an install for all users keeps its files
    // there for good.
    void theOtherPlaceOfThePlayersFiles()
    {
        const QString suffix = QStringLiteral("-records.json");
        const QString personal = Path("config/tessivo2/tessivo2-records.json");
        const QString programs = Path("config/tessivo2/tessivo2-programs.txt");
        QCOMPARE(RecordsFileName(), Path("bin/tessivo2-records.json"));
        QCOMPARE(FallbackFileBesideSettings(suffix), QString()); // no copy kept anything there
        QCOMPARE(StartingFileBesideSettings(suffix), QString());
        {
            MakeProgramFolderReadOnly();
            TPermissionsApply permissions;
            if (!permissions.Active())
                QSKIP("running as root without the right to take another user's identity, so no permission binds");
            QCOMPARE(RecordsFileName(), personal);
            QCOMPARE(FallbackFileBesideSettings(suffix), QString());
            QCOMPARE(StartingFileBesideSettings(suffix), Path("bin/tessivo2-records.json"));
            QVERIFY(WriteWholeFile(personal, "{}"));
        }
        QVERIFY(SetMode(FProgramFolder, 0777));
        QCOMPARE(ReadWholeFile(programs), QFile::encodeName(FBeside) + '\n');
        QCOMPARE(RecordsFileName(), Path("bin/tessivo2-records.json"));
        QCOMPARE(FallbackFileBesideSettings(suffix), personal);

        // Another copy kept its files there too: they are its as much as this one's.
        QVERIFY(WriteWholeFile(programs, QFile::encodeName(FBeside) + "\n/usr/games/tessivo2.ini\n"));
        QCOMPARE(FallbackFileBesideSettings(suffix), QString());

        // Files there from before anyone noted who made them are nobody's to take.
        QVERIFY(QFile::remove(programs));
        {
            MakeProgramFolderReadOnly();
            TPermissionsApply permissions;
            QCOMPARE(RecordsFileName(), personal);
        }
        QVERIFY(SetMode(FProgramFolder, 0777));
        QCOMPARE(ReadWholeFile(programs), "?\n" + QFile::encodeName(FBeside) + '\n');
        QCOMPARE(FallbackFileBesideSettings(suffix), QString());
    }

    void theConfigurationFolderFollowsTheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("configHome"); // relative to the temporary root; null: unset
        QTest::addColumn<QString>("expected");
        QTest::newRow("set") << QByteArray("config/a/b") << "config/a/b/tessivo2/tessivo2.ini";
        QTest::newRow("set, with a trailing slash") << QByteArray("config/a/") << "config/a/tessivo2/tessivo2.ini";
        QTest::newRow("unset") << QByteArray() << "home/.config/tessivo2/tessivo2.ini";
        QTest::newRow("empty") << QByteArray("") << "home/.config/tessivo2/tessivo2.ini";
        QTest::newRow("relative") << QByteArray("relative") << "home/.config/tessivo2/tessivo2.ini";
    }
    void theConfigurationFolderFollowsTheEnvironment()
    {
        QFETCH(QByteArray, configHome);
        QFETCH(QString, expected);
        // A relative value given as it is; an absolute one inside the temporary root.
        QByteArray value = configHome;
        if (!configHome.isEmpty() && configHome != "relative")
            value = QFile::encodeName(Path(QString::fromLatin1(configHome)));
        FConfigHome->Set(value);
        // A relative folder would land in the working folder: here, the home.
        const QString oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(Path("home")));
        const auto restoreCurrent = qScopeGuard([&] { QDir::setCurrent(oldCurrent); });
        MakeProgramFolderReadOnly();
        TPermissionsApply permissions;
        if (!permissions.Active())
            QSKIP("running as root without the right to take another user's identity, so no permission binds");

        QCOMPARE(SettingsFileName(), Path(expected));
        SetDefaultSettings(IniSettings);
        SaveSettings(IniSettings);
        QVERIFY(QFileInfo(Path(expected)).isFile());
        QVERIFY(!QFileInfo::exists(Path("home/relative")));
    }

    void aConfigurationFolderThatCannotBeMadeIsNamed()
    {
        // The configuration home is a folder this user may not write into.
        QVERIFY(SetMode(Path("config"), 0555));
        MakeProgramFolderReadOnly();
        TPermissionsApply permissions;
        if (!permissions.Active())
            QSKIP("running as root without the right to take another user's identity, so no permission binds");
        SetDefaultSettings(IniSettings);
        QCOMPARE(ErrorOf([] { SaveSettings(IniSettings); }), QStringLiteral("Unable to write to %1").arg(ConfigFile()));
        QVERIFY(FolderEntries(FProgramFolder).isEmpty());
    }
};

QTEST_MAIN(TestSettingsLocation)
#include "test_settings_location.moc"
