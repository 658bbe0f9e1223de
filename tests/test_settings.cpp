/*
 * Exercises loading, saving and defaulting of the settings record against real ini files in a
 * temporary folder. Before each test, and again before each row of a data table, the fixture
 * points the program path into a new folder, fixes the screen size and clears one shared record;
 * afterwards it undoes these overrides. Load tests write bytes to the ini file, load them and
 * compare the record, while save tests fill the record, save it and compare the bytes. Expected
 * records are built as the defaults plus the few fields a case changes, so a field that moves
 * unasked also fails the comparison.
 */
#include "SettingsDescription.h"
#include "TestSupport.h"
#include "platform/desktop/Screen.h"
#include "platform/formats/ProfileFile.h"
#include "platform/os/Exception.h"
#include "platform/widgets/Application.h"
#include "settings/Settings.h"
#include "settings/SettingsLocation.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <sys/stat.h>

// Lets a whole settings record be a column of a data table, which stores its cells by meta-type.
Q_DECLARE_METATYPE(TIniSettings)

bool operator==(const TIniSettings& a, const TIniSettings& b)
{
    // Twelve fields take part. KeepGame and Fit belong to the record too but are not compared, so
    // a test that depends on them has to check them by name.
    return a.PicturePath == b.PicturePath && a.PictureFile == b.PictureFile && a.Zoom == b.Zoom && a.XGrid == b.XGrid
        && a.YGrid == b.YGrid && a.ShowGrid == b.ShowGrid && a.ShowNumbers == b.ShowNumbers && a.ShowTime == b.ShowTime
        && a.ShowMoves == b.ShowMoves && a.BorderSize == b.BorderSize && a.XPos == b.XPos && a.YPos == b.YPos;
}

// QCOMPARE picks this overload up to print both records when they differ. The test library frees
// the text with delete[], hence qstrdup and not a pointer into the temporary byte array.
char* toString(const TIniSettings& s)
{
    return qstrdup(DescribeSettings(s).toUtf8().constData());
}

namespace {

// The program's settings record, as the code under test is handed it.
TIniSettings IniSettings;

// Width and height differ on purpose of the bounds rows: a position between 1024 and 1280 tells
// whether the right one of the two is applied.
constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;

// What a fresh program holds after loading without a settings file.
TIniSettings Defaults()
{
    // The picture folder and name stay empty strings here; the fields that have a non-empty
    // default are set below.
    TIniSettings s;
    // Zoom is a step, not a percentage: 2 is what the file calls 100.
    s.Zoom = 2;
    s.XGrid = 4;
    s.YGrid = 4;
    s.ShowGrid = s.ShowNumbers = s.ShowTime = s.ShowMoves = 1;
    s.BorderSize = 20;
    s.XPos = 100;
    s.YPos = 100;
    return s;
}

// Runs the change at once on a fresh copy of the defaults, so the lambdas handed in may capture
// loop variables by reference without outliving them.
TIniSettings DefaultsWith(const std::function<void(TIniSettings&)>& change)
{
    TIniSettings s = Defaults();
    change(s);
    return s;
}

// Turns a failing save of the shared record into text, so that the refusal tests can compare the
// exact message with the path in it.
QString SaveError()
{
    return ErrorOf([] { SaveSettings(IniSettings); });
}

} // namespace

// The test library calls init and cleanup around each test function and each data row, so no row
// sees files or settings left by the one before.
class TestSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FDir;
    // Spelled out by init, not asked of the code under test, so a wrongly derived settings path
    // makes the tests fail.
    QString FIniFile;

