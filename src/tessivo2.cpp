// Tessivo 2.0: a sliding puzzle made from a picture.
#include "Main.h"
#include "platform/Application.h"
#include "platform/Canvas.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Lets the desktop match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tessivo"));
    QApplication::setFont(DefaultUIFont());

    // The toolkit has taken its own options out of the command line by now.
    TfrmMain frmMain(QCoreApplication::arguments().mid(1));
    frmMain.show();
    return QApplication::exec();
}
