// Loads the translations as the game does at its start, and prints what they
// give: language_probe <program path>. The translations are looked for where
// the program at that path would look for them. Prints four lines: the
// language loaded (an empty line for English), the Game menu's title, the
// Cancel button of Qt's own dialogs, and Christmas Eve 2026 as the game
// writes dates.
#include "app/Translations.h"
#include "platform/os/ProgramPaths.h"

#include <QCoreApplication>
#include <QDate>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    SetProgramFilePathForTesting(QString::fromLocal8Bit(argv[1]));
    const QString language = LoadTranslations();
    for (const QString& line : {language, QCoreApplication::translate("TfrmMain", "&Game"),
                                QCoreApplication::translate("QPlatformTheme", "Cancel"),
                                PlayerLocale().toString(QDate(2026, 12, 24), QLocale::ShortFormat)})
        std::printf("%s\n", line.toUtf8().constData());
    return 0;
}
