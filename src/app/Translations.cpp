#include "app/Translations.h"

#include "platform/os/ProgramPaths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace {

const QLatin1String FilePrefix("tessivo2_");
const QLatin1String FileSuffix(".qm");

QString& LoadedLanguage()
{
    static QString language;
    return language;
}

// The names a wanted language's translation may have, the closest first:
// "de-Latn-AT" and "de_AT.UTF-8@euro" give "de_AT" and "de". None for
// English, C and POSIX, which need no translation.
QStringList NamesOf(const QString& wanted, bool& english)
{
    const QString name = wanted.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const QStringList parts = name.split(QRegularExpression(QStringLiteral("[-_]")));
    const QString language = parts.constFirst().toLower();
    english = language == QLatin1String("en") || language == QLatin1String("c") || language == QLatin1String("posix");
    if (english || language.isEmpty())
        return {};
    QStringList names;
    // The territory: two letters, or three digits; a script has four letters.
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (parts[i].size() == 2 || (parts[i].size() == 3 && parts[i].front().isDigit()))
            names << language + QLatin1Char('_') + parts[i].toUpper();
    names << language;
    return names;
}

QString FileOf(const QString& language)
{
    for (const QString& folder : TranslationFolders()) {
        const QString path = folder + FilePrefix + language + FileSuffix;
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

// Installs a translator for the application, which owns it, when its file loads.
bool Install(const QString& file, const QString& folder = QString())
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QString ChooseLanguage(const QStringList& wanted, const std::function<bool(const QString&)>& hasTranslation)
{
    for (const QString& entry : wanted) {
        bool english = false;
        for (const QString& name : NamesOf(entry, english))
            if (hasTranslation(name))
                return name;
        if (english)
            return QString();
    }
    return QString();
}

QStringList TranslationFolders()
{
    QStringList folders{QFileInfo(ProgramFilePath()).absolutePath() + QStringLiteral("/translations/")};
    const QString installed = InstalledDataFolder(QStringLiteral("translations"));
    if (!installed.isEmpty())
        folders << installed;
    return folders;
}

QString LoadTranslations()
{
    const QString language = ChooseLanguage(QLocale::system().uiLanguages(),
                                            [](const QString& name) { return !FileOf(name).isEmpty(); });
    if (language.isEmpty() || !Install(FileOf(language)))
        return QString();
    // Qt's own texts in the same language, where the system has them; the
    // loader falls back from "de_AT" to "de" by itself.
    Install(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    LoadedLanguage() = language;
    return language;
}

QLocale PlayerLocale()
{
    if (LoadedLanguage().isEmpty())
        return QLocale();
    // Qt's system locale takes its language from LANGUAGE but writes dates
    // as LC_TIME says; the two may be of different languages.
    QString formats = QStringLiteral("C");
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"})
        if (const QString value = qEnvironmentVariable(variable); !value.isEmpty()) {
            formats = value;
            break;
        }
    const QLocale spoken(LoadedLanguage());
    return QLocale(formats).language() == spoken.language() ? QLocale() : spoken;
}
