#pragma once

#include <QIcon>
#include <QString>
#include <functional>
#include <optional>

// The program's title, as error boxes show it: the executable's file name up
// to its first ".", with a capital first letter and the rest in lower case.
QString ApplicationTitle();
// The title made from an executable's file name by that rule.
QString TitleFromFileName(const QString& fileName);

// The program's icon.
QIcon ApplicationIcon();

// The full path of the running program.
QString ProgramFilePath();
// Tests place the program elsewhere; an empty path restores the real one.
void SetProgramFilePathForTesting(const QString& path);

// A folder of data that an install keeps for the program,
// <prefix>/share/tessivo2/<name>/ (ending in "/") for a program in
// <prefix>/bin; empty when the program is elsewhere or the folder is missing.
QString InstalledDataFolder(const QString& name);

// Runs one event handler. An error it raises ends it there and is shown in the
// error box; the program goes on. No exception gets past this point.
void Guarded(const std::function<void()>& handler);

// Runs a handler like Guarded, but gives back the message of an error it
// raised instead of showing it, for a caller that shows it later.
std::optional<QString> RunCatching(const std::function<void()>& handler);
