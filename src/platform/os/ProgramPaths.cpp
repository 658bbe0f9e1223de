/*
 * Derives the title and the data folder from the one path that ProgramFilePath gives, so a path
 * set for tests redirects both.
 */
#include "platform/os/ProgramPaths.h"

#include "platform/os/AsciiCase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString& ProgramPathOverride()
{
    static QString path;
    return path;
}

} // namespace

QString TitleFromFileName(const QString& fileName)
{
    // The section ends at the first dot: "GAME.x86.bin" gives "game", then "Game". A name that
    // starts with a dot gives an empty title, which has no first letter to raise.
    QString title = AsciiLower(fileName.section(QLatin1Char('.'), 0, 0));
    if (!title.isEmpty())
        title[0] = QChar(AsciiUpper(title[0].unicode()));
    return title;
}

QString ApplicationTitle()
{
    return TitleFromFileName(QFileInfo(ProgramFilePath()).fileName());
}

QString ProgramFilePath()
{
    if (!ProgramPathOverride().isEmpty())
        return ProgramPathOverride();
    return QCoreApplication::applicationFilePath();
}

void SetProgramFilePathForTesting(const QString& path)
{
    ProgramPathOverride() = path;
}

QString InstalledDataFolder(const QString& name)
{
    // Installs put the program in <prefix>/bin; Debian's package puts it in
    // /usr/games, as Debian does with every game.
    const QDir programFolder = QFileInfo(ProgramFilePath()).absoluteDir();
    if (programFolder.dirName() != QLatin1String("bin") && programFolder.dirName() != QLatin1String("games"))
        return QString();
    // cleanPath resolves the "..": from /usr/games the name "x" gives /usr/share/tessivo2/x,
    // returned with a "/" added.
    const QString folder = QDir::cleanPath(programFolder.absoluteFilePath(QStringLiteral("../share/tessivo2/") + name));
    return QFileInfo(folder).isDir() ? folder + QLatin1Char('/') : QString();
}
