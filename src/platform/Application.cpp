/*
 * Works out the program's title and data folder from its path, and turns exceptions from event
 * handlers into messages. Title and folder both start from ProgramFilePath, so a path set for
 * testing changes both. Guarded runs its handler through RunCatching and shows a box only when a
 * message comes back.
 */
#include "platform/Application.h"

#include "platform/AsciiCase.h"
#include "platform/Exception.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <new>

namespace {

QString& ProgramPathOverride()
{
    static QString path;
    return path;
}

} // namespace

QString TitleFromFileName(const QString& fileName)
{
    // "TESSIVO.bin.old" is cut to "tessivo", then becomes "Tessivo". A name starting with a dot
    // leaves nothing, hence the test before title[0].
    QString title = AsciiLower(fileName.section(QLatin1Char('.'), 0, 0));
    if (!title.isEmpty())
        title[0] = QChar(AsciiUpper(title[0].unicode()));
    return title;
}

QString ApplicationTitle()
{
    return TitleFromFileName(QFileInfo(ProgramFilePath()).fileName());
}

QIcon ApplicationIcon()
{
    return QIcon(QStringLiteral(":/tessivo.svg"));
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
    const QDir programFolder = QFileInfo(ProgramFilePath()).absoluteDir();
    if (programFolder.dirName() != QLatin1String("bin"))
        return QString();
    // For a program in /opt/bin, cleanPath resolves the ".." to give /opt/share/tessivo2/ plus the
    // name.
    const QString folder = QDir::cleanPath(programFolder.absoluteFilePath(QStringLiteral("../share/tessivo2/") + name));
    return QFileInfo(folder).isDir() ? folder + QLatin1Char('/') : QString();
}

std::optional<QString> RunCatching(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Exception& error) {
        return error.Message();
    } catch (const std::bad_alloc&) {
        // Must be caught before std::exception, its base class, to get this fixed text.
        return QStringLiteral("Out of memory");
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    }
    return std::nullopt;
}

void Guarded(const std::function<void()>& handler)
{
    if (const std::optional<QString> message = RunCatching(handler))
        ShowErrorBox(*message);
}
