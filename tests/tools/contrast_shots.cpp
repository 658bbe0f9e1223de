// Draws the game in a light, a dark and a high-contrast palette, with the
// contrast option off and on, and writes each window as a PNG file:
//   contrast_shots PICTURE FOLDER
// The README's pictures of the option come from here.
#include "MainWindowFixture.h"
#include "app/BoardReader.h"
#include "app/Puzzle.h"
#include "platform/widgets/ImageControl.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QStyleFactory>
#include <cstdio>

namespace {

// Light gray text on dark grays. Light, Dark and Shadow are the shades for raised and sunken
// edges, so they lie around the Button color. setColor without a group sets active, inactive and
// disabled alike.
QPalette Dark()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(45, 45, 48));
    palette.setColor(QPalette::WindowText, QColor(220, 220, 220));
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    palette.setColor(QPalette::Text, QColor(220, 220, 220));
    palette.setColor(QPalette::Button, QColor(60, 60, 64));
    palette.setColor(QPalette::ButtonText, QColor(220, 220, 220));
    palette.setColor(QPalette::Light, QColor(90, 90, 96));
    palette.setColor(QPalette::Dark, QColor(25, 25, 27));
    palette.setColor(QPalette::Shadow, QColor(10, 10, 10));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

// White on black with yellow selections, as high-contrast desktop themes are.
QPalette HighContrast()
{
    // Dark and Shadow are white as well, because edges drawn in a dark shade would vanish on the
    // black ground.
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, Qt::white);
    palette.setColor(QPalette::Shadow, Qt::white);
    palette.setColor(QPalette::Highlight, Qt::yellow);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

// sendEvent delivers at once and to this window, whether or not it has the keyboard focus, and
// leaves the events to the caller, so they can live on the stack.
void Key(QWidget* window, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(window, &release);
}

// Each picture gets a fixture and a window of its own, so neither the contrast option nor the
// moves carry over from one to the next. The result tells whether the file was written.
bool Shot(const QString& picture, const QString& file, const QPalette& palette, bool contrast, bool reading)
{
    // Set before the window is made, so that it is built with these colors from the start.
    QApplication::setPalette(palette);
    TMainWindowFixture f;
    f.WriteSettings("[picture]\nzoomfactor=50\n");
    TfrmMain& window = f.Start({picture});
    if (contrast)
        f.Item("miContrast").trigger();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up})
        Key(&window, key);
    if (reading)
        for (const Qt::Key key : {Qt::Key_L, Qt::Key_L, Qt::Key_K})
            Key(&window, key);
    // Lets updates still waiting in the queue take effect before the window is drawn.
    QApplication::processEvents();
    const bool written = window.grab().save(file);
    std::printf("%s %s\n", written ? "wrote" : "could not write", qPrintable(file));
    return written;
}

} // namespace

int main(int argc, char* argv[])
{
    // Comes before the count is checked because QApplication takes the options it knows, such as
    // -platform, out of argc and argv.
    QApplication application(argc, argv);
    // Fusion draws from the palette, which some desktop styles follow only in part.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (argc != 3) {
        std::fprintf(stderr, "contrast_shots PICTURE FOLDER\n");
        return 2;
    }
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');
    // Copied now, since the first Shot replaces the application's palette and the last picture
    // needs the light one again.
    const QPalette light = QApplication::palette();
    bool ok = Shot(picture, folder + QStringLiteral("palette-dark.png"), Dark(), false, false);
    // Shot stands before "&& ok" so that it still runs after an earlier failure; the other way
    // round, one unwritten file would skip the rest.
    ok = Shot(picture, folder + QStringLiteral("palette-dark-contrast.png"), Dark(), true, false) && ok;
    ok = Shot(picture, folder + QStringLiteral("palette-high-contrast.png"), HighContrast(), true, false) && ok;
    ok = Shot(picture, folder + QStringLiteral("contrast-reading-focus.png"), light, true, true) && ok;
    return ok ? 0 : 1;
}
