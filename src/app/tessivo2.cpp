// Tessivo 2.0: a sliding puzzle made from a picture.
#include "app/Main.h"
#include "app/Translations.h"
#include "platform/os/EndRequests.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Canvas.h"
#include "settings/Settings.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Lets the desktop match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tessivo"));
    QApplication::setFont(DefaultUIFont());
    // Every text the window and its dialogs take from here on is in the
    // player's language.
    LoadTranslations();

    // The program's settings live as long as the program; the window reads
    // them at its start and writes them at its end. The toolkit has taken its
    // own options out of the command line by now.
    TIniSettings settings;
    TfrmMain frmMain(settings, QCoreApplication::arguments().mid(1));
    // Logging out ends the game as closing its window does: what the player
    // made is saved.
    OnEndRequest([&frmMain] { frmMain.close(); });
    frmMain.show();
    return QApplication::exec();
}
