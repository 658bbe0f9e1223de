#include "settings/SettingsLocation.h"

#include "platform/os/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder the game's own configuration goes into, below the user's
// configuration folder.
const QString PersonalFolderName = QStringLiteral("tessivo2");

QString ConfigurationHome()
{
    // A relative or empty value is to be ignored, as if it were not set.
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.config");
}

// Only a folder that exists and turns this user away counts: permissions,
// a read-only file system. The effective identity decides, as for the write.
bool RefusesWrites(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::faccessat(AT_FDCWD, path.constData(), W_OK | X_OK, AT_EACCESS) == 0)
        return false;
    return errno == EACCES || errno == EROFS || errno == EPERM;
}

// Creates a folder and the missing ones above it. The configuration folders
// are the user's alone.
void MakeFolder(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return;
    const QString parent = QFileInfo(folder).path();
    if (parent != folder)
        MakeFolder(parent);
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
}

// The player's own folder is shared by every copy of the game that cannot
// write its own: an install for all users keeps its files there for good,
// a portable copy only while its folder is read-only. Before a copy writes
// there, it notes its settings file beside the program in this list, one a
// line; a list begun over files already there starts with "?", since who
// made those is not known. Only files that one copy alone made are ever
// brought back beside it (and removed here).
const QString ProgramsSuffix = QStringLiteral("-programs.txt");
const QByteArray UnknownProgram = QByteArrayLiteral("?");

QString ProgramsFile()
{
    return FileBeside(PersonalSettingsFile(), ProgramsSuffix);
}

QList<QByteArray> ProgramsUsingPersonalFolder()
{
    QFile file(ProgramsFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> programs = file.readAll().split('\n');
    programs.removeAll(QByteArray());
    return programs;
}

void NoteProgramUsingPersonalFolder()
{
    const QByteArray program = QFile::encodeName(SettingsFileBesideProgram());
    const QString list = ProgramsFile();
    QByteArray lines;
    if (!QFileInfo::exists(list)) {
        for (const char* suffix : {".ini", "-records.json", "-game.json"})
            if (QFileInfo::exists(FileBeside(PersonalSettingsFile(), QLatin1String(suffix))))
                lines = UnknownProgram + '\n';
    } else if (ProgramsUsingPersonalFolder().contains(program)) {
        return;
    }
    lines += program + '\n';
    // Appended, each line in one write, so that two copies noting
    // themselves at once both stay in the list.
    const int fd = ::open(QFile::encodeName(list).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    [[maybe_unused]] const ssize_t written = ::write(fd, lines.constData(), size_t(lines.size()));
    ::close(fd);
}

} // namespace

QString SettingsFileBesideProgram()
{
    const QString program = ProgramFilePath();
    const qsizetype nameStart = program.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = program.lastIndexOf(QLatin1Char('.'));
    const qsizetype extensionStart = dot >= nameStart ? dot : program.size();
    return program.left(extensionStart) + QStringLiteral(".ini");
}

QString PersonalSettingsFile()
{
    return QDir::cleanPath(ConfigurationHome() + QLatin1Char('/') + PersonalFolderName + QLatin1Char('/')
                           + QFileInfo(SettingsFileBesideProgram()).fileName());
}

QString SettingsFileName()
{
    const QString beside = SettingsFileBesideProgram();
    return RefusesWrites(QFileInfo(beside).path()) ? PersonalSettingsFile() : beside;
}

QString SettingsFileToLoad()
{
    const QString file = SettingsFileName();
    if (file == SettingsFileBesideProgram() || QFileInfo::exists(file))
        return file;
    return SettingsFileBesideProgram();
}

QString SettingsFileToSave()
{
    const QString file = SettingsFileName();
    // The program's own folder is never made: it is where the program is.
    if (file != SettingsFileBesideProgram()) {
        MakeFolder(QFileInfo(file).path());
        NoteProgramUsingPersonalFolder();
    }
    return file;
}

QString FileBeside(const QString& settingsFile, const QString& suffix)
{
    const QFileInfo settings(settingsFile);
    return settings.path() + QLatin1Char('/') + settings.completeBaseName() + suffix;
}

QString FileBesideSettings(const QString& suffix)
{
    // The settings file as it will be written, its folder made if need be,
    // since a game may be completed before the settings are first saved.
    return FileBeside(SettingsFileToSave(), suffix);
}

QString StartingFileBesideSettings(const QString& suffix)
{
    const QString beside = FileBeside(SettingsFileBesideProgram(), suffix);
    return FileBeside(SettingsFileName(), suffix) == beside ? QString() : beside;
}

QString FallbackFileBesideSettings(const QString& suffix)
{
    const QString beside = SettingsFileBesideProgram();
    if (SettingsFileName() != beside || ProgramsUsingPersonalFolder() != QList<QByteArray>{QFile::encodeName(beside)})
        return QString();
    return FileBeside(PersonalSettingsFile(), suffix);
}

QString RecordsFileName()
{
    return FileBesideSettings(QStringLiteral("-records.json"));
}

QString SavedGameFileName()
{
    return FileBesideSettings(QStringLiteral("-game.json"));
}