private slots:
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        // No program needs to exist at this path; only its name is used, to place the settings
        // file beside it. FIniFile below must stay in step with it.
        SetProgramFilePathForTesting(FDir->filePath("tessivo2"));
        FIniFile = FDir->filePath("tessivo2.ini");
        SetPrimaryScreenSizeForTesting(QSize(ScreenWidth, ScreenHeight));
        // Clears the record to empty and zero values, not to the defaults, so a default found
        // after a load was put there by that load.
        IniSettings = TIniSettings();
    }

    void cleanup()
    {
        // The overrides are global to the process and outlive a test object, so they are withdrawn
        // before the folder they point into is deleted.
        SetProgramFilePathForTesting(QString());
        SetPrimaryScreenSizeForTesting(std::nullopt);
        FDir.reset();
    }

    // The extension is what follows the last dot of the file name. Dots in folder names do not
    // count, and a name that begins with its only dot is all extension, so ".tessivo" becomes
    // ".ini".
    void settingsFileName_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("settings");
        QTest::newRow("no extension") << "/opt/tessivo/tessivo2"
                                      << "/opt/tessivo/tessivo2.ini";
        QTest::newRow("extension replaced") << "/opt/tessivo/tessivo2.bin"
                                            << "/opt/tessivo/tessivo2.ini";
        QTest::newRow("only the last extension") << "/opt/t.x.y"
                                                 << "/opt/t.x.ini";
        QTest::newRow("dot in a folder name only") << "/opt/tessivo.d/tessivo2"
                                                   << "/opt/tessivo.d/tessivo2.ini";
        QTest::newRow("name that is all extension") << "/opt/.tessivo"
                                                    << "/opt/.ini";
    }
    void settingsFileName()
    {
        QFETCH(QString, program);
        QFETCH(QString, settings);
        // Replaces the path set by init. Just the text of the path is compared, so the folders in
        // the table need not exist.
        SetProgramFilePathForTesting(program);
        QCOMPARE(SettingsFileBesideProgram(), settings);
    }

    void setDefaultSettingsLeavesThePictureAlone()
    {
        IniSettings.PicturePath = "/pics/";
        IniSettings.PictureFile = "cat.jpg";
        // Each field from here down starts with a value other than its default, so one that
        // SetDefaultSettings skipped would show in the comparison.
        IniSettings.Zoom = 4;
        IniSettings.XGrid = IniSettings.YGrid = 9;
        IniSettings.ShowGrid = IniSettings.ShowNumbers = IniSettings.ShowTime = IniSettings.ShowMoves = 0;
        IniSettings.BorderSize = 3;
        IniSettings.XPos = IniSettings.YPos = -7;
        SetDefaultSettings(IniSettings);
        QCOMPARE(IniSettings, DefaultsWith([](TIniSettings& s) {
                     s.PicturePath = "/pics/";
                     s.PictureFile = "cat.jpg";
                 }));
    }

    void loadWithoutFileGivesDefaultsAndCreatesNothing()
    {
        // A screen smaller than the default position: only stored positions are checked.
        SetPrimaryScreenSizeForTesting(QSize(50, 50));
        LoadSettings(IniSettings, PrimaryScreenSize());
        QCOMPARE(IniSettings, Defaults());
        // A load that wrote the defaults out for a missing file would leave an entry here.
        QVERIFY(FolderEntries(FDir->path()).isEmpty());
    }

    void load_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<TIniSettings>("expected");
        using S = TIniSettings;
        // The limits as text, so that the edge rows follow the screen constants if those change.
        const QByteArray w = QByteArray::number(ScreenWidth), h = QByteArray::number(ScreenHeight);

        QTest::newRow("empty file") << QByteArray() << Defaults();
        QTest::newRow("lone puzzle section")
            << QByteArray("[puzzle]\nxgrid=6\n") << DefaultsWith([](S& s) { s.XGrid = 6; });
        // A key counts just in its own section: both keys here are known ones, but each stands
        // under the other's heading, so neither has an effect.
        QTest::newRow("keys in the wrong section")
            << QByteArray("[options]\nxgrid=6\n[puzzle]\nshowgrid=no\n") << Defaults();
        QTest::newRow("names in any case")
            << QByteArray("[PUZZLE]\nYGrid=3\n[Form]\nXPOS=7\n") << DefaultsWith([](S& s) {
                   s.YGrid = 3;
                   s.XPos = 7;
               });

        // Maps the percentage in the file to the zoom step. Numbers may be hexadecimal with 0x or
        // $: 0x19 is 25, step 0, and $190 is 400, step 4. A percentage without a step, such as 75
        // or 800, and text that is no number give the default step 2.
        const std::pair<const char*, quint8> zooms[] = {{"25", 0},   {"50", 1},   {"75", 2},  {"100", 2},
                                                        {"200", 3},  {"400", 4},  {"800", 2}, {"abc", 2},
                                                        {"0x19", 0}, {"$190", 4}, {"", 2},    {"-25", 2}};
        // The lambda copies zoom under its own name because, before C++20, a structured binding
        // cannot be captured directly.
        for (const auto& [text, zoom] : zooms)
            QTest::addRow("zoomfactor '%s'", text) << "[picture]\nzoomfactor=" + QByteArray(text) + "\n"
                                                   << DefaultsWith([zoom = zoom](S& s) { s.Zoom = zoom; });

        // The byte fields keep the low 8 bits; -1 stands for "the key's default".
        const std::pair<const char*, int> bytes[] = {{"0", 0},    {"1", 1},    {"20", 20},          {"260", 4},
                                                     {"-1", 255}, {"$104", 4}, {"2147483647", 255}, {"5x", -1},
                                                     {"", -1}};
        // 260 is 256 + 4, so 4 remains, and $104 is the same number in hexadecimal. The text "-1"
        // is a valid number whose low byte is 255; it is unrelated to the -1 in the second column,
        // which marks "5x" and the empty value as unreadable.
        for (const auto& [text, byte] : bytes) {
            // Picks the expected byte: the key's own default for a negative marker, else the
            // table's number. The default is an argument because the grid keys fall back to 4 and
            // the border to 20.
            const auto or_ = [byte = byte](quint8 fallback) { return byte < 0 ? fallback : quint8(byte); };
            QTest::addRow("xgrid '%s'", text) << "[puzzle]\nxgrid=" + QByteArray(text) + "\n"
                                              << DefaultsWith([&](S& s) { s.XGrid = or_(4); });
            QTest::addRow("ygrid '%s'", text) << "[puzzle]\nygrid=" + QByteArray(text) + "\n"
                                              << DefaultsWith([&](S& s) { s.YGrid = or_(4); });
            QTest::addRow("bordersize '%s'", text) << "[options]\nbordersize=" + QByteArray(text) + "\n"
                                                   << DefaultsWith([&](S& s) { s.BorderSize = or_(20); });
        }

        // Only a first letter n or N switches a flag off, so "never" does and "0", "false" and
        // "off" do not. Blanks and quotes around the value are gone before the letter is looked
        // at. The last text starts with a byte outside ASCII, which is not taken for an n.
        const std::pair<const char*, quint8> flags[] = {
            {"no", 0}, {"NO", 0},    {"No", 0},  {"n", 0}, {"never", 0}, {"yes", 1},    {"y", 1},
            {"0", 1},  {"false", 1}, {"off", 1}, {"", 1},  {" no", 0},   {"\"no\"", 0}, {"\xc3\xb1o", 1}};
        for (const auto& [text, flag] : flags)
            QTest::addRow("showgrid '%s'", text) << "[options]\nshowgrid=" + QByteArray(text) + "\n"
                                                 << DefaultsWith([flag = flag](S& s) { s.ShowGrid = flag; });
        // Alternating values catch a key stored in its neighbour's field. Numbers and moves expect
        // 1, which is also their default, so the next row switches just those two off to prove
        // that their keys are read.
        QTest::newRow("each flag its own key")
            << QByteArray("[options]\nshowgrid=no\nshownumbers=yes\nshowtime=n\nshowmoves=Y\n")
            << DefaultsWith([](S& s) {
                   s.ShowGrid = 0;
                   s.ShowNumbers = 1;
                   s.ShowTime = 0;
                   s.ShowMoves = 1;
               });
        QTest::newRow("numbers and moves off")
            << QByteArray("[options]\nshownumbers=no\nshowmoves=N\n") << DefaultsWith([](S& s) {
                   s.ShowNumbers = 0;
                   s.ShowMoves = 0;
               });

        // A stored position outside the screen becomes 0, neither the default 100 nor the nearest
        // edge.
        QTest::newRow("xpos -5") << QByteArray("[form]\nxpos=-5\n") << DefaultsWith([](S& s) { s.XPos = 0; });
        // The edge itself still counts as inside: 1280 is kept, and 1281 in the next row becomes
        // 0.
        QTest::newRow("xpos on the right edge") << "[form]\nxpos=" + w + "\n"
                                                << DefaultsWith([](S& s) { s.XPos = ScreenWidth; });
        QTest::newRow("xpos past the right edge") << "[form]\nxpos=" + QByteArray::number(ScreenWidth + 1) + "\n"
                                                  << DefaultsWith([](S& s) { s.XPos = 0; });
        QTest::newRow("xpos 0") << QByteArray("[form]\nxpos=0\n") << DefaultsWith([](S& s) { s.XPos = 0; });
        QTest::newRow("ypos -1") << QByteArray("[form]\nypos=-1\n") << DefaultsWith([](S& s) { s.YPos = 0; });
        QTest::newRow("ypos on the bottom edge") << "[form]\nypos=" + h + "\n"
                                                 << DefaultsWith([](S& s) { s.YPos = ScreenHeight; });
        // 1025 is beyond the height but below the width of 1280, so checking ypos against the
        // wrong limit would let it through.
        QTest::newRow("ypos past the bottom edge, below the width")
            << "[form]\nypos=" + QByteArray::number(ScreenHeight + 1) + "\n"
            << DefaultsWith([](S& s) { s.YPos = 0; });
        // Whether these 32 bits are taken as -1 or as 4294967295, the result is off the screen and
        // ends as 0.
        QTest::newRow("ypos $FFFFFFFF") << QByteArray("[form]\nypos=$FFFFFFFF\n")
                                        << DefaultsWith([](S& s) { s.YPos = 0; });
        // Text that is not wholly a number counts as absent and gives the default 100. It is
        // neither cut to 12 nor treated as a position off the screen, which would give 0.
        QTest::newRow("xpos letters after digits") << QByteArray("[form]\nxpos=12ab\n") << Defaults();
        QTest::newRow("xpos empty") << QByteArray("[form]\nxpos=\n") << Defaults();
        QTest::newRow("xpos blanks around")
            << QByteArray("[form]\nxpos =  12 \t\n") << DefaultsWith([](S& s) { s.XPos = 12; });

        // The full path lands in PictureFile and PicturePath stays empty; blanks inside the path
        // are kept.
        QTest::newRow("filename whole, not split")
            << QByteArray("[picture]\nfilename=/home/me/My Pictures/cat.jpg\n")
            << DefaultsWith([](S& s) { s.PictureFile = "/home/me/My Pictures/cat.jpg"; });
        QTest::newRow("filename quoted, UTF-8")
            << QByteArray("[picture]\nfilename=\"/home/me/K\xc3\xa4tzchen.jpg\"\n")
            << DefaultsWith([](S& s) { s.PictureFile = QString::fromUtf8("/home/me/K\xc3\xa4tzchen.jpg"); });

        // Each value differs from its default, so a key that is not read shows. A carriage return
        // left on a line would turn up at the end of PictureFile.
        QTest::newRow("every key, CRLF") << QByteArray(
            "[picture]\r\nfilename=/p/a.bmp\r\nzoomfactor=50\r\n[puzzle]\r\nxgrid=7\r\nygrid=3\r\n"
            "[options]\r\nshowgrid=no\r\nshownumbers=no\r\nshowtime=no\r\nshowmoves=no\r\n"
            "bordersize=0\r\n[form]\r\nxpos=640\r\nypos=480\r\n")
                                         << DefaultsWith([](S& s) {
                                                s.PictureFile = "/p/a.bmp";
                                                s.Zoom = 1;
                                                s.XGrid = 7;
                                                s.YGrid = 3;
                                                s.ShowGrid = s.ShowNumbers = s.ShowTime = s.ShowMoves = 0;
                                                s.BorderSize = 0;
                                                s.XPos = 640;
                                                s.YPos = 480;
                                            });
    }
    void load()
    {
        QFETCH(QByteArray, contents);
        QFETCH(TIniSettings, expected);
        // Written as raw bytes, so line ends, quotes and odd spellings reach the loader exactly as
        // the table gives them.
        QVERIFY(WriteWholeFile(FIniFile, contents));
        LoadSettings(IniSettings, PrimaryScreenSize());
        QCOMPARE(IniSettings, expected);
        // Loading must not tidy the file: even values it replaced in the record, such as a
        // position off the screen, stay in the file as written.
        QCOMPARE(ReadWholeFile(FIniFile), contents);
    }

    void loadKeepsThePictureFolder()
    {
        // Only start-up's split writes the folder; loading leaves it.
        IniSettings.PicturePath = "/old/";
        QVERIFY(WriteWholeFile(FIniFile, "[picture]\nfilename=/new/b.jpg\n"));
        LoadSettings(IniSettings, PrimaryScreenSize());
        QCOMPARE(IniSettings.PicturePath, QStringLiteral("/old/"));
        QCOMPARE(IniSettings.PictureFile, QStringLiteral("/new/b.jpg"));
    }

    void loadSeesOnly2047BytesOfAValue()
    {
        // The path has 1 + 3000 + 4 = 3005 bytes, so its first 2047 are the slash and 2046
        // letters, and the extension is lost.
        const QByteArray path = "/" + QByteArray(3000, 'p') + ".jpg";
        QVERIFY(WriteWholeFile(FIniFile, "[picture]\nfilename=" + path + "\nzoomfactor=400\n"));
        LoadSettings(IniSettings, PrimaryScreenSize());
        QCOMPARE(IniSettings.PictureFile, QString::fromLatin1(path.left(2047)));
        // The cut-off rest of the long line must be skipped, or the key on the next line would not
        // be found.
        QCOMPARE(IniSettings.Zoom, quint8(4));
    }

    // The bare conversion looks at the first byte alone. It strips nothing, so " n" is true here,
    // while " no" in a file is off because reading the value has already removed the blank. Empty
    // text is true as well.
    void iniStrToBool_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("value");
        QTest::newRow("n") << QByteArray("n") << false;
        QTest::newRow("N") << QByteArray("N") << false;
        QTest::newRow("nonsense") << QByteArray("nonsense") << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("y") << QByteArray("y") << true;
        QTest::newRow("leading blank") << QByteArray(" n") << true;
        QTest::newRow("non-ASCII") << QByteArray("\xd0\x9d") << true;
    }
    void iniStrToBool()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, value);
        QCOMPARE(IniStrToBool(text), value);
    }

    // Exactly 1 is written as "yes". Any other byte in the table, 2 and 255 included, is "no", so
    // a flag must hold 1 and not merely something other than zero.
    void boolToIniStr_data()
    {
        QTest::addColumn<quint8>("value");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("1") << quint8(1) << QByteArray("yes");
        QTest::newRow("0") << quint8(0) << QByteArray("no");
        QTest::newRow("2") << quint8(2) << QByteArray("no");
        QTest::newRow("255") << quint8(255) << QByteArray("no");
    }
    void boolToIniStr()
    {
        QFETCH(quint8, value);
        QFETCH(QByteArray, text);
        QCOMPARE(BoolToIniStr(value), text);
    }

    void saveFromScratchWritesKeysInOrder()
    {
        // Fixes the whole layout of a new file: section order, key order and one blank line
        // between sections with none at the end. The record's Fit has no line in it, since with
        // Fit off no [view] section is written.
        SetDefaultSettings(IniSettings);
        IniSettings.PicturePath = "/home/me/Pictures/";
        IniSettings.PictureFile = "cat.jpg";
        SaveSettings(IniSettings);
        QCOMPARE(ReadWholeFile(FIniFile),
                 QByteArray("[picture]\n"
                            "filename=/home/me/Pictures/cat.jpg\n"
                            "zoomfactor=100\n"
                            "\n"
                            "[puzzle]\n"
                            "xgrid=4\n"
                            "ygrid=4\n"
                            "\n"
                            "[options]\n"
                            "showgrid=yes\n"
                            "shownumbers=yes\n"
                            "showtime=yes\n"
                            "showmoves=yes\n"
                            "bordersize=20\n"
                            "\n"
                            "[form]\n"
                            "xpos=100\n"
                            "ypos=100\n"));
    }

    void saveWritesEachField_data()
    {
        QTest::addColumn<TIniSettings>("settings");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("text");
        using S = TIniSettings;
        // The reverse of the table for loading. Steps above 4 have no percentage and are written
        // as 100, so an odd byte in the record still gives a file that loads.
        const std::pair<quint8, const char*> zooms[] = {{0, "25"},  {1, "50"},  {2, "100"},  {3, "200"},
                                                        {4, "400"}, {5, "100"}, {255, "100"}};
        for (const auto& [zoom, text] : zooms)
            QTest::addRow("zoom %d", zoom) << DefaultsWith([zoom = zoom](S& s) { s.Zoom = zoom; })
                                           << QByteArray("picture") << QByteArray("zoomfactor") << QByteArray(text);
        QTest::newRow("folder and name joined") << DefaultsWith([](S& s) {
            s.PicturePath = "/pics/";
            s.PictureFile = QString::fromUtf8("K\xc3\xa4tzchen.jpg");
        }) << QByteArray("picture") << QByteArray("filename")
                                                << QByteArray("/pics/K\xc3\xa4tzchen.jpg");
        // The byte fields must be written as digits. The two ends of their range, 255 and 0, would
        // be easy to spot if a byte went out as a character.
        QTest::newRow("xgrid 255") << DefaultsWith([](S& s) { s.XGrid = 255; }) << QByteArray("puzzle")
                                   << QByteArray("xgrid") << QByteArray("255");
        QTest::newRow("ygrid 0") << DefaultsWith([](S& s) { s.YGrid = 0; }) << QByteArray("puzzle")
                                 << QByteArray("ygrid") << QByteArray("0");
        QTest::newRow("showgrid 0") << DefaultsWith([](S& s) { s.ShowGrid = 0; }) << QByteArray("options")
                                    << QByteArray("showgrid") << QByteArray("no");
        QTest::newRow("shownumbers 0") << DefaultsWith([](S& s) { s.ShowNumbers = false; }) << QByteArray("options")
                                       << QByteArray("shownumbers") << QByteArray("no");
        QTest::newRow("showtime 0") << DefaultsWith([](S& s) { s.ShowTime = 0; }) << QByteArray("options")
                                    << QByteArray("showtime") << QByteArray("no");
        QTest::newRow("showmoves 0") << DefaultsWith([](S& s) { s.ShowMoves = 0; }) << QByteArray("options")
                                     << QByteArray("showmoves") << QByteArray("no");
        QTest::newRow("bordersize 50") << DefaultsWith([](S& s) { s.BorderSize = 50; }) << QByteArray("options")
                                       << QByteArray("bordersize") << QByteArray("50");
        // Saving does not check positions against the screen; that happens on loading. The lowest
        // int is written as a subtraction because 2147483648 does not fit an int, so negating it
        // would start from a wider type.
        QTest::newRow("xpos negative") << DefaultsWith([](S& s) { s.XPos = -2147483647 - 1; }) << QByteArray("form")
                                       << QByteArray("xpos") << QByteArray("-2147483648");
        QTest::newRow("ypos") << DefaultsWith([](S& s) { s.YPos = 2147483647; }) << QByteArray("form")
                              << QByteArray("ypos") << QByteArray("2147483647");
    }
    void saveWritesEachField()
    {
        QFETCH(TIniSettings, settings);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, text);
        IniSettings = settings;
        SaveSettings(IniSettings);
        // The fallback text makes a missing key fail with "MISSING", which an empty value could
        // not be mistaken for.
        QCOMPARE(ReadProfileString(FIniFile, section, key, "MISSING"), text);
    }

    void saveKeepsForeignContentInPlace()
    {
        // A file with its own section order, spelling, comments and unknown keys. It lacks xgrid,
        // zoomfactor and all of [options], so the save has to replace some lines and insert
        // others.
        QVERIFY(WriteWholeFile(FIniFile,
                               "; Tessivo, tuned by hand\n"
                               "[form]\n"
                               "ypos=5\n"
                               "XPos = 7 ; left\n"
                               "[Other]\n"
                               "key=value\n"
                               "; a comment\n"
                               "[PUZZLE]\n"
                               "YGRID=3\n"
                               "custom=1\n"
                               "\n"
                               "[picture]\n"
                               "filename=\"/old.jpg\"\n"));
        SetDefaultSettings(IniSettings);
        IniSettings.PictureFile = "/new.jpg";
        IniSettings.XPos = 30;
        IniSettings.YPos = 40;
        SaveSettings(IniSettings);
        // Known keys are replaced where they stand and keep their spelling, as in YGRID=4, but
        // blanks around the equals sign, quotes and the trailing "; left" go. A missing key joins
        // the end of its section, before the blank line, as xgrid does after custom=1. A missing
        // section goes to the end of the file.
        QCOMPARE(ReadWholeFile(FIniFile),
                 QByteArray("; Tessivo, tuned by hand\n"
                            "[form]\n"
                            "ypos=40\n"
                            "XPos=30\n"
                            "[Other]\n"
                            "key=value\n"
                            "; a comment\n"
                            "[PUZZLE]\n"
                            "YGRID=4\n"
                            "custom=1\n"
                            "xgrid=4\n"
                            "\n"
                            "[picture]\n"
                            "filename=/new.jpg\n"
                            "zoomfactor=100\n"
                            "\n"
                            "[options]\n"
                            "showgrid=yes\n"
                            "shownumbers=yes\n"
                            "showtime=yes\n"
                            "showmoves=yes\n"
                            "bordersize=20\n"));
    }

    void saveAndLoadRoundTrip()
    {
        IniSettings.PicturePath = "/home/me/My Pictures/";
        IniSettings.PictureFile = QString::fromUtf8("K\xc3\xa4tzchen 2.jpg");
        IniSettings.Zoom = 4;
        IniSettings.XGrid = 15;
        IniSettings.YGrid = 2;
        IniSettings.ShowGrid = 0;
        IniSettings.ShowNumbers = 1;
        IniSettings.ShowTime = 0;
        IniSettings.ShowMoves = 1;
        IniSettings.BorderSize = 37;
        // The edge is a valid position, so this one must come back unchanged, while the YPos of
        // 1624 below comes back as 0.
        IniSettings.XPos = ScreenWidth;
        IniSettings.YPos = ScreenHeight + 600; // off the screen
        SaveSettings(IniSettings);

        TIniSettings expected = IniSettings;
        // The file has one key for the whole path, so folder and name return joined in
        // PictureFile.
        expected.PicturePath.clear();
        expected.PictureFile = QString::fromUtf8("/home/me/My Pictures/K\xc3\xa4tzchen 2.jpg");
        expected.YPos = 0;
        // Emptied first, so that nothing still in memory can pass for something read from the
        // file.
        IniSettings = TIniSettings();
        LoadSettings(IniSettings, PrimaryScreenSize());
        QCOMPARE(IniSettings, expected);
    }

    void saveIntoReadOnlyFileIsRefused()
    {
        const QByteArray before = "[form]\nxpos=1\n";
        QVERIFY(WriteWholeFile(FIniFile, before));
        // A temporary folder is open to its owner alone. Opening it to everyone leaves the file's
        // own mode 0444 as the sole obstacle, also when the save runs under another user's
        // identity.
        QVERIFY(::chmod(QFile::encodeName(FDir->path()).constData(), 0777) == 0);
        QVERIFY(::chmod(QFile::encodeName(FIniFile).constData(), 0444) == 0);
        SetDefaultSettings(IniSettings);
        // Comes after the file and both modes are in place, because writing the file and changing
        // modes need the rights that are given up here.
        TPermissionsApply permissions;
        if (!permissions.Active())
            QSKIP("running as root without the right to take another user's identity, so no permission binds");
        QCOMPARE(SaveError(), QStringLiteral("Unable to write to %1").arg(FIniFile));
        QCOMPARE(ReadWholeFile(FIniFile), before);
    }

    // The settings as an object say when a setting changes, and only then;
    // what it saves is what the record holds.
    void theSettingsSayWhenTheyChange()
    {
        // Works on the shared record itself and not on a copy, which is why the checks below can
        // read IniSettings directly.
        TSettings settings(IniSettings);
        QSignalSpy changed(&settings, &TSettings::Changed);
        settings.Load(QSize(ScreenWidth, ScreenHeight));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(settings.Values(), Defaults());
        settings.SetKeepGame(true);
        settings.SetKeepGame(true);
        settings.SetAnimate(false);
        settings.SetZoom(4, true);
        settings.SetZoom(4, true);
        settings.SetPosition(100, 100);
        settings.SetPosition(3, 4);
        // One signal from the load, then one each for KeepGame, for zoom with fit and for the move
        // to 3, 4. Repeated calls add none, and neither do SetAnimate(false) and the position 100,
        // 100, which match what the load left.
        QCOMPARE(changed.count(), 4);
        QVERIFY(IniSettings.KeepGame && IniSettings.Fit);
        QCOMPARE(IniSettings.Zoom, quint8(4));
        settings.Save();
        TIniSettings read;
        LoadSettings(read, QSize(ScreenWidth, ScreenHeight));
        QCOMPARE(read, IniSettings);
        // Checked by name because the comparison of records above does not cover these two.
        QVERIFY(read.KeepGame && read.Fit);
    }

    void aRefusedSaveLeavesTheFileWhole()
    {
        // 72 bytes long, so the limit below is 77. That is too little for the new file, which also
        // gets the [options] and [form] sections.
        const QByteArray before = "[picture]\nfilename=/old/dog.bmp\nzoomfactor=50\n\n[puzzle]\nxgrid=4\nygrid=4\n";
        QVERIFY(WriteWholeFile(FIniFile, before));
        SetDefaultSettings(IniSettings);
        IniSettings.PicturePath = "/pics/";
        IniSettings.PictureFile = "cat.jpg";
        IniSettings.XGrid = IniSettings.YGrid = 6;
        {
            // Room for the first keys of the new file, not for all of it.
            TFileSizeLimit limit(before.size() + 5);
            QCOMPARE(SaveError(), QStringLiteral("Unable to write to %1").arg(FIniFile));
        }
        QCOMPARE(ReadWholeFile(FIniFile), before);
        // The unfinished new version must be gone as well; a leftover beside the settings file
        // would appear in this list.
        QCOMPARE(FolderEntries(FDir->path()), QStringList{"tessivo2.ini"});
    }

    // The first of two equal keys is the one that counts, whatever its case. A save puts the value
    // there, drops the later ones and leaves lines in between alone. Switching fit off removes its
    // line, and a section left empty goes with it.
    void aKeyWrittenTwiceIsOneKey_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("fit"); // as the file is read
        QTest::addColumn<bool>("save"); // the value saved
        QTest::addColumn<QByteArray>("saved"); // the [view] section after the save
        QTest::newRow("off, then on, saved off")
            << QByteArray("[view]\nfit=no\nfit=yes\n") << false << false << QByteArray();
        QTest::newRow("on, then off, saved off")
            << QByteArray("[view]\nfit=yes\nfit=no\n") << true << false << QByteArray();
        QTest::newRow("on twice, saved on")
            << QByteArray("[view]\nfit=yes\nFIT = no\n") << true << true << QByteArray("[view]\nfit=yes\n");
        QTest::newRow("a line between") << QByteArray("[view]\nfit=no\nanimate=yes\nfit=yes\n") << false << true
                                        << QByteArray("[view]\nfit=yes\nanimate=yes\n");
    }
    void aKeyWrittenTwiceIsOneKey()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, fit);
        QFETCH(bool, save);
        QFETCH(QByteArray, saved);
        QVERIFY(WriteWholeFile(FIniFile, file));
        LoadSettings(IniSettings, PrimaryScreenSize());
        QCOMPARE(IniSettings.Fit, fit);
        IniSettings.Fit = save;
        SaveSettings(IniSettings);
        const QByteArray after = ReadWholeFile(FIniFile);
        const qsizetype view = after.indexOf("[view]");
        const qsizetype viewEnd = after.indexOf("\n\n", view);
        // Cuts out the section up to the first blank line, keeping its last line end. For
        // "[view]\nfit=yes\n\n" at the start, the pair of line ends is at 14, so 15 bytes are
        // taken. Without a blank line the section runs to the end of the file, and without a
        // section the result is empty.
        QCOMPARE(view < 0 ? QByteArray() : after.mid(view, viewEnd < 0 ? -1 : viewEnd + 1 - view), saved);
        LoadSettings(IniSettings, PrimaryScreenSize());
        // Had the save removed only the first fit line, the second would now be the first and
        // bring the old value back.
        QCOMPARE(IniSettings.Fit, save);
        // Saved again with nothing changed, the file stays as it is.
        SaveSettings(IniSettings);
        QCOMPARE(ReadWholeFile(FIniFile), after);
    }

    void aSpecifiedKeyWrittenTwiceIsSavedOnce()
    {
        // The same rule for a key in [puzzle]: 6 is read, not 3, and after the save 7 stands in
        // the first line's place with ygrid untouched.
        QVERIFY(WriteWholeFile(FIniFile, "[puzzle]\nxgrid=6\nygrid=5\nxgrid=3\n"));
        LoadSettings(IniSettings, PrimaryScreenSize());
        QCOMPARE(IniSettings.XGrid, quint8(6));
        IniSettings.XGrid = 7;
        SaveSettings(IniSettings);
        const QByteArray after = ReadWholeFile(FIniFile);
        QVERIFY2(after.startsWith("[puzzle]\nxgrid=7\nygrid=5\n\n"), after.constData());
        QCOMPARE(after.count("xgrid"), 1);
    }

    void theStartRemovesWhatInterruptedWritesLeft()
    {
        // What a write killed halfway leaves: its new version under a name
        // of the file's own and a number, left as it was for hours.
        const QStringList leftovers = {"tessivo2.ini.0a1b2c3d", "tessivo2.ini.5f", "tessivo2-records.json.deadbeef",
                                       "tessivo2-game.json.00000001"};
        // Names that are not ours, and a write under way in another window.
        const QStringList kept = {"tessivo2.ini.backup", "tessivo2.ini.0A1B2C3D", "tessivo2.ini.123456789",
                                  "other.ini.0a1b2c3d",  "tessivo2.ini.aaaaaaab", "tessivo2.ini"};
        // All files get the same contents, so only name and age can decide which are removed. The
        // 9 read below shows that the real settings file survived and was loaded.
        for (const QString& name : leftovers + kept)
            QVERIFY(WriteWholeFile(FDir->filePath(name), "[puzzle]\nxgrid=9\n"));
        const QDateTime hoursAgo = QDateTime::currentDateTime().addSecs(-3 * 3600);
        for (const QString& name : leftovers + kept) {
            // This name looks just like a leftover, with eight lowercase hexadecimal digits. Its
            // recent time alone must spare it, so it is not aged with the others.
            if (name == "tessivo2.ini.aaaaaaab")
                continue;
            QFile file(FDir->filePath(name));
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The settings file is aged too, which shows that age without a leftover's name is no
            // reason for removal.
            QVERIFY(file.setFileTime(hoursAgo, QFileDevice::FileModificationTime));
        }
        LoadSettings(IniSettings, PrimaryScreenSize());
        QCOMPARE(IniSettings.XGrid, quint8(9));
        QStringList expected = kept;
        // Brings the names into a fixed order for comparison with the folder listing.
        expected.sort();
        QCOMPARE(FolderEntries(FDir->path()), expected);
    }

    void saveIntoMissingFolderIsRefused()
    {
        // The folder "gone" is not created, and the save must not create it either: the message
        // names the full path and the temporary folder stays empty.
        SetProgramFilePathForTesting(FDir->filePath("gone/tessivo2"));
        SetDefaultSettings(IniSettings);
        QCOMPARE(SaveError(), QStringLiteral("Unable to write to %1").arg(FDir->filePath("gone/tessivo2.ini")));
        QVERIFY(FolderEntries(FDir->path()).isEmpty());
    }
};

// Supplies main and the application object. The moc include after it is needed because a class
// with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestSettings)
#include "test_settings.moc"
