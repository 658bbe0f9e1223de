#pragma once

#include <QIcon>
#include <QString>
#include <functional>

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

// Runs one event handler. An error it raises ends it there and is shown in the
// error box; the program goes on. No exception gets past this point.
void Guarded(const std::function<void()>& handler);
