#pragma once

#include <QString>

// Where the running program is, and what its name and an install make of it.

// The program's title, as error boxes show it: the executable's file name up
// to its first ".", with a capital first letter and the rest in lower case.
QString ApplicationTitle();
// The title made from an executable's file name by that rule.
QString TitleFromFileName(const QString& fileName);

// The full path of the running program.
QString ProgramFilePath();
// Tests place the program elsewhere; an empty path restores the real one.
void SetProgramFilePathForTesting(const QString& path);

// A folder of data that an install keeps for the program,
// <prefix>/share/tessivo2/<name>/ (ending in "/") for a program in
// <prefix>/bin or <prefix>/games; empty when the program is elsewhere or the
// folder is missing.
QString InstalledDataFolder(const QString& name);
