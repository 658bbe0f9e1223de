#pragma once

#include "TestSupport.h"
#include "app/Main.h"
#include "settings/Settings.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class QAction;
class TImage;
class TStatusOverlay;

// Answers the file-open dialog with a path (an empty one cancels) while it
// lives, and keeps what the dialog showed.
class TOpenDialogAnswer {
public:
    explicit TOpenDialogAnswer(const QString& answer);
    ~TOpenDialogAnswer();
    int Shown() const { return FShown; }
    QString InitialDir() const { return FInitialDir; }
    QString OfferedName() const { return FOfferedName; }
    QStringList Filters() const { return FFilters; }

private:
    int FShown = 0;
    QString FInitialDir;
    QString FOfferedName;
    QStringList FFilters;
};

// Acts inside the next modal dialog once it is open.
void AnswerModal(std::function<void(QWidget*)> act);

// The main window of a program installed in a temporary folder, with its
// settings file there too, its own picture folder, and every message box,
// the clock and the random seed in the test's hands.
class TMainWindowFixture {
public:
    TMainWindowFixture();
    ~TMainWindowFixture();

    QString ProgramFolder() const { return FFolder.path(); }
    QString SettingsPath() const { return FFolder.filePath(QStringLiteral("tessivo2.ini")); }
    // The player's configuration folder ($XDG_CONFIG_HOME) while the fixture lives.
    QString ConfigHome() const { return FFolder.path() + QStringLiteral("/config"); }
    // A folder for pictures, ending in "/".
    QString PictureFolder() const { return FFolder.path() + QStringLiteral("/pictures/"); }
    // Writes a 24-bit bitmap into the picture folder; returns its full path.
    QString AddPicture(const QString& name, int width = 160, int height = 120);
    void WriteSettings(const QByteArray& text);

    // Creates the window with a command line and shows it.
    TfrmMain& Start(const QStringList& arguments = {});
    // Closes and destroys the window, as the program's end does.
    void Stop();

    TfrmMain& Window() { return *FWindow; }
    // The program's settings, as the window reads and writes them.
    TIniSettings& Settings() { return FSettings; }
    TImage& Image();
    TStatusOverlay& Overlay();
    QAction& Item(const char* name);
    TMessageBoxRecorder& Boxes() { return FBoxes; }
    void SetSeconds(double seconds) { FSeconds = seconds; }
    // The seed of every deal; a fixed one unless a test sets another.
    void SetSeed(quint64 seed) { FSeed = seed; }

    // Where the blank is on the board.
    QPoint Blank() const;
    // Moves the pointer over a cell of the board image and clicks there.
    void ClickCell(int col, int row);
    // Walks the blank round and round a 2 x 2 board by the arrow keys until
    // the game ends (at most 100 keys); the slides made.
    int PlayRoundTheLoop();

private:
    QTemporaryDir FFolder;
    QString FOldCurrent;
    QByteArray FOldConfigHome;
    TIniSettings FSettings;
    TMessageBoxRecorder FBoxes;
    std::unique_ptr<TfrmMain> FWindow;
    double FSeconds = 0;
    quint64 FSeed = 20261217; // deals 2 x 2 solved
};
