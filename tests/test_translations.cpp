// The player's language: which one the locale's variables choose, where its
// files are found, and Qt's own texts in the same language.
#include "LongerTexts.h"
#include "TestSupport.h"
#include "app/Translations.h"
#include "game/RecordsJson.h"
#include "game/SavedGame.h"
#include "platform/os/ProgramPaths.h"
#include "settings/Settings.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Runs the probe as a program at programPath, with the locale's variables
// given (every other one unset), and gives back its four lines: the
// language loaded, the Game menu's title, Qt's Cancel button and a date.
QStringList Probe(const QString& programPath, const QStringList& variables)
{
    // Starts from the test's own environment, so the probe still gets what else it needs to run,
    // such as library paths; just the locale's variables are replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // keys() gives a list of its own, so removing entries inside the loop doesn't disturb it. The
    // prefix takes out LC_ALL, LC_MESSAGES, LC_TIME and the like; one left over from the tester's
    // desktop could decide the language in place of the row's variables.
    for (const QString& name : environment.keys())
        if (name == QLatin1String("LANGUAGE") || name == QLatin1String("LANG") || name.startsWith(QLatin1String("LC_")))
            environment.remove(name);
    // Split at the first equals sign: "LANG=de_DE.UTF-8" gives LANG and de_DE.UTF-8. "LANGUAGE="
    // gives an empty value, so that variable is set but empty, which is not the same as left out.
    for (const QString& variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(LANGUAGE_PROBE), {programPath});
    // A failure comes back as a list of one text instead of four, so the caller's comparison fails
    // and shows what the probe wrote to its error output.
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return {QStringLiteral("the probe failed: ") + QString::fromUtf8(probe.readAllStandardError())};
    // Four lines that each end in a newline split into five parts, the last one empty, and mid()
    // drops it. Empty parts are kept by split(), which matters for English: its first line is
    // empty and must still count as the first.
    return QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n')).mid(0, 4);
}

// A program beside the build's translations: the build's own folder.
QString BuildProgram()
{
    // Only a path is built here, and nothing checks that a program exists there. The probe takes
    // it as the place to search from and doesn't run it.
    return QDir(QStringLiteral(TESSIVO_TRANSLATIONS_DIR)).absoluteFilePath(QStringLiteral("../tessivo2"));
}

// What the game writes into its files (the settings, the best times, the
// kept game), as written by a program in a folder.
QByteArray FilesWritten(const QString& folder)
{
    // Must come before SaveSettings, which then writes tessivo2.ini into this folder, where the
    // last line reads it back.
    SetProgramFilePathForTesting(folder + QStringLiteral("/tessivo2"));
    const auto restore = qScopeGuard([] { SetProgramFilePathForTesting(QString()); });
    TIniSettings settings;
    SetDefaultSettings(settings);
    settings.PicturePath = QStringLiteral("/pictures/");
    settings.PictureFile = QStringLiteral("hills.jpg");
    // Stands in the file as "fit=yes", which the test looks for: a word, and so something a
    // translation might change if the writing went through one.
    settings.Fit = true;
    settings.KeepGame = true;
    SaveSettings(settings);
    // All values are fixed, the dates too, because the results of two calls are compared byte for
    // byte; a current time here would make them differ.
    TRecord record{QStringLiteral("hills.jpg"),
                   4,
                   4,
                   true,
                   75,
                   90,
                   QStringLiteral("2026-03-01T10:00:00"),
                   80,
                   99,
                   QStringLiteral("2026-03-02T11:30:00"),
                   48,
                   2,
                   QString(64, QLatin1Char('a'))};
    TSavedGame game;
    game.Picture = QStringLiteral("/pictures/hills.jpg");
    game.PictureId = QString(64, QLatin1Char('b'));
    game.Columns = 4;
    game.Rows = 3;
    game.FewestPossible = 30;
    // The settings are read back from disk, while the records and the kept game are turned into
    // JSON in memory. Joined into one array, a single comparison covers all three.
    return ReadWholeFile(folder + QStringLiteral("/tessivo2.ini")) + RecordsJson({record}, {}) + SavedGameJson(game);
}

// The German file stands for the whole set: where it is missing, the texts of Qt's own dialogs are
// not compared.
bool QtTranslationsInstalled()
{
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm"));
}

} // namespace

