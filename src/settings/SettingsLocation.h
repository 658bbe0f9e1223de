#pragma once

#include <QString>

// Where the settings file lives. A copy of the game in a folder the player
// can write (a portable copy, an install in the player's own home) keeps it
// beside the program. An install the player cannot write (one for all users)
// keeps it in the player's configuration folder instead, and starts from the
// file beside the program, if an administrator put one there, until the
// player has one of their own.

// Beside the program: the program's own path with its extension replaced by
// ".ini" (or ".ini" added when its name has none).
QString SettingsFileBesideProgram();

// The player's own: "tessivo2/" and the name of the file beside the program,
// in $XDG_CONFIG_HOME when that is an absolute path, else in ~/.config.
QString PersonalSettingsFile();

// The settings file in use, the one the game writes: beside the program,
// unless the program's folder refuses to be written; then the player's own.
// A folder that does not exist refuses nothing here: writing beside the
// program then fails and says so.
QString SettingsFileName();

// The file the settings are read from: the one in use, or, while the
// player's own does not exist yet, the one beside the program.
QString SettingsFileToLoad();

// The settings file in use; the player's own comes with its folder (and the
// folders above it) created, only for the player, where missing. Creating nothing is no error
// here: writing the file then fails and says so.
QString SettingsFileToSave();

// A file named after a settings file and kept beside it: the settings file's
// name without its extension, and a suffix.
QString FileBeside(const QString& settingsFile, const QString& suffix);

// Such a file beside the settings file in use; its folder is made where
// missing, as for the settings file.
QString FileBesideSettings(const QString& suffix);

// The best times: "tessivo2-records.json" beside "tessivo2.ini".
QString RecordsFileName();
// Where a file kept beside the settings is read from while it does not
// exist yet where it is written: beside the program, when the settings have
// moved to the player's own folder because the program's folder cannot be
// written (the player's records stay in sight there); empty otherwise.
QString StartingFileBesideSettings(const QString& suffix);
// Where a file kept beside the settings was written while the program's
// folder could not be written, once it can be again: the player's own
// folder, while the settings are beside the program and no other copy of
// the game (an install for all users, say) has ever kept its files there;
// empty otherwise. What it holds belongs beside the program now.
QString FallbackFileBesideSettings(const QString& suffix);
// An unfinished game kept for the next start: "tessivo2-game.json".
QString SavedGameFileName();
