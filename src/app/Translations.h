#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

// The player's language. The game is written in English; a translation
// file, tessivo2_<language>.qm, gives its texts in another language, and Qt's
// own (qtbase_<language>.qm) gives the texts of Qt's parts in the same one:
// the message boxes' buttons, the file dialog.
//
// The languages the player wants are Qt's user interface languages, which
// Qt 6.4 takes on Linux from LANGUAGE (a list separated by colons, the most
// wanted first) and, when that is not set or empty, from the first of LC_ALL,
// LC_MESSAGES and LANG that is set. Qt heeds LANGUAGE in the C locale too,
// where GNU gettext would not: `LANGUAGE=de tessivo2` speaks German on a
// machine with no locale set.

// The language to load, of those the game has a translation for: the first
// wanted language (as QLocale::uiLanguages writes them, "de-AT", "fr",
// "de-Latn-AT"; or as the environment does, "de_AT.UTF-8") that has one by
// its language and territory ("de_AT") or by its language alone ("de").
// English, C and POSIX are the game's own language: met first, they choose
// no translation. Empty for English, and when no wanted language has one.
QString ChooseLanguage(const QStringList& wanted, const std::function<bool(const QString&)>& hasTranslation);

// Where the game's translation files are looked for, in this order, each
// ending in "/": "translations" beside the program (a build, or a copy of the
// game kept in a folder of its own), then share/tessivo2/translations of an
// install beside its bin/ folder, where that exists.
QStringList TranslationFolders();

// Loads the translations of the language the player wants into the
// application: the game's and Qt's own. Called once, before any window is
// made. Returns the language loaded; empty when the game speaks English.
QString LoadTranslations();

// How dates are written in the language the game speaks: the system's
// locale where it writes dates in that language (so "de_CH" keeps
// Switzerland's ways), the language's own otherwise ("LANGUAGE=de" in the C locale writes German
// dates). In English, the system's locale as it is.
QLocale PlayerLocale();