// Qt Test runs each private slot as a test, once for every row its _data slot adds. The choice of
// a language is tested directly on ChooseLanguage with a made-up list of files; the tests of the
// locale and of the folders run the probe in a process of its own, so a row's variables never
// reach the test's environment. The last two tests call the game's code in this process.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // An empty "chosen" means that no translation is to be loaded and the game stays in English.
    void chooseLanguage_data()
    {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("nothing wanted") << QStringList() << "";
        QTest::newRow("German") << QStringList{"de"} << "de";
        // There is no de_AT in the list, so the territory is dropped and the language alone
        // matches.
        QTest::newRow("German of Austria, by its language") << QStringList{"de-AT", "de-Latn-AT"} << "de";
        QTest::newRow("as the environment writes it") << QStringList{"fr_CA.UTF-8"} << "fr";
        QTest::newRow("with a modifier") << QStringList{"nl_BE@euro"} << "nl";
        QTest::newRow("a language in capitals") << QStringList{"IT"} << "it";
        QTest::newRow("a territory of digits") << QStringList{"es-419"} << "es";
        // The hyphen has to become an underscore to match the name pt_BR, and the form with the
        // territory is what finds it, as there is no plain pt.
        QTest::newRow("a territory's own file first") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("script before territory") << QStringList{"pt-Latn-BR"} << "pt_BR";
        // Neither pt_PT nor pt is in the list, and the Brazilian file is not taken for another
        // territory's Portuguese.
        QTest::newRow("no file for that territory") << QStringList{"pt-PT"} << "";
        // The order of the wishes decides, not that of the files: sv and ja have none, and fr is
        // wished for before de although de comes first in the list.
        QTest::newRow("the first that has one wins") << QStringList{"sv", "ja", "fr", "de"} << "fr";
        // English needs no file but still ends the search, so the German after it is not reached.
        // The C locale does the same in a row below, while an empty entry is passed over.
        QTest::newRow("English first") << QStringList{"en-GB", "de"} << "";
        QTest::newRow("English after German") << QStringList{"de", "en"} << "de";
        QTest::newRow("the C locale") << QStringList{"C"} << "";
        QTest::newRow("the C locale before German") << QStringList{"C", "de"} << "";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << "";
        QTest::newRow("none has one") << QStringList{"sv", "ja"} << "";
        QTest::newRow("an empty entry") << QStringList{"", "nl"} << "nl";
    }
    void chooseLanguage()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        // The lambda compares whole names, so ChooseLanguage itself has to try the shorter forms
        // of each wish.
        const QStringList available{"de", "es", "fr", "it", "nl", "pt_BR"};
        QCOMPARE(ChooseLanguage(wanted, [&](const QString& name) { return available.contains(name); }), chosen);
    }

    void theLocaleChoosesTheLanguage_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("gameMenu");
        QTest::addColumn<QString>("cancel");
        // English, the game's own language: nothing is loaded.
        QTest::newRow("no locale set") << QStringList() << ""
                                       << "&Game"
                                       << "Cancel";
        QTest::newRow("C") << QStringList{"LC_ALL=C"} << ""
                           << "&Game"
                           << "Cancel";
        QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << ""
                                 << "&Game"
                                 << "Cancel";
        // LC_MESSAGES outranks LANG even when it names the POSIX locale, so the German in LANG has
        // no effect.
        QTest::newRow("POSIX") << QStringList{"LC_MESSAGES=POSIX", "LANG=de_DE.UTF-8"} << ""
                               << "&Game"
                               << "Cancel";
        QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << ""
                                 << "&Game"
                                 << "Cancel";
        QTest::newRow("English first in LANGUAGE") << QStringList{"LANGUAGE=en_GB:de"} << ""
                                                   << "&Game"
                                                   << "Cancel";
        // Each language, by each variable in its turn.
        QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de"
                              << "&Spiel"
                              << "Abbrechen";
        QTest::newRow("LC_MESSAGES before LANG") << QStringList{"LC_MESSAGES=fr_FR.UTF-8", "LANG=de_DE.UTF-8"} << "fr"
                                                 << "&Partie"
                                                 << "Annuler";
        QTest::newRow("LC_ALL before LC_MESSAGES")
            << QStringList{"LC_ALL=it_IT.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"} << "it"
            << "&Gioco"
            << "Annulla";
        QTest::newRow("LANGUAGE before LC_ALL") << QStringList{"LANGUAGE=nl", "LC_ALL=de_DE.UTF-8"} << "nl"
                                                << "&Spel"
                                                << "Annuleren";
        // LANGUAGE counts here even though the locale is C, where gettext itself would ignore it.
        QTest::newRow("LANGUAGE in the C locale") << QStringList{"LANGUAGE=es", "LC_ALL=C"} << "es"
                                                  << "&Juego"
                                                  << "Cancelar";
        // The build has no file for sv or pt_BR, so fr_CA is reached and falls back to fr. Adding
        // a Brazilian translation to the build would change what this row has to expect.
        QTest::newRow("the first of LANGUAGE the game has")
            << QStringList{"LANGUAGE=sv:pt_BR:fr_CA", "LANG=de_DE.UTF-8"} << "fr"
            << "&Partie"
            << "Annuler";
        // Set but empty, LANGUAGE decides nothing and LANG is asked next; es_MX then falls back to
        // es.
        QTest::newRow("an empty LANGUAGE") << QStringList{"LANGUAGE=", "LANG=es_MX.UTF-8"} << "es"
                                           << "&Juego"
                                           << "Cancelar";
        // As with gettext, the list decides when it is set: no language of
        // it is one the game has, so the game stays in English.
        QTest::newRow("LANGUAGE with none the game has") << QStringList{"LANGUAGE=sv", "LANG=de_DE.UTF-8"} << ""
                                                         << "&Game"
                                                         << "Cancel";
    }
    void theLocaleChoosesTheLanguage()
    {
        QFETCH(QStringList, variables);
        QFETCH(QString, language);
        QFETCH(QString, gameMenu);
        QFETCH(QString, cancel);
        const QStringList shown = Probe(BuildProgram(), variables);
        // The game's own texts are compared before the possible skip below, so they are tested
        // even where Qt's translations are missing.
        QCOMPARE(shown.mid(0, 2), (QStringList{language, gameMenu}));
        if (!QtTranslationsInstalled())
            QSKIP("Qt's own translations are not installed (Debian package qt6-translations-l10n)");
        QCOMPARE(shown.value(2), cancel);
    }

    // Dates are written as the language the game speaks writes them, with
    // the system's own ways where the system speaks that language too.
    void datesFollowTheLanguageSpoken_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("locale");
        // The system's locale speaks no German, so the date takes the form of the language's main
        // country, de_DE.
        QTest::newRow("German in the C locale") << QStringList{"LANGUAGE=de", "LANG=C.UTF-8"} << "de_DE";
        QTest::newRow("French on a British system") << QStringList{"LANGUAGE=fr", "LANG=en_GB.UTF-8"} << "fr_FR";
        // System and game both speak German, so the Swiss way of writing dates is kept and not
        // replaced by de_DE.
        QTest::newRow("German of Switzerland") << QStringList{"LANG=de_CH.UTF-8"} << "de_CH";
        // No translation is loaded in this row or the next, yet the dates differ: the month comes
        // first in the United States, the day in Britain.
        QTest::newRow("English of the United States") << QStringList{"LANG=en_US.UTF-8"} << "en_US";
        QTest::newRow("English of Britain") << QStringList{"LANG=en_GB.UTF-8"} << "en_GB";
    }
    void datesFollowTheLanguageSpoken()
    {
        QFETCH(QStringList, variables);
        QFETCH(QString, locale);
        // Worked out by Qt and not written as text, so the test holds whatever short format this
        // Qt's locale data has. The date must be the one the probe prints; its day, 24, can't be
        // mistaken for a month.
        const QString expected = QLocale(locale).toString(QDate(2026, 12, 24), QLocale::ShortFormat);
        QCOMPARE(Probe(BuildProgram(), variables).value(3), expected);
    }

    // Beside the program (a build, a copy of the game in a folder of its
    // own), or in share/tessivo2/translations of an install.
    void theFilesAreFoundWhereTheGameIs_data()
    {
        // Both paths are relative to a temporary folder made anew for each row. An exclamation
        // mark at the end of a file's name asks for a damaged file.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        QTest::newRow("beside the program") << "game/tessivo2"
                                            << "game/translations/tessivo2_de.qm"
                                            << "de";
        QTest::newRow("installed") << "prefix/bin/tessivo2"
                                   << "prefix/share/tessivo2/translations/tessivo2_de.qm"
                                   << "de";
        QTest::newRow("not beside the program") << "game/tessivo2"
                                                << "elsewhere/translations/tessivo2_de.qm"
                                                << "";
        QTest::newRow("installed by the Debian package, in games")
            << "prefix/games/tessivo2"
            << "prefix/share/tessivo2/translations/tessivo2_de.qm"
            << "de";
        QTest::newRow("an install's folder, the program neither in bin nor in games")
            << "prefix/libexec/tessivo2"
            << "prefix/share/tessivo2/translations/tessivo2_de.qm"
            << "";
        // A file that is not a translation leaves the game in English.
        QTest::newRow("a damaged file") << "game/tessivo2"
                                        << "game/translations/tessivo2_de.qm!"
                                        << "";
    }
    void theFilesAreFoundWhereTheGameIs()
    {
        QFETCH(QString, program);
        QFETCH(QString, file);
        QFETCH(QString, language);
        const QTemporaryDir folder;
        QString target = file;
        // The mark belongs to the table and not to the name, so it is cut off before the path is
        // made.
        const bool damaged = target.endsWith(QLatin1Char('!'));
        if (damaged)
            target.chop(1);
        const QString path = folder.filePath(target);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // Just the program's folder is made, never the program: the search needs its path and
        // nothing more.
        QVERIFY(QDir().mkpath(QFileInfo(folder.filePath(program)).absolutePath()));
        if (damaged) {
            // The file is closed at the end of this block, which puts its text on disk before the
            // probe starts.
            QFile damagedFile(path);
            QVERIFY(damagedFile.open(QIODevice::WriteOnly));
            damagedFile.write("not a translation");
        } else {
            QVERIFY(QFile::copy(QStringLiteral(TESSIVO_TRANSLATIONS_DIR "/tessivo2_de.qm"), path));
        }
        // The same variables for every row, so the place and the content of the file alone decide
        // whether German is loaded.
        const QStringList shown = Probe(folder.filePath(program), {"LANGUAGE=de", "LC_ALL=C"});
        QCOMPARE(shown.mid(0, 2), (QStringList{language, language.isEmpty() ? "&Game" : "&Spiel"}));
    }

    // The settings, the best times and the kept game are the same files in
    // every language: keys, values and dates as the English game writes them.
    void theFilesWrittenAreTheSameInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QStringList languages;
        // The rows come from the files the build made, so a new language is tested without a
        // change here. For "tessivo2_de.qm", mid(9) drops "tessivo2_" and chopped(3) drops ".qm",
        // which leaves "de".
        for (const QString& file :
             QDir(QStringLiteral(TESSIVO_TRANSLATIONS_DIR)).entryList({"tessivo2_*.qm"}, QDir::Files))
            languages << file.mid(9).chopped(3);
        // "longer" is no file but the translator class TLongerTexts, which the test makes itself.
        for (const QString& language : languages + QStringList{"longer"})
            QTest::newRow(language.toUtf8().constData()) << language;
    }
    void theFilesWrittenAreTheSameInEveryLanguage()
    {
        QFETCH(QString, language);
        const QTemporaryDir english, translated;
        // Written before a translator is installed, so this is the English result that the other
        // must equal.
        const QByteArray written = FilesWritten(english.path());
        // Makes sure that the settings were really written and read, since two results lacking
        // them would also be equal.
        QVERIFY(written.contains("fit=yes"));
        std::unique_ptr<QTranslator> translator;
        if (language == QLatin1String("longer")) {
            translator = std::make_unique<TLongerTexts>();
        } else {
            translator = std::make_unique<QTranslator>();
            QVERIFY(translator->load(QStringLiteral(TESSIVO_TRANSLATIONS_DIR "/tessivo2_") + language + ".qm"));
        }
        QVERIFY(QCoreApplication::installTranslator(translator.get()));
        // installTranslator doesn't take ownership. Declared after the pointer, this guard runs
        // before the translator is deleted, and it also runs when the comparison below fails and
        // returns early, so no later row starts with this language installed.
        const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(translator.get()); });
        QCOMPARE(FilesWritten(translated.path()), written);
    }

    // The folders in the order they are searched.
    void folders()
    {
        const QStringList folders = TranslationFolders();
        // constFirst() must not be called on an empty list, so this check has to come first.
        QVERIFY(!folders.isEmpty());
        QCOMPARE(folders.constFirst(), QCoreApplication::applicationDirPath() + "/translations/");
    }
};

// Makes the application object before the tests run; applicationDirPath and the translators depend
// on it.
QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
