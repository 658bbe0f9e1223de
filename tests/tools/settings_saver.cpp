// Saves the settings over and over, alternating between two sets of values,
// until it is killed: settings_saver <program path>. The settings file is the
// one that program would have. Prints "saving" as it begins, and "saved"
// after each whole save.
#include "platform/os/ProgramPaths.h"
#include "settings/Settings.h"

#include <cstdio>

namespace {

void Fill(TIniSettings& IniSettings, bool second)
{
    IniSettings.PicturePath = second ? QStringLiteral("/second/folder/") : QStringLiteral("/first/");
    IniSettings.PictureFile = second ? QStringLiteral("b picture.jpg") : QStringLiteral("a.bmp");
    IniSettings.Zoom = second ? 4 : 0;
    IniSettings.XGrid = second ? 15 : 3;
    IniSettings.YGrid = second ? 12 : 2;
    IniSettings.ShowGrid = !second;
    IniSettings.ShowNumbers = second;
    IniSettings.ShowTime = !second;
    IniSettings.ShowMoves = second;
    IniSettings.BorderSize = second ? 50 : 7;
    IniSettings.XPos = second ? -1234 : 640;
    IniSettings.YPos = second ? 99999 : 480;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    SetProgramFilePathForTesting(QString::fromLocal8Bit(argv[1]));
    std::puts("saving");
    std::fflush(stdout);
    TIniSettings settings;
    for (bool second = true;; second = !second) {
        Fill(settings, second);
        SaveSettings(settings);
        std::puts("saved");
        std::fflush(stdout);
    }
}
